#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One program per data folder: two windows saving the same product table would
// overwrite each other's edits. Held from before the window is built until it is
// destroyed; a lock left by a process that is gone is taken over.
class DataFolderLock {
public:
    enum class State {
        Held,        // this process holds the folder
        HeldByOther, // another running program holds it
        Unavailable, // no lock could be taken (no folder): run without one
    };

    explicit DataFolderLock(const QString& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State Result() const { return m_state; }
    const QString& Folder() const { return m_folder; }

    // <generic data location>/Quorvent/Fendaro; empty when the system names none.
    static QString DefaultFolder();

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    State m_state = State::Unavailable;
};
