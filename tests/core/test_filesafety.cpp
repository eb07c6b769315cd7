// Every kind of file the program writes, against the faults real machines meet:
// a full disk or a file-size limit, failing steps of the write, and special files
// in a file's place. A failed save says why and leaves the old file byte for byte.
#include "ChildProcess.h"
#include "DataFolderLock.h"
#include "Diary.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

mode_t Mode(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : mode_t(-1);
}

Settings::Values Loaded(const QString& path) {
    SettingsFile file;
    file.read(path);
    return file.Values();
}

struct Outcome {
    bool Saved = false;
    QString Error;
};

// The kinds of file: each saves new content of about the given size over what is there.
enum Kind { ProductTableKind, SettingsKind, MealListKind };

QStringList LinesOfSize(int bytes, const QString& prefix) {
    QStringList lines;
    for (int total = 0, i = 0; total < bytes; ++i) {
        lines.append(prefix + QString::number(i) + QStringLiteral(";100;1;2;3;"));
        total += int(lines.last().toUtf8().size()) + 1;
    }
    return lines;
}

Outcome Save(Kind kind, const QString& path, int size) {
    Outcome o;
    switch (kind) {
    case ProductTableKind:
        o.Saved = TextFile::WriteLines(path, LinesOfSize(size, QStringLiteral("Žirniai ")), &o.Error);
        break;
    case MealListKind:
        o.Saved = TextFile::WriteLines(path, LinesOfSize(size, QStringLiteral("Obuolys ")), &o.Error);
        break;
    case SettingsKind: {
        Settings::Values v;
        v.Language = 3;
        v.WeightInKg = 61.5;
        o.Saved = Settings::Save(path, v, &o.Error) == Settings::SaveResult::Saved;
        break;
    }
    }
    return o;
}

// The old content: the settings file carries comments so that its new content has the size wanted.
QByteArray OldContent(Kind kind, int size) {
    if (kind != SettingsKind)
        return QByteArray("\xEF\xBB\xBF") + LinesOfSize(size, QStringLiteral("old ")).join(u'\n').toUtf8() +
               '\n';
    QByteArray ini = "[Calories]\nlanguage=2\n";
    while (ini.size() < size)
        ini += "; a comment the user keeps in the file\n";
    return ini;
}

// Runs a save in a child process whose files may not grow beyond limit bytes.
Outcome SaveWithFileSizeLimit(Kind kind, const QString& path, int size, rlim_t limit) {
    const ChildReport child = RunInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of killing the process
        rlimit current{};
        ::getrlimit(RLIMIT_FSIZE, &current);
        const rlimit limited{limit, current.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
        const Outcome o = Save(kind, path, size);
        return QByteArray(o.Saved ? "1" : "0") + o.Error.toUtf8();
    });
    const QByteArray& report = child.Report;
    if (report.isEmpty())
        return {false, QStringLiteral("child process ended without a report")};
    return {report.startsWith('1'), QString::fromUtf8(report.mid(1))};
}

struct InjectedFault {
    TextFile::Step Step;
    int Error;
};
InjectedFault g_fault{TextFile::Step::Write, 0};

int Inject(TextFile::Step step, const QString&) {
    return step == g_fault.Step ? g_fault.Error : 0;
}

QByteArray Bytes(const QString& path) {
    QByteArray bytes;
    TextFile::ReadBytes(path, bytes);
    return bytes;
}

