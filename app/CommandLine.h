#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for, read in two steps: before the application
// object exists (help, version, and whether a window can be shown at all) and
// after Qt has taken its own options such as -platform and -style.
namespace CommandLine {

struct Outcome {
    bool Stop = false; // false: go on starting the window
    int ExitCode = 0;
    QString Text;         // printed when stopping
    bool ToError = false; // on standard error rather than standard output
};

QStringList Arguments(int argc, char** argv);

// The environment variables that say where a window can be shown, and the
// language to answer in.
struct Environment {
    QString QpaPlatform;    // QT_QPA_PLATFORM
    QString Display;        // DISPLAY
    QString WaylandDisplay; // WAYLAND_DISPLAY
    int Language = 1;       // the interface language id, see TextLanguage
    bool HomeFound = true;  // HOME is set, from the password database when it was not
    QString DataFolder;     // the folder --data-folder names, made absolute; empty without one
    // Sets HOME from the password database first when it is unset or empty. The language
    // is that of the settings in the data folder the start will use.
    static Environment FromProcess(const QStringList& arguments = {});
};

// The folder --data-folder names, from the current folder when relative; empty without one.
QString DataFolderOption(const QStringList& arguments);

// The data folder the command line names is made (private) and remembered for the next
// starts. Stops with a message when it cannot be used; a choice that cannot be remembered
// is said on standard error and the start goes on.
Outcome UseDataFolder(const QString& folder, int language);

// The language of the saved settings when they name one, else the system's first
// user-interface language when it is one of ours, else English.
int TextLanguage(const QString& settingsFile, const QStringList& uiLanguages);

Outcome BeforeApplication(const QStringList& arguments, const Environment& environment);
Outcome AfterApplication(const QStringList& arguments, int language);

// Prints the outcome's text and gives its exit code.
int Finish(const Outcome& outcome);

// While it lives, a platform that cannot start ends the program with a message and
// an error status, where Qt would abort with a core dump.
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(int language);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

} // namespace CommandLine
