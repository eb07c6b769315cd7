#pragma once

#include <QString>

class Dialogs;

// The start's word about conflict copies of the day files and product tables.
namespace ConflictNotice {

// Tells the user about the copies not told about before, with both versions' totals of a day
// and the lines in which a table differs, and remembers them; nothing is merged or deleted.
void ReportNew(const QString& dataFolder, int language, Dialogs& dialogs);

} // namespace ConflictNotice
