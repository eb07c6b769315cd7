#include "EatenProducts.h"

#include "Diary.h"
#include "ProductTable.h"

#include <QDir>
#include <QSet>

#include <cmath>

namespace EatenProducts {

QString Key(const QString& name, const QString& kcalPer100g) {
    bool ok = false;
    const double kcal = kcalPer100g.trimmed().toDouble(&ok);
    // "52" and "52.0" are the same product; a kcal that is no number keeps its text.
    return name + u'\x1f' + (ok ? QString::number(kcal, 'g', 15) : kcalPer100g.trimmed());
}

QHash<QString, float> Read(const QString& diaryFolder, const QDate& today) {
    QHash<QString, float> scores;
    const QDir dir(diaryFolder);
    const QStringList names =
        dir.entryList({QStringLiteral("*.cal")}, QDir::Files, QDir::Name | QDir::Reversed);
    QList<Diary::Row> rows;
    QSet<QString> ofDay;
    for (const QString& name : names) {
        const std::optional<QDate> day = Diary::DayOfFileName(name);
        if (!day)
            continue;
        const qint64 age = std::max<qint64>(day->daysTo(today), 0);
        if (age > DaysRead)
            break; // the names run newest first
        int damaged = 0;
        if (!Diary::ReadDay(dir.filePath(name), rows, &damaged) || damaged != 0)
            continue;
        const float weight = float(std::pow(0.5, double(age) / HalfLifeDays));
        ofDay.clear();
        for (const Diary::Row& row : std::as_const(rows)) {
            const QString key = Key(row[Diary::Name], row[Diary::KcalPer100g]);
            if (!ofDay.contains(key)) { // twice on one day is one day
                ofDay.insert(key);
                scores[key] += weight;
            }
        }
    }
    return scores;
}

SearchMatch::Usage ForRows(const QHash<QString, float>& scores, int rowCount,
                           const std::function<QString(int column, int row)>& cell) {
    SearchMatch::Usage usage;
    if (scores.isEmpty())
        return usage;
    usage.assign(size_t(std::max(rowCount, 0)), 0.0f);
    // A key is made only for a row whose name was eaten at all: a few among many.
    QSet<QString> names;
    for (auto score = scores.cbegin(); score != scores.cend(); ++score)
        names.insert(score.key().section(u'\x1f', 0, 0));
    QSet<QString> taken; // the first row of a repeated product stands for it
    for (int row = 0; row < rowCount; ++row) {
        const QString name = cell(ProductTable::Name, row);
        if (!names.contains(name))
            continue;
        const QString key = Key(name, cell(ProductTable::Kcal, row));
        const auto score = scores.constFind(key);
        if (score != scores.constEnd() && !taken.contains(key)) {
            taken.insert(key);
            usage[size_t(row)] = *score;
        }
    }
    return usage;
}

} // namespace EatenProducts
