// Files too large for their kind: every reader refuses them before taking room for
// them, says how large they are, and nothing refused is then written over.

#include "DataPaths.h"
#include "Diary.h"
#include "FileLimits.h"
#include "FileReasonTexts.h"
#include "MealFile.h"
#include "OrderCache.h"
#include "ProductTableFile.h"
#include "SettingsFile.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <new>

using Kind = FileLimits::Kind;
Q_DECLARE_METATYPE(Kind)

namespace {

constexpr qint64 GiB = qint64(1) << 30;

// A file of the size that takes no room on disk: its bytes past the start read as zeros.
void MakeSparse(const QString& path, qint64 size, const QByteArray& start = QByteArray()) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(start);
    QVERIFY2(file.resize(size), qPrintable(file.errorString()));
}

// The reader of each kind of file, as its callers use it: true when it read, else the reason.
bool ReadAs(Kind kind, const QString& path, QString& error) {
    switch (kind) {
    case Kind::ProductTable: {
        ProductTableFile file;
        const bool read = file.read(path, 5);
        error = file.errorString();
        return read;
    }
    case Kind::MealFile: {
        MealFile file(5);
        const bool read = file.read(path);
        error = file.errorString();
        return read;
    }
    case Kind::DiaryDay: {
        QList<Diary::Row> rows;
        int damaged = 0;
        return Diary::ReadDay(path, rows, &damaged, &error);
    }
    case Kind::Settings: {
        SettingsFile file;
        const bool read = file.read(path);
        error = file.errorString();
        return read;
    }
    case Kind::Need:
        break;
    }
    return false;
}

// Out of memory at the first read or write, as a real allocation would fail there.
int RunOutOfMemory(TextFile::Step step, const QString&) {
    if (step == TextFile::Step::Read || step == TextFile::Step::Write)
        throw std::bad_alloc();
    return 0;
}

qsizetype OpenDescriptors() {
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

qint64 FileSize(const QString& path) {
    return QFileInfo(path).size();
}

} // namespace

