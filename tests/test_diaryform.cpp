// The food diary through the window: today kept and restored, undo and redo,
// the day change, the history view and its copy command, nutrients of the day.
#include "DataPaths.h"
#include "Diary.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "HistoryTable.h"
#include "HistoryView.h"
#include "MealDay.h"
#include "MealList.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtTest>

#include <cerrno>

namespace {

const QStringList Products = {
    QStringLiteral("Apple;52;0.3;0.2;13.8;"),
    QStringLiteral("Bread;250;8;3;49;"),
    QStringLiteral("Cheese;402.5;25;33;1.3;"),
};

const QDate Sunday(2026, 12, 13);

// A window on a day the test sets, with the three products in the table of the language.
TFendaroMainForm& StartOn(FormFixture& f, QDate& today, int language = 1) {
    static const char* tables[] = {"Fendaro_en.txt", "Fendaro_ru.txt", "Fendaro_lt.txt"};
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(language) + "\n");
    f.WriteTable(QString::fromLatin1(tables[language - 1]), Products);
    f.Clock = [&today] { return today; };
    return f.StartShown();
}

// The window writes the day files in the background; a reader waits for them, as its history does.
void WaitForDiary(FormFixture& f) {
    if (f.Form)
        if (MealDay* meals = f.Form->findChild<MealDay*>())
            meals->WaitForWrites();
}

QString DiaryPath(FormFixture& f, const QDate& day) {
    WaitForDiary(f);
    return QDir(DataPaths(f.Home.DataFolder()).DiaryFolder()).filePath(Diary::DayFileName(day));
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Every cell of every meal row, the hidden ones too.
QList<QStringList> AllRows(const TFendaroMainForm& form) {
    QList<QStringList> rows;
    const StringGrid* meal = form.Controls().SelectedProductstListStringGrid;
    for (int r = 0; r < meal->RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < meal->ColumnCount(); ++c)
            row << meal->Cell(c, r);
        rows << row;
    }
    return rows;
}

// A row as the meal list holds it: the line's fields, the rest of the row's fields empty.
QStringList Split(const char* line) {
    QStringList cells = QString::fromUtf8(line).split(u';');
    cells.removeLast();
    while (cells.size() < MealList::ColumnCount)
        cells.append(QString());
    return cells;
}

// Apple 200 g and Bread 50 g.
void AddTwoRows(TFendaroMainForm& form) {
    AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("1"));
    AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("1"));
}

const QByteArray TwoRowsFile = "\xEF\xBB\xBF"
                               "Apple;200 g;52;200;104;0.6;0.4;27.6;;;;;;\n"
                               "Bread;50 g;250;50;125;4;1.5;24.5;;;;;;\n";

// A key as the user presses it, wherever the focus is.
void Press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

void Undo() {
    Press(Qt::Key_Z, Qt::ControlModifier);
}

int CountStarting(const QStringList& messages, const QString& start) {
    int n = 0;
    for (const QString& m : messages)
        n += m.startsWith(start) ? 1 : 0;
    return n;
}

QLineSeries* Series(HistoryView* view, const char* name) {
    for (QAbstractSeries* s : view->Chart()->series())
        if (s->objectName() == QLatin1String(name))
            return qobject_cast<QLineSeries*>(s);
    return nullptr;
}

// The points of each line of daily totals.
QList<QList<QPointF>> TotalPoints(HistoryView* view) {
    QList<QList<QPointF>> lines;
    for (QAbstractSeries* s : view->Chart()->series())
        if (s->objectName() == QLatin1String("HistoryTotalSeries"))
            lines.append(qobject_cast<QLineSeries*>(s)->points());
    return lines;
}

double X(const QDate& day) {
    return double(day.startOfDay().toMSecsSinceEpoch());
}

} // namespace

