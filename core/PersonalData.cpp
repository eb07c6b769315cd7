#include "PersonalData.h"

#include "NumberText.h"
#include "ProductTable.h"

#include <QHash>

#include <cmath>
#include <memory>
#include <utility>

PersonalData::Outcome PersonalData::Calculate(const QString& age, const QString& height,
                                              const QString& weight, std::optional<Energy::Sex> sex) {
    const double ageYears = NumberText::TextToFloat(age, 0);
    const double heightCm = NumberText::TextToFloat(height, 0);
    const double weightKg = NumberText::TextToFloat(weight, 0);
    // A slip of the keys (3516562 years) must not become a need, a stored value or a column.
    for (const auto& [quantity, value] :
         {std::pair{Bounds::Quantity::AgeYears, ageYears}, std::pair{Bounds::Quantity::HeightCm, heightCm},
          std::pair{Bounds::Quantity::WeightKg, weightKg}}) {
        if (!Bounds::Contains(quantity, value)) {
            m_refused = quantity;
            return Outcome::OutOfRange;
        }
    }
    m_values.AgeInYears = ageYears;
    m_values.HeightInCm = heightCm;
    m_values.WeightInKg = weightKg;
    if (!sex)
        return Outcome::NoSex;
    const double rate =
        Energy::BasalMetabolicRate(m_values.WeightInKg, m_values.HeightInCm, m_values.AgeInYears, *sex);
    const double need =
        Energy::DailyNeed(rate, m_values.ActivityType, m_values.CaloriesPerDayToMaintainYourWeight);
    // Huge entries overflow: such a result would be stored as a text that reads back as
    // the default. It is refused, and nothing changes.
    if (!std::isfinite(rate) || !std::isfinite(need))
        return Outcome::NotFinite;
    m_basalMetabolicRate = rate;
    m_values.CaloriesPerDayToMaintainYourWeight = need;
    emit Calculated();
    return Outcome::Computed;
}

bool PersonalData::UseMeasuredNeed(double kcal) {
    // Whole kilocalories, like every need the formula gives.
    const double whole = NumberText::RoundHalfEven(kcal);
    if (!Bounds::Contains(Bounds::Quantity::DailyNeedKcal, whole))
        return false;
    m_values.NeedSource = 1;
    m_values.MeasuredNeed = whole;
    return true;
}

void PersonalData::UseFormulaNeed() {
    // The measured value is kept: it tells the settings file's reader what was in use.
    m_values.NeedSource = 0;
}

bool PersonalData::SetWeightInKg(double kilograms) {
    if (!Bounds::Contains(Bounds::Quantity::WeightKg, kilograms))
        return false;
    m_values.WeightInKg = kilograms;
    return true;
}

double PersonalData::SafeMinimumIntake() const {
    return m_values.Gender == 1 ? Bounds::SafeMinimumIntakeMen : Bounds::SafeMinimumIntakeWomen;
}

QString PersonalData::NeedText(const Energy::YouNeedWords& words) const {
    return Energy::YouNeedCaloriesPerDayText(FormulaNeed(), words);
}

Energy::DailyTargetTexts PersonalData::Targets(const Energy::TargetWords& words) const {
    return Energy::DailyTargets(CaloriesPerDayToMaintainYourWeight(), words);
}

QString PersonalData::PerDayText(double kcalPer100g, const Energy::PerDayWords& words) const {
    return Energy::HowMuchPerDayYouCanEatText(CaloriesPerDayToMaintainYourWeight(), kcalPer100g, words);
}

TextTable::Rule PersonalData::PerDayRule(const Energy::PerDayWords& words) const {
    // A kcal cell that is no number or out of bounds counts as 0: no limit.
    // The text is made only when a cell is shown or read. A catalogue holds few distinct
    // kcal values: each is converted once and its text shared; bounded, so all-distinct
    // values cannot grow it.
    constexpr qsizetype MemoLimit = 1 << 12;
    auto memo = std::make_shared<QHash<QString, QString>>();
    return TextTable::Rule([need = CaloriesPerDayToMaintainYourWeight(), words, memo](QStringView kcalText) {
        const QString key = kcalText.toString();
        const auto known = memo->constFind(key);
        if (known != memo->cend())
            return *known;
        QString text = Energy::HowMuchPerDayYouCanEatText(
            need, ProductTable::NumberOf(ProductTable::Kcal, key).value_or(0), words);
        if (memo->size() < MemoLimit)
            memo->insert(key, text);
        return text;
    });
}
