#include "DataPaths.h"

#include "ProductTable.h"
#include "TextFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// name inside folder; empty when either is unknown.
QString Inside(const QString& folder, const QString& name) {
    return folder.isEmpty() || name.isEmpty() ? QString() : QDir(folder).filePath(name);
}

QString OwnFolderIn(QStandardPaths::StandardLocation location) {
    return Inside(QStandardPaths::writableLocation(location), QStringLiteral("Quorvent/Fendaro"));
}

} // namespace

DataPaths::DataPaths(const QString& dataFolder, const QString& configFolder, const QString& runtimeFolder)
    : m_data(dataFolder), m_config(configFolder), m_runtime(runtimeFolder) {}

QString DataPaths::DefaultDataFolder() {
    return OwnFolderIn(QStandardPaths::GenericDataLocation);
}

QString DataPaths::ConfigFolder() {
    return OwnFolderIn(QStandardPaths::GenericConfigLocation);
}

QString DataPaths::SettingsFile() const {
    return Inside(m_data, QStringLiteral("Fendaro.ini"));
}

QString DataPaths::TableFile(int language) const {
    return Inside(m_data, ProductTable::FileName(language));
}

QString DataPaths::TableBackupFile(int language) const {
    const QString table = TableFile(language);
    return table.isEmpty() ? QString() : TextFile::ForeignBackupPath(table);
}

QString DataPaths::OrderCacheFile(int language) const {
    return OrderCacheFor(TableFile(language));
}

QString DataPaths::DiaryFolder() const {
    return Inside(m_data, QStringLiteral("diary"));
}

QString DataPaths::RecipesFolder() const {
    return Inside(m_data, QStringLiteral("recipes"));
}

QString DataPaths::HostNoteFile() const {
    return Inside(m_data, QStringLiteral("Fendaro.host"));
}

QString DataPaths::ConflictsShownFile() const {
    return Inside(m_data, QStringLiteral("Fendaro-conflicts-shown.txt"));
}

QString DataPaths::RememberedChoiceFile() const {
    return Inside(m_config, QStringLiteral("data-folder"));
}

QString DataPaths::LockFile() const {
    return m_data.isEmpty() ? QString() : Inside(m_runtime, LockName(m_data));
}

QString DataPaths::OldLockFile() const {
    return Inside(m_data, QStringLiteral("Fendaro.lock"));
}

QString DataPaths::BundleTableFile(const QString& bundleFolder, int language) {
    return Inside(bundleFolder, ProductTable::FileName(language));
}

QString DataPaths::OrderCacheFor(const QString& tablePath) {
    if (tablePath.isEmpty())
        return QString();
    const QFileInfo table(tablePath);
    return table.dir().filePath(u'.' + table.fileName() + QStringLiteral(".order"));
}

QString DataPaths::LockName(const QString& dataFolder) {
    const QFileInfo info(dataFolder);
    QString resolved = info.canonicalFilePath();
    if (resolved.isEmpty())
        resolved = QDir::cleanPath(info.absoluteFilePath());
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(resolved), QCryptographicHash::Sha256).left(16);
    return QStringLiteral("fendaro-") + QString::fromLatin1(hash.toHex()) + QStringLiteral(".lock");
}
