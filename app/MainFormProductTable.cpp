// The product table files: data folder, first-run copy, loader and writer.
#include "BundleFolder.h"
#include "DataFolderLock.h"
#include "Dialogs.h"
#include "FendaroMainForm.h"
#include "FileReasonTexts.h"
#include "FileTexts.h"
#include "InterfaceLanguage.h"
#include "InterfaceTexts.h"
#include "Languages.h"
#include "PersonalData.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "ProductTableFile.h"
#include "ProductTableTexts.h"
#include "Settings.h"
#include "StringGrid.h"
#include "TextFile.h"
#include "ValueTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>

#include <cerrno>

QString TFendaroMainForm::FindBundleFolder() {
    return BundleFolder::Find(QCoreApplication::applicationDirPath(),
                              QStringLiteral(FENDARO_INSTALLED_DATA_DIR),
                              QStringLiteral(FENDARO_OLDER_INSTALLED_DATA_DIR));
}

void TFendaroMainForm::SetUpDataFolder() {
    // The folder the lock was taken on. A window built without one (benchmarks, tests) works in
    // the default folder, which their XDG_DATA_HOME makes their own, never in a remembered one.
    DataFolderPath = m_lock ? m_lock->Folder() : DataPaths::DefaultDataFolder();
    BundleFolderPath = m_bundleOverride.isEmpty() ? FindBundleFolder() : m_bundleOverride;
    // The settings hold age, height and weight: the folder is its owner's alone.
    if (DataFolderPath.isEmpty() || !TextFile::MakePrivatePath(DataFolderPath, &DataFolderError))
        return; // no paths: the settings read gives defaults, the loader reports the missing table
    Files = DataPaths(DataFolderPath);
    for (const Languages::Language& language : Languages::All) {
        const QString target = Files.TableFile(language.Number);
        const QString source = DataPaths::BundleTableFile(BundleFolderPath, language.Number);
        // Never overwrite: the user's edits live in the data folder copy. Whatever stands
        // at the name (a dangling link, a pipe) is left to the loader to report.
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink())
            continue;
        // A table missing from the bundle is not fatal: the loader reports it in DebugText.
        // The copy is the user's, writable and private, whatever the bundle's modes.
        QByteArray bytes;
        // A table copied whole from this version has its portions and nutrients already.
        if (TextFile::ReadBytes(source, bytes) && TextFile::WriteBytes(target, bytes))
            m_copiedTables.append(language.Number);
    }
}

QString TFendaroMainForm::ProductListFilePath() const {
    return Files.TableFile(Language()); // none for an unknown language
}

void TFendaroMainForm::LoadProductListTable() {
    const QString path = ProductListFilePath();
    if (m_language->Known())
        CurrentProductText->setText(LoadingProductListMessage(Language()));
    // Let the loading text be drawn before a long read.
    QCoreApplication::processEvents();
    switch (m_products->Load(path)) {
    case ProductCatalogue::Loaded::Missing: {
        DebugText->show();
        // Nothing there, or a link to nothing: the file is missing.
        if (path.isEmpty() || m_products->LoadError() == qt_error_string(ENOENT)) {
            DebugText->setText(QStringLiteral("Error: Unable to find product list file file\n") + path);
            break;
        }
        // Something stands at the name that cannot be read: say what, not that it is missing.
        const int language = m_language->OrEnglish();
        DebugText->setText(FileReasonTexts::CannotReadTableMessage(language) + u'\n' +
                           QDir::toNativeSeparators(path) + u'\n' +
                           FileReasonTexts::Reason(m_products->LoadError(), language));
        break;
    }
    case ProductCatalogue::Loaded::NotClean:
        TellNotReadCleanly(path);
        break;
    case ProductCatalogue::Loaded::Read:
        break;
    }
    if (m_products->OutOfBoundsLines() > 0)
        Dlg().Message(ValueTexts::TableLinesUnknownMessage(Language(), path, m_products->OutOfBoundsLines()));
    CalculateTableHowMuchPerDayYouCanEat();
}

void TFendaroMainForm::SaveProductListTable() {
    if (!m_products->Changed())
        return;
    if (!m_language->Known()) {
        // No file belongs to an unknown language: there is nowhere to keep the edits.
        m_products->Forget();
        return;
    }
    const QString path = ProductListFilePath();
    // Another program's edits since the load are not replaced without asking; No keeps
    // the table marked as changed, so closing still asks before anything is lost.
    if (!path.isEmpty() && m_products->ChangedOnDisk(path) &&
        !Dlg().Confirm(FileTexts::Text(FileTexts::TableChangedOnDiskQuestion, Language()) + u'\n' +
                       QDir::toNativeSeparators(path)))
        return;
    QString error;
    if (path.isEmpty()) {
        error = ProductTableTexts::NoDataFolderReason(Language());
        if (!DataFolderError.isEmpty())
            error += u'\n' + FileReasonTexts::Reason(DataFolderError, Language());
    } else if (m_products->Save(path, &error)) {
        if (!m_products->BackupPath().isEmpty())
            Dlg().Message(ProductTableTexts::EarlierFormKeptMessage(m_language->OrEnglish()) + u'\n' +
                          QDir::toNativeSeparators(m_products->BackupPath()));
        return;
    }
    // The table stays marked as changed, so the next language switch or close tries again.
    Dlg().Message(ProductTableTexts::CannotSaveMessage(Language()) + u'\n' +
                  (path.isEmpty() ? DataFolderPath : path) + u'\n' +
                  FileReasonTexts::Reason(error, Language()));
}

void TFendaroMainForm::TakeShippedTails() {
    // Once per language: the portions and nutrients shipped with this version reach the
    // lines of the user's table that are still as shipped. A table that cannot take them
    // now is tried again at the next start.
    Settings::Values values = m_personal->Values();
    const Settings::Values before = values;
    for (const Languages::Language& language : Languages::All) {
        const QString path = Files.TableFile(language.Number);
        if (path.isEmpty() || Settings::TookShippedTails(values, language.Number))
            continue;
        if (m_copiedTables.contains(language.Number)) {
            Settings::MarkShippedTails(values, language.Number);
            continue;
        }
        QByteArray shipped;
        if (!TextFile::fexists(path) ||
            !TextFile::ReadBytes(DataPaths::BundleTableFile(BundleFolderPath, language.Number), shipped))
            continue;
        ProductTableFile file;
        int changed = 0;
        if (!file.addShippedTails(path, TextFile::Decode(shipped), &changed))
            continue;
        Settings::MarkShippedTails(values, language.Number);
        if (changed == 0)
            continue;
        const int shown = m_language->OrEnglish();
        QString message = ProductTableTexts::ShippedTailsAddedMessage(shown).arg(
            QString::number(changed), QDir::toNativeSeparators(path));
        if (!file.backupPath().isEmpty())
            message += u'\n' + ProductTableTexts::EarlierFormKeptMessage(shown) + u'\n' +
                       QDir::toNativeSeparators(file.backupPath());
        Dlg().Message(message);
    }
    // Kept with the next save of the settings; until then a start only finds nothing to add.
    if (values.ShippedTails != before.ShippedTails)
        m_personal->SetValues(values);
}
