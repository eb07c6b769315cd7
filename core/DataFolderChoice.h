#pragma once

#include <QString>

// Which data folder the program works in: the one named on the command line, else the
// one remembered from such a start, else the default. The choice is remembered outside
// any data folder, in the user's configuration folder, so it is this machine's own.
namespace DataFolderChoice {

// The folder a command-line value names: a relative one is taken from the current folder.
QString FromOption(const QString& value, const QString& currentFolder);

// The remembered folder as written; empty when none is remembered (or what is there is
// no absolute path). Only read.
QString Remembered();

struct Found {
    QString Folder; // the folder to work in; empty when the system names none
    QString Gone;   // a remembered folder that is not there, when the default is used instead
};

// The option's folder when one is given, else the remembered one when it is a folder,
// else the default. Only reads: nothing is made or written.
Found Find(const QString& optionFolder);

// Remembers the folder for the next starts, atomically; the file is its owner's alone,
// and so is the folder when it is made. False with the system's reason on failure.
bool Remember(const QString& folder, QString* error = nullptr);

} // namespace DataFolderChoice
