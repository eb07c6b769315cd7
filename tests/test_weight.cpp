// Today's weight in the window and the need that follows it; History's weight tab: a past
// day's weight corrected, a day marked as not fully logged, and the measured need chosen
// for the targets and given back.
#include "BoundsTexts.h"
#include "DataPaths.h"
#include "Diary.h"
#include "Edit.h"
#include "Energy.h"
#include "EnergyTexts.h"
#include "FendaroMainForm.h"
#include "HistoryTable.h"
#include "HistoryView.h"
#include "HistoryWeightTab.h"
#include "PersonalData.h"
#include "StringGrid.h"
#include "TestSupport.h"
#include "WeightLog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtCharts/QChart>
#include <QtCharts/QXYSeries>
#include <QtTest>

namespace {

const QDate Today(2026, 12, 13);

QString Folder(const FormFixture& f) {
    return DataPaths(f.Home.DataFolder()).DiaryFolder();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double FormulaNeedAt(double kg) {
    return Energy::DailyNeed(Energy::BasalMetabolicRate(kg, 180, 40, Energy::Sex::Male), 1, 0);
}

// A man of 40, 180 cm, 80 kg, lightly active (the second activity), with the need of these.
// 200 g of the second product are half of a need of 2,550 kcal.
TFendaroMainForm& Start(FormFixture& f) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nage_in_years=40\ngender=1\nheight_in_cm=180\n"
               "weight_in_kg=80\nactivity_type=1\ncalories_per_day_to_maintain_your_weight=" +
               QByteArray::number(FormulaNeedAt(80), 'g', 15) + '\n');
    f.WriteTables({QStringLiteral("Apple;52;0.3;0.2;13.8;"), QStringLiteral("Half;637.5;0;0;0;")});
    f.Clock = [] { return Today; };
    return f.StartShown();
}

void EnterToday(TFendaroMainForm& form, const QString& text) {
    TypeInto(form.Controls().WeightTodayEdit, text);
    QTest::keyClick(form.Controls().WeightTodayEdit, Qt::Key_Return);
}

// The history open on its weight tab, chosen with the keyboard.
HistoryWeightTab* OpenWeightTab(TFendaroMainForm& form) {
    form.Controls().MenuItemHistory->trigger();
    HistoryView* view = form.History();
    if (!view || !QTest::qWaitFor([view] { return QApplication::activeWindow() == view; }))
        return nullptr;
    QTabBar* bar = view->Tabs()->tabBar();
    bar->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < bar->count() && view->Tabs()->currentWidget() != view->WeightTab(); ++i)
        QTest::keyClick(bar, Qt::Key_Right);
    return qobject_cast<HistoryWeightTab*>(view->Tabs()->currentWidget());
}

// Chooses the row of a day in the tab's list (newest first) with the arrow keys.
void ChooseDay(HistoryWeightTab* tab, const QDate& day) {
    HistoryTable* table = tab->DaysTable();
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < table->rowCount() && tab->DayOfRow(table->currentRow()) != day; ++i)
        QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(tab->DayOfRow(table->currentRow()), day);
}

void PressButton(QPushButton* button) {
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
}

} // namespace

