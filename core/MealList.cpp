/*
 * Arithmetic of the meal list. It scales a typed weight by a quantity and computes row and total
 * calories, keeping overflow finite. It checks a nutrient against its row's weight, and turns a
 * total and a daily need into a percentage, colour, progress value and weekly forecast text.
 */
#include "MealList.h"

#include "Bounds.h"
#include "Energy.h"
#include "NumberText.h"

#include <cmath>
#include <limits>

namespace MealList {

long long TypedGrams(int kilograms, int grams) {
    // long long, so kilograms * 1000 cannot overflow int.
    return static_cast<long long>(kilograms) * 1000 + grams;
}

ScaledWeight ScaleWeight(int kilograms, int grams, double quantity) {
    ScaledWeight w;
    // Doubles throughout: a large typed weight times the quantity must not wrap.
    const double total = static_cast<double>(TypedGrams(kilograms, grams)) * quantity;
    if (!std::isfinite(total))
        return w;
    // Kilograms are floored and the remaining grams rounded; for example 3700.25 g gives 3 kg and
    // 700 g, stored as 3700.
    const double k = std::floor(total * 0.001);
    const double g = NumberText::RoundHalfEven(total - k * 1000);
    const double stored = k * 1000 + g;
    // Outside the total-grams range, w is returned without Fits being set.
    if (stored > MaxTotalGrams || stored < MinTotalGrams)
        return w;
    w.Fits = true;
    w.Kilograms = static_cast<int>(k);
    w.Grams = static_cast<int>(g);
    w.TotalGrams = static_cast<int>(stored);
    return w;
}

QString WeightText(int kilograms, int grams, const QString& kilogramWord, const QString& gramWord) {
    QString text;
    if (kilograms > 0)
        text = QString::number(kilograms) + kilogramWord;
    return text + QString::number(grams) + gramWord;
}

double RowCalories(const QString& kcalPer100g, const QString& totalGrams) {
    const double a = NumberText::TextToFloat(kcalPer100g, 0);
    const double b = NumberText::TextToFloat(totalGrams, 0);
    // Unreadable text counts as 0; for example 250 kcal per 100 g and 200 g give 500 kcal.
    return a * b * 0.01;
}

bool NutrientFitsRow(double nutrientGrams, const QString& rowGrams) {
    const Bounds::Range grams = Bounds::Of(Bounds::Quantity::Grams);
    double weight = 0;
    // A weight that is no number, or is out of bounds, is judged as the largest allowed weight, so
    // only the nutrient's own bound applies.
    if (!NumberText::TryTextToFloat(rowGrams, weight) || !grams.Contains(weight))
        weight = grams.Max;
    // As a row's field is computed, with room for the last digit its text rounds.
    const double most = Bounds::Of(Bounds::Quantity::NutrientPer100g).Max * weight * 0.01;
    return nutrientGrams >= 0 && nutrientGrams <= most * (1 + 1e-12);
}

double SumCalories(const QStringList& kcalCells) {
    constexpr double largest = std::numeric_limits<double>::max();
    double sum = 0;
    for (const QString& cell : kcalCells) {
        // A sum that overflows to infinity is clamped to the largest finite double of the same
        // sign.
        sum += NumberText::TextToFloat(cell, 0);
        // Hand-edited files can hold 1e308 twice; a total of "INF" helps nobody.
        if (std::isinf(sum))
            sum = sum > 0 ? largest : -largest;
    }
    return sum;
}

bool UsableNeed(double need) {
    // A negative need is shown and graded as it comes; only 0 cannot divide.
    return need != 0 && std::isfinite(need);
}

double Percentage(double total, double need) {
    if (!UsableNeed(need))
        return total > 0 ? 100 : 0;
    const double p = total / need * 100;
    if (std::isinf(p))
        return p > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    return p;
}

Argb TotalColour(double percentage, double need) {
    Argb colour = Green;
    if (UsableNeed(need)) {
        // Each threshold is the percentage of need left after a deficit: below l1 is red, below l2
        // is yellow, otherwise green.
        const double l1 = (need - Energy::DeficitLose1kgPerWeek) / need * 100;
        const double l2 = (need - Energy::DeficitLose05kgPerWeek) / need * 100;
        if (percentage < l1)
            colour = Red;
        else if (percentage < l2)
            colour = Yellow;
    }
    if (percentage >= 100)
        colour = Red;
    return colour;
}

int ProgressValue(float percentage) {
    // Written as !(p > 0) so that NaN gives 0 too.
    if (!(percentage > 0))
        return 0;
    if (percentage >= 100)
        return ProgressScale;
    return static_cast<int>(std::lround(percentage * (ProgressScale / 100)));
}

Forecast WeeklyForecast(double total, double need) {
    Forecast f;
    // Example: a need of 2000 and a total of 1500 give d 500, a loss, split from 0.5 kg.
    double d = need - total;
    f.Lose = d > 0;
    if (!f.Lose)
        d = -d;
    // One kcal a day of difference counts as one gram a week.
    const NumberText::KilogramsAndGrams split = NumberText::SplitKilograms(d * 0.001);
    f.Kilograms = split.Kilograms;
    f.Grams = split.Grams;
    return f;
}

QString ForecastText(const Forecast& forecast, const ForecastWords& words) {
    using NumberText::FloatToText;
    QString text = forecast.Lose ? words.Lose : words.Gain;
    // A zero kilogram or gram part is left out of the text.
    if (forecast.Kilograms == 0)
        return text + FloatToText(forecast.Grams) + words.GramsPerWeek;
    if (forecast.Grams == 0)
        return text + FloatToText(forecast.Kilograms) + words.KilogramsPerWeek;
    return text + FloatToText(forecast.Kilograms) + words.Kilograms + FloatToText(forecast.Grams) +
           words.GramsPerWeek;
}

} // namespace MealList
