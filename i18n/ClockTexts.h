#pragma once

#include "LangText.h"

class QDate;

// What the diary says when the computer's date goes back behind the meal list's day.
namespace ClockTexts {

// %1 is the list's day, %2 the date the clock shows now (both as the day files name them).
extern const LangText ClockWentBackMessage;

// Dates in the message: the form of the diary's file names, the same in every language.
QString DateText(const QDate& date);

} // namespace ClockTexts