class TestWeight : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

    // Today's weight is stored with the day, becomes the personal data weight, and the
    // need, the targets, the settings file and the panel follow; the window says so. The
    // next start shows it again.
    void todaysWeightMovesTheNeed() {
        FormFixture f;
        TFendaroMainForm& form = Start(f);
        const double before = form.Personal().CaloriesPerDayToMaintainYourWeight();
        EnterToday(form, QStringLiteral("78.5"));

        QCOMPARE(ReadFile(QDir(Folder(f)).filePath(QStringLiteral("2026-12-13.weight"))),
                 QByteArray("78.5\n"));
        QCOMPARE(form.Personal().WeightInKg(), 78.5);
        const double need = form.Personal().CaloriesPerDayToMaintainYourWeight();
        QCOMPARE(need, FormulaNeedAt(78.5));
        QVERIFY(need < before);
        const QString kcal = QString::number(need);
        QVERIFY2(form.Controls().MaintainYourWeightEdit->text().startsWith(kcal + QStringLiteral(" kcal")),
                 qPrintable(form.Controls().MaintainYourWeightEdit->text()));
        QCOMPARE(form.Controls().WeightEdit->text(), QStringLiteral("78.5"));
        QCOMPARE(form.Controls().WeightTodayText->text(),
                 QStringLiteral("Weight saved. The daily need is now %1 kcal (it was %2).")
                     .arg(kcal, QString::number(before)));
        const QByteArray ini = f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"));
        QVERIFY(ini.contains("\nweight_in_kg=78.5\n"));
        QVERIFY(ini.contains("\ncalories_per_day_to_maintain_your_weight=" + kcal.toLatin1() + '\n'));
        // The keyboard stays where the weight was typed.
        QCOMPARE(QApplication::focusWidget(), form.Controls().WeightTodayEdit);

        // The same day again: one value, the new one.
        EnterToday(form, QStringLiteral("78"));
        QCOMPARE(WeightLog::Load(Folder(f), Today.addDays(-1), Today),
                 (QList<WeightLog::Entry>{{Today, 78}}));
        QCOMPARE(form.Personal().WeightInKg(), 78.0);

        TFendaroMainForm& again = f.StartShown();
        QCOMPARE(again.Controls().WeightTodayEdit->text(), QStringLiteral("78"));
    }

    // Outside 25-350 kg (or no number): the bounds message, nothing stored, the personal
    // data and the settings as they were, the keyboard still in the field.
    void refusedWeight_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("too light") << QStringLiteral("24.9");
        QTest::newRow("too heavy") << QStringLiteral("351");
        QTest::newRow("no number") << QStringLiteral(".");
    }
    void refusedWeight() {
        QFETCH(QString, text);
        FormFixture f;
        TFendaroMainForm& form = Start(f);
        const QByteArray ini = f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"));
        EnterToday(form, text);
        QCOMPARE(f.Dlg.Messages, QStringList{BoundsTexts::OutOfRangeMessage(Bounds::Quantity::WeightKg, 1)});
        QVERIFY(!QFile::exists(QDir(Folder(f)).filePath(QStringLiteral("2026-12-13.weight"))));
        QCOMPARE(form.Personal().WeightInKg(), 80.0);
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")), ini);
        QCOMPARE(QApplication::focusWidget(), form.Controls().WeightTodayEdit);
        QCOMPARE(form.Controls().WeightTodayEdit->selectedText(), text);
    }

    // A weight file of today that cannot be read is replaced only when the user agrees;
    // its bytes are kept aside then.
    void damagedFileAsked_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }
    void damagedFileAsked() {
        QFETCH(bool, replace);
        FormFixture f;
        QDir().mkpath(Folder(f));
        const QString path = QDir(Folder(f)).filePath(QStringLiteral("2026-12-13.weight"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("seventy\n");
        }
        TFendaroMainForm& form = Start(f);
        QCOMPARE(form.Controls().WeightTodayEdit->text(), QString());
        f.Dlg.ConfirmAnswers = {replace};
        EnterToday(form, QStringLiteral("77"));
        QCOMPARE(f.Dlg.Questions.size(), 1);
        const QString aside = QDir(Folder(f)).filePath(QStringLiteral("2026-12-13.damaged-1.weight"));
        QVERIFY(f.Dlg.Questions.first().contains(QDir::toNativeSeparators(aside)) ||
                f.Dlg.Questions.first().contains(aside));
        QCOMPARE(ReadFile(path), replace ? QByteArray("77\n") : QByteArray("seventy\n"));
        QCOMPARE(QFile::exists(aside), replace);
        if (replace)
            QCOMPARE(ReadFile(aside), QByteArray("seventy\n"));
        QCOMPARE(form.Personal().WeightInKg(), replace ? 77.0 : 80.0);
    }

    // A past day's weight added and corrected in History: stored for that day, the list
    // shows it, the personal data keep their weight; a refused one changes nothing. A day
    // marked as not fully logged gets its mark file and leaves the measurement.
    void pastDayInHistory() {
        FormFixture f;
        const QDate day = Today.addDays(-3);
        QVERIFY(WeightLog::WriteDay(Folder(f), day, 81.4) == WeightLog::Refusal::None);
        QVERIFY(Diary::WriteDay(Folder(f), day, {Diary::SplitLine(QStringLiteral("Food;100 g;900;100;900;"))},
                                2000));
        TFendaroMainForm& form = Start(f);
        HistoryWeightTab* tab = OpenWeightTab(form);
        QVERIFY(tab);
        ChooseDay(tab, day);
        QCOMPARE(tab->DayWeightEdit()->text(), QStringLiteral("81.4"));
        TypeInto(tab->DayWeightEdit(), QStringLiteral("80.9"));
        QTest::keyClick(tab->DayWeightEdit(), Qt::Key_Return);
        QCOMPARE(WeightLog::ReadDay(Folder(f), day).Kilograms, 80.9);
        QCOMPARE(tab->DaysTable()->item(3, 1)->text(), QStringLiteral("80.9"));
        QCOMPARE(tab->StatusText()->text(), QStringLiteral("Weight of 2026-12-10 saved."));
        QCOMPARE(form.Personal().WeightInKg(), 80.0);
        QCOMPARE(form.Controls().WeightTodayEdit->text(), QString());

        // A day without a weight gets one.
        ChooseDay(tab, Today.addDays(-5));
        QCOMPARE(tab->DayWeightEdit()->text(), QString());
        TypeInto(tab->DayWeightEdit(), QStringLiteral("81.6"));
        PressButton(tab->SaveButton());
        QCOMPARE(WeightLog::ReadDay(Folder(f), Today.addDays(-5)).Kilograms, 81.6);

        ChooseDay(tab, day);
        TypeInto(tab->DayWeightEdit(), QStringLiteral("400"));
        QTest::keyClick(tab->DayWeightEdit(), Qt::Key_Return);
        QCOMPARE(f.Dlg.Messages, QStringList{BoundsTexts::OutOfRangeMessage(Bounds::Quantity::WeightKg, 1)});
        QCOMPARE(WeightLog::ReadDay(Folder(f), day).Kilograms, 80.9);
        QCOMPARE(QApplication::focusWidget(), tab->DayWeightEdit());

        // Marked by the keyboard: the day's food leaves what the intake says.
        QCOMPARE(tab->Balance().IntakeDays, 1);
        tab->PartialBox()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tab->PartialBox(), Qt::Key_Space);
        QVERIFY(WeightLog::IsPartial(Folder(f), day));
        QCOMPARE(tab->Balance().IntakeDays, 0);
        QCOMPARE(tab->Balance().LeftOut, 1);
        QCOMPARE(tab->DaysTable()->item(3, 4)->text(), QStringLiteral("\u2713"));
        QTest::keyClick(tab->PartialBox(), Qt::Key_Space);
        QVERIFY(!WeightLog::IsPartial(Folder(f), day));
        QCOMPARE(tab->Balance().IntakeDays, 1);
    }

    // Weighed on days 20 to 11 and 5 to 1 before today: fifteen points, none at 0 kg, and
    // the trend line breaks over the five days without a weight.
    void gapsStayGaps() {
        FormFixture f;
        for (int d = 1; d <= 20; ++d)
            if (d <= 5 || d >= 11)
                QVERIFY(WeightLog::WriteDay(Folder(f), Today.addDays(-d), 80 - d * 0.1) ==
                        WeightLog::Refusal::None);
        TFendaroMainForm& form = Start(f);
        HistoryWeightTab* tab = OpenWeightTab(form);
        QVERIFY(tab);
        int points = 0;
        int lines = 0;
        for (QAbstractSeries* s : tab->Chart()->series()) {
            if (s->objectName() == QLatin1String("HistoryWeightSeries")) {
                const QList<QPointF> shown = static_cast<QXYSeries*>(s)->points();
                points += int(shown.size());
                for (const QPointF& p : shown)
                    QVERIFY(p.y() >= 77);
            } else if (s->objectName() == QLatin1String("HistoryTrendSeries")) {
                ++lines;
            }
        }
        QCOMPARE(points, 15);
        QCOMPARE(lines, 2);
        // The list leaves the days without a weight empty.
        QCOMPARE(tab->DaysTable()->item(7, 1)->text(), QString());
        QCOMPARE(tab->DaysTable()->item(1, 1)->text(), QStringLiteral("79.9"));
    }

    // Four weeks of 2,000 kcal a day while losing 0.5 kg a week measure 2,550 kcal. Chosen,
    // that need is the targets', the percentage's, the per-day column's and the settings';
    // a new formula calculation does not take it back; undone, the formula's need returns.
    void measuredNeedChosenAndUndone() {
        FormFixture f;
        for (int d = 1; d <= 28; ++d) {
            const QDate day = Today.addDays(-d);
            QVERIFY(Diary::WriteDay(Folder(f), day,
                                    {Diary::SplitLine(QStringLiteral("Food;100 g;2000;100;2000;"))}, 2000));
            QVERIFY(WeightLog::WriteDay(Folder(f), day, 80.0 + d / 14.0) == WeightLog::Refusal::None);
        }
        TFendaroMainForm& form = Start(f);
        const double formula = form.Personal().CaloriesPerDayToMaintainYourWeight();
        HistoryWeightTab* tab = OpenWeightTab(form);
        QVERIFY(tab);
        QVERIFY(tab->Balance().Measured);
        QVERIFY(std::abs(tab->Balance().Expenditure - 2550) < 1e-6);
        QVERIFY(tab->Summary()->text().contains(QStringLiteral("Measured need: 2550 kcal a day")));
        QVERIFY(!tab->UseFormulaButton()->isEnabled());

        PressButton(tab->UseMeasuredButton());
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 2550.0);
        QVERIFY(form.Controls().MaintainYourWeightEdit->text().startsWith(QStringLiteral("2550 kcal")));
        const auto perDay = [&form](double need) {
            return Energy::HowMuchPerDayYouCanEatText(need, 52, *EnergyTexts::PerDayWordsFor(1));
        };
        QCOMPARE(form.Controls().ProductStringGrid->Cell(5, 0), perDay(2550));
        QByteArray ini = f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"));
        QVERIFY(ini.contains("\nneed_source=1\n") && ini.contains("\nmeasured_need=2550\n"));
        QVERIFY(
            tab->Summary()->text().contains(QStringLiteral("In use: the measured need, 2550 kcal a day.")));
        QVERIFY(!tab->UseMeasuredButton()->isEnabled());
        QVERIFY(tab->UseFormulaButton()->isEnabled());

        // Today's list against the measured need: 1,275 kcal is 50 %.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        int row = -1;
        for (int r = 0; r < form.Controls().ProductStringGrid->RowCount(); ++r)
            if (form.Controls().ProductStringGrid->Cell(0, r) == QLatin1String("Half"))
                row = r;
        QVERIFY(row >= 0);
        AddProduct(form, row, QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("1"));
        QCOMPARE(form.Controls().TotalCaloriesPercentLabel->text(), QStringLiteral("50 %"));
        QCOMPARE(ReadFile(QDir(Folder(f)).filePath(QStringLiteral("2026-12-13.need"))).trimmed(),
                 QByteArray("2550"));

        // A new formula calculation keeps the choice.
        form.Controls().CalculateCaloriesButton->click();
        form.Controls().CalculateBMRButton->click();
        form.Controls().CloseBMRButton->click();
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 2550.0);

        PressButton(tab->UseFormulaButton());
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), formula);
        QVERIFY(form.Controls().MaintainYourWeightEdit->text().startsWith(QString::number(formula) +
                                                                          QStringLiteral(" kcal")));
        QCOMPARE(form.Controls().ProductStringGrid->Cell(5, 0), perDay(formula));
        ini = f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"));
        QVERIFY(ini.contains("\nneed_source=0\n"));
        QCOMPARE(ReadFile(QDir(Folder(f)).filePath(QStringLiteral("2026-12-13.need"))).trimmed(),
                 QString::number(formula).toLatin1());
    }
};

QTEST_MAIN(TestWeight)
#include "test_weight.moc"
