#pragma once

#include "LangText.h"

// What the window says about numbers in its files that lie outside their plausible range.
namespace ValueTexts {

// Lines of a meal list file left out: the message, the file and the count, one line each.
QString MealLinesRefusedMessage(int language, const QString& file, qsizetype lines);

// Lines of a product table kept but not counted: the message, the file and the count.
QString TableLinesUnknownMessage(int language, const QString& file, qsizetype lines);

// A product whose energy in the table is outside its range cannot go into the meal list.
QString ProductEnergyOutOfRangeMessage(int language);

} // namespace ValueTexts
