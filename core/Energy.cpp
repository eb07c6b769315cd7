#include "Energy.h"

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

QString YouNeedCaloriesPerDayText(double caloriesPerDay, const YouNeedWords& words) {
    return words.Prefix + FloatToText(caloriesPerDay) + words.SuffixFirstLine + u'\n' +
           words.SuffixSecondLine;
}

std::optional<double> TargetPercent(double caloriesPerDay, double deficit) {
    const double percent = ((caloriesPerDay - deficit) / caloriesPerDay) * 100;
    if (!std::isfinite(percent))
        return std::nullopt;
    return NumberText::RoundHalfEven(percent);
}

DailyTargetTexts DailyTargets(double caloriesPerDay, const TargetWords& t) {
    const auto reduced = [&](double deficit) {
        const QString amount = FloatToText(caloriesPerDay - deficit);
        const std::optional<double> percent = TargetPercent(caloriesPerDay, deficit);
        if (!percent)
            return amount + t.AmountOnlySuffix;
        return amount + t.PercentOpen + FloatToText(*percent) + t.PercentClose;
    };
    DailyTargetTexts texts;
    texts.MaintainYourWeight = FloatToText(caloriesPerDay) + t.MaintainSuffix;
    texts.Lose05kgPerWeek = reduced(DeficitLose05kgPerWeek);
    texts.Lose1kgPerWeek = reduced(DeficitLose1kgPerWeek);
    return texts;
}

TargetsBelowMinimum TargetsBelow(double caloriesPerDay, double safeMinimum) {
    TargetsBelowMinimum below;
    below.MaintainYourWeight = caloriesPerDay < safeMinimum;
    below.Lose05kgPerWeek = caloriesPerDay - DeficitLose05kgPerWeek < safeMinimum;
    below.Lose1kgPerWeek = caloriesPerDay - DeficitLose1kgPerWeek < safeMinimum;
    return below;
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

} // namespace Energy
