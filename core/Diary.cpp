#include "Diary.h"

#include "Bounds.h"
#include "FileLimits.h"
#include "MealFile.h"
#include "NumberText.h"
#include "ProductExtras.h"
#include "ProductTable.h"
#include "SearchMatch.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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
    if (!TextFile::ReadBytes(path, bytes, nullptr, nullptr, FileLimits::MaxSize(FileLimits::Kind::Need)))
        return std::nullopt;
    // Only a need the personal data can give: a hand-edited "1" or "1e300" would grade the
    // day absurdly, so that day is graded by the fallback, as one without a need file is.
    double need = 0;
    if (!NumberText::TryTextToFloat(QString::fromUtf8(bytes).trimmed(), need) ||
        !Bounds::Contains(Bounds::Quantity::DailyNeedKcal, need))
        return std::nullopt;
    return need;
}

} // namespace

QString DayFileName(const QDate& day) {
    return DayStem(day) + CalSuffix;
}

QString NeedFileName(const QDate& day) {
    return DayStem(day) + NeedSuffix;
}

std::optional<QDate> DayOfFileName(const QString& fileName) {
    return DayOfFileName(fileName, CalSuffix);
}

std::optional<QDate> DayOfFileName(const QString& fileName, QStringView suffix) {
    if (fileName.size() != 10 + suffix.size() || !fileName.endsWith(suffix))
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

QString NutrientField(const QString& per100g, const QString& totalGrams) {
    double amount = 0;
    if (!NumberText::TryTextToFloat(per100g, amount))
        return QString();
    return NutrientField(amount, totalGrams);
}

QString NutrientField(double per100g, const QString& totalGrams) {
    double grams = 0;
    if (!NumberText::TryTextToFloat(totalGrams, grams))
        return QString();
    // The same arithmetic as a row's kcal, so the two always agree.
    const double value = per100g * grams * 0.01;
    return std::isfinite(value) ? NumberText::FloatToText(value) : QString();
}

void ClearFieldsNotNutrients(QStringList& fields) {
    const QString rowGrams = fields.size() > Grams ? fields.at(Grams) : QString();
    for (int c = MealList::FirstNutrient; c <= MealList::LastNutrient && c < fields.size(); ++c) {
        double grams = 0;
        if (!NumberText::TryTextToFloat(fields.at(c), grams) || !MealList::NutrientFitsRow(grams, rowGrams))
            fields[c].clear();
    }
}

namespace {

constexpr double Nutrients::*SumOf[MealList::NutrientCount] = {
    &Nutrients::Protein, &Nutrients::Fat,          &Nutrients::Carbohydrate, &Nutrients::Fibre,
    &Nutrients::Sugar,   &Nutrients::SaturatedFat, &Nutrients::Salt};
constexpr int Nutrients::*UnknownOf[MealList::NutrientCount] = {
    &Nutrients::UnknownProtein, &Nutrients::UnknownFat,   &Nutrients::UnknownCarbohydrate,
    &Nutrients::UnknownFibre,   &Nutrients::UnknownSugar, &Nutrients::UnknownSaturatedFat,
    &Nutrients::UnknownSalt};

bool IsNutrientColumn(int column) {
    return column >= MealList::FirstNutrient && column <= MealList::LastNutrient;
}

} // namespace

double Nutrients::Sum(int column) const {
    return IsNutrientColumn(column) ? this->*SumOf[column - MealList::FirstNutrient] : 0;
}

int Nutrients::Unknown(int column) const {
    return IsNutrientColumn(column) ? this->*UnknownOf[column - MealList::FirstNutrient] : Rows;
}

std::optional<double> Nutrients::Total(int column) const {
    if (!IsNutrientColumn(column) || !IsComplete(column))
        return std::nullopt;
    return Sum(column);
}

double DayTotal(const QList<Row>& rows) {
    QStringList kcal;
    kcal.reserve(rows.size());
    for (const Row& row : rows)
        kcal.append(row[Kcal]);
    return MealList::SumCalories(kcal);
}

Nutrients SumNutrients(const QList<Row>& rows) {
    constexpr double largest = std::numeric_limits<double>::max();
    Nutrients sums;
    for (const Row& row : rows) {
        bool incomplete = false;
        for (int n = 0; n < MealList::NutrientCount; ++n) {
            double grams = 0;
            // More than the row weighs was never weighed: a hand or a sync tool wrote it.
            if (!NumberText::TryTextToFloat(row[size_t(MealList::FirstNutrient + n)], grams) ||
                !MealList::NutrientFitsRow(grams, row[Grams])) {
                ++(sums.*UnknownOf[n]);
                incomplete = incomplete || MealList::FirstNutrient + n <= Carbohydrate;
                continue;
            }
            // Saturates like the kcal total, though rows in bounds never reach it.
            sums.*SumOf[n] = std::clamp(sums.*SumOf[n] + grams, -largest, largest);
        }
        sums.IncompleteRows += incomplete ? 1 : 0;
        ++sums.Rows;
    }
    return sums;
}

namespace {

bool HasAllNutrients(const QStringList& fields) {
    for (int c = MealList::FirstNutrient; c <= MealList::LastNutrient; ++c) {
        double grams = 0;
        if (c >= fields.size() || !NumberText::TryTextToFloat(fields.at(c), grams))
            return false;
    }
    return true;
}

} // namespace

NutrientsPer100g NutrientsOfProduct(const std::function<QString(int column)>& cell) {
    NutrientsPer100g per100g;
    const int columns[] = {ProductTable::Protein, ProductTable::Fat, ProductTable::Carbohydrate};
    for (int n = 0; n < 3; ++n)
        per100g[size_t(n)] = ProductTable::NumberOf(columns[n], cell(columns[n]));
    ProductExtras::Extras extras;
    if (ProductExtras::Parse(cell(ProductTable::TailColumn), extras)) {
        per100g[size_t(Fibre - MealList::FirstNutrient)] = extras.Fibre;
        per100g[size_t(Sugar - MealList::FirstNutrient)] = extras.Sugar;
        per100g[size_t(SaturatedFat - MealList::FirstNutrient)] = extras.SaturatedFat;
        per100g[size_t(Salt - MealList::FirstNutrient)] = extras.Salt;
    }
    return per100g;
}

void FillMissingNutrients(QStringList& fields, const NutrientsPer100g& per100g) {
    while (fields.size() < RowFields)
        fields.append(QString());
    for (int n = 0; n < MealList::NutrientCount; ++n) {
        const int c = MealList::FirstNutrient + n;
        double known = 0;
        if (!NumberText::TryTextToFloat(fields.at(c), known))
            fields[c] = per100g[size_t(n)] ? NutrientField(*per100g[size_t(n)], fields.at(Grams)) : QString();
    }
}

void TakeNutrientsFromProducts(QList<QStringList>& rows, const ProductTableView& table) {
    if (!table.Names || !table.Cell)
        return;
    // The rows that need a product, grouped by name and kcal.
    struct Group {
        QString Name;
        QString Kcal;
        std::optional<double> KcalValue;
        QList<qsizetype> Rows;
        int Product = -1;
    };
    // The groups of one folded name, the form the catalogue keeps every name in; found by its hash.
    struct Folded {
        QString Text;
        std::vector<size_t> Groups;
        size_t Open = 0;
    };
    std::vector<Group> groups;
    std::vector<Folded> folded;
    QHash<QPair<QString, QString>, size_t> groupOf;
    QHash<QString, size_t> foldedOf;
    QMultiHash<size_t, size_t> byHash;
    qsizetype longest = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList& fields = rows.at(r);
        double grams = 0;
        if (fields.size() <= Grams || fields.at(Name).isEmpty() || HasAllNutrients(fields) ||
            !NumberText::TryTextToFloat(fields.at(Grams), grams))
            continue;
        const QPair<QString, QString> key(fields.at(Name), fields.at(KcalPer100g));
        auto found = groupOf.constFind(key);
        if (found == groupOf.cend()) {
            Group group{key.first, key.second, std::nullopt, {}, -1};
            double kcal = 0;
            if (NumberText::TryTextToFloat(key.second, kcal))
                group.KcalValue = kcal;
            const QString text = SearchMatch::Fold(key.first);
            auto f = foldedOf.constFind(text);
            if (f == foldedOf.cend()) {
                longest = qMax(longest, text.size());
                byHash.insert(qHash(QStringView(text)), folded.size());
                f = foldedOf.insert(text, folded.size());
                folded.push_back({text, {}, 0});
            }
            folded[*f].Groups.push_back(groups.size());
            ++folded[*f].Open;
            found = groupOf.insert(key, groups.size());
            groups.push_back(std::move(group));
        }
        groups[*found].Rows.append(r);
    }
    if (groups.empty())
        return;

    // A name is hashed only when its length and first and last letters fit one of the
    // wanted names; each candidate's cells are read once, however many groups share its name.
    constexpr size_t sieveBits = size_t(1) << 16;
    const auto sieveSlot = [](QStringView name) {
        return (size_t(name.size()) * 40503u + name.front().unicode() * 257u + name.back().unicode()) %
               sieveBits;
    };
    std::vector<bool> sieve(sieveBits, false);
    bool wantEmpty = false; // a name of marks alone folds to nothing
    for (const Folded& f : folded) {
        if (f.Text.isEmpty())
            wantEmpty = true;
        else
            sieve[sieveSlot(f.Text)] = true;
    }
    const int tableRows = qMin(table.RowCount, table.Names->size());
    size_t open = groups.size();
    for (int p = 0; p < tableRows && open > 0; ++p) {
        const QStringView name = table.Names->View(p);
        if (name.isEmpty() ? !wantEmpty : name.size() > longest || !sieve[sieveSlot(name)])
            continue;
        const size_t hash = qHash(name);
        for (auto it = byHash.constFind(hash); it != byHash.cend() && it.key() == hash; ++it) {
            Folded& f = folded[it.value()];
            if (f.Open == 0 || f.Text != name)
                continue;
            // Folding forgets case and marks; the product is the one of exactly this name.
            const QString exact = table.Cell(ProductTable::Name, p);
            const QString kcal = table.Cell(ProductTable::Kcal, p);
            std::optional<double> kcalValue;
            bool parsed = false;
            for (const size_t g : f.Groups) {
                Group& group = groups[g];
                if (group.Product >= 0 || group.Name != exact)
                    continue;
                bool same = group.Kcal == kcal;
                if (!same && group.KcalValue) {
                    if (!parsed) {
                        double value = 0;
                        if (NumberText::TryTextToFloat(kcal, value))
                            kcalValue = value;
                        parsed = true;
                    }
                    same = kcalValue == group.KcalValue;
                }
                if (same) {
                    group.Product = p;
                    --f.Open;
                    --open;
                }
            }
        }
    }

    for (const Group& group : groups) {
        if (group.Product < 0)
            continue;
        const NutrientsPer100g per100g =
            NutrientsOfProduct([&](int column) { return table.Cell(column, group.Product); });
        for (const qsizetype r : group.Rows)
            FillMissingNutrients(rows[r], per100g);
    }
}

