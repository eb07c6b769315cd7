/*
 * Builds each nutrient's daily goal from the energy need and body weight, lays the user's own
 * figures over it, and grades a day's sum against the result. Defaults turns shares of the energy
 * into grams through the kcal-per-gram factors. WithOwn copies those defaults and replaces one
 * bound per nutrient. Judge compares a sum with whichever bounds remain.
 */
#include "NutrientGoals.h"

#include "Bounds.h"

namespace NutrientGoals {

namespace {

Goal& Of(Goals& goals, Nutrient nutrient) {
    return goals[size_t(nutrient)];
}

} // namespace

Goals Defaults(double needKcal, double weightKg) {
    Goals goals{};
    // These are the grams of protein or carbohydrate that would hold the whole need. For 2000 kcal
    // that is 500 g, so carbohydrate runs from 225 to 300 g and sugar stops at 50 g; fat's 2000 /
    // 9 gives at most about 66.7 g of fat and 22.2 g of saturated fat.
    const double perCarb = needKcal / KcalPerGramProteinOrCarbohydrate;
    const double perFat = needKcal / KcalPerGramFat;
    Of(goals, Nutrient::Protein).Low = ProteinPerKg * weightKg;
    Of(goals, Nutrient::Fat).High = FatShare * perFat;
    Of(goals, Nutrient::Carbohydrate) = {CarbohydrateLowShare * perCarb, CarbohydrateHighShare * perCarb};
    Of(goals, Nutrient::Fibre).Low = FibreGrams;
    Of(goals, Nutrient::Sugar).High = SugarShare * perCarb;
    Of(goals, Nutrient::SaturatedFat).High = SaturatedFatShare * perFat;
    Of(goals, Nutrient::Salt).High = SaltGrams;
    return goals;
}

Goals WithOwn(const Goals& defaults, const OwnGoals& own, double weightKg) {
    Goals goals = defaults;
    for (int n = 0; n < Count; ++n) {
        const Own& mine = own[size_t(n)];
        Goal& goal = goals[size_t(n)];
        std::optional<double> grams = mine.Grams;
        // A per-kg protein figure wins over plain grams when both are set: 1.2 g per kg at 70 kg
        // gives 84 g.
        if (Nutrient(n) == Nutrient::Protein && mine.GramsPerKg)
            grams = *mine.GramsPerKg * weightKg;
        if (!grams)
            continue;
        // The own figure takes the place of the bound the default has: a minimum stays a
        // minimum, a maximum a maximum; a range becomes the figure as its upper end.
        if (goal.Low && !goal.High)
            goal.Low = grams;
        else if (goal.High && !goal.Low)
            goal.High = grams;
        else
            goal = {std::nullopt, grams};
    }
    return goals;
}

double MostOwnGrams() {
    return Bounds::Of(Bounds::Quantity::DailyNeedKcal).Max / KcalPerGramProteinOrCarbohydrate;
}

double MostOwnGramsPerKg() {
    // The most grams are divided by the least weight, giving the largest per-kg figure that still
    // stays plausible at the lightest allowed weight.
    return MostOwnGrams() / Bounds::Of(Bounds::Quantity::WeightKg).Min;
}

bool IsPlausibleOwn(double value, bool perKg) {
    return value >= 0 && value <= (perKg ? MostOwnGramsPerKg() : MostOwnGrams()); // false for NaN
}

Standing Judge(const Goal& goal, std::optional<double> sum) {
    if (!sum)
        return Standing::Unknown;
    // Both comparisons are strict, so a sum exactly at a bound counts as Within.
    if (goal.High && *sum > *goal.High)
        return Standing::Above;
    if (goal.Low && *sum < *goal.Low)
        return Standing::Below;
    return Standing::Within;
}

} // namespace NutrientGoals
