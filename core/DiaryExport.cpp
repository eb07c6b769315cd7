#include "DiaryExport.h"

#include "CsvWriter.h"
#include "Energy.h"
#include "TextFile.h"
#include "WeightLog.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace DiaryExport {

namespace {

std::optional<double> NumberOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

void Header(CsvWriter& writer, const QStringList& words) {
    for (const QString& word : words)
        writer.Text(word);
    writer.EndRow();
}

} // namespace

Files PathsFor(const QString& base) {
    return {base + QStringLiteral("-foods.csv"), base + QStringLiteral("-days.csv")};
}

bool Write(const QString& diaryFolder, const Diary::DateRange& range, double fallbackNeed,
           const QString& base, int language, const Headers& headers, Result* result, QString* error) {
    const CsvWriter::Style style = CsvWriter::ForLanguage(language);
    CsvWriter foods(style);
    CsvWriter days(style);
    Header(foods, headers.Foods);
    Header(days, headers.Days);

    // The history's own days of the range, oldest first, as it reads them; each file is
    // read once, its rows kept for the food lines.
    QList<Diary::Day> history;
    QHash<QDate, QList<Diary::Row>> rowsOf;
    const QDir dir(diaryFolder);
    QList<Diary::Row> read;
    for (const QString& name : dir.entryList({QStringLiteral("*.cal")}, QDir::Files, QDir::Name)) {
        const std::optional<QDate> date = Diary::DayOfFileName(name);
        if (!date || !range.Contains(*date))
            continue;
        if (const std::optional<Diary::Day> day = Diary::LoadDay(diaryFolder, *date, fallbackNeed, read)) {
            history.append(*day);
            rowsOf.insert(*date, read);
        }
    }
    QHash<QDate, double> weights;
    QList<Diary::Day> weighedOnly; // a day with a weight and no food logged has its line too
    QSet<QDate> loggedDays;
    for (const Diary::Day& day : std::as_const(history))
        loggedDays.insert(day.Date);
    for (const WeightLog::Entry& entry : WeightLog::Load(diaryFolder, range.First, range.Last)) {
        weights.insert(entry.Date, entry.Kilograms);
        if (!loggedDays.contains(entry.Date)) {
            Diary::Day day;
            day.Date = entry.Date;
            day.Need = fallbackNeed;
            weighedOnly.append(day);
        }
    }
    history += weighedOnly;
    std::stable_sort(history.begin(), history.end(),
                     [](const Diary::Day& a, const Diary::Day& b) { return a.Date < b.Date; });

    Result counts;
    for (const Diary::Day& day : std::as_const(history)) {
        const QString date = day.Date.toString(Qt::ISODate);
        const bool logged = day.Rows > 0 || day.Damaged;
        const bool sound = logged && !day.Damaged;
        if (sound) {
            for (const Diary::Row& row : std::as_const(rowsOf[day.Date])) {
                foods.Text(date);
                foods.Text(row[Diary::Name]);
                foods.Text(row[Diary::Weight]);
                foods.Number(NumberOf(row[Diary::Grams]), 0);
                foods.Number(NumberOf(row[Diary::Kcal]), 1);
                for (int column = MealList::FirstNutrient; column <= MealList::LastNutrient; ++column)
                    foods.Number(NumberOf(row[column]), 1);
                foods.EndRow();
                ++counts.Foods;
            }
        }
        const auto known = [sound](double value) {
            return sound ? std::optional<double>(value) : std::nullopt;
        };
        days.Text(date);
        days.Number(known(day.Total), 1);
        days.Number(day.Need, 0);
        days.Number(day.Need, 0);
        days.Number(day.Need - Energy::DeficitLose05kgPerWeek, 0);
        days.Number(day.Need - Energy::DeficitLose1kgPerWeek, 0);
        bool incomplete = logged && !sound;
        for (int column = MealList::FirstNutrient; column <= MealList::LastNutrient; ++column) {
            // A sum no row knows is no amount, not zero; one that leaves rows out is marked.
            const bool none = day.Sums.Unknown(column) >= day.Sums.Rows && day.Sums.Rows > 0;
            days.Number(none ? std::nullopt : known(day.Sums.Sum(column)), 1);
            incomplete = incomplete || (logged && !day.Sums.IsComplete(column));
        }
        days.Text(incomplete ? headers.Incomplete : QString());
        const auto weight = weights.constFind(day.Date);
        days.Number(weight != weights.constEnd() ? std::optional<double>(*weight) : std::nullopt, 1);
        days.EndRow();
        ++counts.Days;
    }

    const Files files = PathsFor(base);
    QString reason;
    if (!TextFile::WriteBytes(files.Foods, foods.Bytes(), &reason)) {
        if (error)
            *error = QDir::toNativeSeparators(files.Foods) + u'\n' + reason;
        return false;
    }
    if (!TextFile::WriteBytes(files.Days, days.Bytes(), &reason)) {
        if (error)
            *error = QDir::toNativeSeparators(files.Days) + u'\n' + reason;
        return false;
    }
    if (result)
        *result = counts;
    return true;
}

} // namespace DiaryExport
