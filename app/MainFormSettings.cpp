// Reading and writing the settings file.
#include "Dialogs.h"
#include "EnergyTexts.h"
#include "FendaroMainForm.h"
#include "FileReasonTexts.h"
#include "FileTexts.h"
#include "InterfaceLanguage.h"
#include "PersonalData.h"
#include "ProductTable.h"
#include "SettingsFile.h"
#include "SettingsTexts.h"
#include "StringGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

void TFendaroMainForm::ReadIniFile() {
    // A missing path or file, or a value that cannot be read, gives the defaults.
    SettingsFile file;
    // No settings file yet: a first start, in the system's language if the program has it.
    // A file without the language key still means English.
    const bool firstStart = !Files.SettingsFile().isEmpty() && !QFileInfo::exists(Files.SettingsFile());
    file.read(Files.SettingsFile());
    Settings::Values v = file.Values();
    if (firstStart)
        v.Language = InterfaceLanguage::ForSystemLanguages(
            m_systemLanguages.isEmpty() ? QLocale::system().uiLanguages() : m_systemLanguages);
    m_personal->SetValues(v);
    m_language->SetStored(v.Language);
    m_storedPlacement = v.WindowPlacement;
    if (!file.ReadCleanly())
        TellNotReadCleanly(Files.SettingsFile());
    // A hand-edited value the program cannot use; the next save writes the defaults.
    if (!file.ResetKeys().isEmpty())
        Dlg().Message(SettingsTexts::ResetMessage(Language(), Files.SettingsFile(), file.ResetKeys()));
}

void TFendaroMainForm::SaveIniFile() {
    // The stored width is the one the user sees now, whole pixels. The field follows
    // the grid even when nothing can be stored, so a later change of view keeps it.
    if (ProductStringGrid->ColumnCount() > 0)
        m_personal->SetProductNameListColumnWidth(ProductStringGrid->columnWidth(ProductTable::Name));
    if (Files.SettingsFile().isEmpty()) {
        // No data folder: nowhere to store. Said once, not at every change.
        if (!m_toldSettingsUnstorable) {
            m_toldSettingsUnstorable = true;
            QString message = FileTexts::Text(FileTexts::SettingsCannotBeStoredMessage, Language()) + u'\n' +
                              QDir::toNativeSeparators(DataFolderPath);
            if (!DataFolderError.isEmpty())
                message += u'\n' + FileReasonTexts::Reason(DataFolderError, Language());
            Dlg().Message(message);
        }
        return;
    }

    Settings::Values v = m_personal->Values();
    v.Language = m_language->Current();
    v.WindowPlacement = WindowPlacementText();
    SettingsFile file;
    if (!file.write(Files.SettingsFile(), v))
        Dlg().Message(
            EnergyTexts::SettingsNotSavedMessage(Language(), Files.SettingsFile(), file.errorString()));
}
