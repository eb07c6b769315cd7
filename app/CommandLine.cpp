#include "CommandLine.h"

#include "AppIdentity.h"

#include <QCommandLineParser>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace CommandLine {

namespace {

QString HelpText() {
    return QStringLiteral("Usage: fendaro [options]\n"
                          "\n"
                          "Fendaro counts the calories of your meals against your daily energy need.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     Show this help and exit.\n"
                          "  -v, --version  Show the version and exit.\n"
                          "\n"
                          "Qt's own options, such as -platform NAME and -style NAME, are also taken.\n");
}

QString VersionText() {
    return QStringLiteral("Fendaro ") + AppIdentity::Version() + u'\n';
}

QString UsageError(const QString& problem) {
    return QStringLiteral("fendaro: ") + problem +
           QStringLiteral("\nTry 'fendaro --help' for more information.\n");
}

// The parser with our own options; Qt's options that choose the window system are
// known too, so the first reading can see them and skip over their values.
struct Parser {
    QCommandLineParser Parse;
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption Platform{QStringLiteral("platform"), QString(), QStringLiteral("name")};

    Parser() {
        // Qt's options are single-dash words (-platform, -style).
        Parse.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        Parse.addOption(Help);
        Parse.addOption(Version);
        Parse.addOption(Platform);
    }
};

} // namespace

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

Environment Environment::FromProcess() {
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

Outcome BeforeApplication(const QStringList& arguments, const Environment& environment) {
    Parser parser;
    // Unknown words may still be Qt's options; they are judged after Qt has taken its own.
    parser.Parse.parse(arguments);
    if (parser.Parse.isSet(parser.Help))
        return {true, 0, HelpText(), false};
    if (parser.Parse.isSet(parser.Version))
        return {true, 0, VersionText(), false};
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Without any display Qt aborts with a core dump; say plainly what is missing.
    const bool platformChosen = !environment.QpaPlatform.isEmpty() || parser.Parse.isSet(parser.Platform);
    if (!platformChosen && environment.Display.isEmpty() && environment.WaylandDisplay.isEmpty())
        return {true, 1,
                QStringLiteral("fendaro: no display to show the window on (neither DISPLAY nor "
                               "WAYLAND_DISPLAY is set).\n"
                               "Start Fendaro from a desktop session, or choose a Qt platform "
                               "with -platform NAME or QT_QPA_PLATFORM.\n"),
                true};
#else
    Q_UNUSED(environment);
#endif
    return {};
}

Outcome AfterApplication(const QStringList& arguments) {
    Parser parser;
    if (!parser.Parse.parse(arguments))
        return {true, 1, UsageError(parser.Parse.errorText()), true};
    const QStringList extra = parser.Parse.positionalArguments();
    if (!extra.isEmpty())
        return {true, 1, UsageError(QStringLiteral("unexpected argument '%1'.").arg(extra.first())), true};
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

void FatalStartHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (g_previousHandler)
            g_previousHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
        return;
    }
    std::fprintf(stderr, "%s\nfendaro: the window system could not be started; the window cannot be shown.\n",
                 message.toLocal8Bit().constData());
    std::fflush(stderr);
    // Nothing has been opened or written yet, so nothing is lost by ending here.
    std::_Exit(1);
}

} // namespace

PlatformStartGuard::PlatformStartGuard() {
    g_previousHandler = qInstallMessageHandler(FatalStartHandler);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
}

} // namespace CommandLine
