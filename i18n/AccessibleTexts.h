#pragma once

#include "LangText.h"

// What a screen reader says for controls whose look alone tells what they are
// (the tables, the bar, the colour frame, the panels) and for fields whose
// visible captions repeat elsewhere in the window.
namespace AccessibleTexts {

extern const LangText ProductTable;
extern const LangText MealTable;
extern const LangText DailyShare;     // the progress bar; its percentage follows
extern const LangText TotalColour;    // the colour frame; its state follows
extern const LangText ColourGreen;    // within 500 kcal of the daily need
extern const LangText ColourYellow;   // 500 to 1000 kcal below the need
extern const LangText ColourRedBelow; // more than 1000 kcal below the need
extern const LangText ColourRedOver;  // the daily need is reached or passed
extern const LangText AboutText;
extern const LangText LanguageList;
extern const LangText PersonalDataPanel;
extern const LangText NewProductPanel;
extern const LangText ChosenProduct;   // the details line; the product's name follows
extern const LangText MealKilograms;   // the kg field of the meal entry
extern const LangText MealGrams;       // the grams field of the meal entry
extern const LangText NewProductKcal;  // the add panel's kcal field
extern const LangText NewProductGrams; // the add panel's reference amount

} // namespace AccessibleTexts
