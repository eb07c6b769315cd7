// The day's nutrients against their goals, the goals dialog and what it keeps in the
// settings file, the history's nutrients tab and the diary's export, driven from the
// window's one menu with the keys.
#include "DataPaths.h"
#include "DelimitedReader.h"
#include "Diary.h"
#include "FendaroMainForm.h"
#include "HistoryNutrientsTab.h"
#include "HistoryTable.h"
#include "HistoryView.h"
#include "NutrientGoalsDialog.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using NutrientGoals::Nutrient;

namespace {

const QDate Today(2026, 12, 13);

QString Folder(const FormFixture& f) {
    return DataPaths(f.Home.DataFolder()).DiaryFolder();
}

// Today: bread knows every nutrient; the jam lacks fibre and saturated fat, so those
// sums leave it out. With 2000 kcal and 70 kg the goals are protein at least 58.1 g, fat
// at most 66.7 g, carbohydrate 225-300 g, fibre at least 25 g, sugar at most 50 g,
// saturated fat at most 22.2 g and salt at most 5 g.
const QByteArray TodaysRows = "Bread;100 g;250;100;250;8;3;48;6;5;0.7;1.2;\n"
                              "Jam;50 g;250;50;125;0.2;0;30;;29;;4.1;\n";

const QByteArray Ini = "[Calories]\nfirst_run_of_program=0\nshipped_tails=7\n";

TFendaroMainForm& StartWithToday(FormFixture& f, const QByteArray& ini = Ini) {
    f.WriteIni(ini);
    f.WriteTables({QStringLiteral("Apple;52;0.3;0.2;14;")});
    QDir().mkpath(Folder(f));
    QFile file(QDir(Folder(f)).filePath(Diary::DayFileName(Today)));
    if (file.open(QIODevice::WriteOnly))
        file.write(TodaysRows);
    file.close();
    f.Clock = [] { return Today; };
    return f.StartShown();
}

QString Line(const TFendaroMainForm& form) {
    return form.Controls().DayGoalsLabel->accessibleName();
}

// Opens the window's one menu with F10 and goes down to the action with the arrow keys.
void ChooseFromMenu(TFendaroMainForm& form, QAction* action) {
    QMenu* menu = form.Controls().MainMenu;
    QTimer::singleShot(50, menu, [menu, action] {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                continue;
            QTest::keyClick(menu, Qt::Key_Down);
            if (a == action)
                break;
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(focus, Qt::Key_F10);
    QTRY_VERIFY(!menu->isVisible());
}

NutrientGoalsDialog* OpenGoals(TFendaroMainForm& form) {
    ChooseFromMenu(form, form.Controls().MenuItemNutrientGoals);
    NutrientGoalsDialog* dialog = form.GoalsDialog();
    return dialog && QTest::qWaitFor([dialog] { return dialog->isVisible(); }) ? dialog : nullptr;
}

// Replaces a field's text with the keys, as a user does.
void TypeOver(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

QByteArray SettingsBytes(const FormFixture& f) {
    return f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"));
}

QList<QStringList> Records(const QString& path, char separator) {
    DelimitedReader reader;
    if (!reader.Open(path))
        return {};
    reader.SetSeparator(separator);
    QList<QStringList> records;
    QStringList fields;
    while (reader.Next(fields))
        records.append(fields);
    return records;
}

} // namespace

class TestGoals : public QObject {
    Q_OBJECT
private slots:
    // Each sum beside its sign; a sum that leaves the jam out is "at least" and said to be
    // incomplete; ru and lt numbers take the decimal comma.
    void lineOfAnIncompleteDay_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("fibreSaid");
        QTest::newRow("en")
            << 1
            << QStringLiteral("Goals: P 8 ↓ · F 3 ✓ · C 78 ↓ · fibre ≥6 ↓ · sugar 34 ✓ · sat. fat ≥0.7 ✓ · "
                              "salt 5.3 ↑ g")
            << QStringLiteral("fibre at least 6 g, below the goal (goal at least 25 g) (incomplete)");
        QTest::newRow("ru") << 2
                            << QStringLiteral("Цели: Б 8 ↓ · Ж 3 ✓ · У 78 ↓ · клетч. ≥6 ↓ · сахар 34 ✓ · "
                                              "нас. жир ≥0,7 ✓ · соль 5,3 ↑ г")
                            << QStringLiteral("клетчатка не менее 6 г, ниже цели (цель не менее 25 г) "
                                              "(неполные данные)");
    }
    void lineOfAnIncompleteDay() {
        QFETCH(int, language);
        QFETCH(QString, line);
        QFETCH(QString, fibreSaid);
        FormFixture f;
        TFendaroMainForm& form = StartWithToday(f, Ini + "language=" + QByteArray::number(language) + "\n");
        QCOMPARE(Line(form), line);
        const QLabel* label = form.Controls().DayGoalsLabel;
        QVERIFY(label->accessibleDescription().contains(fibreSaid));
        QCOMPARE(label->toolTip(), label->accessibleDescription());
        QCOMPARE(label->text(), line);
        QVERIFY(label->isVisible());
        QVERIFY(label->geometry().bottom() < form.Controls().TotalCaloriesLabel->geometry().top());
    }

    // A goal set in the dialog: the line and the settings file follow, and the next start reads
    // it back. OK with nothing changed leaves the file byte for byte; a refused value says why,
    // keeps the dialog open and the focus on its field.
    void settingAGoal() {
        FormFixture f;
        TFendaroMainForm& form = StartWithToday(f);
        const QByteArray untouched = SettingsBytes(f);

        NutrientGoalsDialog* dialog = OpenGoals(form);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->Field(Nutrient::Protein)->hasFocus());
        QVERIFY(dialog->Field(Nutrient::Salt)
                    ->accessibleDescription()
                    .startsWith(QStringLiteral("Default: at most 5 g\nWHO 2018")));
        QTest::keyClick(dialog->Field(Nutrient::Protein), Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(SettingsBytes(f), untouched);

        dialog = OpenGoals(form);
        QVERIFY(dialog);
        TypeOver(dialog->Field(Nutrient::Fat), QStringLiteral("-1"));
        TypeOver(dialog->Field(Nutrient::Salt), QStringLiteral("6"));
        QTest::keyClick(dialog->Field(Nutrient::Salt), Qt::Key_Return);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QCOMPARE(
            f.Dlg.Messages.last(),
            QStringLiteral("Fat: enter a number from 0 to 2500, or leave the field empty for the default."));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->focusWidget(), dialog->Field(Nutrient::Fat));
        QCOMPARE(SettingsBytes(f), untouched);

        // Protein per kg of body weight: 0.1 x 70 kg = 7 g, which 8 g meets.
        TypeOver(dialog->Field(Nutrient::Fat), QString());
        TypeOver(dialog->Field(Nutrient::Protein), QStringLiteral("0.1"));
        dialog->ProteinUnit()->setFocus();
        QTest::keyClick(dialog->ProteinUnit(), Qt::Key_Down);
        QCOMPARE(dialog->ProteinUnit()->currentIndex(), 1);
        QTest::keyClick(dialog->ProteinUnit(), Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(Line(form), QStringLiteral("Goals: P 8 ✓ · F 3 ✓ · C 78 ↓ · fibre ≥6 ↓ · sugar 34 ✓ · "
                                            "sat. fat ≥0.7 ✓ · salt 5.3 ✓ g"));
        QCOMPARE(SettingsBytes(f), untouched + "goal_protein_g_per_kg=0.1\ngoal_salt_g=6\n");

        QVERIFY(form.close());
        f.Form.reset();
        TFendaroMainForm& again = f.StartShown();
        QCOMPARE(Line(again), QStringLiteral("Goals: P 8 ✓ · F 3 ✓ · C 78 ↓ · fibre ≥6 ↓ · sugar 34 ✓ · "
                                             "sat. fat ≥0.7 ✓ · salt 5.3 ✓ g"));

        // Back to the defaults: the keys stay, empty, and the line judges by the defaults again.
        dialog = OpenGoals(again);
        QVERIFY(dialog);
        QCOMPARE(dialog->Field(Nutrient::Salt)->text(), QStringLiteral("6"));
        QCOMPARE(dialog->ProteinUnit()->currentIndex(), 1);
        QTest::mouseClick(dialog->ResetAllButton(), Qt::LeftButton);
        QTest::keyClick(dialog->Field(Nutrient::Protein), Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(SettingsBytes(f), untouched + "goal_protein_g_per_kg=\ngoal_salt_g=\n");
        QVERIFY(Line(again).endsWith(QStringLiteral("salt 5.3 ↑ g")));
    }

    // A hand-edited goal no one can mean is reset and told, like the other keys.
    void goalOutOfRangeInTheFile() {
        FormFixture f;
        TFendaroMainForm& form = StartWithToday(f, Ini + "goal_salt_g=-3\ngoal_sugar_g=ten\n");
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages.first().endsWith(QStringLiteral("\ngoal_salt_g")));
        QVERIFY(Line(form).endsWith(QStringLiteral("salt 5.3 ↑ g")));
    }

    // The export of the history's chosen period: both files, every day's totals as the
    // history shows them, and a message that tells the paths.
    void exportEqualsTheHistory() {
        FormFixture f;
        TFendaroMainForm& form = StartWithToday(f);
        const auto row = [](const char* line) { return Diary::SplitLine(QString::fromUtf8(line)); };
        QVERIFY(Diary::WriteDay(Folder(f), Today.addDays(-1),
                                {row("Cheese \"Gouda\", aged;30 g;356;30;106.8;7.5;8.2;0.7;0;0;5.1;0.5;"),
                                 row("Apple;150 g;52;150;78;0.45;0.3;20.7;3.6;15.6;0;0;")},
                                2150));
        QVERIFY(Diary::WriteDay(Folder(f), Today.addDays(-60), {row("Soup;300 g;40;300;120;;;;")}, 1800));
        form.Controls().MenuItemHistory->trigger();
        HistoryView* history = form.History();
        QVERIFY(history);
        QTRY_VERIFY(history->isVisible());
        history->PeriodBox()->setFocus();
        QTest::keyClick(history->PeriodBox(), Qt::Key_Down); // the last 90 days
        QCOMPARE(history->Period(), Diary::Period::Days90);

        QTemporaryDir out;
        f.Dlg.SaveAnswers << out.filePath(QStringLiteral("diary.csv"));
        ChooseFromMenu(form, form.Controls().MenuItemExportCsv);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        const QString foodsPath = out.filePath(QStringLiteral("diary-foods.csv"));
        const QString daysPath = out.filePath(QStringLiteral("diary-days.csv"));
        QVERIFY(f.Dlg.Messages.first().contains(QDir::toNativeSeparators(foodsPath) + u'\n' +
                                                QDir::toNativeSeparators(daysPath)));
        QVERIFY(f.Dlg.Messages.first().contains(QStringLiteral("(Last 90 days)")));

        const QList<QStringList> foods = Records(foodsPath, ',');
        QCOMPARE(foods.size(), 1 + 5);
        QCOMPARE(foods[0].first(), QStringLiteral("Date"));
        QCOMPARE(foods[2][1], QStringLiteral("Cheese \"Gouda\", aged"));
        const QList<QStringList> days = Records(daysPath, ',');
        QCOMPARE(days.size(), 1 + 3);
        HistoryTable* shown = history->DaysTable();
        HistoryTable* nutrients = history->NutrientsTab()->DaysTable();
        QCOMPARE(shown->rowCount(), 3);
        for (int r = 0; r < shown->rowCount(); ++r) {
            const QStringList& day = days[shown->rowCount() - r]; // oldest first in the file
            QVERIFY(shown->item(r, 0)->text().startsWith(day[0]));
            QCOMPARE(QString::number(qRound(day[1].toDouble())), shown->item(r, 1)->text());
            // Protein as the nutrients tab shows it, incomplete or not.
            // Every nutrient as the nutrients tab shows it (whole grams or one decimal), an
            // empty cell where the tab says no row knows it.
            for (int n = 0; n < NutrientGoals::Count; ++n) {
                const QString tab = nutrients->item(r, 1 + n)->text().section(u' ', 0, 0).remove(u'≥');
                const QString cell = day[6 + n];
                if (tab == u"?") {
                    QCOMPARE(cell, QString());
                    continue;
                }
                const double step = tab.contains(u'.') ? 0.05 : 0.5;
                QVERIFY2(!cell.isEmpty() && qAbs(cell.toDouble() - tab.toDouble()) <= step + 1e-9,
                         qPrintable(cell + QStringLiteral(" / ") + tab));
            }
        }
        QCOMPARE(days[1][13], QStringLiteral("incomplete")); // the soup knows no nutrients
        QCOMPARE(days[2][13], QString());
        history->close();
    }

    // Without the history open, its first period goes out and the message says so; a
    // failure names the file and the reason. Russian takes semicolons and decimal commas.
    void exportWithoutHistory() {
        FormFixture f;
        TFendaroMainForm& form = StartWithToday(f, Ini + "language=2\n");
        QTemporaryDir out;
        QVERIFY(QDir().mkpath(out.filePath(QStringLiteral("x-foods.csv")))); // a folder in the file's way
        f.Dlg.SaveAnswers << out.filePath(QStringLiteral("x"));
        f.Dlg.ConfirmAnswers << true; // replace what is there
        ChooseFromMenu(form, form.Controls().MenuItemExportCsv);
        QCOMPARE(f.Dlg.Filters, QStringList{QStringLiteral("Файлы CSV (*.csv)|*.csv")});
        QCOMPARE(f.Dlg.Questions.size(), 1);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages.first().startsWith(
            QStringLiteral("Не удалось экспортировать дневник:\n") +
            QDir::toNativeSeparators(out.filePath(QStringLiteral("x-foods.csv")))));

        f.Dlg.SaveAnswers << out.filePath(QStringLiteral("y-days.csv"));
        ChooseFromMenu(form, form.Controls().MenuItemExportCsv);
        QCOMPARE(f.Dlg.Messages.size(), 2);
        QVERIFY(f.Dlg.Messages.last().contains(QStringLiteral("(Последние 30 дней)")));
        QVERIFY(f.Dlg.Messages.last().endsWith(
            QStringLiteral("История не открыта, поэтому экспортирован её первый период.")));
        const QList<QStringList> days = Records(out.filePath(QStringLiteral("y-days.csv")), ';');
        QCOMPARE(days.size(), 2);
        QCOMPARE(days[0][0], QStringLiteral("Дата"));
        QCOMPARE(days[1][1], QStringLiteral("375"));
        QCOMPARE(days[1][6], QStringLiteral("8,2"));
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("y-foods.csv"))));
    }

    // Without a data folder there is no diary to export: the export says so, asks for no file
    // and never reads the folder Fendaro was started in.
    void exportWithoutDataFolder() {
        FormFixture f;
        QVERIFY(QDir().mkpath(QFileInfo(f.Home.DataFolder()).path()));
        QFile inTheWay(f.Home.DataFolder());
        QVERIFY(inTheWay.open(QIODevice::WriteOnly)); // a file where the folder should be
        inTheWay.close();
        TFendaroMainForm& form = f.StartShown();
        f.Dlg.Messages.clear();
        QTemporaryDir out;
        f.Dlg.SaveAnswers << out.filePath(QStringLiteral("never"));
        // A first start (no settings can be read) shows the personal data panel: the menu's action itself.
        form.Controls().MenuItemExportCsv->trigger();
        QCOMPARE(f.Dlg.SaveAnswers.size(), 1);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY2(f.Dlg.Messages.first().startsWith(QStringLiteral("The diary could not be exported:\n"
                                                                  "The data folder could not be created.")),
                 qPrintable(f.Dlg.Messages.first()));
    }
};

QTEST_MAIN(TestGoals)
#include "test_goals.moc"
