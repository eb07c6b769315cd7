#pragma once

#include "MealList.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QByteArray;
namespace SearchMatch {
class FoldedNames;
}

// The food diary: one ".cal" file per day in the diary folder of the data
// folder, the day's daily need in a small file beside it, and what the history
// shows of them. Diary lines carry more fields than a ".cal" file of the user's: the
// grams of the row's nutrients and its portion's label (see MealList::Column).
namespace Diary {

// The fields of a diary line are the meal list's columns, all of them.
inline constexpr int MealFields = MealList::CalFileFields;
inline constexpr int RowFields = MealList::ColumnCount;
using Field = MealList::Column;
using enum MealList::Column;

// One meal row as the diary keeps it.
using Row = std::array<QString, RowFields>;

// "2026-12-13.cal" and "2026-12-13.need".
QString DayFileName(const QDate& day);
QString NeedFileName(const QDate& day);
// The day a file name stands for: exactly "YYYY-MM-DD.cal" with a real date.
std::optional<QDate> DayOfFileName(const QString& fileName);
// The same for the other files a day has beside it: "YYYY-MM-DD" and the suffix.
std::optional<QDate> DayOfFileName(const QString& fileName, QStringView suffix);

// All the fields, each followed by ";" (see MealFile).
QString Line(const Row& row);
// The first RowFields ";"-terminated fields; missing ones read as empty, so a line
// of a user's ".cal" file, or of a day written with fewer fields, gives empty
// (unknown) nutrients and no portion label.
Row SplitLine(const QString& line);
Row RowOf(const QStringList& fields);
QStringList FieldsOf(const Row& row);

// The grams of a nutrient in a weight, as a row's field: per 100 g times the grams
// times 0.01. Empty (unknown) when either text is not a number: unknown is not zero.
QString NutrientField(const QString& per100g, const QString& totalGrams);
QString NutrientField(double per100g, const QString& totalGrams);

// The nutrient fields of a row (MealList::Column order) that hold no number, or more than
// the row weighs, are cleared: text after the fifth ";" of a user's file is kept only when
// it is a nutrient amount the row can hold. The portion label is text and stays.
void ClearFieldsNotNutrients(QStringList& fields);

struct Nutrients {
    double Protein = 0;
    double Fat = 0;
    double Carbohydrate = 0;
    double Fibre = 0;
    double Sugar = 0;
    double SaturatedFat = 0;
    double Salt = 0;
    // Rows whose field is empty, not a number or more than the row's grams can hold:
    // the sum beside leaves them out.
    int UnknownProtein = 0;
    int UnknownFat = 0;
    int UnknownCarbohydrate = 0;
    int UnknownFibre = 0;
    int UnknownSugar = 0;
    int UnknownSaturatedFat = 0;
    int UnknownSalt = 0;
    // Rows that lack at least one of protein, fat and carbohydrate.
    int IncompleteRows = 0;
    int Rows = 0;

