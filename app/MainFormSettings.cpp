// Reading and writing the settings file.
#include "Dialogs.h"
#include "EnergyTexts.h"
#include "FendaroMainForm.h"
#include "FileTexts.h"
#include "ProductTable.h"
#include "SettingsFile.h"
#include "StringGrid.h"

#include <QDir>

void TFendaroMainForm::ReadIniFile() {
    // A missing path or file, or a value that cannot be read, gives the defaults.
    SettingsFile file;
    file.read(IniFilePath);
    const Settings::Values& v = file.Values();
    FirstRunOfProgram = v.FirstRunOfProgram;
    ProductNameListColumnWidth = v.ProductNameListColumnWidth;
    Language = v.Language;
    AgeInYears = v.AgeInYears;
    Gender = v.Gender;
    HeightInCm = v.HeightInCm;
    WeightInKg = v.WeightInKg;
    ActivityType = v.ActivityType;
    CaloriesPerDayToMaintainYourWeight = v.CaloriesPerDayToMaintainYourWeight;
    m_storedPlacement = v.WindowPlacement;
    if (!file.ReadCleanly())
        TellNotReadCleanly(IniFilePath);
}

void TFendaroMainForm::SaveIniFile() {
    ++m_saveIniFileCalls;
    // The stored width is the one the user sees now, whole pixels. The field follows
    // the grid even when nothing can be stored, so a later change of view keeps it.
    if (ProductStringGrid->ColumnCount() > 0)
        ProductNameListColumnWidth = ProductStringGrid->columnWidth(ProductTable::Name);
    if (IniFilePath.isEmpty()) {
        // No data folder: nowhere to store. Said once, not at every change.
        if (!m_toldSettingsUnstorable) {
            m_toldSettingsUnstorable = true;
            Dlg().Message(FileTexts::Text(FileTexts::SettingsCannotBeStoredMessage, Language) + u'\n' +
                          QDir::toNativeSeparators(DataFolderPath));
        }
        return;
    }

    Settings::Values v;
    v.FirstRunOfProgram = FirstRunOfProgram;
    v.ProductNameListColumnWidth = ProductNameListColumnWidth;
    v.Language = Language;
    v.AgeInYears = AgeInYears;
    v.Gender = Gender;
    v.HeightInCm = HeightInCm;
    v.WeightInKg = WeightInKg;
    v.ActivityType = ActivityType;
    v.CaloriesPerDayToMaintainYourWeight = CaloriesPerDayToMaintainYourWeight;
    v.WindowPlacement = WindowPlacementText();
    SettingsFile file;
    if (!file.write(IniFilePath, v))
        Dlg().Message(EnergyTexts::SettingsNotSavedMessage(Language, IniFilePath, file.errorString()));
}
