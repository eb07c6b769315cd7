// A data folder that other machines see too: the lock kept on this machine, the note of
// the host that has the folder open, and the remembered choice of the folder.
#include "DataFolderChoice.h"
#include "DataFolderLock.h"
#include "DataPaths.h"
#include "HostNote.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

mode_t Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QDateTime Noon(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);

} // namespace

class TestDataFolderSync : public QObject {
    Q_OBJECT
private slots:
    // The lock lives in the locks folder, private; the data folder holds nothing of it.
    void lockLivesOutsideTheDataFolder() {
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        const QString locks = dir.filePath(QStringLiteral("locks"));
        QVERIFY(QDir().mkpath(locks));
        const QString link = dir.filePath(QStringLiteral("link"));
        {
            DataFolderLock lock(data, locks);
            QCOMPARE(lock.Result(), DataFolderLock::State::Held);
            QCOMPARE(lock.LockPath(), QDir(locks).filePath(DataPaths::LockName(data)));
            QCOMPARE(Mode(lock.LockPath()), mode_t(0600));
            QCOMPARE(Entries(data), QStringList());
            // The same folder through a link is the same folder.
            QVERIFY(QFile::link(data, link));
            QCOMPARE(DataFolderLock(link, locks).Result(), DataFolderLock::State::HeldByOther);
        }
        QCOMPARE(Entries(locks), QStringList());
        QCOMPARE(DataFolderLock(link, locks).Result(), DataFolderLock::State::Held);
    }

    // A lock of the old place, in the data folder: another machine's (synced with the folder)
    // is ignored and left, one of ours whose process has ended is removed, and one that an
    // older program on this machine still holds keeps the folder.
    void oldLockInTheDataFolder() {
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        const QString locks = dir.filePath(QStringLiteral("locks"));
        QVERIFY(QDir().mkpath(data) && QDir().mkpath(locks));
        const QString old = QDir(data).filePath(QStringLiteral("Fendaro.lock"));

        const QByteArray otherMachine("4242\nfendaro\nanother-machine-" +
                                      QSysInfo::machineHostName().toUtf8() + "\n");
        WriteFile(old, otherMachine);
        QCOMPARE(DataFolderLock(data, locks).Result(), DataFolderLock::State::Held);
        QVERIFY(QFile::exists(old));
        QVERIFY(QFile::remove(old));

        const pid_t child = ::fork();
        if (child == 0) {
            // Takes the old lock and ends without letting it go, as a crash would.
            auto* crashed = new QLockFile(old);
            ::_exit(crashed->tryLock(0) ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(status, 0);
        QVERIFY(QFile::exists(old));
        QCOMPARE(DataFolderLock(data, locks).Result(), DataFolderLock::State::Held);
        QVERIFY(!QFile::exists(old));

        QLockFile live(old);
        QVERIFY(live.tryLock(0));
        QCOMPARE(DataFolderLock(data, locks).Result(), DataFolderLock::State::HeldByOther);
        live.unlock();
        QCOMPARE(DataFolderLock(data, locks).Result(), DataFolderLock::State::Held);
    }

    // What a note found at start says, seen from "desk" at noon.
    void noteJudged_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        const auto note = [](const char* host, qint64 secondsBeforeNoon) {
            return HostNote::Text(QString::fromLatin1(host), Noon.addSecs(-secondsBeforeNoon));
        };
        const qint64 limit = std::chrono::seconds(HostNote::StaleAfter).count();
        using F = HostNote::Finding;
        QTest::newRow("own, fresh") << note("desk", 60) << int(F::Own);
        QTest::newRow("own, a day old") << note("desk", 86400) << int(F::Own);
        QTest::newRow("own, other case") << note("DESK", 60) << int(F::Own);
        QTest::newRow("other, a minute old") << note("laptop", 60) << int(F::OtherHost);
        QTest::newRow("other, just fresh") << note("laptop", limit) << int(F::OtherHost);
        QTest::newRow("other, just stale") << note("laptop", limit + 1) << int(F::Stale);
        QTest::newRow("other, a little ahead") << note("laptop", -120) << int(F::OtherHost);
        QTest::newRow("other, a day ahead") << note("laptop", -86400) << int(F::Stale);
        QTest::newRow("other, CRLF")
            << note("laptop", 60).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) << int(F::OtherHost);
        QTest::newRow("no time") << QStringLiteral("host=laptop\n") << int(F::Stale);
        QTest::newRow("unreadable time") << QStringLiteral("host=laptop\ntime=soon\n") << int(F::Stale);
        QTest::newRow("no host") << QStringLiteral("time=2026-03-04T11:59:00Z\n") << int(F::Stale);
        QTest::newRow("empty") << QString() << int(F::Stale);
        QTest::newRow("garbage") << QString::fromLatin1("\x01\xff=\n\n=") << int(F::Stale);
    }
    void noteJudged() {
        QFETCH(QString, text);
        QFETCH(int, kind);
        const HostNote::Seen seen = HostNote::Judge(text, QStringLiteral("desk"), Noon);
        QCOMPARE(int(seen.Kind), kind);
    }

