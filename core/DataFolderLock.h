#pragma once

#include <QString>

#include <memory>

class HostNote;
class QLockFile;

// One program per data folder on this machine: two windows saving the same product
// table would overwrite each other's edits. The lock lives in the user's runtime folder,
// which belongs to this machine alone, so a data folder that other machines see too (a
// synced folder, a network home) never carries a lock they could not judge. Held from
// before the window is built until it is destroyed; a lock left by a process that is
// gone is taken over.
class DataFolderLock {
public:
    enum class State {
        Held,        // this process holds the folder
        HeldByOther, // another running program holds it
        Unavailable, // no lock could be taken (no folder): run without one
    };

    // locks: the folder the lock file goes into; empty for RuntimeFolder().
    explicit DataFolderLock(const QString& folder, const QString& locks = QString());
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State Result() const { return m_state; }
    const QString& Folder() const { return m_folder; }
    // The lock file; empty when none could be placed.
    const QString& LockPath() const { return m_lockPath; }

    // The host note of the folder, kept as long as the lock.
    void KeepNote(std::unique_ptr<HostNote> note);
    HostNote* Note() const { return m_note.get(); }

    // The user's runtime folder, else a private folder of ours in the temporary folder;
    // empty when neither can be had.
    static QString RuntimeFolder();

private:
    QString m_folder;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<HostNote> m_note;
    State m_state = State::Unavailable;
};
