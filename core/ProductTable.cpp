#include "ProductTable.h"

#include "TextFile.h"

#include <QCollator>

#include <algorithm>
#include <utility>

namespace ProductTable {

QString FileName(int language) {
    switch (language) {
    case 1:
        return QStringLiteral("Fendaro_en.txt");
    case 2:
        return QStringLiteral("Fendaro_ru.txt");
    case 3:
        return QStringLiteral("Fendaro_lt.txt");
    default:
        return QString();
    }
}

void SortLines(QStringList& lines, const QLocale& locale) {
    if (lines.size() < 2)
        return;
    // The C locale collates by code point, which puts "Pear" before "apple";
    // without a real locale the language-neutral order is the sensible one.
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // One sort key per line instead of a collation call per comparison: with a
    // million lines that is the difference between a second and a minute.
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        keys.emplace_back(collator.sortKey(lines.at(i)), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const auto& key : keys)
        sorted.append(std::move(lines[key.second]));
    lines = std::move(sorted);
}

Rows LinesToRows(const QStringList& lines, int columnsPerRow) {
    Rows rows;
    const size_t columns = size_t(std::max(columnsPerRow, 0));
    rows.Cells.resize(size_t(lines.size()) * columns);
    rows.LowerCaseNames.reserve(lines.size());
    for (qsizetype r = 0; r < lines.size(); ++r) {
        const std::array<QString, 5> fields = TextFile::SplitFields(lines.at(r));
        for (size_t c = 0; c < fields.size() && c < columns; ++c)
            rows.Cells[size_t(r) * columns + c] = fields[c];
        rows.LowerCaseNames.append(fields[0].toLower());
    }
    return rows;
}

QString RowToLine(const QString& name, const QString& kcal, const QString& protein, const QString& fat,
                  const QString& carbohydrate) {
    return TextFile::JoinFields({name, kcal, protein, fat, carbohydrate});
}

} // namespace ProductTable
