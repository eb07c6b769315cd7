#pragma once

#include <QList>
#include <QString>

// The hidden temporary files our atomic writers leave behind when a save is cut short
// by a kill or a crash: ".<name>.XXXXXX" beside the file, where XXXXXX are six letters
// or digits and the name has an extension (TextFile's writer and the order cache both
// make them).
namespace TemporaryFiles {

// How old a leftover must be before it is removed: no save of ours takes this long,
// and a second program on the same folder is refused by its lock anyway.
inline constexpr qint64 LeftoverAgeSeconds = 10 * 60;

// True for a file name one of our writers gives its temporary files.
bool IsWritersTemporaryName(const QString& fileName);

struct Failure {
    QString Path;
    QString Reason; // the system's reason ("Permission denied")
};

// Removes from folder (not below it) the regular files whose names our writers make and
// that were last modified at least minimumAgeSeconds ago. Links, folders and anything
// else are never touched or followed. Gives the ones that could not be removed; a folder
// that does not exist or cannot be read is no failure.
QList<Failure> RemoveLeftovers(const QString& folder, qint64 minimumAgeSeconds = LeftoverAgeSeconds);

} // namespace TemporaryFiles
