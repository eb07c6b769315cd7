// The data folder's lock and host note, and what the window tells about its files.
#include "CommandLine.h"
#include "DataFolderChoice.h"
#include "DataFolderLock.h"
#include "DataFolderTexts.h"
#include "DataPaths.h"
#include "Dialogs.h"
#include "FendaroMainForm.h"
#include "FileTexts.h"
#include "HostNote.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The language of the folder's settings, read only (the folder may belong to another
// window); without one, the system's, as a first start speaks.
int StoredLanguage(const QString& folder, const QStringList& systemLanguages) {
    return CommandLine::TextLanguage(DataPaths(folder).SettingsFile(), systemLanguages);
}

} // namespace

std::shared_ptr<DataFolderLock> TFendaroMainForm::LockDataFolder(Dialogs& dialogs,
                                                                 const QString& optionFolder,
                                                                 const QStringList& systemLanguages) {
    const DataFolderChoice::Found chosen = DataFolderChoice::Find(optionFolder);
    const int language = StoredLanguage(chosen.Folder, systemLanguages);
    if (!chosen.Gone.isEmpty())
        dialogs.Message(
            FileTexts::Text(DataFolderTexts::RememberedFolderGone, language)
                .arg(QDir::toNativeSeparators(chosen.Gone), QDir::toNativeSeparators(chosen.Folder)));
    auto lock = std::make_shared<DataFolderLock>(chosen.Folder);
    if (lock->Result() == DataFolderLock::State::HeldByOther) {
        dialogs.Message(FileTexts::Text(FileTexts::AlreadyRunningMessage, language) + u'\n' +
                        QDir::toNativeSeparators(lock->Folder()));
        return nullptr;
    }
    // Without a folder the window still runs and reports what it cannot store.
    if (!QFileInfo(lock->Folder()).isDir())
        return lock;
    // Another machine may have the folder open through a sync tool or a network home; that
    // is asked even when no lock could be had on this machine.
    auto note = std::make_unique<HostNote>(lock->Folder());
    const HostNote::Seen seen = note->Look();
    if (seen.Kind == HostNote::Finding::OtherHost &&
        !dialogs.Confirm(FileTexts::Text(DataFolderTexts::OpenOnOtherHostQuestion, language)
                             .arg(seen.Host, seen.Time.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                  QDir::toNativeSeparators(lock->Folder()))))
        return nullptr;
    // A note that cannot be written only leaves other machines unwarned; the start goes on.
    note->Start();
    lock->KeepNote(std::move(note));
    return lock;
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
