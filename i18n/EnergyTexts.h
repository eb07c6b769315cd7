#pragma once

#include "LangText.h"

#include <QString>

// The words of the energy panel, the daily targets and the per-day column.
// Header-only tables so the number-to-text functions in core can use them
// without a link dependency on this library.
namespace EnergyTexts {

// "You need 2448 kilocalories per day ..." under the personal-data fields.
struct YouNeedTable {
    LangText Prefix;
    LangText SuffixFirstLine;
    LangText SuffixSecondLine;
};
inline constexpr YouNeedTable YouNeed{
    {"You need ", "Тебе нужно ", "Tau reikia "},
    {" kilocalories per day to maintain your weight", " килокалорий в день для подержания нынешнего веса",
     " kilokalorijų per dieną, kad išlaikytum esamą svorį"},
    {"(calculated by Mifflin - St Jeor equation)", "(посчитано по формуле Mifflin - St Jeor)",
     "(apskaičiuota pagal Mifflin - St Jeor formulę)"},
};

// The three target boxes: "2000 kcalc (100 %)", "1500 kcalc (75%)".
struct TargetTable {
    LangText MaintainSuffix;
    LangText PercentOpen;
    LangText PercentClose;
    // When no percentage can be given (a daily need of 0): the amount and its unit only.
    LangText AmountOnlySuffix;
};
inline constexpr TargetTable Targets{
    {" kcalc (100 %)", " ккал (100 %)", " kcalc (100 %)"},
    {" kcalc (", " ккал (", " kcalc ("},
    {"%)", "%)", "%)"},
    {" kcalc", " ккал", " kcalc"},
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

// Shown when the settings file cannot be stored: the message, the path and the reason.
QString SettingsNotSavedMessage(int language, const QString& path, const QString& reason);

} // namespace EnergyTexts
