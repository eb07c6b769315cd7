// Personal data, daily need, daily targets and the per-day column.
#include "Dialogs.h"
#include "Edit.h"
#include "Energy.h"
#include "EnergyTexts.h"
#include "FendaroMainForm.h"
#include "FileTexts.h"
#include "NumberText.h"
#include "ProductTable.h"
#include "SmallWidgets.h"
#include "StringGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>
#include <memory>

void TFendaroMainForm::CalculateBMRButtonClick(QObject*) {
    // Empty or unreadable fields count as 0; the numbers are kept even if we stop below.
    AgeInYears = NumberText::TextToFloat(AgeEdit->text(), 0);
    HeightInCm = NumberText::TextToFloat(HeightEdit->text(), 0);
    WeightInKg = NumberText::TextToFloat(WeightEdit->text(), 0);

    Energy::Sex sex;
    if (MaleRadioButton->isChecked())
        sex = Energy::Sex::Male;
    else if (FemaleRadioButton->isChecked())
        sex = Energy::Sex::Female;
    else
        return;
    const double rate = Energy::BasalMetabolicRate(WeightInKg, HeightInCm, AgeInYears, sex);
    const double need = Energy::DailyNeed(rate, ActivityType, CaloriesPerDayToMaintainYourWeight);
    // Huge entries overflow: such a result would be stored as a text that reads back as
    // the default. It is refused, and nothing changes or is stored.
    if (!std::isfinite(rate) || !std::isfinite(need)) {
        Dlg().Message(FileTexts::Text(FileTexts::ResultNotFiniteMessage, Language));
        return;
    }
    BasalMetabolicRate = rate;
    CaloriesPerDayToMaintainYourWeight = need;

    if (const auto text =
            EnergyTexts::YouNeedCaloriesPerDayText(CaloriesPerDayToMaintainYourWeight, Language))
        YouNeedCaloriesPerDayText->setText(*text);

    // Fixed order: targets, first-run flag (so the file gets 0), settings, column.
    CalculateCaloriesOfMaintainYourWeight();
    FirstRunOfProgram = 0;
    ++m_completedCalculations;
    SaveIniFile();
    StoreDiaryNeed();
    CalculateTableHowMuchPerDayYouCanEat();
}

void TFendaroMainForm::CalculateCaloriesButtonClick(QObject*) {
    CalculateBMRPanel->show();
}

void TFendaroMainForm::CloseBMRButtonClick(QObject*) {
    CalculateBMRButtonClick(CloseBMRButton);
    FirstRunOfProgram = 0; // also when no gender was chosen and nothing was computed
    CalculateBMRPanel->hide();
    if (DeviceKind != DevicePhone)
        SearchEdit->setFocus();
}

void TFendaroMainForm::ActivityComboBoxChange(QObject*) {
    // Choosing the activity already shown changes nothing, so nothing is recalculated or stored.
    if (ActivityComboBox->currentIndex() == ActivityType)
        return;
    ActivityType = ActivityComboBox->currentIndex();
    CalculateBMRButtonClick(ActivityComboBox);
}

void TFendaroMainForm::MaleRadioButtonChange(QObject*) {
    Gender = 1;
    CalculateBMRButtonClick(MaleRadioButton);
}

void TFendaroMainForm::FemaleRadioButtonChange(QObject*) {
    Gender = 2;
    CalculateBMRButtonClick(FemaleRadioButton);
}

void TFendaroMainForm::CalculateCaloriesOfMaintainYourWeight() {
    const auto texts = EnergyTexts::DailyTargets(CaloriesPerDayToMaintainYourWeight, Language);
    if (!texts)
        return;
    MaintainYourWeightEdit->setText(texts->MaintainYourWeight);
    Lose05kgPerWeekEdit->setText(texts->Lose05kgPerWeek);
    Lose1kgPerWeekEdit->setText(texts->Lose1kgPerWeek);
}

void TFendaroMainForm::CalculateTableHowMuchPerDayYouCanEat() {
    const auto words = EnergyTexts::PerDayWordsFor(Language);
    if (!words)
        return; // an unknown language keeps the column as it is
    StringGridModel* model = ProductStringGrid->Model();
    if (model->RowCount() == 0 || model->ColumnCount() < ProductTable::ColumnCount)
        return;
    // Every row's cell follows from its kcal cell, so the text is made only when a
    // cell is shown or read. A catalogue holds few distinct kcal values: each is
    // converted once and its text shared; bounded, so all-distinct values cannot grow it.
    constexpr qsizetype MemoLimit = 1 << 12;
    auto memo = std::make_shared<QHash<QString, QString>>();
    model->SetComputedColumn(
        ProductTable::PerDay, ProductTable::Kcal,
        [need = CaloriesPerDayToMaintainYourWeight, words = *words, memo](QStringView kcalText) {
            const QString key = kcalText.toString();
            const auto known = memo->constFind(key);
            if (known != memo->cend())
                return *known;
            QString text = Energy::HowMuchPerDayYouCanEatText(need, NumberText::TextToFloat(key, 0), words);
            if (memo->size() < MemoLimit)
                memo->insert(key, text);
            return text;
        });
}

void TFendaroMainForm::KgKcalSwitchSwitch(QObject*) {
    ShowDetailsOfProducts(KgKcalSwitch->isChecked() ? 1 : 0);
}
