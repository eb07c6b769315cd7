#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

// Delimited text as a spreadsheet of the user's language reads it: RFC 4180 quoting,
// UTF-8 with a byte-order mark (without it spreadsheets guess a legacy encoding), and
// the separator and decimal mark such a spreadsheet expects. It owns the cell syntax
// only; what the rows hold is its caller's.
class CsvWriter {
public:
    struct Style {
        QChar Separator;
        QChar DecimalMark;
    };
    // Comma and point for English; semicolon and comma for Russian and Lithuanian,
    // whose spreadsheets read a comma as the decimal mark.
    static Style ForLanguage(int language);

    explicit CsvWriter(Style style);

    // A text cell, quoted when it holds the separator, a quote or a line break. A text
    // a spreadsheet would run as a formula (=, +, -, @, tab or CR first) is written with
    // an apostrophe before it, so that a product name from an imported file cannot.
    void Text(const QString& text);
    // A number with at most the decimals given (no trailing zeros); an empty cell when
    // unknown: unknown is not zero.
    void Number(std::optional<double> value, int decimals);
    void EndRow();

    const QByteArray& Bytes() const { return m_bytes; }

private:
    void Cell(const QString& text);

    Style m_style;
    QByteArray m_bytes;
    bool m_rowStarted = false;
};
