#pragma once

#include <QString>

#include <optional>

// Daily energy need (Mifflin-St Jeor), the three daily targets and how much of
// a product one could eat per day, as numbers and as the texts the window shows.
// The words come from the caller in the interface language (see EnergyTexts).
namespace Energy {

enum class Sex { Male, Female };

// kcal per day, unrounded: (10 w + 6.25 h) - 5 a, then +5 for men, -161 for women.
double BasalMetabolicRate(double weightKg, double heightCm, double ageYears, Sex sex);

// 1.0, 1.2, 1.375, 1.55, 1.725, 1.9 for activity 0-5; nullopt for any other index.
std::optional<double> ActivityFactor(int activityType);

// The basal rate times the activity factor, rounded half-to-even; an unknown
// activity keeps the previous need (rounded again).
double DailyNeed(double basalMetabolicRate, int activityType, double previousNeed);

// "You need N kilocalories per day ..." with one line break.
struct YouNeedWords {
    QString Prefix;
    QString SuffixFirstLine;
    QString SuffixSecondLine;
};
QString YouNeedCaloriesPerDayText(double caloriesPerDay, const YouNeedWords& words);

// Deficits of the two reducing targets, kcal per day.
inline constexpr double DeficitLose05kgPerWeek = 500;
inline constexpr double DeficitLose1kgPerWeek = 1000;

// (need - deficit) as a whole percentage of the need; nullopt when it cannot be
// computed (a need of 0 would divide by zero).
std::optional<double> TargetPercent(double caloriesPerDay, double deficit);

struct DailyTargetTexts {
    QString MaintainYourWeight;
    QString Lose05kgPerWeek;
    QString Lose1kgPerWeek;
};
// "2000 kcalc (100 %)", "1500 kcalc (75%)": the words around the amounts.
struct TargetWords {
    QString MaintainSuffix;
    QString PercentOpen;
    QString PercentClose;
    // When no percentage can be given (a daily need of 0): the amount and its unit only.
    QString AmountOnlySuffix;
};
DailyTargetTexts DailyTargets(double caloriesPerDay, const TargetWords& words);

// Which of the three targets ask for less than a safe minimum intake.
struct TargetsBelowMinimum {
    bool MaintainYourWeight = false;
    bool Lose05kgPerWeek = false;
    bool Lose1kgPerWeek = false;
};
TargetsBelowMinimum TargetsBelow(double caloriesPerDay, double safeMinimum);

// The words of the per-day column in one language, looked up once for a whole column.
struct PerDayWords {
    QString NoLimit;
    QString GramUnit;
    QString KilogramUnit;
};

// Kilograms of a product with kcalPer100g that supply caloriesPerDay; 0 for a product of 0 kcal.
double KilogramsPerDay(double caloriesPerDay, double kcalPer100g);

QString HowMuchPerDayYouCanEatText(double caloriesPerDay, double kcalPer100g, const PerDayWords& words);

} // namespace Energy
