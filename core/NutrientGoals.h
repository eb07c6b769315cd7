#pragma once

#include <array>
#include <optional>

// The day's goal for each nutrient and how a day's sum stands against it. It owns the
// default goals and where they come from; the settings keep the user's own, and the
// window shows the comparison.
//
// Defaults, for an adult:
// - protein at least 0.83 g per kg of body weight: EFSA's population reference intake
//   (Scientific Opinion on Dietary Reference Values for protein, EFSA Journal 2012;10(2):2557);
// - fat at most 30 % of the energy, saturated fat at most 10 %, sugars at most 10 %, salt
//   at most 5 g: WHO, Healthy diet, fact sheet N°394 (2018). WHO's sugar limit is for free
//   sugars, which the tables do not tell apart from the sugars in fruit and milk, so the
//   sum it is compared with is all sugars and says more than WHO's figure does;
// - carbohydrate 45 to 60 % of the energy: EFSA's reference intake range (Scientific
//   Opinion on Dietary Reference Values for carbohydrates and dietary fibre, EFSA Journal
//   2010;8(3):1462);
// - fibre at least 25 g: WHO, Carbohydrate intake for adults and children (2023),
//   recommendation 4; EFSA 2010 gives the same figure.
// Shares of the energy become grams with the general factors of 4 kcal per gram of
// protein and carbohydrate and 9 of fat (FAO Food and Nutrition Paper 77, 2003, ch. 3).
namespace NutrientGoals {

enum class Nutrient { Protein, Fat, Carbohydrate, Fibre, Sugar, SaturatedFat, Salt, Count };
inline constexpr int Count = int(Nutrient::Count);

inline constexpr double ProteinPerKg = 0.83;
inline constexpr double FatShare = 0.30;
inline constexpr double SaturatedFatShare = 0.10;
inline constexpr double SugarShare = 0.10;
inline constexpr double CarbohydrateLowShare = 0.45;
inline constexpr double CarbohydrateHighShare = 0.60;
inline constexpr double FibreGrams = 25;
inline constexpr double SaltGrams = 5;
inline constexpr double KcalPerGramProteinOrCarbohydrate = 4;
inline constexpr double KcalPerGramFat = 9;

// Grams a day: at least Low, at most High; an absent bound does not limit.
struct Goal {
    std::optional<double> Low;
    std::optional<double> High;
    friend bool operator==(const Goal&, const Goal&) = default;
};
using Goals = std::array<Goal, Count>;

// The defaults for a daily need and a body weight.
Goals Defaults(double needKcal, double weightKg);

// The user's own goal for a nutrient replaces the default; protein may be set per kg of
// body weight (then it follows the weight).
struct Own {
    std::optional<double> Grams;      // the whole goal in grams
    std::optional<double> GramsPerKg; // protein only
};
using OwnGoals = std::array<Own, Count>;
Goals WithOwn(const Goals& defaults, const OwnGoals& own, double weightKg);

// Whether an own goal can be meant: grams from 0 to what the largest daily need
// (Bounds) holds of protein or carbohydrate, per kg that much over the least weight.
bool IsPlausibleOwn(double value, bool perKg);
double MostOwnGrams();
double MostOwnGramsPerKg();

enum class Standing {
    Unknown, // no sum: nothing to say
    Below,   // under a minimum
    Within,
    Above, // over a maximum
};

// Where a day's sum stands. A sum that leaves out rows of unknown value is judged as it
// is; the caller shows it as incomplete beside the standing (the rows left out can only
// add to it, so "above" is certain and the others are so far).
Standing Judge(const Goal& goal, std::optional<double> sum);

} // namespace NutrientGoals
