#include "Diary.h"

#include "MealFile.h"
#include "NumberText.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace Diary {

namespace {

const QString CalSuffix = QStringLiteral(".cal");
const QString NeedSuffix = QStringLiteral(".need");

QString DayStem(const QDate& day) {
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<double> ReadNeed(const QString& path) {
    QByteArray bytes;
    // Only a regular file: a pipe or a device could block the window.
    if (!TextFile::ReadBytes(path, bytes) || bytes.size() > 64)
        return std::nullopt;
    double need = 0;
    if (!NumberText::TryTextToFloat(QString::fromUtf8(bytes).trimmed(), need) || need <= 0)
        return std::nullopt;
    return need;
}

} // namespace

QString FolderPath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("diary"));
}

QString DayFileName(const QDate& day) {
    return DayStem(day) + CalSuffix;
}

QString NeedFileName(const QDate& day) {
    return DayStem(day) + NeedSuffix;
}

std::optional<QDate> DayOfFileName(const QString& fileName) {
    if (fileName.size() != 14 || !fileName.endsWith(CalSuffix))
        return std::nullopt;
    for (int i = 0; i < 10; ++i) {
        const QChar c = fileName.at(i);
        const bool dash = i == 4 || i == 7;
        if (dash ? c != u'-' : !(c >= u'0' && c <= u'9'))
            return std::nullopt;
    }
    const QDate day = QDate::fromString(fileName.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return std::nullopt;
    return day;
}

Row RowOf(const QStringList& fields) {
    Row row;
    for (qsizetype i = 0; i < fields.size() && i < RowFields; ++i)
        row[size_t(i)] = fields.at(i);
    return row;
}

QStringList FieldsOf(const Row& row) {
    return QStringList(row.begin(), row.end());
}

QString Line(const Row& row) {
    return MealFile::Line(FieldsOf(row));
}

Row SplitLine(const QString& line) {
    return RowOf(MealFile::SplitLine(line, RowFields));
}

double NutrientGrams(const QString& per100g, const QString& totalGrams) {
    // The same arithmetic as a row's kcal, so the two always agree.
    return MealList::RowCalories(per100g, totalGrams);
}

Nutrients SumNutrients(const QList<Row>& rows) {
    QStringList protein, fat, carbohydrate;
    protein.reserve(rows.size());
    fat.reserve(rows.size());
    carbohydrate.reserve(rows.size());
    for (const Row& row : rows) {
        protein.append(row[Protein]);
        fat.append(row[Fat]);
        carbohydrate.append(row[Carbohydrate]);
    }
    return {MealList::SumCalories(protein), MealList::SumCalories(fat), MealList::SumCalories(carbohydrate)};
}

// The text decoded once by the caller; unclean or holding NULs is a damaged encoding.
static int DamagedLineOfText(const QString& text, bool clean) {
    if (!clean || text.contains(QChar(0)))
        return -1;
    const QStringList lines = TextFile::SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        int grams = 0;
        double kcal = 0;
        const Row row = SplitLine(line);
        if (line.count(u';') < MealFields || !NumberText::TryTextToInt(row[Grams], grams) ||
            !NumberText::TryTextToFloat(row[Kcal], kcal))
            return int(qMin<qsizetype>(i + 1, INT_MAX));
    }
    return 0;
}

int DamagedLine(const QByteArray& bytes) {
    bool clean = false;
    const QString text = TextFile::Decode(bytes, &clean);
    return DamagedLineOfText(text, clean);
}

bool ReadDay(const QString& path, QList<Row>& rows, int* damagedLine, QString* error) {
    QByteArray bytes;
    if (!TextFile::ReadBytes(path, bytes, error))
        return false;
    bool clean = false;
    const QString text = TextFile::Decode(bytes, &clean);
    if (damagedLine)
        *damagedLine = DamagedLineOfText(text, clean);
    const QList<QStringList> lines = MealFile::RowsOfText(text, RowFields);
    rows.clear();
    rows.reserve(lines.size());
    for (const QStringList& line : lines)
        rows.append(RowOf(line));
    return true;
}

