#include "CommandLine.h"

#include "AppIdentity.h"
#include "CommandLineTexts.h"
#include "DataFolderChoice.h"
#include "DataFolderTexts.h"
#include "DataPaths.h"
#include "FileLimits.h"
#include "FileReasonTexts.h"
#include "Settings.h"
#include "TextFile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>
#endif

namespace CommandLine {

namespace {

QString VersionText() {
    return QStringLiteral("Fendaro ") + AppIdentity::Version() + u'\n';
}

QString UsageError(const QString& problem, int language) {
    return QStringLiteral("fendaro: ") + problem + u'\n' + CommandLineTexts::TryHelp(language) + u'\n';
}

// The parser with our own options; Qt's options that choose the window system are
// known too, so the first reading can see them and skip over their values.
struct Parser {
    QCommandLineParser Parse;
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption Platform{QStringLiteral("platform"), QString(), QStringLiteral("name")};
    QCommandLineOption DataFolder{QStringLiteral("data-folder"), QString(), QStringLiteral("dir")};

    Parser() {
        // Qt's options are single-dash words (-platform, -style).
        Parse.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        Parse.addOption(Help);
        Parse.addOption(Version);
        Parse.addOption(Platform);
        Parse.addOption(DataFolder);
    }
};

// Every path of ours is built from HOME. Unset or empty, it is taken from the
// account's entry in the password database; false when there is none either.
bool EnsureHome() {
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return true;
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : size_t(16384));
    struct passwd entry {};
    struct passwd* found = nullptr;
    int result = 0;
    while ((result = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < size_t(1) << 20)
        buffer.resize(buffer.size() * 2);
    if (result != 0 || !found || !found->pw_dir || found->pw_dir[0] != '/')
        return false;
    return qputenv("HOME", QByteArray(found->pw_dir));
#else
    return true;
#endif
}

} // namespace

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

Environment Environment::FromProcess(const QStringList& arguments) {
    // Before any path is made: without a home they would all start at the root.
    const bool homeFound = EnsureHome();
    const QString option = DataFolderOption(arguments);
    const QString folder = homeFound ? DataFolderChoice::Find(option).Folder : QString();
    const QString settings = DataPaths(folder).SettingsFile();
    return {qEnvironmentVariable("QT_QPA_PLATFORM"),
            qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY"),
            TextLanguage(settings, QLocale::system().uiLanguages()),
            homeFound,
            option};
}

QString DataFolderOption(const QStringList& arguments) {
    if (arguments.isEmpty())
        return QString();
    Parser parser;
    // Only the folder is read here; whatever else is wrong is said after Qt has taken its own.
    parser.Parse.parse(arguments);
    if (!parser.Parse.isSet(parser.DataFolder))
        return QString();
    return DataFolderChoice::FromOption(parser.Parse.value(parser.DataFolder), QDir::currentPath());
}

Outcome UseDataFolder(const QString& folder, int language) {
    if (folder.isEmpty())
        return {};
    QString error;
    if (!TextFile::MakePrivatePath(folder, &error))
        return {true, 1,
                QStringLiteral("fendaro: ") +
                    DataFolderTexts::CannotUseFolder(language).arg(QDir::toNativeSeparators(folder),
                                                                   FileReasonTexts::Reason(error, language)) +
                    u'\n',
                true};
    if (!DataFolderChoice::Remember(folder, &error))
        return {false, 0,
                QStringLiteral("fendaro: ") +
                    DataFolderTexts::NotRemembered(language).arg(
                        QDir::toNativeSeparators(
                            DataPaths(QString(), DataPaths::ConfigFolder()).RememberedChoiceFile()),
                        FileReasonTexts::Reason(error, language)) +
                    u'\n',
                true};
    return {};
}

int TextLanguage(const QString& settingsFile, const QStringList& uiLanguages) {
    // Only read: nothing may be created before the window's own start-up.
    QStringList lines;
    if (!settingsFile.isEmpty() && QFileInfo(settingsFile).isFile() &&
        TextFile::ReadLines(settingsFile, lines, nullptr, nullptr,
                            FileLimits::MaxSize(FileLimits::Kind::Settings))) {
        const Settings::IniDocument document(lines);
        if (document.Value(QLatin1String(Settings::SectionName), QStringLiteral("language"))) {
            const int language = Settings::Read(document).Language;
            if (IsKnownLanguage(language))
                return language;
        }
    }
    const QLocale::Language system =
        uiLanguages.isEmpty() ? QLocale::C : QLocale(uiLanguages.first()).language();
    if (system == QLocale::Russian)
        return 2;
    if (system == QLocale::Lithuanian)
        return 3;
    return 1;
}

Outcome BeforeApplication(const QStringList& arguments, const Environment& environment) {
    Parser parser;
    // Unknown words may still be Qt's options; they are judged after Qt has taken its own.
    parser.Parse.parse(arguments);
    if (parser.Parse.isSet(parser.Help))
        return {true, 0, CommandLineTexts::Help(environment.Language), false};
    if (parser.Parse.isSet(parser.Version))
        return {true, 0, VersionText(), false};
    if (!environment.HomeFound)
        return {true, 1,
                QStringLiteral("fendaro: ") + FileReasonTexts::NoHomeFolder(environment.Language) + u'\n',
                true};
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Without any display Qt aborts with a core dump; say plainly what is missing.
    const bool platformChosen = !environment.QpaPlatform.isEmpty() || parser.Parse.isSet(parser.Platform);
    if (!platformChosen && environment.Display.isEmpty() && environment.WaylandDisplay.isEmpty())
        return {true, 1,
                QStringLiteral("fendaro: ") + CommandLineTexts::NoDisplay(environment.Language) + u'\n',
                true};
#else
    Q_UNUSED(environment);
#endif
    return {};
}

Outcome AfterApplication(const QStringList& arguments, int language) {
    Parser parser;
    const bool parsed = parser.Parse.parse(arguments);
    // A missing value leaves the option set with none; an empty one names no folder either.
    if (parser.Parse.isSet(parser.DataFolder) && parser.Parse.value(parser.DataFolder).isEmpty() &&
        parser.Parse.unknownOptionNames().isEmpty())
        return {true, 1, UsageError(DataFolderTexts::MissingFolder(language), language), true};
    if (!parsed) {
        const QStringList unknown = parser.Parse.unknownOptionNames();
        const QString problem = unknown.isEmpty()
                                    ? parser.Parse.errorText()
                                    : CommandLineTexts::UnknownOption(language).arg(unknown.first());
        return {true, 1, UsageError(problem, language), true};
    }
    const QStringList extra = parser.Parse.positionalArguments();
    if (!extra.isEmpty())
        return {true, 1, UsageError(CommandLineTexts::StrayArgument(language).arg(extra.first()), language),
                true};
    return {};
}

int Finish(const Outcome& outcome) {
    std::FILE* stream = outcome.ToError ? stderr : stdout;
    std::fputs(outcome.Text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return outcome.ExitCode;
}

namespace {

QtMessageHandler g_previousHandler = nullptr;
int g_language = 1;

void FatalStartHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (g_previousHandler)
            g_previousHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
        return;
    }
    std::fprintf(stderr, "%s\nfendaro: %s\n", message.toLocal8Bit().constData(),
                 CommandLineTexts::NoWindowSystem(g_language).toLocal8Bit().constData());
    std::fflush(stderr);
    // Nothing has been opened or written yet, so nothing is lost by ending here.
    std::_Exit(1);
}

} // namespace

PlatformStartGuard::PlatformStartGuard(int language) {
    g_language = IsKnownLanguage(language) ? language : 1;
    g_previousHandler = qInstallMessageHandler(FatalStartHandler);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
}

} // namespace CommandLine
