// The program started as a process: options answered without a window, and a
// start without a display that ends with a message instead of an abort.
#include "AppIdentity.h"
#include "CommandLine.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>
#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

struct Result {
    bool Finished = false;
    QProcess::ExitStatus Status = QProcess::CrashExit;
    int Code = -1;
    QString Out;
    QString Err;
};

// The configuration and runtime folders of the started programs: never the user's, where
// a remembered data folder would lead them to the user's own data.
const QTemporaryDir& PrivateFolders() {
    // Function-local static, so it is made once on first use and shared by every started program
    // and every test. It is removed when the test program ends. Only its own path and a "config"
    // path below it are handed out, and that subfolder is not created here.
    static const QTemporaryDir folders;
    return folders;
}

// The test's own environment without anything that names a display or a platform,
// on a system that speaks none of the program's other languages.
QProcessEnvironment WithoutDisplay(const QString& lang = QStringLiteral("C.UTF-8")) {
    // Starts from the test's own environment so PATH, HOME and the rest pass through unchanged,
    // and then removes only the listed names.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG in the usual locale rules.
    // Removing them leaves LANG as the only language setting. QT_QPA_PLATFORM is removed as well,
    // so a platform comes only from an explicit -platform argument.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    // The default "C.UTF-8" names none of the program's languages. answersInTheLanguage passes
    // values such as "ru_RU.UTF-8" to act as a Russian system.
    env.insert(QStringLiteral("LANG"), lang);
    // XDG_DATA_HOME is not set here: callers that must see or isolate the data folder insert their
    // own.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), PrivateFolders().filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), PrivateFolders().path());
    return env;
}

// Runs the built program with these arguments and this environment. QProcess supplies the program
// name itself. The wait lasts at most 120000 ms, that is two minutes.
Result Run(const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(FENDARO_BINARY), arguments);
    Result result;
    // False on a timeout, and also when the program could not be started at all.
    result.Finished = process.waitForFinished(120000);
    // On a timeout the child is killed and reaped before the QProcess goes out of scope. Finished
    // stays false, so callers' QVERIFY(r.Finished) fails before any other check.
    if (!result.Finished) {
        process.kill();
        process.waitForFinished();
    }
    // The exit code means something only with NormalExit, which is why callers compare Status
    // before Code.
    result.Status = process.exitStatus();
    result.Code = process.exitCode();
    // Both streams are read only after the process has ended. QProcess buffers them until then.
    result.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

} // namespace

