// Personal data, daily need, daily targets and the per-day column.
#include "Dialogs.h"
#include "Edit.h"
#include "Energy.h"
#include "EnergyTexts.h"
#include "FendaroMainForm.h"
#include "FileTexts.h"
#include "MealDay.h"
#include "NumberText.h"
#include "PersonalData.h"
#include "ProductTable.h"
#include "SmallWidgets.h"
#include "StringGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <optional>
#include <utility>

void TFendaroMainForm::CalculateBMRButtonClick(QObject*) {
    std::optional<Energy::Sex> sex;
    if (MaleRadioButton->isChecked())
        sex = Energy::Sex::Male;
    else if (FemaleRadioButton->isChecked())
        sex = Energy::Sex::Female;
    // A computed need reaches NeedCalculated through the part's signal.
    if (m_personal->Calculate(AgeEdit->text(), HeightEdit->text(), WeightEdit->text(), sex) ==
        PersonalData::Outcome::NotFinite)
        Dlg().Message(FileTexts::Text(FileTexts::ResultNotFiniteMessage, Language()));
}

void TFendaroMainForm::NeedCalculated() {
    if (const auto words = EnergyTexts::YouNeedWordsFor(Language()))
        YouNeedCaloriesPerDayText->setText(m_personal->NeedText(*words));
    // Fixed order: targets, first-run flag (so the file gets 0), settings, column.
    CalculateCaloriesOfMaintainYourWeight();
    m_personal->SetFirstRunOfProgram(0);
    SaveIniFile();
    m_meals->StoreNeed();
    CalculateTableHowMuchPerDayYouCanEat();
}

void TFendaroMainForm::CalculateCaloriesButtonClick(QObject*) {
    CalculateBMRPanel->show();
}

void TFendaroMainForm::CloseBMRButtonClick(QObject*) {
    CalculateBMRButtonClick(CloseBMRButton);
    m_personal->SetFirstRunOfProgram(0); // also when no gender was chosen and nothing was computed
    CalculateBMRPanel->hide();
    if (DeviceKind != DevicePhone)
        SearchEdit->setFocus();
}

void TFendaroMainForm::ActivityComboBoxChange(QObject*) {
    // Choosing the activity already shown changes nothing, so nothing is recalculated or stored.
    if (ActivityComboBox->currentIndex() == m_personal->ActivityType())
        return;
    m_personal->SetActivityType(ActivityComboBox->currentIndex());
    CalculateBMRButtonClick(ActivityComboBox);
}

void TFendaroMainForm::MaleRadioButtonChange(QObject*) {
    m_personal->SetGender(1);
    CalculateBMRButtonClick(MaleRadioButton);
}

void TFendaroMainForm::FemaleRadioButtonChange(QObject*) {
    m_personal->SetGender(2);
    CalculateBMRButtonClick(FemaleRadioButton);
}

void TFendaroMainForm::CalculateCaloriesOfMaintainYourWeight() {
    const auto words = EnergyTexts::TargetWordsFor(Language());
    if (!words)
        return;
    const Energy::DailyTargetTexts texts = m_personal->Targets(*words);
    MaintainYourWeightEdit->setText(texts.MaintainYourWeight);
    Lose05kgPerWeekEdit->setText(texts.Lose05kgPerWeek);
    Lose1kgPerWeekEdit->setText(texts.Lose1kgPerWeek);
}

void TFendaroMainForm::CalculateTableHowMuchPerDayYouCanEat() {
    const auto words = EnergyTexts::PerDayWordsFor(Language());
    if (!words)
        return; // an unknown language keeps the column as it is
    StringGridModel* model = ProductStringGrid->Model();
    if (model->RowCount() == 0 || model->ColumnCount() < ProductTable::ColumnCount)
        return;
    // Every row's cell follows from its kcal cell; texts are made only for what is shown or read.
    model->SetComputedColumn(ProductTable::PerDay, ProductTable::Kcal, m_personal->PerDayRule(*words));
}

void TFendaroMainForm::KgKcalSwitchSwitch(QObject*) {
    ShowDetailsOfProducts(KgKcalSwitch->isChecked() ? 1 : 0);
}
