#include "DataFolderLock.h"

#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

DataFolderLock::DataFolderLock(const QString& folder) : m_folder(folder) {
    if (folder.isEmpty() || !TextFile::MakePrivatePath(folder))
        return;
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("Fendaro.lock")));
    // A lock whose process has ended counts as stale at once; a live holder never times out.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        // QLockFile makes the file with the umask's modes; like every file here it is private.
        QFile::setPermissions(QDir(folder).filePath(QStringLiteral("Fendaro.lock")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_state = State::Held;
        return;
    }
    m_state = m_lock->error() == QLockFile::LockFailedError ? State::HeldByOther : State::Unavailable;
    m_lock.reset();
}

DataFolderLock::~DataFolderLock() = default; // QLockFile unlocks as it goes

QString DataFolderLock::DefaultFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("Quorvent/Fendaro"));
}
