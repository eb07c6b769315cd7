// Today's weight, the personal data weight that follows it, and the history's choice
// between the formula's daily need and the one measured from the weights and the diary.
#include "Dialogs.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "HistoryView.h"
#include "HistoryWeightTab.h"
#include "InterfaceLanguage.h"
#include "MealDay.h"
#include "NumberText.h"
#include "PersonalData.h"
#include "PersonalDataPanel.h"
#include "WeightLog.h"
#include "WeightTexts.h"

#include <QLabel>

#include <cmath>
#include <limits>

namespace {

QString Whole(double kcal) {
    return NumberText::FloatToText(NumberText::RoundHalfEven(kcal));
}

} // namespace

void TFendaroMainForm::SetUpWeight() {
    WeightTodayEdit->SetFilterChar(QStringLiteral("0123456789."));
    WeightTodayEdit->SetKeyDownHandler([this](quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
        WeightTodayEdit->DecimalKeyDown(key, keyChar, [this] { WeightTodayEditEnter(); });
    });
    WeightTodayText->setTextFormat(Qt::PlainText);
    // A new day has no weight yet.
    connect(m_meals, &MealDay::NewDayStarted, this, [this] {
        ShowTodaysWeight();
        WeightTodayText->clear();
    });
}

void TFendaroMainForm::ApplyWeightTexts() {
    if (!m_language->Known())
        return;
    const int l = Language();
    SetFittedText(WeightTodayLabel, WeightTexts::TodayLabel(l));
    WeightTodayEdit->setAccessibleName(WeightTexts::TodayName(l));
    // What became of the last entry was said in the old words: no half-translated window.
    WeightTodayText->clear();
    WeightTodayText->setToolTip(QString());
}

void TFendaroMainForm::ShowTodaysWeight() {
    const QDate today = qMax(m_meals->Today(), m_meals->Day());
    // Without a diary folder nothing is read (an empty path is the working folder).
    const WeightLog::Reading reading = m_meals->DiaryFolder().isEmpty()
                                           ? WeightLog::Reading{}
                                           : WeightLog::ReadDay(m_meals->DiaryFolder(), today);
    WeightTodayEdit->setText(
        reading.Status == WeightLog::State::Weight ? NumberText::FloatToText(reading.Kilograms) : QString());
}

void TFendaroMainForm::WeightTodayEditEnter() {
    const int l = m_language->OrEnglish();
    const QDate today = qMax(m_meals->Today(), m_meals->Day());
    const QString folder = m_meals->DiaryFolder();
    const QString text = WeightTodayEdit->text().trimmed();
    // Back to the value to mend, ready to be typed over.
    const auto refuse = [this](const QString& message) {
        Dlg().Message(message);
        if (FocusUnlessPhone(WeightTodayEdit))
            WeightTodayEdit->selectAll();
    };
    if (folder.isEmpty()) {
        refuse(WeightTexts::RefusalMessage(WeightLog::Refusal::WriteFailed, {}, DataFolderError, l));
        return;
    }
    QString error;
    if (text.isEmpty()) {
        // An emptied field takes the day's weight away; the personal data keep theirs.
        if (WeightLog::ReadDay(folder, today).Status != WeightLog::State::Weight)
            return;
        if (!WeightLog::RemoveDay(folder, today, &error)) {
            refuse(WeightTexts::RefusalMessage(WeightLog::Refusal::WriteFailed, {}, error, l));
            return;
        }
        WeightTodayText->setText(WeightTexts::TodayRemoved(l));
        if (m_history && m_history->isVisible())
            m_history->Reload();
        return;
    }
    double kilograms = std::numeric_limits<double>::quiet_NaN();
    NumberText::TryTextToFloat(text, kilograms);
    WeightLog::Refusal refusal = WeightLog::WriteDay(folder, today, kilograms, false, &error);
    if (refusal == WeightLog::Refusal::DamagedFile) {
        // The user decides; the old bytes are kept aside either way.
        if (!Dlg().Confirm(
                WeightTexts::RefusalMessage(refusal, WeightLog::AsidePath(folder, today), {}, l))) {
            if (FocusUnlessPhone(WeightTodayEdit))
                WeightTodayEdit->selectAll();
            return;
        }
        refusal = WeightLog::WriteDay(folder, today, kilograms, true, &error);
    }
    if (refusal != WeightLog::Refusal::None) {
        refuse(WeightTexts::RefusalMessage(refusal, {}, error, l));
        return;
    }
    WeightTodayEdit->setText(NumberText::FloatToText(kilograms));
    // A weight of a later day (the clock set back) stays the personal data's.
    if (WeightLog::Load(folder, today.addDays(1), QDate(9999, 12, 31)).isEmpty())
        TakeLatestWeight(kilograms);
    else
        WeightTodayText->setText(WeightTexts::PastSaved(l).arg(today.toString(Qt::ISODate)));
    if (m_history && m_history->isVisible())
        m_history->Reload();
}