// Two kinds of checks. Some call CommandLine's functions directly in this process; others start
// the built program and inspect its exit code, its two streams and what it left on disk.
// Environment variables changed in this process are put back before the first check that could end
// a test.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // HOME unset or empty is taken from the account before any path is built from it.
    void homeFromTheAccount_data() {
        // True removes HOME; false sets it to an empty value. Both rows expect the same result.
        QTest::addColumn<bool>("unset");
        QTest::newRow("unset") << true;
        QTest::newRow("empty") << false;
    }
    void homeFromTheAccount() {
        QFETCH(bool, unset);
        // The account's own home is the expected answer. It must be absolute, or there is nothing
        // the test can expect, so the test is skipped.
        const struct passwd* account = ::getpwuid(::getuid());
        if (!account || !account->pw_dir || account->pw_dir[0] != '/')
            QSKIP("the account has no home folder");
        const QByteArray home = qgetenv("HOME");
        // Saved so the test's environment can be restored after FromProcess has run.
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        if (unset)
            qunsetenv("HOME");
        else
            qputenv("HOME", QByteArray());
        // With XDG_DATA_HOME gone, any data path would have to be built from HOME.
        qunsetenv("XDG_DATA_HOME");
        // FromProcess is expected to write the account's home back into HOME. The next line reads
        // it before the saved values are restored.
        const CommandLine::Environment environment = CommandLine::Environment::FromProcess();
        const QByteArray found = qgetenv("HOME");
        qputenv("HOME", home);
        qputenv("XDG_DATA_HOME", dataHome);
        QVERIFY(environment.HomeFound);
        QCOMPARE(found, QByteArray(account->pw_dir));
    }

    // Without any home the start ends with a plain message and an error status.
    void noHomeStopsWithAMessage_data() {
        // The numbers are the program's language codes: 1 English, 2 Russian, 3 Lithuanian. The
        // settings files below use the same codes as "language=".
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << 1 << QStringLiteral("the HOME variable is not set");
        QTest::newRow("Russian") << 2 << QStringLiteral("переменная HOME не задана");
        QTest::newRow("Lithuanian") << 3 << QStringLiteral("kintamasis HOME nenustatytas");
    }
    void noHomeStopsWithAMessage() {
        QFETCH(int, language);
        QFETCH(QString, text);
        // Built by hand rather than read from the process. The offscreen platform rules out a
        // missing display as the reason to stop, so only HomeFound decides.
        CommandLine::Environment environment;
        environment.QpaPlatform = QStringLiteral("offscreen");
        environment.Language = language;
        environment.HomeFound = false;
        // The argument list starts with the program name, as argv does.
        const CommandLine::Outcome outcome =
            CommandLine::BeforeApplication({QStringLiteral("fendaro")}, environment);
        // Stop ends the start, ExitCode is what the program returns, ToError sends Text to
        // standard error rather than standard output.
        QVERIFY(outcome.Stop);
        QCOMPARE(outcome.ExitCode, 1);
        QVERIFY(outcome.ToError);
        // Every message starts with the program name and a colon, whatever the language.
        QVERIFY(outcome.Text.startsWith(QStringLiteral("fendaro: ")));
        QVERIFY2(outcome.Text.contains(text), qPrintable(outcome.Text));
        // Help is still answered.
        QCOMPARE(
            CommandLine::BeforeApplication({QStringLiteral("fendaro"), QStringLiteral("--help")}, environment)
                .ExitCode,
            0);
    }

    // None of these may need a display: they run with none.
    void answeredWithoutWindow_data() {
        // An empty out or err means that stream must be empty. An out that ends with a newline
        // must match the whole output; any other out only has to appear in it.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString help = QStringLiteral("Usage: fendaro [options]");
        // Exact version output, newline included, which selects the whole-output comparison in
        // answeredWithoutWindow.
        const QString version = QStringLiteral("Fendaro ") + AppIdentity::Version() + u'\n';
        const QString noDisplay = QStringLiteral("no display to show the window on");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << help << QString();
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << help << QString();
        // --help is answered even after an unknown option, so the unknown option must not end the
        // run before the help is seen.
        QTest::newRow("help after an unknown option")
            << QStringList{QStringLiteral("--bogus"), QStringLiteral("--help")} << 0 << help << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version << QString();
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << QString();
        // With no arguments the program tries to open its window. With no display it must end with
        // code 1 and print nothing on standard output.
        QTest::newRow("no display") << QStringList() << 1 << QString() << noDisplay;
        // -platform offscreen removes the display as a reason to fail, so only the unknown option
        // can cause code 1. The message names the option without its dashes.
        QTest::newRow("unknown option") << QStringList{QStringLiteral("-platform"),
                                                       QStringLiteral("offscreen"), QStringLiteral("--bogus")}
                                        << 1 << QString() << QStringLiteral("Unknown option 'bogus'");
        // A plain argument that is not an option is refused, such as a file name.
        QTest::newRow("stray argument")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("lunch.cal")}
            << 1 << QString() << QStringLiteral("unexpected argument 'lunch.cal'");
    }
    void answeredWithoutWindow() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // A fresh data folder for each row, so the check at the end sees only what this run made.
        QTemporaryDir data;
        QProcessEnvironment env = WithoutDisplay();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        const Result r = Run(arguments, env);
        QVERIFY(r.Finished);
        QCOMPARE(r.Status, QProcess::NormalExit);
        QCOMPARE(r.Code, code);
        // Empty out means nothing on standard output, a trailing newline means an exact match (the
        // version rows), anything else means a substring (the help rows).
        if (out.isEmpty())
            QCOMPARE(r.Out, QString());
        else if (out.endsWith(u'\n'))
            QCOMPARE(r.Out, out);
        else
            QVERIFY2(r.Out.contains(out), qPrintable(r.Out));
        if (err.isEmpty())
            QVERIFY2(r.Err.isEmpty(), qPrintable(r.Err));
        else
            QVERIFY2(r.Err.contains(err), qPrintable(r.Err));
        // Nothing was started that would create the data folder.
        QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("Quorvent"))));
    }

    // The interface language of the saved settings, else the system's, else English.
    void answersInTheLanguage_data() {
        QTest::addColumn<QByteArray>("settings"); // empty: no settings file
        QTest::addColumn<QString>("lang");
        // Empty means no DISPLAY in the environment at all.
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QStringList help{QStringLiteral("--help")};
        const QStringList bogus{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                QStringLiteral("--bogus")};
        const QString ruHelp = QStringLiteral("Использование: fendaro [параметры]");
        const QString ltHelp = QStringLiteral("Naudojimas: fendaro [parinktys]");
        const QString enHelp = QStringLiteral("Usage: fendaro [options]");
        // Settings text with section [Calories] and key "language"; the numbers are the language
        // codes above.
        const QByteArray ru = "[Calories]\nlanguage=2\n";
        const QByteArray lt = "[Calories]\nlanguage=3\n";
        const QByteArray en = "[Calories]\nlanguage=1\n";
        // The saved language is used even on a system that names none; the English row on a
        // Russian system shows the setting wins over LANG.
        QTest::newRow("settings Russian") << ru << "C.UTF-8" << QString() << help << ruHelp << QString();
        QTest::newRow("settings Lithuanian") << lt << "C.UTF-8" << QString() << help << ltHelp << QString();
        QTest::newRow("settings English on a Russian system")
            << en << "ru_RU.UTF-8" << QString() << help << enHelp << QString();
        QTest::newRow("no settings, Russian system")
            << QByteArray() << "ru_RU.UTF-8" << QString() << help << ruHelp << QString();
        // A settings file without a language key falls back to the system language, as no file
        // does.
        QTest::newRow("settings without a language, Lithuanian system")
            << QByteArray("[Calories]\nfirst_run_of_program=0\n") << "lt_LT.UTF-8" << QString() << help
            << ltHelp << QString();
        // Code 9 is not one of the known codes, so the system language is used.
        QTest::newRow("unknown language in settings, Russian system")
            << QByteArray("[Calories]\nlanguage=9\n") << "ru_RU.UTF-8" << QString() << help << ruHelp
            << QString();
        // A system language the program does not offer ends in English.
        QTest::newRow("no settings, German system")
            << QByteArray() << "de_DE.UTF-8" << QString() << help << enHelp << QString();
        QTest::newRow("no display, Lithuanian") << lt << "C.UTF-8" << QString() << QStringList() << QString()
                                                << QStringLiteral("fendaro: nėra ekrano");
        QTest::newRow("no display, Russian system")
            << QByteArray() << "ru_RU.UTF-8" << QString() << QStringList() << QString()
            << QStringLiteral("fendaro: нет дисплея");
        QTest::newRow("unknown option, Russian")
            << ru << "C.UTF-8" << QString() << bogus << QString()
            << QStringLiteral("fendaro: Неизвестный параметр «bogus».\nПодробнее: «fendaro --help».");
        QTest::newRow("stray argument, Lithuanian")
            << lt << "C.UTF-8" << QString()
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("lunch.cal")}
            << QString() << QStringLiteral("fendaro: nelauktas argumentas „lunch.cal“.");
        // A display is named but nothing answers at it. The failure message must still come in the
        // language from the settings.
        QTest::newRow("unreachable display, Russian")
            << ru << "C.UTF-8" << QStringLiteral(":4917") << QStringList() << QString()
            << QStringLiteral("fendaro: не удалось запустить оконную систему");
    }
    void answersInTheLanguage() {
        QFETCH(QByteArray, settings);
        QFETCH(QString, lang);
        QFETCH(QString, display);
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir data;
        // Where the settings are expected to be read from, below XDG_DATA_HOME.
        const QDir folder(data.filePath(QStringLiteral("Quorvent/Fendaro")));
        // An empty settings row writes no file and makes no folder, so the final check can expect
        // the folder to be absent.
        if (!settings.isEmpty()) {
            QVERIFY(folder.mkpath(QStringLiteral(".")));
            QFile ini(folder.filePath(QStringLiteral("Fendaro.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // The file is closed by QFile's destructor at the end of this block, before the
            // program is started.
            ini.write(settings);
        }
        QProcessEnvironment env = WithoutDisplay(lang);
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        const Result r = Run(arguments, env);
        QVERIFY(r.Finished);
        QCOMPARE(r.Status, QProcess::NormalExit);
        // Rows with no expected output are error rows and must end with code 1. All others must
        // end with code 0.
        QCOMPARE(r.Code, out.isEmpty() ? 1 : 0);
        if (!out.isEmpty())
            QVERIFY2(r.Out.startsWith(out), qPrintable(r.Out));
        if (!err.isEmpty())
            QVERIFY2(r.Err.contains(err), qPrintable(r.Err));
        // The settings were only read: nothing written, nothing created.
        const QStringList present = folder.exists()
                                        ? folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)
                                        : QStringList();
        QCOMPARE(present, settings.isEmpty() ? QStringList() : QStringList{QStringLiteral("Fendaro.ini")});
    }

    // No exit code is checked here, only that the help mentions each of the three options.
    void helpNamesEveryOption() {
        const Result r = Run({QStringLiteral("--help")}, WithoutDisplay());
        QVERIFY(r.Out.contains(QStringLiteral("--help")));
        QVERIFY(r.Out.contains(QStringLiteral("--version")));
        // In English the folder's placeholder is DIR; the Lithuanian help uses its own word,
        // checked in helpInTheLanguageOfTheChosenFolder.
        QVERIFY(r.Out.contains(QStringLiteral("--data-folder DIR")));
    }

    // The folder --data-folder names, from the current folder when relative.
    void dataFolderOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder");
        // Read while the rows are built, in the same process DataFolderOption later runs in, so
        // both see the same current folder.
        const QString here = QDir::currentPath();
        QTest::newRow("relative") << QStringList{QStringLiteral("--data-folder"),
                                                 QStringLiteral("Sync/Fendaro")}
                                  << here + QStringLiteral("/Sync/Fendaro");
        // The option is found after Qt's own options, the "=" form is accepted, an absolute path
        // is kept and the trailing slash is dropped.
        QTest::newRow("after Qt's options")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("--data-folder=/mnt/home/Fendaro/")}
            << QStringLiteral("/mnt/home/Fendaro");
        // Without the option the result is an empty string.
        QTest::newRow("none") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
                              << QString();
    }
    void dataFolderOption() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);
        // DataFolderOption expects the program name first, like argv.
        arguments.prepend(QStringLiteral("fendaro"));
        QCOMPARE(CommandLine::DataFolderOption(arguments), folder);
    }

    // --data-folder without a folder is a usage error, in the language of the settings.
    void dataFolderWithoutAFolder_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("at the end") << QStringList{QStringLiteral("--data-folder")};
        QTest::newRow("empty") << QStringList{QStringLiteral("--data-folder=")};
    }
    void dataFolderWithoutAFolder() {
        QFETCH(QStringList, arguments);
        // Prepended in reverse, giving "fendaro -platform offscreen" before the row's arguments.
        arguments.prepend(QStringLiteral("offscreen"));
        arguments.prepend(QStringLiteral("-platform"));
        arguments.prepend(QStringLiteral("fendaro"));
        // Language code 2 is Russian, hence the Russian message below.
        const CommandLine::Outcome outcome = CommandLine::AfterApplication(arguments, 2);
        QVERIFY(outcome.Stop);
        QCOMPARE(outcome.ExitCode, 1);
        QVERIFY(outcome.ToError);
        QCOMPARE(outcome.Text, QStringLiteral("fendaro: для параметра «--data-folder» нужно указать папку.\n"
                                              "Подробнее: «fendaro --help».\n"));
    }

    // A folder that cannot be made stops the start with the reason; nothing is remembered.
    void dataFolderThatCannotBeMade() {
        QTemporaryDir dir;
        // A plain file stands where a parent folder of the data folder would have to be. Making
        // the folder then fails with "Not a directory".
        const QString file = dir.filePath(QStringLiteral("file"));
        QFile blocker(file);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString folder = file + QStringLiteral("/Fendaro");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // A configuration folder that does not exist yet. If the choice were remembered it would
        // be created, so the check at the end proves nothing was written.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        // Language code 1, English.
        const CommandLine::Outcome outcome = CommandLine::UseDataFolder(folder, 1);
        // Restored before any check can end the test.
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QVERIFY(outcome.Stop);
        QCOMPARE(outcome.ExitCode, 1);
        QVERIFY(outcome.ToError);
        QCOMPARE(outcome.Text, QStringLiteral("fendaro: the data folder ") + folder +
                                   QStringLiteral(" cannot be used: Not a directory\n"));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("config"))));
    }

    // A choice that cannot be remembered is said; the folder is still made and used.
    void dataFolderThatCannotBeRemembered() {
        QTemporaryDir dir;
        // A plain file used as XDG_CONFIG_HOME. Writing the remembered choice below it fails with
        // "Not a directory", while the data folder can still be made.
        const QString blocked = dir.filePath(QStringLiteral("config"));
        QFile blocker(blocked);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString folder = dir.filePath(QStringLiteral("Fendaro"));
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocked));
        const CommandLine::Outcome outcome = CommandLine::UseDataFolder(folder, 1);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        // Not a stop: the warning goes to standard error and the start goes on, so no exit code is
        // checked.
        QVERIFY(!outcome.Stop);
        QVERIFY(outcome.ToError);
        QCOMPARE(outcome.Text,
                 QStringLiteral("fendaro: the data folder could not be remembered for the next starts (") +
                     blocked + QStringLiteral("/Quorvent/Fendaro/data-folder): Not a directory\n"));
        QVERIFY(QFileInfo(folder).isDir());
    }

    // --help with a data folder reads its settings for the language and makes nothing.
    void helpInTheLanguageOfTheChosenFolder() {
        QTemporaryDir dir;
        const QDir chosen(dir.filePath(QStringLiteral("chosen")));
        QVERIFY(chosen.mkpath(QStringLiteral(".")));
        QFile ini(chosen.filePath(QStringLiteral("Fendaro.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Language code 3, Lithuanian; the help below must be in Lithuanian.
        ini.write("[Calories]\nlanguage=3\n");
        ini.close();
        QProcessEnvironment env = WithoutDisplay();
        // Neither folder is created by the test. The last check shows the program did not create
        // them either.
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        // The data folder is given before --help, so its settings are read to pick the help's
        // language.
        const Result r = Run({QStringLiteral("--data-folder"), chosen.path(), QStringLiteral("--help")}, env);
        QCOMPARE(r.Code, 0);
        QVERIFY2(r.Out.startsWith(QStringLiteral("Naudojimas: fendaro [parinktys]")), qPrintable(r.Out));
        QVERIFY(r.Out.contains(QStringLiteral("--data-folder APLANKAS")));
        // A data folder that does not exist: help is still answered, and the folder is not made.
        const Result missing =
            Run({QStringLiteral("--data-folder"), dir.filePath(QStringLiteral("new")), QStringLiteral("-h")},
                env);
        QCOMPARE(missing.Code, 0);
        // Only the folder the test made is left: no "share", no "config" and no "new".
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("chosen")});
    }

    // A relative folder is taken from where the program was started, made private, and
    // remembered; the default folder is not made.
    void windowStartsInTheChosenFolder() {
        QTemporaryDir dir;
        QProcessEnvironment env = WithoutDisplay();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        QProcess process;
        process.setProcessEnvironment(env);
        // The working folder is the temporary folder, so the relative "Sync" must resolve to a
        // folder inside it.
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(FENDARO_BINARY),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                       QStringLiteral("--data-folder"), QStringLiteral("Sync")});
        QVERIFY(process.waitForStarted());
        // Waits up to two minutes until the Lithuanian table appears in the chosen folder or the
        // program ends. The next line tells the two apart.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dir.filePath(QStringLiteral("Sync/Fendaro_lt.txt"))) ||
                                     process.state() == QProcess::NotRunning,
                                 120000);
        QCOMPARE(process.state(), QProcess::Running);
        process.kill();
        process.waitForFinished();
        // Owner read, write and execute only, which is mode 0700. The User flags match the Owner
        // flags because the test owns the folder.
        QCOMPARE(QFile::permissions(dir.filePath(QStringLiteral("Sync"))),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser |
                     QFile::ExeUser);
        QFile remembered(dir.filePath(QStringLiteral("config/Quorvent/Fendaro/data-folder")));
        QVERIFY(remembered.open(QIODevice::ReadOnly));
        // The remembered choice is the absolute path, encoded as a file name, followed by one
        // newline.
        QCOMPARE(remembered.readAll(), QFile::encodeName(dir.filePath(QStringLiteral("Sync"))) + '\n');
        // The default data folder below XDG_DATA_HOME was never made.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("share"))));
    }

    // A display that is named but cannot be reached: the window system fails to start.
    void unreachableDisplayEndsWithError() {
        QProcessEnvironment env = WithoutDisplay();
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4917"));
        // No arguments, so the program goes straight to starting the window, and that fails.
        const Result r = Run({}, env);
        QVERIFY(r.Finished);
        QCOMPARE(r.Status, QProcess::NormalExit);
        QCOMPARE(r.Code, 1);
        QVERIFY2(r.Err.contains(QStringLiteral("the window cannot be shown")), qPrintable(r.Err));
    }

    // Qt's own options are taken, not refused: the window starts and keeps running.
    void qtOptionsStartTheWindow() {
        QTemporaryDir data;
        QProcessEnvironment env = WithoutDisplay();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        QProcess process;
        process.setProcessEnvironment(env);
        // -platform and -style are Qt's own options. The program must hand them to Qt rather than
        // refuse them as unknown.
        process.start(QStringLiteral(FENDARO_BINARY),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
                       QStringLiteral("Fusion")});
        QVERIFY(process.waitForStarted());
        // The window's start-up writes the product tables into the data folder.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo::exists(data.filePath(QStringLiteral("Quorvent/Fendaro/Fendaro_en.txt"))), 120000);
        // The table file was written and the program is still running, so the window start was not
        // cut short.
        QCOMPARE(process.state(), QProcess::Running);
        process.kill();
        process.waitForFinished();
    }

