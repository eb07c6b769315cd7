#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The arithmetic behind the meal list: the weight of an added row, the daily
// total against the daily need, the weekly forecast and the ".cal" file name.
namespace MealList {

// The columns of the meal list and the fields of a ".cal" line, in this order. A
// user's ".cal" file has the first five; the diary keeps more of the row in hidden
// columns: the grams of its nutrients (empty when unknown, which is not 0) and the
// label of the portion it was weighed in ("2 cups"; empty when weighed in grams).
enum Column : int {
    Name,
    Weight,
    KcalPer100g,
    Grams,
    Kcal,
    Protein,
    Fat,
    Carbohydrate,
    Fibre,
    Sugar,
    SaturatedFat,
    Salt,
    PortionLabel,
    ColumnCount
};
inline constexpr int CalFileFields = Kcal + 1;
// The nutrient columns, Protein to Salt.
inline constexpr int FirstNutrient = Protein;
inline constexpr int LastNutrient = Salt;
inline constexpr int NutrientCount = LastNutrient - FirstNutrient + 1;

// The grams column holds a 32-bit signed integer.
inline constexpr double MaxTotalGrams = 2147483647.0;
inline constexpr double MinTotalGrams = -2147483648.0;

// A typed weight times a quantity, split for display.
struct ScaledWeight {
    bool Fits = false; // false: the total is not a number or does not fit 32 bits
    int Kilograms = 0; // floor of the total in kilograms
    int Grams = 0;     // the rest, rounded half-to-even (can read 1000)
    int TotalGrams = 0;
};

// The typed kilograms and grams before any quantity, without overflow.
long long TypedGrams(int kilograms, int grams);

// (kilograms * 1000 + grams) * quantity, computed in doubles.
ScaledWeight ScaleWeight(int kilograms, int grams, double quantity);

// "1 kg 875 g" / "875 g": the kilograms only when above 0.
QString WeightText(int kilograms, int grams, const QString& kilogramWord, const QString& gramWord);

// kcal per 100 g times grams times 0.01; a text that is not a number counts as 0.
double RowCalories(const QString& kcalPer100g, const QString& totalGrams);

// Whether grams of a nutrient fit a row of rowGrams: never negative, never more than
// the row weighs times the most a nutrient has per 100 g (Bounds). A row without a
// number of grams in bounds is judged by the most grams a row can have.
bool NutrientFitsRow(double nutrientGrams, const QString& rowGrams);

// The sum of the kcal cells; a cell that is not a number counts as 0. The sum
// saturates at the largest finite double instead of overflowing to infinity.
double SumCalories(const QStringList& kcalCells);

// Whether a daily need can grade a total at all (not 0, finite).
bool UsableNeed(double need);

// total / need * 100. A need that is not usable gives 0 for a total of 0 or
// less and 100 (the need is used up) for any positive total; never inf or nan.
double Percentage(double total, double need);

// Colours as ARGB values.
using Argb = quint32;
inline constexpr Argb Red = 0xFFFF0000;
inline constexpr Argb Yellow = 0xFFFFFF00;
inline constexpr Argb Green = 0xFF008000;

// Red below the need less the 1 kg a week deficit, yellow below the need less the
// 0.5 kg a week one (Energy.h), green above,
// red again from 100 %; the limits are compared as percentages.
Argb TotalColour(double percentage, double need);

// The progress bar runs 0..ProgressScale so hundredths of a percent show.
inline constexpr int ProgressScale = 10000;
int ProgressValue(float percentage);

// The weekly weight change if the day's total were eaten every day.
struct Forecast {
    bool Lose = false;    // need above the total
    double Kilograms = 0; // whole kilograms per week
    double Grams = 0;     // the rest in grams, half-to-even (can read 1000)
};
Forecast WeeklyForecast(double total, double need);

struct ForecastWords {
    QString Lose;             // "You will lose "
    QString Gain;             // "You will gain "
    QString Kilograms;        // " kg " between the two parts
    QString GramsPerWeek;     // " g per week"
    QString KilogramsPerWeek; // " kg per week"
};
QString ForecastText(const Forecast& forecast, const ForecastWords& words);

} // namespace MealList