mode_t NodeType(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

QString LinkTarget(const QString& path) {
    char buffer[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(buffer, n));
}

bool MakeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (fd < 0 || size_t(native.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd); // the socket file stays
    return bound;
}

// What a save may leave beside the file: nothing but the files the test put there.
QStringList Leftovers(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestFileSafety : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { TextFile::SetFaultHook(nullptr); }

    // A save that hits the limit fails with the system's reason, whatever the size:
    // a short file used to be lost in the writer's buffer and reported as saved.
    void fileSizeLimit_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        const std::pair<const char*, Kind> kinds[] = {
            {"product table", ProductTableKind}, {"settings", SettingsKind}, {"meal list", MealListKind}};
        for (const auto& [name, kind] : kinds) {
            for (int size : {200, 4000, 16000, 17000, 70000}) {
                QTest::addRow("%s, %d bytes, cut at the last byte", name, size) << kind << size << -1;
                QTest::addRow("%s, %d bytes, nothing may be written", name, size) << kind << size << 0;
            }
            QTest::addRow("%s, 40000 bytes, cut at 16 KiB", name) << kind << 40000 << 16384;
        }
    }
    void fileSizeLimit() {
        QFETCH(Kind, kind);
        QFETCH(int, size);
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.txt"));
        const QByteArray old = OldContent(kind, size);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        // What the save writes without a limit, to cut it one byte short.
        QTemporaryDir measure;
        const QString probe = measure.filePath(QStringLiteral("file.txt"));
        QFile::copy(path, probe);
        QVERIFY(Save(kind, probe, size).Saved);
        const qint64 full = QFileInfo(probe).size();
        QVERIFY(full >= size);
        const rlim_t cut = limit < 0 ? rlim_t(full - 1) : rlim_t(limit);

        const Outcome o = SaveWithFileSizeLimit(kind, path, size, cut);
        QVERIFY2(!o.Saved, "a cut-off save was reported as done");
        QCOMPARE(o.Error, qt_error_string(EFBIG));
        QCOMPARE(Bytes(path), old);
        QCOMPARE(Leftovers(dir.path()), QStringList{QStringLiteral("file.txt")});

        // With room enough the same save goes through whole.
        const Outcome whole = SaveWithFileSizeLimit(kind, path, size, rlim_t(full));
        QVERIFY2(whole.Saved, qPrintable(whole.Error));
        QCOMPARE(Bytes(path), Bytes(probe));
    }

    // One table of faults: what is in the file's place, or which step of the save fails.
    void faults_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason"); // empty: any reason will do
        const std::pair<const char*, Kind> kinds[] = {
            {"product table", ProductTableKind}, {"settings", SettingsKind}, {"meal list", MealListKind}};
        const std::pair<const char*, int> steps[] = {
            {"write: disk full", ENOSPC}, {"sync: i/o error", EIO}, {"rename: not permitted", EPERM}};
        for (const auto& [name, kind] : kinds) {
            for (const auto& [fault, error] : steps)
                QTest::addRow("%s, %s", name, fault)
                    << kind << QString::fromLatin1(fault) << qt_error_string(error);
            for (const char* fault :
                 {"pipe", "socket", "link to a device", "link loop", "dangling link", "folder"})
                QTest::addRow("%s, %s", name, fault) << kind << QString::fromLatin1(fault) << QString();
        }
        // The settings are merged into what the file holds: an unreadable file is not replaced.
        QTest::addRow("settings, read: i/o error")
            << SettingsKind << QStringLiteral("read: i/o error") << qt_error_string(EIO);
    }
    void faults() {
        QFETCH(Kind, kind);
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.txt"));
        const QByteArray native = QFile::encodeName(path);
        const QByteArray old = OldContent(kind, 300);
        const auto writeOld = [&] {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(old) == old.size();
        };
        if (fault.contains(u':')) {
            QVERIFY(writeOld());
            const TextFile::Step step = fault.startsWith(QStringLiteral("write"))    ? TextFile::Step::Write
                                        : fault.startsWith(QStringLiteral("sync"))   ? TextFile::Step::Sync
                                        : fault.startsWith(QStringLiteral("rename")) ? TextFile::Step::Rename
                                                                                     : TextFile::Step::Read;
            g_fault = {step, step == TextFile::Step::Write    ? ENOSPC
                             : step == TextFile::Step::Rename ? EPERM
                                                              : EIO};
            TextFile::SetFaultHook(Inject);
        } else if (fault == QStringLiteral("pipe")) {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (fault == QStringLiteral("socket")) {
            QVERIFY(MakeSocket(path));
        } else if (fault == QStringLiteral("link to a device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (fault == QStringLiteral("link loop")) {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("other")), path));
            QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("other"))));
        } else if (fault == QStringLiteral("dangling link")) {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), path));
        } else if (fault == QStringLiteral("folder")) {
            QVERIFY(QDir().mkdir(path));
        }
        const mode_t type = NodeType(path);
        const QString link = LinkTarget(path);
        const QStringList before = Leftovers(dir.path());

        // Reading never waits for a writer or reads a device forever.
        QStringList lines;
        QString readError;
        const bool read = TextFile::ReadLines(path, lines, &readError);
        QCOMPARE(read, fault.contains(u':') && !fault.startsWith(QStringLiteral("read")));
        if (!read)
            QVERIFY(!readError.isEmpty());
        if (kind == SettingsKind)
            QCOMPARE(Loaded(path).Language, read ? 2 : 1);

        const Outcome o = Save(kind, path, 300);
        TextFile::SetFaultHook(nullptr);
        QVERIFY2(!o.Saved, "the save was reported as done");
        QVERIFY(!o.Error.isEmpty());
        if (!reason.isEmpty())
            QCOMPARE(o.Error, reason);
        // Nothing was replaced, and nothing half-written stays behind.
        QCOMPARE(NodeType(path), type);
        QCOMPARE(LinkTarget(path), link);
        if (type == S_IFREG)
            QCOMPARE(Bytes(path), old);
        QCOMPARE(Leftovers(dir.path()), before);
    }

    // Every save is durable: the new file is synced before it takes the name, and the
    // folder after, so a crash leaves either the old content or the new one.
    void saveSyncsFileThenFolder_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("product table") << ProductTableKind;
        QTest::newRow("settings") << SettingsKind;
        QTest::newRow("meal list") << MealListKind;
    }
    void saveSyncsFileThenFolder() {
        QFETCH(Kind, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.txt"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(OldContent(kind, 300));
        }
        static QList<TextFile::Step> steps;
        steps.clear();
        TextFile::SetFaultHook([](TextFile::Step step, const QString&) {
            if (step != TextFile::Step::Read && step != TextFile::Step::Write)
                steps.append(step);
            return 0;
        });
        const Outcome o = Save(kind, path, 300);
        TextFile::SetFaultHook(nullptr);
        QVERIFY2(o.Saved, qPrintable(o.Error));
        const QList<TextFile::Step> expected = {TextFile::Step::Sync, TextFile::Step::Synced,
                                                TextFile::Step::Rename, TextFile::Step::FolderSynced};
        QCOMPARE(steps, expected);
    }

    // A link to a regular file is written through and stays a link.
    void linkToFileIsWrittenThrough() {
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("real.ini"));
        const QString path = dir.filePath(QStringLiteral("Fendaro.ini"));
        QVERIFY(TextFile::WriteLines(real, {QStringLiteral("[Calories]")}, nullptr, false));
        QVERIFY(QFile::link(real, path));
        Settings::Values v;
        v.Language = 3;
        QCOMPARE(Settings::Save(path, v), Settings::SaveResult::Saved);
        QCOMPARE(NodeType(path), mode_t(S_IFLNK));
        QCOMPARE(Loaded(real).Language, 3);
    }

    // New files are the owner's alone; a file that exists keeps its mode.
    void modes() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("a/b"));
        QVERIFY(TextFile::MakePrivatePath(folder));
        QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("a"))).permissions() & 0x0077,
                 QFileDevice::Permissions());
        const QString path = QDir(folder).filePath(QStringLiteral("new.txt"));
        QVERIFY(TextFile::WriteLines(path, {QStringLiteral("x")}));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        QVERIFY(TextFile::WriteLines(path, {QStringLiteral("y")}));
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0644));
    }

    // Whatever the umask lets through, the folders and files made for the user's data
    // are the owner's alone: the diary's folder and days, the lock.
    void createdDataArePrivate() {
        const mode_t oldMask = ::umask(022);
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        const QString diary = QDir(data).filePath(QStringLiteral("diary"));
        {
            DataFolderLock lock(data, dir.path());
            QCOMPARE(lock.Result(), DataFolderLock::State::Held);
            QCOMPARE(Mode(lock.LockPath()), mode_t(0600));
        }
        QString error;
        const bool written = Diary::WriteDay(diary, QDate(2026, 3, 4), {}, 2000, &error);
        ::umask(oldMask);
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(Mode(data), mode_t(0700));
        QCOMPARE(Mode(diary), mode_t(0700));
        const QStringList days = QDir(diary).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(!days.isEmpty());
        for (const QString& name : days)
            QCOMPARE(Mode(QDir(diary).filePath(name)), mode_t(0600));
    }

    // A diary folder that cannot be made says why, in the system's words.
    void diaryFolderFailureSaysWhy_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<int>("reason");
        QTest::newRow("file at the name") << QStringLiteral("file") << int(ENOTDIR);
        QTest::newRow("pipe at the name") << QStringLiteral("pipe") << int(ENOTDIR);
        QTest::newRow("link loop at the name") << QStringLiteral("loop") << int(ENOTDIR);
        QTest::newRow("parent not writable") << QStringLiteral("read-only parent") << int(EACCES);
    }
    void diaryFolderFailureSaysWhy() {
        QFETCH(QString, obstacle);
        QFETCH(int, reason);
        if (reason == EACCES && ::geteuid() == 0)
            QSKIP("root writes anywhere");
        QTemporaryDir dir;
        const QString diary = dir.filePath(QStringLiteral("diary"));
        const QByteArray native = QFile::encodeName(diary);
        if (obstacle == QLatin1String("file"))
            QVERIFY(TextFile::WriteLines(diary, {QStringLiteral("x")}));
        else if (obstacle == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (obstacle == QLatin1String("loop"))
            QVERIFY(QFile::link(diary, diary));
        else
            QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0500), 0);
        QString error;
        const bool written = Diary::WriteDay(diary, QDate(2026, 3, 4), {}, 2000, &error);
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        QVERIFY(!written);
        QCOMPARE(error, qt_error_string(reason));
    }
};

QTEST_GUILESS_MAIN(TestFileSafety)
#include "test_filesafety.moc"
