#pragma once

#include "LangText.h"
#include "NutrientGoals.h"

#include <QString>

// The words of the daily nutrient goals: the day's line against them, the goals dialog
// and the history's nutrients tab.
namespace GoalTexts {

// The nutrient's name ("Fibre") and its short form in the day's line ("fibre").
QString Name(NutrientGoals::Nutrient nutrient, int language);
QString ShortName(NutrientGoals::Nutrient nutrient, int language);

// The sign beside a sum: "✓" within, "↓" under a minimum, "↑" over a maximum, none unknown.
QString Sign(NutrientGoals::Standing standing);
// The standing in words, for tooltips and screen readers ("below the goal").
QString StandingWords(NutrientGoals::Standing standing, int language);
// The goal in grams: "at least 25 g", "at most 5 g", "225–300 g"; "no goal" without bounds.
QString GoalText(const NutrientGoals::Goal& goal, int language);
// The guideline behind the default goal of the nutrient.
QString Guideline(NutrientGoals::Nutrient nutrient, int language);

// The day's second line under the total and its long form.
extern const LangText LineLead;   // "Goals:"
extern const LangText LongLead;   // "Today against the daily goals:"
extern const LangText LongEntry;  // "%1 %2, %3 (goal %4)": name, amount, standing, goal
extern const LangText Incomplete; // appended when a sum leaves rows out

// The menu entry and the dialog.
extern const LangText MenuItem;
extern const LangText DialogTitle;
extern const LangText DialogIntro;
extern const LangText OwnColumn;
extern const LangText Grams;
extern const LangText GramsPerKg;
extern const LangText UnitName;  // the accessible name of the protein's unit choice
extern const LangText DefaultIs; // "Default: %1": the goal
extern const LangText ResetButton;
extern const LangText ResetAllButton;
extern const LangText OkButton;
extern const LangText CancelButton;
extern const LangText OwnFieldName; // "Own goal for %1"
// "Enter a number from 0 to %2 for %1, or leave the field empty for the default."
extern const LangText OutOfRangeMessage;

// The history's tab of the days' nutrients.
extern const LangText HistoryTab;
extern const LangText HistoryHeading;
extern const LangText HistoryDayColumn;

} // namespace GoalTexts
