// Reading and writing the settings file.
#include "FendaroMainForm.h"

void TFendaroMainForm::ReadIniFile() {
    FirstRunOfProgram = 1;
    ProductNameListColumnWidth = 250;
    Language = 1;
    AgeInYears = 40;
    Gender = 1;
    HeightInCm = 170;
    WeightInKg = 70;
    ActivityType = 1;
    CaloriesPerDayToMaintainYourWeight = 2000;
}

void TFendaroMainForm::SaveIniFile() {}
