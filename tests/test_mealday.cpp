// The day's meal list without a window: its steps, today's diary file and the day change.
#include "MealDay.h"
#include "MealFile.h"
#include "StringGridModel.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QUndoStack>
#include <QtTest>

#include <cerrno>
#include <memory>

Q_DECLARE_METATYPE(MealDay::Loaded)

namespace {

// Texts from ";"-separated fields.
QStringList L(const char* fields) {
    return QString::fromUtf8(fields).split(u';');
}

const QStringList Apple = L("Apple;200 g;52;200;104;0.6;0.4;27.6");
const QStringList Bread = L("Bread;50 g;250;50;125;4;1.5;24");

// The meal grid's model with its eight columns, and the day kept in a temporary folder.
struct Fixture {
    QTemporaryDir Folder;
    QDate Date{2026, 12, 13};
    MealDay Day;
    StringGridModel& Model = *Day.Model();

    Fixture() {
        Day.SetDiaryFolder(Folder.path());
        Day.SetClock([this] { return Date; });
        Day.SetNeedSource([] { return 2000.0; });
    }
    QString DayFile() const { return QDir(Folder.path()).filePath(Diary::DayFileName(Date)); }
    // What today's file holds once the background writes are done.
    QList<Diary::Row> Stored() {
        Day.WaitForWrites();
        QList<Diary::Row> rows;
        return Diary::ReadDay(DayFile(), rows) ? rows : QList<Diary::Row>{};
    }
    QStringList Names() const {
        QStringList names;
        for (const Diary::Row& row : Day.Rows())
            names.append(row[Diary::Name]);
        return names;
    }
};

} // namespace

class TestMealDay : public QObject {
    Q_OBJECT
private slots:
    // Each change is one undo step and is in today's file at once; undo and redo are stored too.
    void changesAreStepsAndStored() {
        Fixture f;
        QCOMPARE(f.Day.LoadToday().Outcome, MealDay::Loaded::NoFile);
        QSignalSpy replaced(&f.Day, &MealDay::RowsReplaced);
        {
            const MealDay::Change change(f.Day);
            f.Day.AppendRow(Apple);
        }
        {
            const MealDay::Change change(f.Day);
            f.Day.AppendRow(Bread);
        }
        {
            const MealDay::Change change(f.Day); // nothing changed: no step, nothing written
        }
        QCOMPARE(f.Day.UndoStack()->count(), 2);
        QCOMPARE(f.Stored(), f.Day.Rows());
        QCOMPARE(f.Day.TotalCalories(), 229.0);
        QCOMPARE(f.Day.Nutrients().Protein, 4.6);
        QFile need(QDir(f.Folder.path()).filePath(Diary::NeedFileName(f.Date)));
        QVERIFY(need.open(QIODevice::ReadOnly));
        QVERIFY(need.readAll().contains("2000"));

        {
            const MealDay::Change change(f.Day);
            f.Day.RemoveRow(0);
        }
        QCOMPARE(f.Names(), L("Bread"));
        f.Day.Undo();
        QCOMPARE(f.Names(), L("Apple;Bread"));
        QCOMPARE(f.Stored(), f.Day.Rows());
        QCOMPARE(replaced.size(), 1);
        {
            const MealDay::Change change(f.Day);
            f.Day.Clear();
        }
        QCOMPARE(f.Day.RowCount(), 0);
        QVERIFY(f.Stored().isEmpty());
        f.Day.Undo();
        f.Day.Undo();
        QCOMPARE(f.Names(), L("Apple"));
        f.Day.Redo();
        QCOMPARE(f.Names(), L("Apple;Bread"));
        QCOMPARE(f.Stored(), f.Day.Rows());
    }

