#pragma once

#include "LangText.h"

#include <QStringList>

// The words of the diary's export as two spreadsheet files: the menu entry, the file
// dialog, the column headers and the messages.
namespace ExportTexts {

extern const LangText MenuItem;
extern const LangText FileFilter; // "Description (*.csv)|*.csv"
// The columns, in the order DiaryExport writes them.
QStringList FoodHeaders(int language);
QStringList DayHeaders(int language);
extern const LangText IncompleteMark;

// %1 and %2 the first and last date, %3 the period's name; the paths follow on lines of their own.
extern const LangText DoneMessage;
// Added when History was not open: its first period was the one exported.
extern const LangText DefaultPeriodNote;
extern const LangText CountsMessage;   // "%1 days, %2 foods."
extern const LangText ReplaceQuestion; // the files that exist follow on lines of their own
extern const LangText FailedMessage;   // the path and the reason follow

} // namespace ExportTexts
