// The data folder's lock, and what the window tells about its files.
#include "DataFolderLock.h"
#include "Dialogs.h"
#include "FendaroMainForm.h"
#include "FileTexts.h"
#include "SettingsFile.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>

std::shared_ptr<DataFolderLock> TFendaroMainForm::LockDataFolder(Dialogs& dialogs) {
    auto lock = std::make_shared<DataFolderLock>(DataFolderLock::DefaultFolder());
    if (lock->Result() != DataFolderLock::State::HeldByOther)
        return lock; // without a folder the window still runs and reports what it cannot store
    // Read only: the folder belongs to the other window.
    SettingsFile settings;
    settings.read(QDir(lock->Folder()).filePath(QStringLiteral("Fendaro.ini")));
    const int language = settings.Values().Language;
    dialogs.Message(FileTexts::Text(FileTexts::AlreadyRunningMessage, language) + u'\n' +
                    QDir::toNativeSeparators(lock->Folder()));
    return nullptr;
}

void TFendaroMainForm::TellNotReadCleanly(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (m_toldNotClean.contains(absolute))
        return;
    m_toldNotClean.append(absolute);
    Dlg().Message(FileTexts::Text(FileTexts::NotReadCleanlyMessage, Language()) + u'\n' +
                  QDir::toNativeSeparators(path) + u'\n' +
                  FileTexts::Text(FileTexts::BackupWillBeKept, Language()) + u'\n' +
                  QDir::toNativeSeparators(TextFile::ForeignBackupPath(path)));
}
