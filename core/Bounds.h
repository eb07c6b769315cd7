#pragma once

#include <optional>

// The plausible range of every number a user or a file hands the program. Each entry
// point (a panel, an in-place edit, a file, an import) checks its values here, so one
// quantity has one range everywhere and the messages can name it.
namespace Bounds {

enum class Quantity {
    AgeYears,
    HeightCm,
    WeightKg,
    DailyNeedKcal,   // the need the personal data give
    KcalPer100g,     // a product's energy
    NutrientPer100g, // protein, fat, carbohydrate and the like, grams per 100 g
    Grams,           // the weight of one meal row
    PortionGrams,    // one household portion
    CookedGrams,     // the weight of a cooked dish
};

struct Range {
    double Min;
    double Max;
    bool Contains(double value) const { return value >= Min && value <= Max; } // false for NaN
};

Range Of(Quantity quantity);

inline bool Contains(Quantity quantity, double value) {
    return Of(quantity).Contains(value);
}

// Below this intake a diet needs a health professional's supervision (Harvard Health
// Publishing, "Calorie counting made easy": 1,200 kcal a day for women, 1,500 for men).
inline constexpr double SafeMinimumIntakeWomen = 1200;
inline constexpr double SafeMinimumIntakeMen = 1500;

} // namespace Bounds