class TestDiaryForm : public QObject {
    Q_OBJECT
private slots:
    // Close at noon, start again in the evening: the day's list is there, nutrients and all.
    void todaySurvivesClosing() {
        QDate today = Sunday;
        FormFixture f;
        TFendaroMainForm& form = StartOn(f, today);
        AddTwoRows(form);
        QCOMPARE(ReadFile(DiaryPath(f, today)), TwoRowsFile);
        WaitForDiary(f);
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("diary/2026-12-13.need")), QByteArray("2000\n"));
        QCOMPARE(form.Controls().DayNutrientsLabel->text(), QStringLiteral("P 5 · F 2 · C 52 g"));
        const QList<QStringList> rows = AllRows(form);
        QCOMPARE(rows, (QList<QStringList>{Split("Apple;200 g;52;200;104;0.6;0.4;27.6;"),
                                           Split("Bread;50 g;250;50;125;4;1.5;24.5;")}));

        QVERIFY(form.close());
        f.Form.reset();
        TFendaroMainForm& again = f.StartShown();
        QCOMPARE(AllRows(again), rows);
        QCOMPARE(again.Controls().TotalCaloriesEdit->text(), QStringLiteral("229"));
        QCOMPARE(again.Controls().TotalCaloriesPercentLabel->text(), QStringLiteral("11 %"));
        QCOMPARE(again.Controls().DayNutrientsLabel->text(), QStringLiteral("P 5 · F 2 · C 52 g"));
        QCOMPARE(again.Controls().DayNutrientsLabel->accessibleName(),
                 QStringLiteral("Today: protein 5 g, fat 2 g, carbohydrate 52 g"));
        QVERIFY(!again.Controls().MenuItemUndo->isEnabled()); // restoring is not a step of the user's
        QCOMPARE(ReadFile(DiaryPath(f, today)), TwoRowsFile);
        QVERIFY(f.Dlg.Messages.isEmpty());
    }

    // The need beside today's file follows a new calculation; a day without meals keeps none.
    void needFollowsThePersonalData() {
        QDate today = Sunday;
        FormFixture f;
        TFendaroMainForm& form = StartOn(f, today);
        const QString need = QStringLiteral("diary/2026-12-13.need");
        QTest::mouseClick(form.Controls().CalculateCaloriesButton, Qt::LeftButton);
        QVERIFY(form.Controls().CalculateBMRPanel->isVisible());
        TypeInto(form.Controls().AgeEdit, QStringLiteral("30"));
        TypeInto(form.Controls().HeightEdit, QStringLiteral("180"));
        TypeInto(form.Controls().WeightEdit, QStringLiteral("80"));
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        QCOMPARE(form.Controls().MaintainYourWeightEdit->text(), QStringLiteral("2136 kcal (100 %)"));
        WaitForDiary(f);
        QVERIFY(!QFileInfo::exists(QDir(f.Home.DataFolder()).filePath(need)));

        AddTwoRows(form);
        WaitForDiary(f);
        QCOMPARE(f.Home.ReadDataFile(need), QByteArray("2136\n"));
        TypeInto(form.Controls().WeightEdit, QStringLiteral("90"));
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        QCOMPARE(form.Controls().MaintainYourWeightEdit->text(), QStringLiteral("2256 kcal (100 %)"));
        WaitForDiary(f);
        QCOMPARE(f.Home.ReadDataFile(need), QByteArray("2256\n"));
        QCOMPARE(ReadFile(DiaryPath(f, today)), TwoRowsFile); // the day's rows stay as they are
    }

    void undoAndRedoEachChange_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("add") << QStringLiteral("add");
        QTest::newRow("delete") << QStringLiteral("delete");
        QTest::newRow("clear") << QStringLiteral("clear");
        QTest::newRow("append") << QStringLiteral("append");
        QTest::newRow("copy from history") << QStringLiteral("copy");
    }
    void undoAndRedoEachChange() {
        QFETCH(QString, action);
        QDate today = Sunday;
        FormFixture f;
        QTemporaryDir outside;
        const QString userFile = QDir(outside.path()).filePath(QStringLiteral("lunch.cal"));
        WriteFile(userFile, "Cheese;10 g;402.5;10;40.25;\n");
        QVERIFY(Diary::WriteDay(
            DataPaths(f.Home.DataFolder()).DiaryFolder(), Sunday.addDays(-1),
            {Diary::SplitLine(QStringLiteral("Cheese;10 g;402.5;10;40.25;2.5;3.3;0.13;"))}, 2000));
        TFendaroMainForm& form = StartOn(f, today);
        AddTwoRows(form);
        const QList<QStringList> before = AllRows(form);
        const QString beforeTotal = form.Controls().TotalCaloriesEdit->text();

        if (action == QLatin1String("add")) {
            AddProduct(form, 2, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        } else if (action == QLatin1String("delete")) {
            ClickRow(form.Controls().SelectedProductstListStringGrid, 0);
            QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
        } else if (action == QLatin1String("clear")) {
            QTest::mouseClick(form.Controls().ClearButton, Qt::LeftButton);
        } else if (action == QLatin1String("append")) {
            form.Controls().SelectedProductstListStringGrid->setFocus(); // where the context menu was opened
            f.Dlg.OpenAnswers << userFile;
            form.Controls().MenuItemLoadSelectedProductsList->trigger();
        } else {
            form.Controls().MenuItemHistory->trigger();
            HistoryView* view = form.History();
            QVERIFY(view && view->isVisible());
            QCOMPARE(view->DaysTable()->rowCount(), 2); // today and yesterday
            view->DaysTable()->selectRow(1);
            QTest::mouseClick(view->CopyButton(), Qt::LeftButton);
            view->close();
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            form.Controls().SearchEdit->setFocus();
        }
        const QList<QStringList> after = AllRows(form);
        const QByteArray afterFile = ReadFile(DiaryPath(f, today));
        QVERIFY(after != before);
        if (action != QLatin1String("append"))
            QCOMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);

        Undo();
        QCOMPARE(AllRows(form), before);
        QCOMPARE(ReadFile(DiaryPath(f, today)), TwoRowsFile);
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), beforeTotal);
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(AllRows(form), after);
        QCOMPARE(ReadFile(DiaryPath(f, today)), afterFile);
        Undo();
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(AllRows(form), after);
        QCOMPARE(ReadFile(DiaryPath(f, today)), afterFile);
    }

    // Several steps back to the empty day, through the keys and the meal list's context menu.
    void severalStepsAndTheContextMenu() {
        QDate today = Sunday;
        FormFixture f;
        TFendaroMainForm& form = StartOn(f, today);
        const QList<QAction*> entries = form.Controls().PopupMenuSelectedProductstListStringGrid->actions();
        QVERIFY(entries.contains(form.Controls().MenuItemUndo));
        QVERIFY(entries.contains(form.Controls().MenuItemRedo));
        QVERIFY(entries.contains(form.Controls().MenuItemHistory));
        QVERIFY(!form.Controls().MenuItemUndo->isEnabled());

        AddTwoRows(form);
        AddProduct(form, 2, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        QVERIFY(form.Controls().MenuItemUndo->isEnabled());
        Undo();
        Undo();
        QCOMPARE(AllRows(form).size(), 1);
        form.Controls().MenuItemUndo->trigger();
        QCOMPARE(AllRows(form).size(), 0);
        QCOMPARE(ReadFile(DiaryPath(f, today)), QByteArray("\xEF\xBB\xBF"));
        QCOMPARE(form.Controls().OutputText->text(), QStringLiteral("Please select and add products"));
        QCOMPARE(form.Controls().DayNutrientsLabel->text(), QStringLiteral("P 0 · F 0 · C 0 g"));
        QVERIFY(!form.Controls().MenuItemUndo->isEnabled());
        QVERIFY(form.Controls().MenuItemRedo->isEnabled());
        form.Controls().MenuItemRedo->trigger();
        QCOMPARE(AllRows(form).size(), 1);
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("104"));
    }

    // Typing of its own is undone in the field; the list's step waits until the field has none.
    void fieldsKeepTheirOwnUndo() {
        QDate today = Sunday;
        FormFixture f;
        TFendaroMainForm& form = StartOn(f, today);
        AddTwoRows(form);
        const QList<QStringList> rows = AllRows(form);

        TypeInto(form.Controls().SearchEdit, QStringLiteral("Ch"));
        Undo();
        QCOMPARE(AllRows(form), rows);
        QVERIFY(form.Controls().SearchEdit->text() != QStringLiteral("Ch"));
        for (int i = 0; i < 5 && form.Controls().SearchEdit->isUndoAvailable(); ++i)
            Undo();
        QCOMPARE(AllRows(form), rows);
        Undo();
        QCOMPARE(AllRows(form).size(), 1);

        // The weight field after choosing a product undoes its own typing only.
        ClickRow(form.Controls().ProductStringGrid, 2);
        QCOMPARE(QApplication::focusWidget(), form.Controls().ProductGEdit);
        QTest::keyClicks(form.Controls().ProductGEdit, QStringLiteral("5"));
        Undo();
        Undo();
        QCOMPARE(AllRows(form).size(), 1);
    }

    // After midnight the first change starts from an empty list, says so once, and
    // leaves yesterday's rows in yesterday's file.
    void dayChange() {
        QDate today = Sunday;
        FormFixture f;
        TFendaroMainForm& form = StartOn(f, today);
        AddTwoRows(form);
        today = Sunday.addDays(1);
        QCOMPARE(AllRows(form).size(), 2); // nothing changes by itself

        AddProduct(form, 2, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages.first().startsWith(QStringLiteral("A new day has begun.")));
        QCOMPARE(AllRows(form), (QList<QStringList>{Split("Cheese;10 g;402.5;10;40.25;2.5;3.3;0.13;")}));
        QCOMPARE(ReadFile(DiaryPath(f, Sunday)), TwoRowsFile);
        QCOMPARE(ReadFile(DiaryPath(f, today)),
                 QByteArray("\xEF\xBB\xBF"
                            "Cheese;10 g;402.5;10;40.25;2.5;3.3;0.13;;;;;;\n"));
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("40"));

        // Yesterday's steps are gone from the undo history.
        Undo();
        QCOMPARE(AllRows(form).size(), 0);
        QVERIFY(!form.Controls().MenuItemUndo->isEnabled());
        Undo();
        QCOMPARE(AllRows(form).size(), 0);
        QCOMPARE(ReadFile(DiaryPath(f, Sunday)), TwoRowsFile);
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        QCOMPARE(f.Dlg.Messages.size(), 1);

        // Undo pressed first thing on the new day starts the day instead of undoing.
        today = today.addDays(1);
        Undo();
        QCOMPARE(AllRows(form).size(), 0);
        QCOMPARE(f.Dlg.Messages.size(), 2);
        QCOMPARE(ReadFile(DiaryPath(f, today.addDays(-1))).count('\n'), 1);
    }

    // The clock set back across midnight: the list stays with its day and its file, the
    // earlier day's file is not touched, and the user is told once; back on the list's
    // day nothing new happens, past it a new day starts as usual.
    void clockGoesBack() {
        QDate today = Sunday;
        const QDate saturday = Sunday.addDays(-1);
        FormFixture f;
        const QByteArray saturdayFile = "\xEF\xBB\xBF"
                                        "Cheese;100 g;402.5;100;402.5;25;33;1.3;\n";
        WriteFile(QDir(DataPaths(f.Home.DataFolder()).DiaryFolder()).filePath(Diary::DayFileName(saturday)),
                  saturdayFile);
        TFendaroMainForm& form = StartOn(f, today);
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("1"));

        today = saturday;
        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("1"));
        QCOMPARE(f.Dlg.Messages, QStringList{QStringLiteral(
                                     "The computer's date has gone back to 2026-12-12. The list stays with "
                                     "its day, 2026-12-13, and its changes are saved in the diary of "
                                     "2026-12-13; the diary of 2026-12-12 is left as it is. A new day "
                                     "starts when the date passes 2026-12-13.")});
        AddProduct(form, 2, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        Undo();
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QCOMPARE(AllRows(form).size(), 2);
        QCOMPARE(ReadFile(DiaryPath(f, Sunday)), TwoRowsFile);
        QCOMPARE(ReadFile(DiaryPath(f, saturday)), saturdayFile);
        // The history counts the list's day as today, not as a day to come.
        form.Controls().MenuItemHistory->trigger();
        QList<QPointF> todayPoints;
        for (QAbstractSeries* s : form.History()->Chart()->series())
            if (s->objectName() == QLatin1String("HistoryTodaySeries"))
                todayPoints = qobject_cast<QXYSeries*>(s)->points();
        QCOMPARE(todayPoints, (QList<QPointF>{{X(Sunday), 229}}));
        form.History()->close();

        today = Sunday;
        AddProduct(form, 2, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QCOMPARE(AllRows(form).size(), 3);

        today = Sunday.addDays(1);
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        QCOMPARE(f.Dlg.Messages.size(), 2);
        QVERIFY(f.Dlg.Messages.last().startsWith(QStringLiteral("A new day has begun.")));
        QCOMPARE(AllRows(form).size(), 1);
        QCOMPARE(ReadFile(DiaryPath(f, Sunday)).count('\n'), 3);
        QCOMPARE(ReadFile(DiaryPath(f, saturday)), saturdayFile);
    }

    // Today's file far too large to read: the window starts and says why, and the day's
    // changes never replace the file.
    void hugeTodaysFileIsLeftAlone() {
        QDate today = Sunday;
        FormFixture f;
        const QString path =
            QDir(DataPaths(f.Home.DataFolder()).DiaryFolder()).filePath(Diary::DayFileName(Sunday));
        const qint64 huge = qint64(40) << 30;
        WriteFile(path, TwoRowsFile);
        QVERIFY(QFile::resize(path, huge)); // sparse: no room taken on disk
        TFendaroMainForm& form = StartOn(f, today);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY2(
            f.Dlg.Messages[0].endsWith(
                QDir::toNativeSeparators(path) +
                QStringLiteral("\nThe file is too large: 40 GB (the most this file may hold is 64 MB).")),
            qPrintable(f.Dlg.Messages[0]));
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("1"));
        QCOMPARE(AllRows(form).size(), 1);
        WaitForDiary(f);
        QCOMPARE(QFileInfo(path).size(), huge);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(TwoRowsFile.size()), TwoRowsFile);
    }

    // A start on a date before the newest diary day is an ordinary start of that date.
    void startBeforeTheNewestDay() {
        QDate today = Sunday;
        FormFixture f;
        const QString monday = QDir(DataPaths(f.Home.DataFolder()).DiaryFolder())
                                   .filePath(Diary::DayFileName(Sunday.addDays(1)));
        WriteFile(monday, TwoRowsFile);
        TFendaroMainForm& form = StartOn(f, today);
        QCOMPARE(AllRows(form).size(), 0);
        AddProduct(form, 2, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        QCOMPARE(f.Dlg.Messages, QStringList());
        QCOMPARE(ReadFile(DiaryPath(f, Sunday)),
                 QByteArray("\xEF\xBB\xBF"
                            "Cheese;10 g;402.5;10;40.25;2.5;3.3;0.13;;;;;;\n"));
        QCOMPARE(ReadFile(monday), TwoRowsFile);
    }

    // A diary that cannot be written is reported once; the list stays.
    void unwritableDiaryReportedOnce() {
        QDate today = Sunday;
        FormFixture f;
        f.Home.WriteDataFile(QStringLiteral("diary"), "a file where the folder should be");
        TFendaroMainForm& form = StartOn(f, today);
        AddTwoRows(form);
        AddProduct(form, 2, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        WaitForDiary(f);
        QCOMPARE(CountStarting(f.Dlg.Messages, QStringLiteral("Error: Unable to save today's diary.")), 1);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages.first().contains(QDir::toNativeSeparators(DiaryPath(f, today))));
        // The reason is the system's: a file stands where the folder should be.
        QVERIFY(f.Dlg.Messages.first().endsWith(u'\n' + qt_error_string(ENOTDIR)));
        QCOMPARE(AllRows(form).size(), 3);
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("diary")),
                 QByteArray("a file where the folder should be"));
    }

    // A damaged file of today is reported, kept aside unchanged, and never written over.
    void damagedTodayKeptAside() {
        QDate today = Sunday;
        FormFixture f;
        const QByteArray damaged("Apple;200 g;52;200;104;\n\0\0\xFF garbage", 35);
        WriteFile(DiaryPath(f, today), damaged);
        TFendaroMainForm& form = StartOn(f, today);
        QCOMPARE(AllRows(form).size(), 0);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        const QString aside = QDir(DataPaths(f.Home.DataFolder()).DiaryFolder())
                                  .filePath(QStringLiteral("2026-12-13.damaged-1.cal"));
        QVERIFY(f.Dlg.Messages.first().startsWith(QStringLiteral("Today's diary file is damaged")));
        QVERIFY(f.Dlg.Messages.first().endsWith(QDir::toNativeSeparators(aside)));
        QCOMPARE(ReadFile(aside), damaged);

        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("1"));
        QCOMPARE(ReadFile(DiaryPath(f, today)), QByteArray("\xEF\xBB\xBF"
                                                           "Apple;200 g;52;200;104;0.6;0.4;27.6;;;;;;\n"));
        QCOMPARE(ReadFile(aside), damaged);
    }

    // A day file that cannot be read at all (here a folder in its place) is reported and never written over.
    void unreadableTodayIsLeftAlone() {
        QDate today = Sunday;
        FormFixture f;
        QVERIFY(QDir().mkpath(DiaryPath(f, today)));
        WriteFile(QDir(DiaryPath(f, today)).filePath(QStringLiteral("inside")), "kept");
        TFendaroMainForm& form = StartOn(f, today);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages.first().startsWith(QStringLiteral("Error: Unable to read today's diary.")));
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("1"));
        QCOMPARE(AllRows(form).size(), 1);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(QFileInfo(DiaryPath(f, today)).isDir());
        QCOMPARE(ReadFile(QDir(DiaryPath(f, today)).filePath(QStringLiteral("inside"))), QByteArray("kept"));
    }

    void savingIntoTheDataFolderIsRefused_data() {
        QTest::addColumn<QString>("folder"); // below the data folder; "-" for a folder elsewhere
        QTest::addColumn<bool>("refused");
        QTest::newRow("data folder") << QStringLiteral("") << true;
        QTest::newRow("diary folder") << QStringLiteral("diary") << true;
        QTest::newRow("diary folder by a detour") << QStringLiteral("diary/../diary/.") << true;
        QTest::newRow("elsewhere") << QStringLiteral("-") << false;
    }
    void savingIntoTheDataFolderIsRefused() {
        QFETCH(QString, folder);
        QFETCH(bool, refused);
        QDate today = Sunday;
        FormFixture f;
        QTemporaryDir outside;
        TFendaroMainForm& form = StartOn(f, today);
        AddTwoRows(form);
        const QString base =
            folder == QLatin1String("-") ? outside.path() : QDir(f.Home.DataFolder()).filePath(folder);
        const QString target = QDir::cleanPath(QDir(base).filePath(QStringLiteral("lunch.cal")));
        f.Dlg.SaveAnswers << QDir(base).filePath(QStringLiteral("lunch.cal"));
        form.Controls().MenuItemSaveSelectedProductsList->trigger();
        if (refused) {
            QCOMPARE(f.Dlg.Messages.size(), 1);
            QVERIFY(f.Dlg.Messages.first().startsWith(QStringLiteral("Please choose another folder")));
            QVERIFY(!QFileInfo::exists(target));
        } else {
            QVERIFY(f.Dlg.Messages.isEmpty());
            // The user's own file keeps exactly the five fields.
            QCOMPARE(ReadFile(target), QByteArray("\xEF\xBB\xBF"
                                                  "Apple;200 g;52;200;104;\n"
                                                  "Bread;50 g;250;50;125;\n"));
        }
        QCOMPARE(ReadFile(DiaryPath(f, today)), TwoRowsFile);
    }

    // Appending today's own diary file asks first; a user's file takes the nutrients of the products it
    // names.
    void appendingTodaysFileAsks() {
        QDate today = Sunday;
        FormFixture f;
        TFendaroMainForm& form = StartOn(f, today);
        AddTwoRows(form);
        f.Dlg.OpenAnswers << DiaryPath(f, today);
        f.Dlg.ConfirmAnswers << false;
        form.Controls().MenuItemLoadSelectedProductsList->trigger();
        QCOMPARE(f.Dlg.Questions.size(), 1);
        QCOMPARE(AllRows(form).size(), 2);
        f.Dlg.OpenAnswers << DiaryPath(f, today);
        f.Dlg.ConfirmAnswers << true;
        form.Controls().MenuItemLoadSelectedProductsList->trigger();
        QCOMPARE(AllRows(form).size(), 4);
        QCOMPARE(AllRows(form)[3], Split("Bread;50 g;250;50;125;4;1.5;24.5;"));

        QTemporaryDir outside;
        const QString userFile = QDir(outside.path()).filePath(QStringLiteral("old.cal"));
        WriteFile(userFile, "Cheese;10 g;402.5;10;40.25;\nTea;1 g;1;1;0.01;note;\n");
        f.Dlg.OpenAnswers << userFile;
        form.Controls().MenuItemLoadSelectedProductsList->trigger();
        QCOMPARE(f.Dlg.Questions.size(), 2); // a file of the user's asks nothing
        QCOMPARE(AllRows(form)[4], Split("Cheese;10 g;402.5;10;40.25;2.5;3.3;0.13;"));
        QCOMPARE(AllRows(form)[5],
                 Split("Tea;1 g;1;1;0.01;;;;")); // text after the fifth ";" is not a nutrient
        QCOMPARE(form.Controls().DayNutrientsLabel->text(), QStringLiteral("P ≥12 · F ≥7 · C ≥104 g"));
    }

    // A day kept before rows had nutrients: its rows, copied to today, take them from the product table.
    void copiedOldDayTakesNutrients() {
        QDate today = Sunday;
        FormFixture f;
        WriteFile(DiaryPath(f, Sunday.addDays(-1)), "Apple;200 g;52;200;104;\nTea;1 g;1;1;0.01;\n");
        TFendaroMainForm& form = StartOn(f, today);
        form.Controls().MenuItemHistory->trigger();
        HistoryView* view = form.History();
        QVERIFY(view);
        view->DaysTable()->selectRow(0);
        QTest::mouseClick(view->CopyButton(), Qt::LeftButton);
        QCOMPARE(AllRows(form), (QList<QStringList>{Split("Apple;200 g;52;200;104;0.6;0.4;27.6;"),
                                                    Split("Tea;1 g;1;1;0.01;;;;")}));
        QCOMPARE(form.Controls().DayNutrientsLabel->text(), QStringLiteral("P ≥1 · F ≥0 · C ≥28 g"));
        QCOMPARE(form.Controls().DayNutrientsLabel->accessibleName(),
                 QStringLiteral("Today: protein at least 1 g, fat at least 0 g, carbohydrate at least 28 g "
                                "(incomplete: 1 product without nutrient values)"));
    }

    // A fixture folder of past days: chart points, list rows graded against each day's own need.
    void historyOfAFixtureFolder() {
        QDate today = Sunday;
        FormFixture f;
        const QString folder = DataPaths(f.Home.DataFolder()).DiaryFolder();
        QVERIFY(Diary::WriteDay(
            folder, QDate(2026, 12, 12),
            {Diary::SplitLine(QStringLiteral("Apple;1 kg 500 g;100;1500;1500;30;15;200;"))}, 2500));
        QVERIFY(Diary::WriteDay(folder, QDate(2026, 12, 10),
                                {Diary::SplitLine(QStringLiteral("Bread;1 kg 0 g;250;1000;2500;80;30;490;"))},
                                2000));
        QVERIFY(Diary::WriteDay(folder, QDate(2026, 11, 1),
                                {Diary::SplitLine(QStringLiteral("Old;100 g;700;100;700;"))}, 1800));
        TFendaroMainForm& form = StartOn(f, today);
        form.Controls().MenuItemHistory->trigger();
        HistoryView* view = form.History();
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QCOMPARE(view->windowTitle(), QStringLiteral("History"));

        const QTableWidget* days = view->DaysTable();
        const char* const expected[3][4] = {
            {"2026-12-12 Sat", "1500", "60 %", "You will lose 1 kg per week"},
            {"2026-12-10 Thu", "2500", "125 %", "You will gain 500 g per week"},
            {"2026-11-01 Sun", "700", "39 %", "You will lose 1 kg 100 g per week"},
        };
        // All the days, then the last 30 as the window opens.
        view->SetPeriod(Diary::Period::All);
        QCOMPARE(days->rowCount(), 3);
        for (int r = 0; r < days->rowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(days->item(r, c)->text(), QString::fromUtf8(expected[r][c]));
        view->SetPeriod(Diary::Period::Days30);
        QCOMPARE(days->rowCount(), 2);

        // Only the last 30 days are charted, the missing 11th a gap; each day's targets follow its own need.
        QCOMPARE(TotalPoints(view),
                 (QList<QList<QPointF>>{{{X(QDate(2026, 12, 10)), 2500}}, {{X(QDate(2026, 12, 12)), 1500}}}));
        QLineSeries* maintain = Series(view, "HistoryMaintainSeries");
        QLineSeries* lose05 = Series(view, "HistoryLose05Series");
        QLineSeries* lose1 = Series(view, "HistoryLose1Series");
        QVERIFY(maintain && lose05 && lose1);
        QCOMPARE(maintain->count(), 30);
        QCOMPARE(maintain->at(28), QPointF(X(QDate(2026, 12, 12)), 2500));
        QCOMPARE(lose05->at(28).y(), 2000.0);
        QCOMPARE(lose1->at(28).y(), 1500.0);
        QCOMPARE(maintain->at(26).y(), 2000.0);
        QCOMPARE(maintain->at(29), QPointF(X(today), 2000)); // today: the present need

        // The keyboard alone: the newest day is chosen, Down chooses the next, the copy button takes them
        // over.
        QVERIFY(view->ProductsTable()->rowCount() == 1);
        QCOMPARE(view->ProductsTable()->item(0, 0)->text(), QStringLiteral("Apple"));
        QTRY_COMPARE(QApplication::activeWindow(), view);
        view->DaysTable()->setFocus();
        QTest::keyClick(view->DaysTable(), Qt::Key_Down);
        QCOMPARE(view->ProductsTable()->item(0, 0)->text(), QStringLiteral("Bread"));
        QCOMPARE(view->ProductsTable()->item(0, 1)->text(), QStringLiteral("1 kg 0 g"));
        QTest::keyClick(view->DaysTable(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view->CopyButton());
        QTest::keyClick(view->CopyButton(), Qt::Key_Space);
        QCOMPARE(AllRows(form), (QList<QStringList>{Split("Bread;1 kg 0 g;250;1000;2500;80;30;490;")}));
        QCOMPARE(ReadFile(DiaryPath(f, today)), QByteArray("\xEF\xBB\xBF"
                                                           "Bread;1 kg 0 g;250;1000;2500;80;30;490;;;;;;\n"));
        // The view follows: today is listed, and the chosen day stays chosen.
        QCOMPARE(days->rowCount(), 3);
        QCOMPARE(days->item(0, 1)->text(), QStringLiteral("2500"));
        QCOMPARE(view->DayOfRow(days->currentRow()), QDate(2026, 12, 10));
        // The chart was drawn anew: today so far apart from the days before.
        QCOMPARE(TotalPoints(view).size(), 2);
        QCOMPARE(Series(view, "HistoryTodayLine")->points(),
                 (QList<QPointF>{{X(QDate(2026, 12, 12)), 1500}, {X(today), 2500}}));
        QCOMPARE(view->findChild<QWidget*>(QStringLiteral("HistoryChartView"))->accessibleName(),
                 QStringLiteral("Daily totals of the last 30 days"));
    }

    void textsInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("nutrients");
        QTest::addColumn<QString>("forecast");
        QTest::newRow("English") << 1 << QStringLiteral("History") << QStringLiteral("Undo")
                                 << QStringLiteral("P 5 · F 2 · C 52 g")
                                 << QStringLiteral("You will lose 1 kg 771 g per week");
        QTest::newRow("Russian") << 2 << QStringLiteral("История") << QStringLiteral("Отменить")
                                 << QStringLiteral("Б 5 · Ж 2 · У 52 г")
                                 << QStringLiteral("Вы потеряете 1 кг 771 г в неделю");
        QTest::newRow("Lithuanian") << 3 << QStringLiteral("Istorija") << QStringLiteral("Atšaukti")
                                    << QStringLiteral("B 5 · R 2 · A 52 g")
                                    << QStringLiteral("Numesite 1 kg 771 g per savaitę");
    }
    void textsInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QString, history);
        QFETCH(QString, undo);
        QFETCH(QString, nutrients);
        QFETCH(QString, forecast);
        QDate today = Sunday;
        FormFixture f;
        TFendaroMainForm& form = StartOn(f, today, language);
        AddTwoRows(form);
        QCOMPARE(form.Controls().MenuItemHistory->text(), history);
        QCOMPARE(form.Controls().MenuItemUndo->text(), undo);
        QCOMPARE(form.Controls().DayNutrientsLabel->text(), nutrients);
        form.Controls().MenuItemHistory->trigger();
        const QTableWidget* days = form.History()->DaysTable();
        QCOMPARE(days->rowCount(), 1);
        QCOMPARE(days->item(0, 3)->text(), forecast);
        QCOMPARE(form.History()->windowTitle(), history);

        // Switching the language follows in the menu, the line and the open view.
        const int other = language == 1 ? 2 : 1;
        f.WriteTable(other == 1 ? QStringLiteral("Fendaro_en.txt") : QStringLiteral("Fendaro_ru.txt"),
                     Products);
        QVERIFY(ChooseLanguage(form, other - 1));
        QVERIFY(form.Controls().MenuItemHistory->text() != history);
        QVERIFY(form.Controls().DayNutrientsLabel->text() != nutrients);
        QVERIFY(form.History()->windowTitle() != history);
        QVERIFY(days->item(0, 3)->text() != forecast);
    }
};

QTEST_MAIN(TestDiaryForm)
#include "test_diaryform.moc"
