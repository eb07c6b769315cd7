// Where the program keeps its files: the names made from the data, configuration and
// runtime folders, the ones the program has always used.
#include "DataFolderLock.h"
#include "DataPaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Config = QStringLiteral("/home/ana/.config/Quorvent/Fendaro");
const QString Runtime = QStringLiteral("/run/user/1000");

QString PathOf(const DataPaths& paths, const QString& what) {
    const int language = what.back().digitValue();
    if (what.startsWith(QStringLiteral("table")))
        return paths.TableFile(language);
    if (what.startsWith(QStringLiteral("order")))
        return paths.OrderCacheFile(language);
    if (what.startsWith(QStringLiteral("backup")))
        return paths.TableBackupFile(language);
    if (what.startsWith(QStringLiteral("bundle")))
        return DataPaths::BundleTableFile(paths.DataFolder(), language);
    if (what == QLatin1String("settings"))
        return paths.SettingsFile();
    if (what == QLatin1String("diary"))
        return paths.DiaryFolder();
    if (what == QLatin1String("recipes"))
        return paths.RecipesFolder();
    if (what == QLatin1String("host note"))
        return paths.HostNoteFile();
    if (what == QLatin1String("conflicts shown"))
        return paths.ConflictsShownFile();
    if (what == QLatin1String("choice"))
        return paths.RememberedChoiceFile();
    if (what == QLatin1String("lock"))
        return paths.LockFile();
    if (what == QLatin1String("old lock"))
        return paths.OldLockFile();
    qFatal("unknown path");
}

} // namespace

class TestDataPaths : public QObject {
    Q_OBJECT
private slots:
    void pathsOfAFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("path");
        const QString home = QStringLiteral("/home/ana/.local/share/Quorvent/Fendaro");
        const auto row = [](const QString& folder, const char* what, const QString& path) {
            QTest::addRow("%s: %s", qPrintable(folder), what) << folder << QString::fromLatin1(what) << path;
        };
        row(home, "settings", home + QStringLiteral("/Fendaro.ini"));
        row(home, "table 1", home + QStringLiteral("/Fendaro_en.txt"));
        row(home, "table 2", home + QStringLiteral("/Fendaro_ru.txt"));
        row(home, "table 3", home + QStringLiteral("/Fendaro_lt.txt"));
        row(home, "order 1", home + QStringLiteral("/.Fendaro_en.txt.order"));
        row(home, "order 3", home + QStringLiteral("/.Fendaro_lt.txt.order"));
        row(home, "backup 1", home + QStringLiteral("/Fendaro_en.txt.bak"));
        row(home, "bundle 2", home + QStringLiteral("/Fendaro_ru.txt"));
        row(home, "diary", home + QStringLiteral("/diary"));
        row(home, "recipes", home + QStringLiteral("/recipes"));
        row(home, "host note", home + QStringLiteral("/Fendaro.host"));
        row(home, "conflicts shown", home + QStringLiteral("/Fendaro-conflicts-shown.txt"));
        row(home, "choice", Config + QStringLiteral("/data-folder"));
        row(home, "lock", Runtime + QStringLiteral("/fendaro-5fe9c2a494a25c44efc1797eaded0587.lock"));
        row(home, "old lock", home + QStringLiteral("/Fendaro.lock"));
        // A trailing slash names the same folder, and its lock is the same as without it.
        const QString synced = QStringLiteral("/media/sync/Fendaro/");
        row(synced, "settings", QStringLiteral("/media/sync/Fendaro/Fendaro.ini"));
        row(synced, "order 2", QStringLiteral("/media/sync/Fendaro/.Fendaro_ru.txt.order"));
        row(synced, "diary", QStringLiteral("/media/sync/Fendaro/diary"));
        row(synced, "lock", Runtime + QStringLiteral("/fendaro-d322f70ef089a27b4713ade33aab0a15.lock"));
        const QString cyrillic = QStringLiteral("/srv/Мои данные");
        row(cyrillic, "table 2", cyrillic + QStringLiteral("/Fendaro_ru.txt"));
        row(cyrillic, "lock", Runtime + QStringLiteral("/fendaro-7364c27cd8b4839045d657c359be48c8.lock"));
        // Nothing is made up where a folder or a language is not known.
        row(home, "table 0", QString());
        row(home, "table 4", QString());
        row(home, "order 4", QString());
        row(home, "bundle 0", QString());
        for (const char* what : {"settings", "table 1", "order 1", "backup 1", "bundle 1", "diary",
                                 "host note", "conflicts shown", "lock", "old lock"})
            row(QString(), what, QString());
    }
    void pathsOfAFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, what);
        QFETCH(QString, path);
        QCOMPARE(PathOf(DataPaths(folder, Config, Runtime), what), path);
    }

    void noConfigurationOrRuntimeFolder() {
        const DataPaths paths(QStringLiteral("/data"));
        QCOMPARE(paths.RememberedChoiceFile(), QString());
        QCOMPARE(paths.LockFile(), QString());
        QCOMPARE(paths.SettingsFile(), QStringLiteral("/data/Fendaro.ini"));
    }

    // Every spelling of one folder meets the same lock; another folder has its own.
    void lockNameFollowsTheResolvedFolder() {
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/sub")));
        const QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(data, link));
        const QString name = DataPaths::LockName(data);
        QVERIFY2(QRegularExpression(QStringLiteral("^fendaro-[0-9a-f]{32}\\.lock$")).match(name).hasMatch(),
                 qPrintable(name));
        for (const QString& spelling : {data + u'/', data + QStringLiteral("/sub/.."), link})
            QCOMPARE(DataPaths::LockName(spelling), name);
        QVERIFY(DataPaths::LockName(data + QStringLiteral("/sub")) != name);
        QVERIFY(DataPaths::LockName(dir.filePath(QStringLiteral("other"))) != name);
    }

    // The lock a folder is really held by is the one named here, for every spelling of
    // the folder; the system names the standard folders.
    void agreesWithTheLock() {
        QTemporaryDir data;
        QTemporaryDir runtime;
        const DataFolderLock lock(data.path(), runtime.path());
        QCOMPARE(lock.Result(), DataFolderLock::State::Held);
        QCOMPARE(DataPaths(data.path(), QString(), runtime.path()).LockFile(), lock.LockPath());
        // Another spelling of the folder meets the same lock.
        QCOMPARE(DataPaths(data.path() + QStringLiteral("/./"), QString(), runtime.path()).LockFile(),
                 lock.LockPath());
        QVERIFY(!DataPaths::DefaultDataFolder().isEmpty());
        QVERIFY(!DataPaths::ConfigFolder().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDataPaths)
#include "test_datapaths.moc"