    // By nutrient column (MealList::Protein to MealList::Salt).
    double Sum(int column) const;
    int Unknown(int column) const;
    // Every row knows the nutrient: only then is the sum the day's amount.
    bool IsComplete(int column) const { return Unknown(column) == 0; }
    // The sum when complete, else none: one unknown part makes the whole unknown.
    std::optional<double> Total(int column) const;
};
// Sums of the nutrient fields, counting the fields that are unknown. A day written
// before a nutrient had its field leaves that nutrient unknown in every row.
Nutrients SumNutrients(const QList<Row>& rows);
// The day's kcal: the rows' kcal fields added as the meal list adds them.
double DayTotal(const QList<Row>& rows);

// The product table as rows of files are matched against it: row i's name folded
// for the search, and its cells (ProductTable::Column).
struct ProductTableView {
    const SearchMatch::FoldedNames* Names = nullptr;
    int RowCount = 0;
    std::function<QString(int column, int row)> Cell;
};

// What 100 g of a product hold of each nutrient, in nutrient column order (Protein to
// Salt): protein, fat and carbohydrate from its cells, the others from the tail the table
// keeps after them (ProductExtras). None where the product has no value or one out of bounds.
using NutrientsPer100g = std::array<std::optional<double>, MealList::NutrientCount>;
NutrientsPer100g NutrientsOfProduct(const std::function<QString(int column)>& cell);

// The nutrient fields of a row (MealList::Column order) that hold no number take the
// product's amounts scaled to the row's grams; known fields stay, and a nutrient the
// product lacks stays unknown. The row is made RowFields long.
void FillMissingNutrients(QStringList& fields, const NutrientsPer100g& per100g);

// Rows of a file (MealList::Column order) whose nutrients are not all known take the
// missing ones from the product of exactly the same name and kcal per 100 g (the
// first such row of the table), scaled to the row's grams. Known fields stay; a row
// without such a product, or without a number of grams, stays as it is. All rows are
// matched in one pass over the table.
void TakeNutrientsFromProducts(QList<QStringList>& rows, const ProductTableView& table);

// Where a day file's bytes fail to be a diary: 0 when they are one, else the
// 1-based line at fault (-1 for the encoding: invalid UTF-8 or NUL bytes). A
// line must have at least five ";"-terminated fields with whole grams and a kcal number.
int DamagedLine(const QByteArray& bytes);

// Reads a day file. False with a reason when it cannot be read; a damaged file
// is read too and its damaged line returned in damagedLine (0 when sound).
bool ReadDay(const QString& path, QList<Row>& rows, int* damagedLine = nullptr, QString* error = nullptr);

// Writes the day's rows and its daily need, each file atomically.
bool WriteDay(const QString& folder, const QDate& day, const QList<Row>& rows, double need,
              QString* error = nullptr);
// The need file alone (WriteDay writes it after the rows).
bool WriteNeed(const QString& folder, const QDate& day, double need, QString* error = nullptr);

// A name in the diary folder, not yet taken, for keeping a damaged day file aside.
QString AsidePath(const QString& folder, const QDate& day);

// One day of the history.
struct Day {
    QDate Date;
    int Rows = 0;
    double Total = 0; // kcal
    Nutrients Sums;
    double Need = 0;      // the day's own daily need, or the fallback
    bool OwnNeed = false; // false: no readable need beside the file
    bool Damaged = false; // the file could not be read or is not a diary
};

// Every day file of the folder that holds at least one row (or is damaged), newest first.
QList<Day> LoadHistory(const QString& folder, double fallbackNeed);
// One day of it, as LoadHistory reads it: none for a day file without rows. The file's
// rows are left in rows (none when it is damaged), for a caller that shows them too.
std::optional<Day> LoadDay(const QString& folder, const QDate& date, double fallbackNeed, QList<Row>& rows);

// The percentage of the day's own need and the forecast at that need.
double DayPercentage(const Day& day);
MealList::Forecast DayForecast(const Day& day);

// The spans of days the history offers: every view of it and its export use the one chosen.
enum class Period { Days30, Days90, Year, All };

// The dates from First to Last, both included.
struct DateRange {
    QDate First;
    QDate Last;
    bool Contains(const QDate& day) const { return day >= First && day <= Last; }
    friend bool operator==(const DateRange&, const DateRange&) = default;
};

// The dates of a period: the last 30 or 90 days or twelve months up to today; All runs from
// the oldest diary day to today, or to a newer day a wrong clock has written.
DateRange PeriodRange(Period period, const QDate& today, const QList<Day>& history);

// One point of the chart.
struct ChartDay {
    QDate Date;
    bool HasTotal = false; // a diary day with rows
    double Total = 0;
    double Need = 0; // the day's own need, or the fallback for a day without one
};
// Every date of the range, oldest first.
QList<ChartDay> ChartDays(const QList<Day>& history, const DateRange& range, double fallbackNeed);

// The days with a total, in runs of consecutive dates: a date without one ends a run,
// so a line drawn through a run never bridges a gap.
QList<QList<ChartDay>> TotalRuns(const QList<ChartDay>& chart);

} // namespace Diary
