#include "Energy.h"

#include "../i18n/EnergyTexts.h"
#include "NumberText.h"

#include <cmath>

namespace Energy {

using NumberText::FloatToText;

double BasalMetabolicRate(double weightKg, double heightCm, double ageYears, Sex sex) {
    const double s = (10 * weightKg + 6.25 * heightCm) - 5 * ageYears;
    return sex == Sex::Male ? s + 5 : s - 161;
}

std::optional<double> ActivityFactor(int activityType) {
    static constexpr double factors[] = {1.0, 1.2, 1.375, 1.55, 1.725, 1.9};
    if (activityType < 0 || activityType >= int(std::size(factors)))
        return std::nullopt;
    return factors[activityType];
}

double DailyNeed(double basalMetabolicRate, int activityType, double previousNeed) {
    const std::optional<double> factor = ActivityFactor(activityType);
    return NumberText::RoundHalfEven(factor ? basalMetabolicRate * *factor : previousNeed);
}

std::optional<QString> YouNeedCaloriesPerDayText(double caloriesPerDay, int language) {
    if (!IsKnownLanguage(language))
        return std::nullopt;
    const auto& t = EnergyTexts::YouNeed;
    return t.Prefix(language) + FloatToText(caloriesPerDay) + t.SuffixFirstLine(language) + u'\n' +
           t.SuffixSecondLine(language);
}

std::optional<double> TargetPercent(double caloriesPerDay, double deficit) {
    const double percent = ((caloriesPerDay - deficit) / caloriesPerDay) * 100;
    if (!std::isfinite(percent))
        return std::nullopt;
    return NumberText::RoundHalfEven(percent);
}

std::optional<DailyTargetTexts> DailyTargets(double caloriesPerDay, int language) {
    if (!IsKnownLanguage(language))
        return std::nullopt;
    const auto& t = EnergyTexts::Targets;
    const auto reduced = [&](double deficit) {
        const QString amount = FloatToText(caloriesPerDay - deficit);
        const std::optional<double> percent = TargetPercent(caloriesPerDay, deficit);
        if (!percent)
            return amount + t.AmountOnlySuffix(language);
        return amount + t.PercentOpen(language) + FloatToText(*percent) + t.PercentClose(language);
    };
    DailyTargetTexts texts;
    texts.MaintainYourWeight = FloatToText(caloriesPerDay) + t.MaintainSuffix(language);
    texts.Lose05kgPerWeek = reduced(DeficitLose05kgPerWeek);
    texts.Lose1kgPerWeek = reduced(DeficitLose1kgPerWeek);
    return texts;
}

std::optional<PerDayWords> PerDayWordsFor(int language) {
    if (!IsKnownLanguage(language))
        return std::nullopt;
    const auto& t = EnergyTexts::PerDay;
    return PerDayWords{t.NoLimit(language), t.GramUnit(language), t.KilogramUnit(language)};
}

double KilogramsPerDay(double caloriesPerDay, double kcalPer100g) {
    // caloriesPerDay / kcalPer100g is the number of 100 g portions.
    return kcalPer100g == 0 ? 0 : (caloriesPerDay / kcalPer100g) * 0.1;
}

QString HowMuchPerDayYouCanEatText(double caloriesPerDay, double kcalPer100g, const PerDayWords& words) {
    const double kg = KilogramsPerDay(caloriesPerDay, kcalPer100g);
    // A vanishingly small energy (say 1e-310 kcal) leaves no limit worth a number.
    if (kg == 0 || !std::isfinite(kg))
        return words.NoLimit;
    const NumberText::KilogramsAndGrams split = NumberText::SplitKilograms(kg);
    if (split.Kilograms == 0)
        return FloatToText(split.Grams) + words.GramUnit;
    if (split.Grams == 0)
        return FloatToText(split.Kilograms) + words.KilogramUnit;
    return FloatToText(split.Kilograms) + words.KilogramUnit + FloatToText(split.Grams) + words.GramUnit;
}

std::optional<QString> HowMuchPerDayYouCanEatText(double caloriesPerDay, double kcalPer100g, int language) {
    const std::optional<PerDayWords> words = PerDayWordsFor(language);
    if (!words)
        return std::nullopt;
    return HowMuchPerDayYouCanEatText(caloriesPerDay, kcalPer100g, *words);
}

} // namespace Energy
