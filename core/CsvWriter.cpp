#include "CsvWriter.h"

#include <cmath>

CsvWriter::Style CsvWriter::ForLanguage(int language) {
    if (language == 2 || language == 3)
        return {u';', u','};
    return {u',', u'.'};
}

CsvWriter::CsvWriter(Style style) : m_style(style), m_bytes("\xEF\xBB\xBF") {}

void CsvWriter::Cell(const QString& text) {
    if (m_rowStarted)
        m_bytes += QString(m_style.Separator).toUtf8();
    m_rowStarted = true;
    m_bytes += text.toUtf8();
}

void CsvWriter::Text(const QString& text) {
    QString cell = text;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!cell.isEmpty() && formulaStarts.contains(cell.front()))
        cell.prepend(u'\'');
    if (cell.contains(m_style.Separator) || cell.contains(u'"') || cell.contains(u'\n') ||
        cell.contains(u'\r')) {
        cell.replace(u'"', QStringLiteral("\"\""));
        cell = u'"' + cell + u'"';
    }
    Cell(cell);
}

void CsvWriter::Number(std::optional<double> value, int decimals) {
    if (!value || !std::isfinite(*value)) {
        Cell(QString());
        return;
    }
    QString text = QString::number(*value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text == u"-0")
        text = QStringLiteral("0");
    text.replace(u'.', m_style.DecimalMark);
    Cell(text);
}

void CsvWriter::EndRow() {
    // RFC 4180 ends records with CR LF.
    m_bytes += "\r\n";
    m_rowStarted = false;
}
