// Personal data, daily need, daily targets and the per-day column.
#include "Edit.h"
#include "Energy.h"
#include "FendaroMainForm.h"
#include "NumberText.h"
#include "SmallWidgets.h"
#include "StringGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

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
    BasalMetabolicRate = Energy::BasalMetabolicRate(WeightInKg, HeightInCm, AgeInYears, sex);
    CaloriesPerDayToMaintainYourWeight =
        Energy::DailyNeed(BasalMetabolicRate, ActivityType, CaloriesPerDayToMaintainYourWeight);

    if (const auto text = Energy::YouNeedCaloriesPerDayText(CaloriesPerDayToMaintainYourWeight, Language))
        YouNeedCaloriesPerDayText->setText(*text);

    // Fixed order: targets, first-run flag (so the file gets 0), settings, column.
    CalculateCaloriesOfMaintainYourWeight();
    FirstRunOfProgram = 0;
    ++m_completedCalculations;
    SaveIniFile();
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
    const auto texts = Energy::DailyTargets(CaloriesPerDayToMaintainYourWeight, Language);
    if (!texts)
        return;
    MaintainYourWeightEdit->setText(texts->MaintainYourWeight);
    Lose05kgPerWeekEdit->setText(texts->Lose05kgPerWeek);
    Lose1kgPerWeekEdit->setText(texts->Lose1kgPerWeek);
}

void TFendaroMainForm::CalculateTableHowMuchPerDayYouCanEat() {
    const auto words = Energy::PerDayWordsFor(Language);
    if (!words)
        return; // an unknown language keeps the column as it is
    StringGridModel* model = ProductStringGrid->Model();
    const int rows = model->RowCount();
    if (rows == 0 || model->ColumnCount() < 6)
        return;
    const double need = CaloriesPerDayToMaintainYourWeight;
    // A catalogue holds few distinct kcal values: each is converted once and its
    // text shared by every row that has it. Bounded, so all-distinct values cost
    // no more than one entry per row up to the bound.
    constexpr qsizetype MemoLimit = 1 << 16;
    QHash<QString, QString> memo;
    {
        // One change report for the whole column instead of one per cell.
        const QSignalBlocker quiet(model);
        for (int r = 0; r < rows; ++r) {
            const QString kcalText = model->Cell(1, r);
            const auto known = memo.constFind(kcalText);
            if (known != memo.cend()) {
                model->SetCell(5, r, *known);
                continue;
            }
            const QString text =
                Energy::HowMuchPerDayYouCanEatText(need, NumberText::TextToFloat(kcalText, 0), *words);
            if (memo.size() < MemoLimit)
                memo.insert(kcalText, text);
            model->SetCell(5, r, text);
        }
    }
    emit model->dataChanged(model->index(0, 5), model->index(rows - 1, 5), {Qt::DisplayRole, Qt::EditRole});
}

void TFendaroMainForm::KgKcalSwitchSwitch(QObject*) {
    ShowDetailsOfProducts(KgKcalSwitch->isChecked() ? 1 : 0);
}