class TestFileSizes : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        for (const Kind kind :
             {Kind::ProductTable, Kind::MealFile, Kind::DiaryDay, Kind::Need, Kind::Settings})
            FileLimits::SetMaxSize(kind, -1);
    }

    void sizesForPeople_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("roundUp");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << true << "0 bytes";
        QTest::newRow("under a kilobyte") << qint64(1023) << true << "1023 bytes";
        QTest::newRow("a kilobyte") << qint64(1024) << true << "1 KB";
        QTest::newRow("a byte over, up") << (64 << 20) + qint64(1) << true << "64.1 MB";
        QTest::newRow("a byte over, down") << (64 << 20) + qint64(1) << false << "64 MB";
        QTest::newRow("a half") << 3 * GiB / 2 << false << "1.5 GB";
        QTest::newRow("sparse") << 40 * GiB << true << "40 GB";
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << false << "7.9 EB";
    }
    void sizesForPeople() {
        QFETCH(qint64, bytes);
        QFETCH(bool, roundUp);
        QFETCH(QString, text);
        QCOMPARE(FileLimits::SizeText(bytes, roundUp), text);
    }

    // Each kind at its own limit: a huge sparse file (which would otherwise ask for its
    // size in memory) and one just over the limit are refused with their size; one at
    // the limit (made small for the test) is read.
    void eachReaderRefusesAFileOverItsLimit_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("limitText");
        QTest::newRow("product table") << Kind::ProductTable << "4 GB";
        QTest::newRow("meal list") << Kind::MealFile << "64 MB";
        QTest::newRow("diary day") << Kind::DiaryDay << "64 MB";
        QTest::newRow("settings") << Kind::Settings << "16 MB";
    }
    void eachReaderRefusesAFileOverItsLimit() {
        QFETCH(Kind, kind);
        QFETCH(QString, limitText);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.txt"));
        QString error;

        MakeSparse(path, 40 * GiB);
        QVERIFY(!ReadAs(kind, path, error));
        QCOMPARE(error, QStringLiteral("The file is too large: 40 GB (the most this file may hold is %1).")
                            .arg(limitText));

        const qint64 limit = FileLimits::MaxSize(kind);
        MakeSparse(path, limit + 1);
        QVERIFY(!ReadAs(kind, path, error));
        QVERIFY2(error.startsWith(QStringLiteral("The file is too large: ") +
                                  FileLimits::SizeText(limit + 1, true) + u' '),
                 qPrintable(error));

        const QByteArray line = "Apple;52;0.3;0.2;13.8;\n";
        FileLimits::SetMaxSize(kind, line.size());
        MakeSparse(path, line.size(), line);
        QVERIFY2(ReadAs(kind, path, error), qPrintable(error));
        MakeSparse(path, line.size() + 1, line);
        QVERIFY(!ReadAs(kind, path, error));
        QCOMPARE(error, QStringLiteral(
                            "The file is too large: 24 bytes (the most this file may hold is 23 bytes)."));
    }

    // The history passes over a huge day file (damaged) and a huge need (none of its own),
    // and a huge kept order is only not used.
    void quietReadersPassOver() {
        QTemporaryDir dir;
        const QDate day(2026, 12, 13);
        QVERIFY(Diary::WriteDay(dir.path(), day,
                                {Diary::SplitLine(QStringLiteral("Apple;100 g;52;100;52;;;;"))}, 2000));
        MakeSparse(QDir(dir.path()).filePath(Diary::NeedFileName(day)), 40 * GiB, "2000\n");
        MakeSparse(QDir(dir.path()).filePath(Diary::DayFileName(day.addDays(-1))), 40 * GiB);
        const QList<Diary::Day> history = Diary::LoadHistory(dir.path(), 1800);
        QCOMPARE(history.size(), 2);
        QCOMPARE(history[0].Rows, 1);
        QVERIFY(!history[0].OwnNeed);
        QCOMPARE(history[0].Need, 1800.0);
        QVERIFY(history[1].Damaged);

        const QString table = dir.filePath(QStringLiteral("table.txt"));
        MakeSparse(table, 100);
        OrderCache::Key key;
        key.File.Size = 100;
        MakeSparse(DataPaths::OrderCacheFor(table), 40 * GiB);
        std::vector<quint32> order{1, 2};
        QVERIFY(!OrderCache::Load(table, key, order));
        QVERIFY(order.empty());
    }

    // A settings file refused for its size is never replaced by the next save.
    void refusedSettingsAreNotWrittenOver() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro.ini"));
        MakeSparse(path, 40 * GiB, "[Calories]\nlanguage=2\n");
        SettingsFile file;
        QVERIFY(!file.read(path));
        QVERIFY(!file.write(path, file.Values()));
        QVERIFY(file.errorString().startsWith(QStringLiteral("The file is too large: 40 GB")));
        QCOMPARE(FileSize(path), 40 * GiB);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.read(22), QByteArray("[Calories]\nlanguage=2\n"));
    }

    // Memory running out while a file is read is a failed read with its reason: no
    // exception leaves the reader and no descriptor stays open.
    void memoryRunningOutIsAFailedRead_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("product table") << Kind::ProductTable;
        QTest::newRow("meal file") << Kind::MealFile;
        QTest::newRow("diary day") << Kind::DiaryDay;
        QTest::newRow("settings") << Kind::Settings;
    }
    void memoryRunningOutIsAFailedRead() {
        QFETCH(Kind, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file"));
        MakeSparse(path, 6, "Apple;");
        const qsizetype open = OpenDescriptors();
        TextFile::SetFaultHook(RunOutOfMemory);
        QString error;
        const bool read = ReadAs(kind, path, error);
        TextFile::SetFaultHook(nullptr);
        QVERIFY(!read);
        QCOMPARE(error, qt_error_string(ENOMEM));
        QCOMPARE(OpenDescriptors(), open);
    }

    // A save that runs out of memory half way leaves the old file and no temporary.
    void memoryRunningOutIsAFailedWrite() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file"));
        QVERIFY(TextFile::WriteBytes(path, "old\n"));
        TextFile::SetFaultHook(RunOutOfMemory);
        QString error;
        const bool written = TextFile::WriteBytes(path, "new\n", &error);
        TextFile::SetFaultHook(nullptr);
        QVERIFY(!written);
        QCOMPARE(error, qt_error_string(ENOMEM));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("file")});
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old\n"));
        QCOMPARE(FileReasonTexts::Reason(error, 2), QStringLiteral("Недостаточно памяти"));
        QCOMPARE(FileReasonTexts::Reason(error, 3), QStringLiteral("Nepakanka atminties"));
    }

    void reasonInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << 1 << "The file is too large: 64.1 MB (the most this file may hold is 64 MB).";
        QTest::newRow("ru")
            << 2 << "Файл слишком велик: 64,1 МБ (наибольший допустимый размер этого файла — 64 МБ).";
        QTest::newRow("lt") << 3
                            << "Failas per didelis: 64,1 MB (didžiausias leistinas šio failo dydis – 64 MB).";
    }
    void reasonInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(FileReasonTexts::Reason(FileLimits::TooLargeReason((64 << 20) + 1, 64 << 20), language),
                 text);
    }
};

QTEST_GUILESS_MAIN(TestFileSizes)
#include "test_filesizes.moc"
