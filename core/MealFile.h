#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// A meal list file (".cal"): UTF-8 with a byte-order mark, a row a line, every
// field followed by ";". A user's list has the five meal list columns; the
// diary's day files carry more fields a row, so the count is the reader's.
// The content never makes a read fail: missing fields read as empty, and text
// after the last field is ignored. A line with a number beyond what a meal can
// hold (1e308 kcal, grams outside Bounds, more of a nutrient than any row weighs)
// is left out and counted.
class MealFile {
public:
    explicit MealFile(int fieldCount);

    int FieldCount() const { return m_fieldCount; }

    // False, with no rows and the reason in errorString(), when the file cannot be
    // read (a folder, a pipe, a device error).
    bool read(const QString& path);
    // Replaces the file atomically; false with the reason and the old file untouched.
    bool write(const QString& path);
    QString errorString() const { return m_error; }
    // Whether the last read found valid text (see TextFile::Decode).
    bool ReadCleanly() const { return m_clean; }
    // How many lines the last read left out for a number out of bounds.
    int RefusedLines() const { return m_refused; }

    const QList<QStringList>& Rows() const { return m_rows; }
    void SetRows(QList<QStringList> rows) { m_rows = std::move(rows); }

    // The rows of a whole decoded file.
    static QList<QStringList> RowsOfText(const QString& text, int fieldCount);
    // The fields of a row, each followed by ";".
    static QString Line(const QStringList& fields);
    // The first fieldCount ";"-terminated fields; a field without its ";" reads as
    // empty, and so does every later one.
    static QStringList SplitLine(QStringView line, int fieldCount);
    // Whether a field of a row (MealList::Column order) holds a number outside what
    // the column can hold (see Bounds). A field that is no number is not judged here:
    // it counts as 0 or unknown, as it always did.
    static bool HasNumberOutOfBounds(const QStringList& fields);

    // The name written when saving: the extension of the file name (the part after
    // its last dot) replaced by, or extended with, ".cal".
    static QString PathFor(const QString& chosenPath);
    // The file dialogs' filter.
    static constexpr char Filter[] = "Product list files (*.cal)|*.cal";

private:
    int m_fieldCount;
    QList<QStringList> m_rows;
    QString m_error;
    bool m_clean = true;
    int m_refused = 0;
};