    // A note is written at start, yields to a host that takes the folder over, and is
    // removed at the end only while it is still its own.
    void noteLifecycle() {
        QTemporaryDir dir;
        QDateTime now = Noon;
        const HostNote::Clock clock = [&now] { return now; };
        const QString desk = QStringLiteral("desk");
        const QString laptop = QStringLiteral("laptop");
        auto ours = std::make_unique<HostNote>(dir.path(), desk, clock);
        HostNote theirs(dir.path(), laptop, clock);
        QCOMPARE(int(theirs.Look().Kind), int(HostNote::Finding::None));

        QVERIFY(ours->Start());
        QCOMPARE(Mode(DataPaths(dir.path()).HostNoteFile()), mode_t(0600));
        HostNote::Seen seen = theirs.Look();
        QCOMPARE(int(seen.Kind), int(HostNote::Finding::OtherHost));
        QCOMPARE(seen.Host, desk);
        QCOMPARE(seen.Time, Noon);
        QCOMPARE(int(ours->Look().Kind), int(HostNote::Finding::Own));

        // Unrefreshed for longer than the limit it is stale; a refresh makes it fresh again.
        now = Noon.addSecs(std::chrono::seconds(HostNote::StaleAfter).count() + 60);
        QCOMPARE(int(theirs.Look().Kind), int(HostNote::Finding::Stale));
        QVERIFY(ours->Refresh());
        QCOMPARE(int(theirs.Look().Kind), int(HostNote::Finding::OtherHost));
        QCOMPARE(theirs.Look().Time, now);

        // The laptop takes over: ours neither overwrites nor removes its note.
        QVERIFY(theirs.Start());
        QVERIFY(!ours->Refresh());
        QVERIFY(!ours->Writing());
        ours.reset();
        QCOMPARE(theirs.Look().Host, laptop);
        QCOMPARE(int(theirs.Look().Kind), int(HostNote::Finding::Own));
    }

    // While the program runs its note is written again and again, so it never goes stale.
    void noteKeptFreshWhileRunning() {
        QTemporaryDir dir;
        QDateTime now = Noon;
        HostNote note(
            dir.path(), QStringLiteral("desk"), [&now] { return now; }, std::chrono::milliseconds(10));
        QVERIFY(note.Start());
        now = Noon.addSecs(3600);
        QTRY_COMPARE(HostNote::Judge(QString::fromUtf8(ReadAll(DataPaths(dir.path()).HostNoteFile())),
                                     QStringLiteral("laptop"), now)
                         .Time,
                     now);
    }

    void noteRemovedWhenItsProgramEnds() {
        QTemporaryDir dir;
        const QString path = DataPaths(dir.path()).HostNoteFile();
        {
            HostNote note(dir.path(), QStringLiteral("desk"), [] { return Noon; });
            QVERIFY(note.Start());
            QVERIFY(QFile::exists(path));
        }
        QVERIFY(!QFile::exists(path));
        // A note that was only looked at is not this program's to remove.
        WriteFile(path, HostNote::Text(QStringLiteral("desk"), Noon).toUtf8());
        { HostNote(dir.path(), QStringLiteral("desk")).Look(); }
        QVERIFY(QFile::exists(path));
    }

    void optionFolderFromTheCurrentFolder_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("folder");
        QTest::newRow("relative") << "diary"
                                  << "/home/ann/diary";
        QTest::newRow("relative upwards") << "../sync/Fendaro"
                                          << "/home/sync/Fendaro";
        QTest::newRow("absolute") << "/mnt/share//Fendaro/"
                                  << "/mnt/share/Fendaro";
        QTest::newRow("none") << ""
                              << "";
    }
    void optionFolderFromTheCurrentFolder() {
        QFETCH(QString, value);
        QFETCH(QString, folder);
        QCOMPARE(DataFolderChoice::FromOption(value, QStringLiteral("/home/ann")), folder);
    }

    // The choice is kept in the configuration folder, private, and found again; one that has
    // gone gives the default and names itself; the option always wins.
    void rememberedChoice() {
        QTemporaryDir dir;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("share"))));
        const QString defaultFolder = dir.filePath(QStringLiteral("share/Quorvent/Fendaro"));
        QCOMPARE(DataPaths::DefaultDataFolder(), defaultFolder);
        const QString chosen = dir.filePath(QStringLiteral("Sync/Дневник питания"));
        QVERIFY(QDir().mkpath(chosen));
        const QString option = dir.filePath(QStringLiteral("elsewhere"));

        QCOMPARE(DataFolderChoice::Find(QString()).Folder, defaultFolder);
        QVERIFY(DataFolderChoice::Remember(chosen));
        const QString file = dir.filePath(QStringLiteral("config/Quorvent/Fendaro/data-folder"));
        QCOMPARE(Mode(file), mode_t(0600));
        QCOMPARE(Mode(dir.filePath(QStringLiteral("config/Quorvent"))), mode_t(0700));
        QCOMPARE(DataFolderChoice::Remembered(), chosen);
        DataFolderChoice::Found found = DataFolderChoice::Find(QString());
        QCOMPARE(found.Folder, chosen);
        QCOMPARE(found.Gone, QString());
        QCOMPARE(DataFolderChoice::Find(option).Folder, option);

        QVERIFY(QDir(chosen).removeRecursively());
        found = DataFolderChoice::Find(QString());
        QCOMPARE(found.Folder, defaultFolder);
        QCOMPARE(found.Gone, chosen);

        // What no start of ours wrote is no choice.
        WriteFile(file, "relative/folder\n");
        found = DataFolderChoice::Find(QString());
        QCOMPARE(found.Folder, defaultFolder);
        QCOMPARE(found.Gone, QString());

        qputenv("XDG_CONFIG_HOME", oldConfig);
        qputenv("XDG_DATA_HOME", oldData);
    }
};

QTEST_GUILESS_MAIN(TestDataFolderSync)
#include "test_datafoldersync.moc"