bool WriteDay(const QString& folder, const QDate& day, const QList<Row>& rows, double need, QString* error) {
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create the folder");
        return false;
    }
    const QDir dir(folder);
    QList<QStringList> fields;
    fields.reserve(rows.size());
    for (const Row& row : rows)
        fields.append(FieldsOf(row));
    MealFile file(RowFields);
    file.SetRows(std::move(fields));
    if (!file.write(dir.filePath(DayFileName(day)))) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return WriteNeed(folder, day, need, error);
}

bool WriteNeed(const QString& folder, const QDate& day, double need, QString* error) {
    // The need is plain text without a byte-order mark, like the settings.
    return TextFile::WriteLines(QDir(folder).filePath(NeedFileName(day)), {NumberText::FloatToText(need)},
                                error, false);
}

QString AsidePath(const QString& folder, const QDate& day) {
    const QDir dir(folder);
    // Not "YYYY-MM-DD.cal", so the history never counts it as a day.
    for (int n = 1;; ++n) {
        const QString path =
            dir.filePath(DayStem(day) + QStringLiteral(".damaged-") + QString::number(n) + CalSuffix);
        if (!QFileInfo::exists(path))
            return path;
    }
}

QList<Day> LoadHistory(const QString& folder, double fallbackNeed) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("*.cal")}, QDir::Files, QDir::Name | QDir::Reversed);
    QList<Day> days;
    days.reserve(names.size());
    QList<Row> rows;
    for (const QString& name : names) {
        const std::optional<QDate> date = DayOfFileName(name);
        if (!date)
            continue;
        Day day;
        day.Date = *date;
        int damaged = 0;
        if (!ReadDay(dir.filePath(name), rows, &damaged) || damaged != 0) {
            day.Damaged = true;
        } else {
            if (rows.isEmpty())
                continue; // a cleared day records nothing
            day.Rows = int(qMin<qsizetype>(rows.size(), INT_MAX));
            QStringList kcal;
            kcal.reserve(rows.size());
            for (const Row& row : std::as_const(rows))
                kcal.append(row[Kcal]);
            day.Total = MealList::SumCalories(kcal);
            day.Sums = SumNutrients(rows);
        }
        const std::optional<double> need = ReadNeed(dir.filePath(NeedFileName(*date)));
        day.OwnNeed = need.has_value();
        day.Need = need.value_or(fallbackNeed);
        days.append(day);
    }
    return days;
}

double DayPercentage(const Day& day) {
    return MealList::Percentage(day.Total, day.Need);
}

MealList::Forecast DayForecast(const Day& day) {
    return MealList::WeeklyForecast(day.Total, day.Need);
}

DateRange PeriodRange(Period period, const QDate& today, const QList<Day>& history) {
    switch (period) {
    case Period::Days30:
        return {today.addDays(-29), today};
    case Period::Days90:
        return {today.addDays(-89), today};
    case Period::Year:
        return {today.addYears(-1).addDays(1), today};
    case Period::All:
        break;
    }
    DateRange all{today, today};
    for (const Day& day : history) {
        all.First = std::min(all.First, day.Date);
        all.Last = std::max(all.Last, day.Date);
    }
    return all;
}

QList<ChartDay> ChartDays(const QList<Day>& history, const DateRange& range, double fallbackNeed) {
    QList<ChartDay> chart;
    if (!range.First.isValid() || !range.Last.isValid() || range.First > range.Last)
        return chart;
    chart.reserve(qsizetype(range.First.daysTo(range.Last)) + 1);
    for (QDate date = range.First; date <= range.Last; date = date.addDays(1)) {
        ChartDay point;
        point.Date = date;
        point.Need = fallbackNeed;
        chart.append(point);
    }
    for (const Day& day : history) {
        if (!range.Contains(day.Date))
            continue;
        ChartDay& point = chart[qsizetype(range.First.daysTo(day.Date))];
        point.Need = day.Need;
        if (!day.Damaged) {
            point.HasTotal = true;
            point.Total = day.Total;
        }
    }
    return chart;
}

QList<QList<ChartDay>> TotalRuns(const QList<ChartDay>& chart) {
    QList<QList<ChartDay>> runs;
    QDate previous;
    for (const ChartDay& point : chart) {
        if (!point.HasTotal)
            continue;
        if (runs.isEmpty() || !previous.isValid() || previous.daysTo(point.Date) != 1)
            runs.append(QList<ChartDay>());
        runs.last().append(point);
        previous = point.Date;
    }
    return runs;
}

} // namespace Diary
