// Personal data, daily need, daily targets and the per-day column.
#include "BoundsTexts.h"
#include "Dialogs.h"
#include "Edit.h"
#include "Energy.h"
#include "EnergyTexts.h"
#include "FendaroMainForm.h"
#include "FileTexts.h"
#include "MealDay.h"
#include "NumberText.h"
#include "PersonalData.h"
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

void TFendaroMainForm::CalculateBMRButtonClick(QObject*) {
    CalculatePersonalData();
}

bool TFendaroMainForm::CalculatePersonalData() {
    std::optional<Energy::Sex> sex;
    if (MaleRadioButton->isChecked())
        sex = Energy::Sex::Male;
    else if (FemaleRadioButton->isChecked())
        sex = Energy::Sex::Female;
    // A computed need reaches NeedCalculated through the part's signal.
    switch (m_personal->Calculate(AgeEdit->text(), HeightEdit->text(), WeightEdit->text(), sex)) {
    case PersonalData::Outcome::NotFinite:
        Dlg().Message(FileTexts::Text(FileTexts::ResultNotFiniteMessage, Language()));
        return false;
    case PersonalData::Outcome::OutOfRange: {
        const Bounds::Quantity refused = m_personal->RefusedQuantity();
        Dlg().Message(BoundsTexts::OutOfRangeMessage(refused, Language()));
        // Back to the value to mend, ready to be typed over.
        Edit* field = refused == Bounds::Quantity::AgeYears   ? AgeEdit
                      : refused == Bounds::Quantity::HeightCm ? HeightEdit
                                                              : WeightEdit;
        if (CalculateBMRPanel->isVisible()) {
            FocusUnlessPhone(field);
            field->selectAll();
        }
        return false;
    }
    case PersonalData::Outcome::NoSex:
    case PersonalData::Outcome::Computed:
        break;
    }
    return true;
}

void TFendaroMainForm::ShowPersonalDataFields() {
    const QSignalBlocker block(ActivityComboBox);
    AgeEdit->setText(NumberText::FloatToText(m_personal->AgeInYears()));
    HeightEdit->setText(NumberText::FloatToText(m_personal->HeightInCm()));
    WeightEdit->setText(NumberText::FloatToText(m_personal->WeightInKg()));
    ActivityComboBox->setCurrentIndex(m_personal->ActivityType());
}

void TFendaroMainForm::PersonalDataEnter(Edit* field) {
    if (!CalculatePersonalData())
        return;
    // As in every form: Enter goes on to the next field, whose text typing replaces.
    QWidget* next = field == AgeEdit      ? static_cast<QWidget*>(HeightEdit)
                    : field == HeightEdit ? static_cast<QWidget*>(WeightEdit)
                                          : static_cast<QWidget*>(ActivityComboBox);
    if (auto* edit = qobject_cast<Edit*>(next); FocusUnlessPhone(next) && edit)
        edit->selectAll();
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
    CalculateTotalCalories();
}

void TFendaroMainForm::CalculateCaloriesButtonClick(QObject*) {
    CalculateBMRPanel->show();
    CalculateBMRPanel->raise();
    // The panel stands in front of the window: the keyboard goes to its first field, not to
    // the button left behind it.
    if (FocusUnlessPhone(AgeEdit))
        AgeEdit->selectAll();
}

void TFendaroMainForm::CloseBMRButtonClick(QObject*) {
    // A refused value is said, and the fields go back to the values in use, so the panel
    // never holds what was not taken and Close never traps the user.
    if (!CalculatePersonalData())
        ShowPersonalDataFields();
    m_personal->SetFirstRunOfProgram(0); // also when no gender was chosen and nothing was computed
    CalculateBMRPanel->hide();
    FocusUnlessPhone(SearchEdit);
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
