// Personal data, daily need, daily targets and the per-day column.
#include "FendaroMainForm.h"

void TFendaroMainForm::CalculateBMRButtonClick(QObject*) {}
void TFendaroMainForm::CalculateCaloriesButtonClick(QObject*) {}
void TFendaroMainForm::CloseBMRButtonClick(QObject*) {}
void TFendaroMainForm::ActivityComboBoxChange(QObject*) {}
void TFendaroMainForm::MaleRadioButtonChange(QObject*) {}
void TFendaroMainForm::FemaleRadioButtonChange(QObject*) {}
void TFendaroMainForm::CalculateCaloriesOfMaintainYourWeight() {}
void TFendaroMainForm::CalculateTableHowMuchPerDayYouCanEat() {}
void TFendaroMainForm::KgKcalSwitchSwitch(QObject*) {}