void TFendaroMainForm::TakeLatestWeight(double kilograms) {
    const int l = m_language->OrEnglish();
    const double before = m_personal->CaloriesPerDayToMaintainYourWeight();
    // The stored age and height with the new weight, as the panel would compute them; the
    // need follows through the one path a computed need takes (NeedCalculated).
    const Energy::Sex sex = m_personal->Gender() == 1 ? Energy::Sex::Male : Energy::Sex::Female;
    m_personal->Calculate(NumberText::FloatToText(m_personal->AgeInYears()),
                          NumberText::FloatToText(m_personal->HeightInCm()),
                          NumberText::FloatToText(kilograms), sex);
    m_personalPanel->ShowValues();
    const double now = m_personal->CaloriesPerDayToMaintainYourWeight();
    if (m_personal->MeasuredNeedInUse())
        WeightTodayText->setText(
            WeightTexts::SavedMeasuredInUse(l).arg(Whole(m_personal->FormulaNeed()), Whole(now)));
    else if (now != before)
        WeightTodayText->setText(WeightTexts::SavedNeedChanged(l).arg(Whole(now), Whole(before)));
    else
        WeightTodayText->setText(WeightTexts::SavedNeedSame(l).arg(Whole(now)));
    WeightTodayText->setToolTip(WeightTodayText->text());
}

void TFendaroMainForm::ChooseMeasuredNeed(double kcal) {
    if (!m_personal->UseMeasuredNeed(kcal))
        return;
    NeedCalculated();
    WeightTodayText->setText(WeightTexts::InUseMeasured(m_language->OrEnglish())
                                 .arg(Whole(m_personal->CaloriesPerDayToMaintainYourWeight())));
    WeightTodayText->setToolTip(WeightTodayText->text());
}

void TFendaroMainForm::ChooseFormulaNeed() {
    if (!m_personal->MeasuredNeedInUse())
        return;
    m_personal->UseFormulaNeed();
    NeedCalculated();
    WeightTodayText->setText(WeightTexts::InUseFormula(m_language->OrEnglish())
                                 .arg(Whole(m_personal->CaloriesPerDayToMaintainYourWeight())));
    WeightTodayText->setToolTip(WeightTodayText->text());
}

void TFendaroMainForm::WireHistoryWeight() {
    HistoryWeightTab* tab = m_history->WeightTab();
    tab->SetDialogs(&Dlg());
    tab->SetNeedSource([this] {
        return HistoryWeightTab::NeedInUse{m_personal->MeasuredNeedInUse(),
                                           m_personal->CaloriesPerDayToMaintainYourWeight(),
                                           m_personal->FormulaNeed()};
    });
    connect(tab, &HistoryWeightTab::MeasuredNeedChosen, this,
            [this](double kcal) { ChooseMeasuredNeed(kcal); });
    connect(tab, &HistoryWeightTab::FormulaNeedChosen, this, [this] { ChooseFormulaNeed(); });
    // Today's weight entered in the history is today's weight: the field and the personal data follow.
    connect(tab, &HistoryWeightTab::WeightStored, this, [this](const QDate& day) {
        if (day != qMax(m_meals->Today(), m_meals->Day()))
            return;
        ShowTodaysWeight();
        const WeightLog::Reading reading = WeightLog::ReadDay(m_meals->DiaryFolder(), day);
        if (reading.Status == WeightLog::State::Weight &&
            WeightLog::Load(m_meals->DiaryFolder(), day.addDays(1), QDate(9999, 12, 31)).isEmpty())
            TakeLatestWeight(reading.Kilograms);
    });
}
