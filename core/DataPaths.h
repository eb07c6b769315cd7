#pragma once

#include <QString>

// Every path the program keeps its files at, made from the folders they live in. This
// is the one place that owns their names:
// - in the data folder: the settings ("Fendaro.ini"), the product table of each language
//   (ProductTable::FileName) and its kept sort order (".<table name>.order"), the backup
//   of a table that did not read cleanly, the diary folder ("diary"), the recipe files'
//   folder ("recipes"), the host note ("Fendaro.host") and the list of conflict copies
//   already shown ("Fendaro-conflicts-shown.txt"), and where versions before the runtime
//   folder's lock kept theirs ("Fendaro.lock");
// - in the bundle folder: the initial product table of each language;
// - in the configuration folder: the remembered data-folder choice ("data-folder");
// - in the runtime folder: the data folder's lock ("fendaro-<hash>.lock").
// What the files hold stays with their readers and writers. Only names are made here:
// nothing is read, made or written. A path inside a folder that is not known (empty) is
// empty, never a name in the current folder.
class DataPaths {
public:
    // configFolder: where the remembered choice goes (see ConfigFolder()); runtimeFolder:
    // where the lock goes (see DataFolderLock::RuntimeFolder()). Tests pass their own.
    explicit DataPaths(const QString& dataFolder, const QString& configFolder = QString(),
                       const QString& runtimeFolder = QString());

    // <generic data location>/Quorvent/Fendaro; empty when the system names none.
    static QString DefaultDataFolder();
    // <generic config location>/Quorvent/Fendaro; empty when the system names none.
    static QString ConfigFolder();

    const QString& DataFolder() const { return m_data; }
    QString SettingsFile() const;
    // Languages 1 to 3; empty for any other.
    QString TableFile(int language) const;
    // Where the table's original bytes are kept before it is first overwritten, when it
    // did not read cleanly (TextFile::ForeignBackupPath: "<table>.bak", or the first
    // free "<table>.bakN").
    QString TableBackupFile(int language) const;
    QString OrderCacheFile(int language) const;
    QString DiaryFolder() const;
    QString RecipesFolder() const;
    QString HostNoteFile() const;
    QString ConflictsShownFile() const;
    QString RememberedChoiceFile() const;
    QString LockFile() const;
    QString OldLockFile() const;

    // The initial table of a language in the bundle folder.
    static QString BundleTableFile(const QString& bundleFolder, int language);
    // The kept sort order of the table at tablePath, beside it.
    static QString OrderCacheFor(const QString& tablePath);
    // The lock's name for a data folder: a hash of its resolved path, so every spelling
    // of one folder (a link, "..", a trailing slash) meets the same lock.
    static QString LockName(const QString& dataFolder);

private:
    QString m_data;
    QString m_config;
    QString m_runtime;
};
