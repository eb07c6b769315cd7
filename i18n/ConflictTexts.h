#pragma once

#include "LangText.h"

// What Fendaro says about the conflict copies sync tools keep beside its files.
namespace ConflictTexts {

extern const LangText Found;       // heading of the start's message
extern const LangText DayLine;     // %1 date, %2 the day file's total, %3 the copy's
extern const LangText TableLine;   // %1 table name, %2 lines only in the table, %3 only in the copy
extern const LangText Kcal;        // %1 whole kilocalories
extern const LangText Unreadable;  // in place of a total or a count
extern const LangText Missing;     // the file the copy was made of is gone
extern const LangText CopyPlace;   // %1 the copy's path
extern const LangText More;        // %1 copies not listed now
extern const LangText HistoryMark; // beside a day of the history that has a copy
extern const LangText HistoryTip;  // %1 the copies' names, one a line

} // namespace ConflictTexts
