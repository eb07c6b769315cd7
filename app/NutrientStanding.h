#pragma once

#include "Diary.h"
#include "NutrientGoals.h"

#include <QString>

// A day's nutrient sums against the day's goals, as the window's line and the history
// show them: each sum with a sign beside it and, for whoever cannot see colours, the
// same in words. A sum that leaves rows of unknown value out is marked "≥" and said to
// be incomplete; one that no row knows is "?".
namespace NutrientStanding {

struct Entry {
    NutrientGoals::Standing Standing = NutrientGoals::Standing::Unknown;
    QString Amount; // "32", "≥12", "?"
    QString Shown;  // amount and sign: "32 ✓"
    QString Long;   // "fibre at least 12 g, below the goal (goal at least 25 g) (incomplete)"
};

Entry Of(const Diary::Nutrients& sums, NutrientGoals::Nutrient nutrient, const NutrientGoals::Goal& goal,
         int language);

// The colour of a standing's sign, one set for light and one for dark ground; none for
// an unknown sum. The sign says the same without it.
QString ColourOf(NutrientGoals::Standing standing, bool dark);

// The day's line ("Goals: P 32 ✓ · … g") and the whole of it in words, for the tooltip
// and screen readers.
struct Line {
    QString Shown;
    QString Long;
};
Line DayLine(const Diary::Nutrients& sums, const NutrientGoals::Goals& goals, int language);

} // namespace NutrientStanding