#ifdef Q_OS_UNIX
    // Under a file-size limit a write fails with a reason instead of ending the program:
    // the Russian table (133 KB) cannot be copied at first start, the English and
    // Lithuanian ones (108 and 116 KB) can, and the start goes on past the failure.
    void fileSizeLimitIsNoKill() {
        QTemporaryDir data;
        QProcessEnvironment env = WithoutDisplay();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        QProcess process;
        process.setProcessEnvironment(env);
        // The modifier runs in the child between fork and exec, so the limit and the signal
        // setting apply only to the started program.
        process.setChildProcessModifier([] {
            // Whatever this test process does with the signal, the program starts with the default.
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // 124 * 1024 = 126976 bytes, which is above the 108 KB and 116 KB tables and below the
            // 133 KB one.
            limit.rlim_cur = 124 * 1024;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(QStringLiteral(FENDARO_BINARY),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(process.waitForStarted());
        const QDir folder(data.filePath(QStringLiteral("Quorvent/Fendaro")));
        // Waits for the Lithuanian table or the end of the program. Then it requires the English
        // table too, and no Russian one.
        QTRY_VERIFY_WITH_TIMEOUT(folder.exists(QStringLiteral("Fendaro_lt.txt")) ||
                                     process.state() == QProcess::NotRunning,
                                 120000);
        // Still running shows that the failed Russian write did not end the program.
        QCOMPARE(process.state(), QProcess::Running);
        QVERIFY(folder.exists(QStringLiteral("Fendaro_en.txt")));
        QVERIFY(!folder.exists(QStringLiteral("Fendaro_ru.txt")));
        // The failed write took its temporary file with it.
        const QStringList hidden =
            folder.entryList({QStringLiteral(".Fendaro_ru.txt.*")}, QDir::Hidden | QDir::Files);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u' ')));
        process.kill();
        process.waitForFinished();
    }
#endif
};

// Runs the tests under a QCoreApplication, so the tests that run in this process need no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
