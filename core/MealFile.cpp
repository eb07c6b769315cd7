#include "MealFile.h"

#include "Bounds.h"
#include "FileLimits.h"
#include "MealList.h"
#include "NumberText.h"
#include "TextFile.h"

#include <QtGlobal>

#include <climits>

MealFile::MealFile(int fieldCount) : m_fieldCount(fieldCount < 0 ? 0 : fieldCount) {}

bool MealFile::read(const QString& path) {
    m_rows.clear();
    m_error.clear();
    m_clean = true;
    m_refused = 0;
    QString text;
    if (!TextFile::ReadText(path, text, &m_error, &m_clean, nullptr,
                            FileLimits::MaxSize(FileLimits::Kind::MealFile)))
        return false;
    m_rows = RowsOfText(text, m_fieldCount);
    // Such a line would show as 1E308 and swamp the total; it cannot have come from a weighing.
    const qsizetype before = m_rows.size();
    m_rows.removeIf([](const QStringList& fields) { return HasNumberOutOfBounds(fields); });
    m_refused = int(qMin<qsizetype>(before - m_rows.size(), INT_MAX));
    return true;
}

bool MealFile::HasNumberOutOfBounds(const QStringList& fields) {
    using Bounds::Quantity;
    const Bounds::Range grams = Bounds::Of(Quantity::Grams);
    // A row holds at most the most grams of the most energetic or nutritious product.
    // A nutrient is judged against any row, not its own: text after the fifth field of a
    // user's list must not cost the line (the meal list clears what its row cannot hold).
    const double mostKcal = Bounds::Of(Quantity::KcalPer100g).Max * grams.Max / 100;
    const double mostNutrient = Bounds::Of(Quantity::NutrientPer100g).Max * grams.Max / 100;
    for (qsizetype c = 0; c < fields.size(); ++c) {
        Bounds::Range range;
        switch (c) {
        case MealList::KcalPer100g:
            range = Bounds::Of(Quantity::KcalPer100g);
            break;
        case MealList::Grams:
            range = grams;
            break;
        case MealList::Kcal:
            range = {0, mostKcal};
            break;
        default:
            if (c < MealList::FirstNutrient || c > MealList::LastNutrient)
                continue;
            range = {0, mostNutrient};
            break;
        }
        double value = 0;
        if (NumberText::TryTextToFloat(fields.at(c), value) && !range.Contains(value))
            return true;
    }
    return false;
}

QList<QStringList> MealFile::RowsOfText(const QString& text, int fieldCount) {
    const QStringList lines = TextFile::SplitLines(text);
    QList<QStringList> rows;
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows.append(SplitLine(line, fieldCount));
    return rows;
}

bool MealFile::write(const QString& path) {
    m_error.clear();
    QStringList lines;
    lines.reserve(m_rows.size());
    for (const QStringList& row : std::as_const(m_rows))
        lines.append(Line(row.mid(0, m_fieldCount)));
    return TextFile::WriteLines(path, lines, &m_error);
}

QString MealFile::Line(const QStringList& fields) {
    QString line;
    for (const QString& field : fields) {
        line += field;
        line += u';';
    }
    return line;
}

QStringList MealFile::SplitLine(QStringView line, int fieldCount) {
    QStringList fields;
    fields.reserve(fieldCount);
    QStringView rest = line;
    bool ended = false;
    for (int i = 0; i < fieldCount; ++i) {
        const qsizetype separator = ended ? -1 : rest.indexOf(u';');
        if (separator < 0) {
            ended = true; // this field and every later one stay empty
            fields.append(QString());
            continue;
        }
        fields.append(rest.first(separator).toString());
        rest = rest.sliced(separator + 1);
    }
    return fields;
}

QString MealFile::PathFor(const QString& chosenPath) {
    const qsizetype nameStart = chosenPath.lastIndexOf(u'/') + 1;
    const qsizetype dot = chosenPath.lastIndexOf(u'.');
    const QString stem = dot >= nameStart ? chosenPath.left(dot) : chosenPath;
    return stem + QStringLiteral(".cal");
}
