#include "NutrientStanding.h"

#include "GoalTexts.h"
#include "NumberText.h"
#include "NutrientTexts.h"

#include <QStringList>

namespace NutrientStanding {

namespace {

using NutrientGoals::Nutrient;
using NutrientGoals::Standing;

// Protein, fat and carbohydrate in whole grams, as the line beside the total has them; the
// others are often a few grams (salt always), so one decimal below 10.
QString Grams(Nutrient nutrient, double grams, int language) {
    const bool whole = nutrient <= Nutrient::Carbohydrate || grams >= 10;
    const double rounded =
        whole ? NumberText::RoundHalfEven(grams) : NumberText::RoundHalfEven(grams * 10) / 10;
    return WithDecimalMark(NumberText::FloatToText(rounded), language);
}

} // namespace

Entry Of(const Diary::Nutrients& sums, Nutrient nutrient, const NutrientGoals::Goal& goal, int language) {
    const int column = MealList::FirstNutrient + int(nutrient);
    const int unknown = sums.Unknown(column);
    const double sum = sums.Sum(column);
    Entry entry;
    QString amountLong;
    if (sums.Rows > 0 && unknown == sums.Rows) {
        // No row knows it: no amount at all, not even a lower bound.
        entry.Amount = QString::fromUtf8(NutrientTexts::UnknownMark);
        amountLong = NutrientTexts::UnknownAmount(language);
    } else {
        // A sum that leaves rows out is judged as it is: it can only grow, so "above" is
        // certain and the rest is so far.
        entry.Standing = NutrientGoals::Judge(goal, sum);
        const QString grams = Grams(nutrient, sum, language);
        entry.Amount = unknown > 0 ? QString::fromUtf8(NutrientTexts::AtLeastMark) + grams : grams;
        amountLong = unknown > 0 ? NutrientTexts::AtLeastGrams(language).arg(grams)
                                 : NutrientTexts::AmountGrams(language).arg(grams);
    }
    const QString sign = GoalTexts::Sign(entry.Standing);
    entry.Shown = sign.isEmpty() ? entry.Amount : entry.Amount + u' ' + sign;
    entry.Long = GoalTexts::LongEntry(language).arg(GoalTexts::Name(nutrient, language).toLower(), amountLong,
                                                    GoalTexts::StandingWords(entry.Standing, language),
                                                    GoalTexts::GoalText(goal, language));
    if (unknown > 0)
        entry.Long += GoalTexts::Incomplete(language);
    return entry;
}

QString ColourOf(Standing standing, bool dark) {
    // The chart's colours that stay apart for the common kinds of colour blindness.
    switch (standing) {
    case Standing::Above:
        return dark ? QStringLiteral("#FF853F") : QStringLiteral("#D55E00");
    case Standing::Below:
        return dark ? QStringLiteral("#56B4E9") : QStringLiteral("#0072B2");
    case Standing::Within:
        return dark ? QStringLiteral("#3DCFA3") : QStringLiteral("#009E73");
    case Standing::Unknown:
        break;
    }
    return QString();
}

Line DayLine(const Diary::Nutrients& sums, const NutrientGoals::Goals& goals, int language) {
    QStringList shown, spoken;
    for (int n = 0; n < NutrientGoals::Count; ++n) {
        const Nutrient nutrient = Nutrient(n);
        const Entry entry = Of(sums, nutrient, goals[size_t(n)], language);
        shown.append(GoalTexts::ShortName(nutrient, language) + u' ' + entry.Shown);
        spoken.append(entry.Long);
    }
    return {GoalTexts::LineLead(language) + u' ' + shown.join(QStringLiteral(" · ")) + u' ' +
                GoalTexts::Grams(language),
            GoalTexts::LongLead(language) + u' ' + spoken.join(QStringLiteral("; "))};
}

} // namespace NutrientStanding
