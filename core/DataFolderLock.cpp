#include "DataFolderLock.h"

#include "DataPaths.h"
#include "HostNote.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// An older program on this machine may still hold its lock in the folder; a lock of ours
// left by a process that has ended is removed. One written on another machine (synced
// along with the folder) cannot be judged from here and is left alone.
bool OldLockHeldHere(const QString& folder) {
    const QString path = DataPaths(folder).OldLockFile();
    if (!QFileInfo(path).isFile())
        return false;
    QLockFile old(path);
    old.setStaleLockTime(0);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!old.getLockInfo(&pid, &host, &application) || host != QSysInfo::machineHostName())
        return false;
    if (old.tryLock(0)) {
        old.unlock(); // it was stale: taking and letting go removes it
        return false;
    }
    return old.error() == QLockFile::LockFailedError;
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder, const QString& locks) : m_folder(folder) {
    if (folder.isEmpty() || !TextFile::MakePrivatePath(folder))
        return;
    const QString lockFolder = locks.isEmpty() ? RuntimeFolder() : locks;
    if (lockFolder.isEmpty())
        return;
    m_lockPath = DataPaths(folder, QString(), lockFolder).LockFile();
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // A lock whose process has ended counts as stale at once; a live holder never times out.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        // QLockFile makes the file with the umask's modes; like every file here it is private.
        QFile::setPermissions(m_lockPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_state = State::Held;
        // Judged while holding the new lock, so two new programs never both pass.
        if (!OldLockHeldHere(folder))
            return;
        m_state = State::HeldByOther;
    } else {
        m_state = m_lock->error() == QLockFile::LockFailedError ? State::HeldByOther : State::Unavailable;
    }
    m_lock.reset();
}

// The note goes before the lock, so no other program can write its own note in between.
DataFolderLock::~DataFolderLock() {
    m_note.reset();
    m_lock.reset(); // QLockFile unlocks as it goes
}

void DataFolderLock::KeepNote(std::unique_ptr<HostNote> note) {
    m_note = std::move(note);
}

QString DataFolderLock::RuntimeFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
#ifdef Q_OS_UNIX
    // Qt gives none when the runtime folder is not the user's alone. The temporary folder
    // is this machine's too; a folder there is used only when it is ours and private, as
    // anyone may have made one at that name first.
    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("fendaro-%1").arg(::geteuid()));
    const QByteArray native = QFile::encodeName(own);
    ::mkdir(native.constData(), 0700);
    struct stat st {};
    if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) == 0)
        return own;
#endif
    return QString();
}
