#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The copies sync tools (Syncthing, Nextcloud and ownCloud, Dropbox, Seafile) keep beside
// a file that two machines changed at once: one version keeps the name, the other gets a
// name of the tool's own. Fendaro only finds them and tells the user; it never merges,
// writes or deletes one.
namespace ConflictCopies {

// The name of the file a conflict copy was made of, or empty when the name is no
// conflict copy. A copy of a copy gives the first file's name.
QString OriginalName(const QString& fileName);

struct Copy {
    QString Path;         // the conflict copy
    QString OriginalName; // the file it is a copy of, in the same folder
};

// The conflict copies of the diary's day files, oldest day first.
QList<Copy> DayFileCopies(const QString& diaryFolder);
// The conflict copies of the product tables of the three languages.
QList<Copy> ProductTableCopies(const QString& dataFolder);

// The kcal of a day file as the history counts them; nothing when the file cannot
// be read or is not a diary.
std::optional<double> DayTotal(const QString& path);

// How two product tables differ, line by line (a line counted as often as it occurs).
struct LineDifference {
    int OnlyInOriginal = 0;
    int OnlyInCopy = 0;
};
// Nothing when either file cannot be read; an empty original path stands for a table that is gone.
std::optional<LineDifference> CompareTables(const QString& originalPath, const QString& copyPath);

// The copies already told about, as paths relative to the data folder ("diary/…"), kept
// in a small file of the data folder so a copy is told about once.
QStringList ReadReported(const QString& dataFolder);
bool WriteReported(const QString& dataFolder, const QStringList& relativePaths, QString* error = nullptr);

} // namespace ConflictCopies
