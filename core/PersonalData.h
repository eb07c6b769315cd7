#pragma once

#include "Bounds.h"
#include "Energy.h"
#include "Settings.h"
#include "TextTable.h"

#include <QObject>

#include <optional>

// The values kept in the settings file (personal data, activity, the name column's
// width, the first-run flag) and the daily need computed from them: the one place they
// live while the program runs. The window shows them and reports the user's changes
// here; the settings file is read into and written from this part. The interface
// language is not one of them: InterfaceLanguage owns it, and the settings record only
// carries it to and from the file.
class PersonalData : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const Settings::Values& Values() const { return m_values; }
    // As read from the settings file: nothing is recomputed, no signal.
    void SetValues(const Settings::Values& values) { m_values = values; }

    int FirstRunOfProgram() const { return m_values.FirstRunOfProgram; }
    int Gender() const { return m_values.Gender; }
    int ActivityType() const { return m_values.ActivityType; }
    double AgeInYears() const { return m_values.AgeInYears; }
    double HeightInCm() const { return m_values.HeightInCm; }
    double WeightInKg() const { return m_values.WeightInKg; }
    int ProductNameListColumnWidth() const { return m_values.ProductNameListColumnWidth; }
    double BasalMetabolicRate() const { return m_basalMetabolicRate; }
    // The daily need in use: the measured one when the user chose it, else the formula's.
    // Targets, percentage, the per-day column and the day's need file all take this one.
    double CaloriesPerDayToMaintainYourWeight() const {
        return MeasuredNeedInUse() ? m_values.MeasuredNeed : m_values.CaloriesPerDayToMaintainYourWeight;
    }
    // The need the personal data give (Mifflin-St Jeor and the activity).
    double FormulaNeed() const { return m_values.CaloriesPerDayToMaintainYourWeight; }
    bool MeasuredNeedInUse() const { return m_values.NeedSource == 1 && m_values.MeasuredNeed > 0; }
    // The need measured from the weights and the diary takes the formula's place, or gives
    // it back; a later formula calculation leaves the choice alone. False when the value is
    // no plausible need.
    bool UseMeasuredNeed(double kcal);
    void UseFormulaNeed();
    // The personal data weight from the scale; false when outside its range.
    bool SetWeightInKg(double kilograms);

    void SetFirstRunOfProgram(int value) { m_values.FirstRunOfProgram = value; }
    void SetGender(int gender) { m_values.Gender = gender; }
    void SetActivityType(int activity) { m_values.ActivityType = activity; }
    void SetProductNameListColumnWidth(int width) { m_values.ProductNameListColumnWidth = width; }

    enum class Outcome {
        NoSex,      // no sex chosen: nothing computed
        NotFinite,  // the entries overflow: nothing computed, the need stays
        OutOfRange, // a value outside its plausible range: nothing computed or kept
        Computed,
    };
    // Age, height and weight from the fields' texts (an unreadable text counts as 0),
    // each checked against its range; then the basal rate and the daily need with the
    // activity. The three values are kept unless one is out of range, also when no sex
    // is chosen. Emits Calculated when a need was computed.
    Outcome Calculate(const QString& age, const QString& height, const QString& weight,
                      std::optional<Energy::Sex> sex);
    // The value the last Calculate refused, when it returned OutOfRange.
    Bounds::Quantity RefusedQuantity() const { return m_refused; }

    // The safe minimum intake for the chosen sex; a target below it carries a warning.
    double SafeMinimumIntake() const;

    // The texts of the formula's daily need and the three targets of the need in use, in the
    // words of one language.
    QString NeedText(const Energy::YouNeedWords& words) const;
    Energy::DailyTargetTexts Targets(const Energy::TargetWords& words) const;
    // How much of a product of this energy fits into the day, as the per-day column says it.
    QString PerDayText(double kcalPer100g, const Energy::PerDayWords& words) const;
    // The per-day column's rule: a row's text from its kcal cell, for the need as it is now.
    TextTable::Rule PerDayRule(const Energy::PerDayWords& words) const;

signals:
    // A daily need was computed (it may equal the previous one).
    void Calculated();

private:
    Settings::Values m_values;
    double m_basalMetabolicRate = 0;
    Bounds::Quantity m_refused = Bounds::Quantity::AgeYears;
};
