// Conflict copies a sync tool kept beside the day files and product tables: told about once
// at start with what each version holds, marked in the history, and never touched.
#include "DataPaths.h"
#include "FendaroMainForm.h"
#include "HistoryTable.h"
#include "HistoryView.h"
#include "TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// The fixed day that Prepare installs as the clock, so the 2026-12-13 files are today's and
// historyMarksTheDay can find that row by its date.
const QDate Today(2026, 12, 13);
const QString DayCopy = QStringLiteral("2026-12-13.sync-conflict-20261213-101530-ABCD234.cal");

QString DiaryFolder(const FormFixture& f) {
    return DataPaths(f.Home.DataFolder()).DiaryFolder();
}

// QVERIFY and QCOMPARE in a void helper only return from the helper on failure, but Qt Test still
// records the failure, so the test fails.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as "(missing)" rather than as empty bytes, so a removed
    // copy never equals its expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A diary day of one product of the given kilocalories, as ".cal" lines.
QByteArray DayOf(int kcal) {
    // DayOf(500) yields "Food;100 g;500;100;500;\n", one product whose kilocalories the conflict
    // message is expected to report as the day's total.
    const QByteArray k = QByteArray::number(kcal);
    return "Food;100 g;" + k + ";100;" + k + ";\n";
}

// The messages that name a file.
QStringList MessagesNaming(const FormFixture& f, const QString& name) {
    // Matches by substring, so the size of the result counts how many messages mentioned the file.
    QStringList found;
    for (const QString& message : f.Dlg.Messages)
        if (message.contains(name))
            found.append(message);
    return found;
}

void Prepare(FormFixture& f, int language) {
    QVERIFY(QDir().mkpath(DiaryFolder(f)));
    // Language 1 gives English messages and 2 Russian, as the expected texts below show;
    // first_run_of_program=0 keeps the start from behaving as a first run.
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(language) + "\n");
    f.WriteTables({QStringLiteral("Apple;52;0.3;0.2;13.8;"), QStringLiteral("Bread;265;9;3.2;49;")});
    // Every start in these tests sees Today as the current date.
    f.Clock = [] { return Today; };
}

} // namespace

class TestConflicts : public QObject {
    Q_OBJECT

private slots:
    void dayCopyToldOnceWithBothTotals() {
        FormFixture f;
        Prepare(f, 1);
        const QDir diary(DiaryFolder(f));
        WriteFile(diary.filePath(QStringLiteral("2026-12-13.cal")), DayOf(500));
        WriteFile(diary.filePath(DayCopy), DayOf(700));
        WriteFile(diary.filePath(QStringLiteral("2026-12-12.cal")), DayOf(1800));
        // Taken before any start, so it can later prove the copy's bytes were left untouched.
        const QByteArray copyBytes = ReadFile(diary.filePath(DayCopy));

        f.Start();
        QStringList told = MessagesNaming(f, DayCopy);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(
                     QStringLiteral("Diary day 2026-12-13: the day file has 500 kcal, the copy 700 kcal.")),
                 qPrintable(told[0]));
        QVERIFY(told[0].contains(QDir::toNativeSeparators(diary.filePath(DayCopy))));
        QVERIFY(told[0].contains(QStringLiteral("merged or deleted nothing")));

        // The next start says nothing of it; a copy that came since is told about alone.
        const QString secondCopy = QStringLiteral("2026-12-12 (conflicted copy 2026-12-13 090000).cal");
        // A line that is not diary data, so the message should say the copy cannot be read while
        // still giving the day file's 1800 kcal.
        WriteFile(diary.filePath(secondCopy), "not a diary\n");
        // Cleared before each start so only that start's messages are counted.
        f.Dlg.Messages.clear();
        f.Start();
        QVERIFY(MessagesNaming(f, DayCopy).isEmpty());
        told = MessagesNaming(f, secondCopy);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QStringLiteral("the day file has 1800 kcal, the copy cannot be read")),
                 qPrintable(told[0]));
        f.Dlg.Messages.clear();
        f.Start();
        // A third start tells of neither copy. The filter is case-sensitive, so it catches only
        // messages containing lowercase "conflict".
        QVERIFY(f.Dlg.Messages.filter(QStringLiteral("conflict")).isEmpty());

        // Read, never written, merged or removed.
        QCOMPARE(ReadFile(diary.filePath(DayCopy)), copyBytes);
        QCOMPARE(ReadFile(diary.filePath(QStringLiteral("2026-12-13.cal"))), DayOf(500));
        QCOMPARE(ReadFile(diary.filePath(secondCopy)), QByteArray("not a diary\n"));
    }

    // A table's copy in the interface language: how many lines differ each way.
    void tableCopyToldInRussian() {
        FormFixture f;
        Prepare(f, 2);
        const QString copy = QStringLiteral("Fendaro_ru (Anna's conflicted copy 2026-12-13).txt");
        // Prepare's table holds Apple and Bread, and this copy holds Apple, Pear and Plum. Apple
        // is shared, so one line (Bread) is only in the table and two (Pear, Plum) are only in the
        // copy.
        f.Home.WriteDataFile(copy, "Apple;52;0.3;0.2;13.8;\nPear;57;0.4;0.1;15;\nPlum;46;0.7;0.3;11;\n");
        f.Start();
        const QStringList told = MessagesNaming(f, copy);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QStringLiteral(
                     "Таблица продуктов Fendaro_ru.txt: строк только в таблице: 1, только в копии: 2.")),
                 qPrintable(told[0]));
        QVERIFY(told[0].contains(QStringLiteral("сравните")));
    }

    void historyMarksTheDay() {
        FormFixture f;
        Prepare(f, 1);
        const QDir diary(DiaryFolder(f));
        WriteFile(diary.filePath(QStringLiteral("2026-12-13.cal")), DayOf(500));
        WriteFile(diary.filePath(QStringLiteral("2026-12-12.cal")), DayOf(1800));
        WriteFile(diary.filePath(DayCopy), DayOf(700));
        TFendaroMainForm& form = f.StartShown();
        form.Controls().MenuItemHistory->trigger();
        HistoryView* view = form.History();
        QVERIFY(view);
        HistoryTable* days = view->DaysTable();
        // Only the two day files give rows. The copy adds no row of its own and only marks its
        // day.
        QCOMPARE(days->rowCount(), 2);
        for (int row = 0; row < days->rowCount(); ++row) {
            const QTableWidgetItem* date = days->item(row, 0);
            // Exactly the row for Today should carry the mark in its text and name the copy in its
            // tooltip; the 2026-12-12 row should carry neither.
            const bool marked = view->DayOfRow(row) == Today;
            QCOMPARE(date->text().contains(QStringLiteral("conflict copy")), marked);
            QCOMPARE(date->toolTip().contains(DayCopy), marked);
        }
    }
};

QTEST_MAIN(TestConflicts)
#include "test_conflicts.moc"