    // Whatever changes the list is told once per change, when the day's file has it: what
    // draws the day (total, an open history of the files) reads it whole.
    void changeToldOnceWhenStored() {
        Fixture f;
        QCOMPARE(f.Day.LoadToday().Outcome, MealDay::Loaded::NoFile);
        QList<QList<Diary::Row>> storedWhenTold;
        connect(&f.Day, &MealDay::Changed, &f.Day,
                [&f, &storedWhenTold] { storedWhenTold.append(f.Stored()); });
        {
            const MealDay::Change change(f.Day);
            f.Day.AppendRow(Apple);
            f.Day.AppendRow(Bread);
            f.Day.RemoveRow(0);
        }
        QCOMPARE(storedWhenTold.size(), 1);
        QCOMPARE(storedWhenTold.last(), f.Day.Rows());
        f.Day.Undo();
        QCOMPARE(storedWhenTold.size(), 2);
        QVERIFY(storedWhenTold.last().isEmpty());
        {
            const MealDay::Change change(f.Day); // nothing changed: nothing told
        }
        QCOMPARE(storedWhenTold.size(), 2);
        {
            const MealDay::Change change(f.Day);
            f.Day.Clear(); // an empty list cleared is drawn afresh, with no step to undo
        }
        QCOMPARE(storedWhenTold.size(), 3);
        QCOMPARE(f.Day.UndoStack()->count(), 1);
    }

