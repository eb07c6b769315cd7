// Personal data, daily need, daily targets, the per-day column and the day's nutrients
// against their goals.
#include "BoundsTexts.h"
#include "Dialogs.h"
#include "Edit.h"
#include "Energy.h"
#include "EnergyTexts.h"
#include "FendaroMainForm.h"
#include "FileTexts.h"
#include "InterfaceLanguage.h"
#include "MealDay.h"
#include "NumberText.h"
#include "NutrientStanding.h"
#include "PersonalData.h"
#include "PersonalDataPanel.h"
#include "ProductCatalogue.h"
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

void TFendaroMainForm::NeedCalculated() {
    if (const auto words = EnergyTexts::YouNeedWordsFor(Language()))
        YouNeedCaloriesPerDayText->setText(m_personal->NeedText(*words));
    // Fixed order: targets, first-run flag (so the file gets 0), settings, column.
    CalculateCaloriesOfMaintainYourWeight();
    m_personal->SetFirstRunOfProgram(0);
    SaveIniFile();
    m_meals->StoreNeed();
    CalculateTableHowMuchPerDayYouCanEat();
    CalculateTotalCalories();
}

void TFendaroMainForm::CalculateCaloriesButtonClick(QObject*) {
    m_personalPanel->Open();
}

void TFendaroMainForm::SetUpPersonalDataPanel() {
    m_personalPanel = new PersonalDataPanel(
        {CalculateBMRPanel, AgeEdit, HeightEdit, WeightEdit, ActivityComboBox, MaleRadioButton,
         FemaleRadioButton, CalculateBMRButton, CloseBMRButton},
        *m_personal, *m_language, Dlg(), [this](QWidget* target) { return FocusUnlessPhone(target); }, this);
    connect(m_personalPanel, &PersonalDataPanel::Closed, this, [this] { FocusUnlessPhone(SearchEdit); });
}

void TFendaroMainForm::CalculateCaloriesOfMaintainYourWeight() {
    const auto words = EnergyTexts::TargetWordsFor(Language());
    if (!words)
        return;
    const Energy::DailyTargetTexts texts = m_personal->Targets(*words);
    const double minimum = m_personal->SafeMinimumIntake();
    const Energy::TargetsBelowMinimum below =
        Energy::TargetsBelow(m_personal->CaloriesPerDayToMaintainYourWeight(), minimum);
    // A target under the safe minimum says so in its own text, never as plain advice.
    const auto show = [&](Edit* box, const QString& text, bool tooLow) {
        box->setText(tooLow ? text + BoundsTexts::BelowMinimumMarker(Language()) : text);
        box->setCursorPosition(0); // the amount first, where a long text is cut
        const QString warning = tooLow ? BoundsTexts::BelowMinimumWarning(minimum, Language()) : QString();
        box->setToolTip(warning);
        box->setAccessibleDescription(warning);
    };
    show(MaintainYourWeightEdit, texts.MaintainYourWeight, below.MaintainYourWeight);
    show(Lose05kgPerWeekEdit, texts.Lose05kgPerWeek, below.Lose05kgPerWeek);
    show(Lose1kgPerWeekEdit, texts.Lose1kgPerWeek, below.Lose1kgPerWeek);
}

void TFendaroMainForm::CalculateTableHowMuchPerDayYouCanEat() {
    const auto words = EnergyTexts::PerDayWordsFor(Language());
    if (!words)
        return; // an unknown language keeps the column as it is
    if (m_products->RowCount() == 0)
        return;
    // Every row's cell follows from its kcal cell; texts are made only for what is shown or read.
    m_products->SetPerDayRule(m_personal->PerDayRule(*words));
}

void TFendaroMainForm::KgKcalSwitchSwitch(QObject*) {
    ShowDetailsOfProducts(KgKcalSwitch->isChecked() ? 1 : 0);
}

void TFendaroMainForm::UpdateDayGoals() {
    if (!DayGoalsLabel || !m_language->Known())
        return;
    const NutrientStanding::Line line = NutrientStanding::DayLine(
        m_meals->Nutrients(), GoalsFor(m_personal->CaloriesPerDayToMaintainYourWeight()), Language());
    // Plain text as every label of the window: the signs say it without colour.
    DayGoalsLabel->setText(line.Shown);
    DayGoalsLabel->setToolTip(line.Long);
    DayGoalsLabel->setAccessibleName(line.Shown);
    DayGoalsLabel->setAccessibleDescription(line.Long);
}
