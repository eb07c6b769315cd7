#pragma once

#include <QString>

#include <optional>

// Daily energy need (Mifflin-St Jeor), the three daily targets and how much of
// a product one could eat per day, as numbers and as the texts the window shows.
// A language outside 1-3 gives nullopt: the caller then leaves its text as it is.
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
std::optional<QString> YouNeedCaloriesPerDayText(double caloriesPerDay, int language);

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
std::optional<DailyTargetTexts> DailyTargets(double caloriesPerDay, int language);

// The words of the per-day column in one language, looked up once for a whole column.
struct PerDayWords {
    QString NoLimit;
    QString GramUnit;
    QString KilogramUnit;
};
std::optional<PerDayWords> PerDayWordsFor(int language);

// Kilograms of a product with kcalPer100g that supply caloriesPerDay; 0 for a product of 0 kcal.
double KilogramsPerDay(double caloriesPerDay, double kcalPer100g);

QString HowMuchPerDayYouCanEatText(double caloriesPerDay, double kcalPer100g, const PerDayWords& words);
std::optional<QString> HowMuchPerDayYouCanEatText(double caloriesPerDay, double kcalPer100g, int language);

} // namespace Energy
