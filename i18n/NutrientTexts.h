#pragma once

#include "LangText.h"

// The day's nutrients line when some rows lack nutrient values: each sum is then
// a lower bound, or unknown when no row has the value.
namespace NutrientTexts {

// In the shown line, before a sum that leaves rows out, and in place of an unknown sum.
extern const char* const AtLeastMark; // "≥"
extern const char* const UnknownMark; // "?"

// The whole line for the tooltip and screen readers: %1 to %3 are the amounts
// below, %4 the count of products without values.
extern const LangText IncompleteLong;
extern const LangText AmountGrams;  // "%1 g"
extern const LangText AtLeastGrams; // "at least %1 g"
extern const LangText UnknownAmount;

// "2 products without nutrient values", in the plural form the count takes.
QString ProductsWithoutValues(int count, int language);

} // namespace NutrientTexts