    // After midnight the first change starts an empty list for the new day, once, and
    // yesterday's steps cannot bring yesterday's rows back.
    void newDayStartsEmpty() {
        Fixture f;
        f.Day.LoadToday();
        {
            const MealDay::Change change(f.Day);
            f.Day.AppendRow(Apple);
        }
        const QString yesterday = f.DayFile();
        QSignalSpy started(&f.Day, &MealDay::NewDayStarted);
        f.Date = f.Date.addDays(1);
        f.Day.Undo(); // starts the day instead of undoing
        QCOMPARE(started.size(), 1);
        QCOMPARE(f.Day.RowCount(), 0);
        QVERIFY(!f.Day.UndoStack()->canUndo());
        {
            const MealDay::Change change(f.Day);
            f.Day.AppendRow(Bread);
        }
        QCOMPARE(started.size(), 1);
        QCOMPARE(f.Day.Day(), f.Date);
        QCOMPARE(f.Stored(), f.Day.Rows());
        QList<Diary::Row> kept;
        QVERIFY(Diary::ReadDay(yesterday, kept));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first()[Diary::Name], QStringLiteral("Apple"));
    }

    void clockGoesBack_data() {
        QTest::addColumn<int>("then");    // where the clock goes next, in days from the list's day
        QTest::addColumn<int>("newDays"); // new days started by the change made then
        QTest::newRow("stays back") << -1 << 0;
        QTest::newRow("back to the list's day") << 0 << 0;
        QTest::newRow("past the list's day") << 1 << 1;
    }
    // A clock set back behind the list's day leaves the list with its day and its file;
    // the earlier day's file is not touched, and that is said once.
    void clockGoesBack() {
        QFETCH(int, then);
        QFETCH(int, newDays);
        Fixture f;
        const QDate listDay = f.Date;
        const QDate earlier = listDay.addDays(-1);
        const QString earlierFile = QDir(f.Folder.path()).filePath(Diary::DayFileName(earlier));
        const QByteArray earlierBytes = "\xEF\xBB\xBF"
                                        "Tea;250 g;1;250;2.5;;;;\n";
        {
            QFile file(earlierFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlierBytes);
        }
        f.Day.LoadToday();
        {
            const MealDay::Change change(f.Day);
            f.Day.AppendRow(Apple);
        }
        QSignalSpy started(&f.Day, &MealDay::NewDayStarted);
        QSignalSpy told(&f.Day, &MealDay::ClockWentBack);

        f.Date = earlier;
        for (const QStringList& row : {Bread, Apple}) {
            const MealDay::Change change(f.Day);
            f.Day.AppendRow(row);
        }
        f.Day.Undo();
        QCOMPARE(f.Names(), L("Apple;Bread"));
        QCOMPARE(started.size(), 0);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().at(0).toDate(), listDay);
        QCOMPARE(told.first().at(1).toDate(), earlier);
        QCOMPARE(f.Day.Day(), listDay);
        f.Date = listDay;
        QCOMPARE(f.Stored(), f.Day.Rows());

        f.Date = listDay.addDays(then);
        {
            const MealDay::Change change(f.Day);
            f.Day.AppendRow(Bread);
        }
        QCOMPARE(started.size(), newDays);
        QCOMPARE(told.size(), 1);
        QCOMPARE(f.Names(), newDays ? L("Bread") : L("Apple;Bread;Bread"));
        QCOMPARE(f.Day.Day(), qMax(listDay, f.Date));
        f.Day.WaitForWrites();
        QList<Diary::Row> kept;
        QVERIFY(Diary::ReadDay(QDir(f.Folder.path()).filePath(Diary::DayFileName(listDay)), kept));
        QCOMPARE(kept.size(), newDays ? 2 : 3);
        if (newDays) {
            QCOMPARE(f.Stored(), f.Day.Rows());
            // The new day is a day of its own: going back from it is said again.
            f.Date = listDay;
            {
                const MealDay::Change change(f.Day);
                f.Day.RemoveRow(0);
            }
            QCOMPARE(told.size(), 2);
            f.Day.WaitForWrites();
            QList<Diary::Row> again;
            QVERIFY(Diary::ReadDay(QDir(f.Folder.path()).filePath(Diary::DayFileName(listDay)), again));
            QCOMPARE(again, kept);
        }
        QFile file(earlierFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlierBytes);
    }

    void loadToday_data() {
        QTest::addColumn<QByteArray>("content"); // empty: a folder takes the file's place
        QTest::addColumn<MealDay::Loaded>("outcome");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("readFails"); // the disk fails the read of a sound file
        const QByteArray sound("\xEF\xBB\xBF"
                               "Apple;200 g;52;200;104;0.6;0.4;27.6;\n");
        QTest::newRow("sound") << sound << MealDay::Loaded::Appended << 1 << false;
        QTest::newRow("damaged") << QByteArray("Apple;200 g;fifty;") << MealDay::Loaded::KeptAside << 0
                                 << false;
        QTest::newRow("unreadable") << QByteArray() << MealDay::Loaded::Unreadable << 0 << false;
        QTest::newRow("read fails") << sound << MealDay::Loaded::Unreadable << 0 << true;
    }
    // A file that cannot be taken as today's is never written over that day.
    void loadToday() {
        QFETCH(QByteArray, content);
        QFETCH(MealDay::Loaded, outcome);
        QFETCH(int, rows);
        QFETCH(bool, readFails);
        Fixture f;
        if (content.isEmpty()) {
            QVERIFY(QDir().mkpath(f.DayFile()));
        } else {
            QFile file(f.DayFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        if (readFails)
            TextFile::SetFaultHook(
                [](TextFile::Step step, const QString&) { return step == TextFile::Step::Read ? EIO : 0; });
        const MealDay::LoadResult loaded = f.Day.LoadToday();
        TextFile::SetFaultHook(nullptr);
        QCOMPARE(loaded.Outcome, outcome);
        QCOMPARE(f.Day.RowCount(), rows);
        QVERIFY(!f.Day.UndoStack()->canUndo()); // restoring is not a step of the user's
        {
            const MealDay::Change change(f.Day);
            f.Day.AppendRow(Bread);
        }
        if (outcome == MealDay::Loaded::Unreadable) {
            // Nor is the day's need written beside it: the next start reads the day again.
            f.Day.StoreNeed();
            f.Day.WaitForWrites();
            QCOMPARE(QDir(f.Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{Diary::DayFileName(f.Date)});
            if (content.isEmpty()) {
                QVERIFY(QFileInfo(f.DayFile()).isDir());
            } else {
                QFile file(f.DayFile());
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), content);
            }
            return;
        }
        QCOMPARE(f.Stored(), f.Day.Rows());
        if (outcome == MealDay::Loaded::KeptAside) {
            QVERIFY(loaded.Path != f.DayFile());
            QFile aside(loaded.Path);
            QVERIFY(aside.open(QIODevice::ReadOnly));
            QCOMPARE(aside.readAll(), content);
        }
    }

    // A failed write is said once per run of failures; the list stays as it is.
    void failedStoreSaidOnce() {
        Fixture f;
        f.Day.LoadToday();
        QSignalSpy failed(&f.Day, &MealDay::StoreFailed);
        QFile blocker(f.Folder.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.Day.SetDiaryFolder(blocker.fileName() + QStringLiteral("/diary"));
        for (const QStringList& row : {Apple, Bread}) {
            {
                const MealDay::Change change(f.Day);
                f.Day.AppendRow(row);
            }
            f.Day.WaitForWrites(); // two failed writes, not one that took both changes
            f.Day.StoreNeed();     // a new need alone is no stored day that ends the run
            f.Day.WaitForWrites();
        }
        QCOMPARE(failed.size(), 1);
        QCOMPARE(f.Day.RowCount(), 2);
        f.Day.SetDiaryFolder(f.Folder.path());
        f.Day.Undo();
        QCOMPARE(f.Stored(), f.Day.Rows());
        f.Day.SetDiaryFolder(blocker.fileName() + QStringLiteral("/diary"));
        f.Day.Undo();
        QTRY_COMPARE(failed.size(), 2); // said when the write is over, without anyone waiting

        // A change just before midnight fails within the same run of failures; the new day
        // starts a run of its own, said for the new day's file.
        {
            const MealDay::Change change(f.Day);
            f.Day.AppendRow(Bread);
        }
        f.Date = f.Date.addDays(1);
        {
            const MealDay::Change change(f.Day);
            f.Day.AppendRow(Apple);
        }
        f.Day.WaitForWrites();
        QCOMPARE(failed.size(), 3);
        QVERIFY(failed.last().at(0).toString().endsWith(Diary::DayFileName(f.Date)));
    }

    // The list's changes are written in the background, newest last; when the list goes
    // away right after a change, even behind a slow disk, that change is on the disk.
    void lastChangeWrittenWhenTheListGoes() {
        Fixture f;
        auto day = std::make_unique<MealDay>(&f.Model);
        day->SetDiaryFolder(f.Folder.path());
        day->SetClock([&f] { return f.Date; });
        day->SetNeedSource([] { return 1800.0; });
        day->LoadToday();
        TextFile::SetFaultHook([](TextFile::Step step, const QString&) {
            if (step == TextFile::Step::Sync)
                QThread::msleep(100);
            return 0;
        });
        for (const QStringList& row : {Apple, Bread, Apple}) {
            const MealDay::Change change(*day);
            day->AppendRow(row);
        }
        {
            const MealDay::Change change(*day);
            day->RemoveRow(0);
        }
        const QList<Diary::Row> rows = day->Rows();
        day.reset();
        TextFile::SetFaultHook(nullptr);
        QList<Diary::Row> kept;
        QVERIFY(Diary::ReadDay(f.DayFile(), kept));
        QCOMPARE(kept, rows);
        QCOMPARE(kept.size(), 2);
        QFile need(QDir(f.Folder.path()).filePath(Diary::NeedFileName(f.Date)));
        QVERIFY(need.open(QIODevice::ReadOnly));
        QCOMPARE(need.readAll(), QByteArray("1800\n"));
    }

    // Lines from a file: nutrient fields are kept only as numbers; a user's file keeps five fields.
    void appendedLinesAndTheUsersFile() {
        Fixture f;
        f.Day.AppendLines(
            {QStringLiteral("Apple;200 g;52;200;104;0.6;x;27.6;note;"), QStringLiteral("Tea;")});
        QCOMPARE(f.Day.Cell(MealList::Protein, 0), QStringLiteral("0.6"));
        QCOMPARE(f.Day.Cell(MealList::Fat, 0), QString());
        QCOMPARE(f.Day.Cell(MealList::Carbohydrate, 0), QStringLiteral("27.6"));
        QCOMPARE(f.Day.Cell(MealList::Weight, 1), QString());
        const MealFile file = f.Day.CalFile();
        QCOMPARE(file.FieldCount(), MealList::CalFileFields);
        QCOMPARE(file.Rows().first(), L("Apple;200 g;52;200;104"));
    }
};

QTEST_MAIN(TestMealDay)
#include "test_mealday.moc"