// The text decoded once by the caller; unclean or holding NULs is a damaged encoding.
// More than a row ever holds (the most energy per 100 g times the most grams a row can
// have): a day with such a row (1e308 kcal) is damaged, not a total of 1E308.
static const double MostRowKcal =
    Bounds::Of(Bounds::Quantity::KcalPer100g).Max * MealList::MaxTotalGrams / 100;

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
            !NumberText::TryTextToFloat(row[Kcal], kcal) || std::abs(kcal) > MostRowKcal)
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
    if (!TextFile::ReadBytes(path, bytes, error, nullptr, FileLimits::MaxSize(FileLimits::Kind::DiaryDay)))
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
    // The diary tells what was eaten: its folder is its owner's alone, like the data folder.
    if (!TextFile::MakePrivatePath(folder, error))
        return false;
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

std::optional<Day> LoadDay(const QString& folder, const QDate& date, double fallbackNeed, QList<Row>& rows) {
    const QDir dir(folder);
    Day day;
    day.Date = date;
    int damaged = 0;
    if (!ReadDay(dir.filePath(DayFileName(date)), rows, &damaged) || damaged != 0) {
        day.Damaged = true;
        rows.clear();
    } else {
        if (rows.isEmpty())
            return std::nullopt; // a cleared day records nothing
        day.Rows = int(qMin<qsizetype>(rows.size(), INT_MAX));
        day.Total = DayTotal(rows);
        day.Sums = SumNutrients(rows);
    }
    const std::optional<double> need = ReadNeed(dir.filePath(NeedFileName(date)));
    day.OwnNeed = need.has_value();
    day.Need = need.value_or(fallbackNeed);
    return day;
}

QList<Day> LoadHistory(const QString& folder, double fallbackNeed) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("*.cal")}, QDir::Files, QDir::Name | QDir::Reversed);
    QList<Day> days;
    days.reserve(names.size());
    QList<Row> rows;
    for (const QString& name : names)
        if (const std::optional<QDate> date = DayOfFileName(name))
            if (std::optional<Day> day = LoadDay(folder, *date, fallbackNeed, rows))
                days.append(*day);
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
