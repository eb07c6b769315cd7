#include "MealFile.h"

#include "FileLimits.h"
#include "TextFile.h"

MealFile::MealFile(int fieldCount) : m_fieldCount(fieldCount < 0 ? 0 : fieldCount) {}

bool MealFile::read(const QString& path) {
    m_rows.clear();
    m_error.clear();
    m_clean = true;
    QString text;
    if (!TextFile::ReadText(path, text, &m_error, &m_clean, nullptr,
                            FileLimits::MaxSize(FileLimits::Kind::MealFile)))
        return false;
    m_rows = RowsOfText(text, m_fieldCount);
    return true;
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
