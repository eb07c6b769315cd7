#pragma once

#include <QString>

// Number texts as the program shows and stores them: the point is the decimal
// separator everywhere, and reading also takes a comma so hand-edited files work.
namespace NumberText {

// General form: at most 15 significant digits, no trailing zeros, "70" for 70.
QString FloatToText(double value);

// Whole numbers go to the nearest; an exact half goes to the even neighbour.
double RoundHalfEven(double value);

// A finite decimal number (point or comma), surrounding blanks allowed.
// Not-a-number and overflowing texts are refused.
bool TryTextToFloat(const QString& text, double& value);
double TextToFloat(const QString& text, double fallback);

// A decimal integer that fits in 32 bits, optional sign, surrounding blanks allowed.
bool TryTextToInt(const QString& text, int& value);
int TextToInt(const QString& text, int fallback);

// Whole kilograms (floor) and the remaining grams rounded half-to-even; the gram
// part can therefore read 1000 beside the kilograms.
struct KilogramsAndGrams {
    double Kilograms = 0;
    double Grams = 0;
};
KilogramsAndGrams SplitKilograms(double kilograms);

} // namespace NumberText
