#pragma once

#include "Energy.h"
#include "LangText.h"

#include <QString>

#include <optional>

// The words of the energy panel, the daily targets and the per-day column.
// A language outside 1-3 gives nullopt: the caller then leaves its text as it is.
namespace EnergyTexts {

// "You need 2448 kilocalories per day ..." under the personal-data fields.
struct YouNeedTable {
    LangText Prefix;
    LangText SuffixFirstLine;
    LangText SuffixSecondLine;
};
inline constexpr YouNeedTable YouNeed{
    {"You need ", "Вам нужно ", "Jums reikia "},
    // Russian and Lithuanian abbreviate the unit: the full word would have to agree with the number.
    {" kilocalories per day to maintain your weight", " ккал в день для поддержания текущего веса",
     " kcal per dieną, kad išlaikytumėte esamą svorį"},
    {"(calculated with the Mifflin–St Jeor equation)", "(рассчитано по формуле Миффлина–Сан Жеора)",
     "(apskaičiuota pagal Mifflin–St Jeor formulę)"},
};

// The three target boxes: "2000 kcal (100 %)", "1500 kcal (75 %)"; the percent sign is set
// apart by a space in all three, as in the daily total's percentage.
struct TargetTable {
    LangText MaintainSuffix;
    LangText PercentOpen;
    LangText PercentClose;
    // When no percentage can be given (a daily need of 0): the amount and its unit only.
    LangText AmountOnlySuffix;
};
inline constexpr TargetTable Targets{
    {" kcal (100 %)", " ккал (100 %)", " kcal (100 %)"},
    {" kcal (", " ккал (", " kcal ("},
    {" %)", " %)", " %)"},
    {" kcal", " ккал", " kcal"},
};

// The "You can eat per day" column: "3 kg 846 g", "unlimited".
struct PerDayTable {
    LangText NoLimit;
    LangText GramUnit;
    LangText KilogramUnit;
};
inline constexpr PerDayTable PerDay{
    {"unlimited", "неограниченно", "neribotai"},
    {" g", " г", " g"},
    {" kg ", " кг ", " kg "},
};

std::optional<Energy::YouNeedWords> YouNeedWordsFor(int language);
std::optional<Energy::TargetWords> TargetWordsFor(int language);
// Looked up once for a whole column.
std::optional<Energy::PerDayWords> PerDayWordsFor(int language);

// The texts of Energy in one language.
std::optional<QString> YouNeedCaloriesPerDayText(double caloriesPerDay, int language);
std::optional<Energy::DailyTargetTexts> DailyTargets(double caloriesPerDay, int language);
std::optional<QString> HowMuchPerDayYouCanEatText(double caloriesPerDay, double kcalPer100g, int language);

// Shown when the settings file cannot be stored: the message, the path and the reason.
QString SettingsNotSavedMessage(int language, const QString& path, const QString& reason);

} // namespace EnergyTexts
