#pragma once

#include <QString>
#include <QtGlobal>

// The most each kind of file may hold before a reader refuses it. A reader takes a
// file whole, so a huge or sparse file would otherwise ask for its size in memory.
namespace FileLimits {

enum class Kind {
    ProductTable, // a table of ten million rows is about 0.6 GB
    MealFile,     // a ".cal" list of the user's
    DiaryDay,     // one day of the diary
    Need,         // a day's daily need: one number
    Settings,
};

qint64 MaxSize(Kind kind);

// The largest of them: what a reader given no kind accepts.
qint64 Largest();

// For tests: a smaller limit for the kind; a negative size restores the usual one.
void SetMaxSize(Kind kind, qint64 bytes);

// "The file is too large: 40 GB (the most this file may hold is 4 GB)."
QString TooLargeReason(qint64 size, qint64 limit);

// A size for people: "512 bytes", "64 MB", "64.1 MB", "40 GB" (units of 1024).
// roundUp rounds the tenths up, so that a file just over a limit never reads as the limit.
QString SizeText(qint64 bytes, bool roundUp);

} // namespace FileLimits
