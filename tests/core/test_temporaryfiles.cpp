// Leftover temporaries of interrupted saves: which names are ours, what is removed at
// start, and what is left alone.
#include "ChildProcess.h"
#include "TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Which kind of entry a data row plants under the leftover's name; it is stored in the table as an
// int because the column type is int.
enum Kind { File, Folder, Link };

// Sets both the access and modification time to ageSeconds before now, with zero nanoseconds, so
// an age of 60 makes both stamps now minus 60 seconds. AT_SYMLINK_NOFOLLOW changes a link's own
// times and not its target's, so a link and its target can be aged separately. Returns false if
// utimensat fails.
bool MakeOld(const QString& path, qint64 ageSeconds) {
    const timespec when{time(nullptr) - time_t(ageSeconds), 0};
    const timespec times[2] = {when, when};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Uses lstat so that a link counts as present by itself, even if what it points to is gone; only
// the entry itself is checked.
bool Exists(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Creates or truncates the file and succeeds only if every byte was written; the default content
// is arbitrary non-empty text.
bool MakeFile(const QString& path, const QByteArray& bytes = "saved half") {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestTemporaryFiles : public QObject {
    Q_OBJECT
private slots:
    // Each row names one entry in the swept folder, its kind, how many seconds ago it was last
    // touched, and whether RemoveLeftovers must delete it. The ages sit 60 seconds on either side
    // of LeftoverAgeSeconds, so no row depends on the exact moment the threshold is crossed.
    void removesOnlyOldLeftoversOfOurWriters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("removed");
        const qint64 old = TemporaryFiles::LeftoverAgeSeconds + 60;
        const qint64 fresh = TemporaryFiles::LeftoverAgeSeconds - 60;
        QTest::newRow("table's") << ".Fendaro_en.txt.aB3xZ9" << int(File) << old << true;
        QTest::newRow("settings'") << ".Fendaro.ini.Q1w2E3" << int(File) << old << true;
        QTest::newRow("order cache's") << ".Fendaro_en.txt.order.k9LmN0" << int(File) << old << true;
        QTest::newRow("diary day's") << ".2024-03-05.cal.000000" << int(File) << old << true;
        // This is the same name as the first row, but it is younger than the threshold, so it must
        // stay.
        QTest::newRow("fresh: a save may be under way")
            << ".Fendaro_en.txt.aB3xZ9" << int(File) << fresh << false;
        // From here on, each row differs from an accepted name in one way and must survive however
        // old it is.
        QTest::newRow("five-character suffix") << ".Fendaro_en.txt.aB3xZ" << int(File) << old << false;
        QTest::newRow("seven-character suffix") << ".Fendaro_en.txt.aB3xZ9q" << int(File) << old << false;
        QTest::newRow("suffix with a dash") << ".Fendaro_en.txt.aB-xZ9" << int(File) << old << false;
        QTest::newRow("no target name") << "..aB3xZ9" << int(File) << old << false;
        QTest::newRow("not hidden") << "Fendaro_en.txt.aB3xZ9" << int(File) << old << false;
        QTest::newRow("user's hidden file") << ".notes.txt" << int(File) << old << false;
        QTest::newRow("user's hidden backup") << ".notes.backup" << int(File) << old << false;
        QTest::newRow("target without an extension") << ".Fendaro.aB3xZ9" << int(File) << old << false;
        QTest::newRow("target's extension empty") << ".Fendaro..aB3xZ9" << int(File) << old << false;
        // A directory with a matching name stays, and so does the file inside it.
        QTest::newRow("folder") << ".photos.jpg.aB3xZ9" << int(Folder) << old << false;
        // A symbolic link with a matching name stays even though both the link and its target are
        // old.
        QTest::newRow("link to an old file") << ".Fendaro_en.txt.aB3xZ9" << int(Link) << old << false;
    }
    // Builds root/data with the row's entry and a user's table file beside it, ages both, sweeps
    // data, then checks the entry's fate and that nothing else was disturbed.
    void removesOnlyOldLeftoversOfOurWriters() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(qint64, age);
        QFETCH(bool, removed);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // The sweep runs on the data subfolder rather than on root, which leaves room in root for
        // a link target outside the swept folder.
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        const QString folder = root.filePath(QStringLiteral("data"));
        const QString path = QDir(folder).filePath(name);
        // A link's target is one of our names too, outside the folder swept.
        const QString target = root.filePath(QStringLiteral(".elsewhere.aB3xZ9"));
        switch (kind) {
        case File:
            QVERIFY(MakeFile(path));
            break;
        case Folder:
            // The folder gets a file inside it, so a recursive removal would be caught by the
            // checks at the end.
            QVERIFY(QDir(folder).mkdir(name));
            QVERIFY(MakeFile(QDir(path).filePath(QStringLiteral("photo.jpg"))));
            break;
        case Link:
            // The target is aged as well, so a link that survives does so because it is a link,
            // not because what it points to is fresh.
            QVERIFY(MakeFile(target));
            QVERIFY(MakeOld(target, age));
            QVERIFY(QFile::link(target, path));
            break;
        }
        // For a link this ages the link itself, because MakeOld passes AT_SYMLINK_NOFOLLOW.
        QVERIFY(MakeOld(path, age));
        // The user's own file beside it is never touched.
        const QString table = QDir(folder).filePath(QStringLiteral("Fendaro_en.txt"));
        // The table gets the same age as the entry, so only its name keeps it from being removed.
        QVERIFY(MakeFile(table, "Apple;52;0.3;0.2;14;\n"));
        QVERIFY(MakeOld(table, age));

        // An empty list of failures means that no removal the sweep attempted went wrong.
        QVERIFY(TemporaryFiles::RemoveLeftovers(folder).isEmpty());
        // When removed is true the entry must be gone; when it is false the entry must still
        // exist.
        QCOMPARE(!Exists(path), removed);
        QVERIFY(Exists(table));
        if (kind == Link)
            QVERIFY(Exists(target));
        if (kind == Folder)
            QVERIFY(Exists(QDir(path).filePath(QStringLiteral("photo.jpg"))));
    }

    // A folder that does not exist yields an empty failure list rather than an error entry.
    void missingFolderIsNoFailure() {
        QTemporaryDir root;
        QVERIFY(TemporaryFiles::RemoveLeftovers(root.filePath(QStringLiteral("diary"))).isEmpty());
    }

    // A folder the user may not change: the leftover stays and is named with the reason.
    void leftoverThatCannotBeRemovedIsReported() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // The leftover sits directly in root, which is the folder swept here.
        const QString leftover = root.filePath(QStringLiteral(".Fendaro.ini.Q1w2E3"));
        QVERIFY(MakeFile(leftover));
        QVERIFY(MakeOld(leftover, TemporaryFiles::LeftoverAgeSeconds + 60));
        // Taking write permission on the folder away from everyone, the owner included, makes
        // deleting its entries fail for any user but the superuser.
        QVERIFY(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
        // Run by someone else than the owner: the superuser may remove anything.
        const ChildReport child = RunInChild([&] {
            // When running as the superuser, the child switches to another user id and exits with
            // status 2 without sweeping if that switch fails.
            if (::geteuid() == 0 && ::setuid(65534) != 0)
                ::_exit(2);
            // Each failure becomes a path, a tab and a reason on a line of its own; these bytes
            // are what the parent compares.
            QByteArray report;
            for (const TemporaryFiles::Failure& f : TemporaryFiles::RemoveLeftovers(root.path()))
                report += (f.Path + u'\t' + f.Reason + u'\n').toUtf8();
            return report;
        });
        // Write permission is restored before any check, so a failing check cannot leave behind a
        // folder that QTemporaryDir cannot delete.
        QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(child.ExitedCleanly());
        // Exactly one failure is expected: the leftover's full path with the system's text for a
        // permission error.
        QCOMPARE(QString::fromUtf8(child.Report), leftover + QStringLiteral("\tPermission denied\n"));
        QVERIFY(Exists(leftover));
    }
};

// Runs the slots under a QCoreApplication, since no GUI is needed.
QTEST_GUILESS_MAIN(TestTemporaryFiles)
#include "test_temporaryfiles.moc"
