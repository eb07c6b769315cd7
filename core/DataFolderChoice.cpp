#include "DataFolderChoice.h"

#include "DataPaths.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DataFolderChoice {

namespace {

// A path and its line end; anything larger was not written here.
constexpr qint64 MaxFileSize = 64 * 1024;

// Empty when the system names no configuration folder.
QString RememberedFile() {
    return DataPaths(QString(), DataPaths::ConfigFolder()).RememberedChoiceFile();
}

} // namespace

QString FromOption(const QString& value, const QString& currentFolder) {
    if (value.isEmpty())
        return QString();
    return QDir::cleanPath(QDir(currentFolder).absoluteFilePath(value));
}

QString Remembered() {
    const QString file = RememberedFile();
    QByteArray bytes;
    if (file.isEmpty() || !TextFile::ReadBytes(file, bytes, nullptr, nullptr, MaxFileSize))
        return QString();
    // The path's own bytes, as the file system has them, then a line end.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    const QString folder = QFile::decodeName(bytes);
    return QDir::isAbsolutePath(folder) ? QDir::cleanPath(folder) : QString();
}

Found Find(const QString& optionFolder) {
    if (!optionFolder.isEmpty())
        return {optionFolder, QString()};
    const QString remembered = Remembered();
    if (remembered.isEmpty())
        return {DataPaths::DefaultDataFolder(), QString()};
    if (QFileInfo(remembered).isDir())
        return {remembered, QString()};
    // A drive not mounted, a folder moved away: the default this time, and the user is told.
    return {DataPaths::DefaultDataFolder(), remembered};
}

bool Remember(const QString& folder, QString* error) {
    const QString file = RememberedFile();
    if (file.isEmpty()) {
        if (error)
            *error = QStringLiteral("No configuration folder");
        return false;
    }
    return TextFile::MakePrivatePath(QFileInfo(file).path(), error) &&
           TextFile::WriteBytes(file, QFile::encodeName(folder) + '\n', error);
}

} // namespace DataFolderChoice
