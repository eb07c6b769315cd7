#pragma once

#include "Diary.h"

#include <QString>
#include <QStringList>

// The diary of a span of days as two files a spreadsheet opens: one line per logged
// food and one per day, with the separator and decimal mark of the interface language
// (CsvWriter). The day lines hold what the history shows of each day, computed by the
// same functions, so the two never differ. It owns the columns and their order; the
// words of the header come from the caller.
namespace DiaryExport {

struct Headers {
    QStringList Foods;  // date, name, weight, grams, kcal, protein, fat, carbohydrate, fibre,
                        // sugar, saturated fat, salt
    QStringList Days;   // date, kcal, need, maintain, lose 0.5 kg, lose 1 kg, protein, fat,
                        // carbohydrate, fibre, sugar, saturated fat, salt, incomplete, weight
    QString Incomplete; // the mark of a day whose sums leave rows out (any of the nutrients)
};

struct Files {
    QString Foods; // <base>-foods.csv
    QString Days;  // <base>-days.csv
};
Files PathsFor(const QString& base);

struct Result {
    int Days = 0;
    qint64 Foods = 0;
};

// Writes both files for the days of range, each atomically; false with the reason (and
// the file that failed) when either cannot be written. Damaged day files give a day line
// with empty sums and the incomplete mark, and no food lines.
bool Write(const QString& diaryFolder, const Diary::DateRange& range, double fallbackNeed,
           const QString& base, int language, const Headers& headers, Result* result, QString* error);

} // namespace DiaryExport
