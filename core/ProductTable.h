#pragma once

#include "TextTable.h"

#include <QLocale>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct UCollator; // ICU's

// The product table file: one product per line, five ";"-terminated fields
// (name, kcal, protein, fat, carbohydrate per 100 g), then the line's tail: whatever
// follows the fifth ";", kept as it stands (see ProductExtras).
namespace ProductTable {

// The columns of the product table: the five fields of a line, then the per-day
// amount computed from the kcal.
enum Column : int { Name, Kcal, Protein, Fat, Carbohydrate, PerDay, ColumnCount };

inline constexpr int FieldCount = Carbohydrate + 1;

// A table that keeps the tails holds one more column after the shown ones; the grid
// shows ColumnCount of them.
inline constexpr int TailColumn = ColumnCount;
inline constexpr int StoredColumnCount = ColumnCount + 1;

// A line cut at its ";": the first five ";"-terminated fields, where a field without
// its ";" reads as empty and so does every later one, and the tail, the rest of the
// line after the fifth ";" (empty without one). Views into the line.
struct LineFields {
    std::array<QStringView, FieldCount> Fields;
    QStringView Tail;
};
LineFields SplitLine(QStringView line);

// Whether a cell of a number column (kcal, protein, fat, carbohydrate) holds a number
// outside its range (see Bounds), such as 1e308: such a line is kept as it is, but its
// value is unknown. A cell that is no number is not judged here; other columns never are.
bool IsOutOfBounds(int column, QStringView text);

// The value of a cell of a number column; none when it is no number or out of bounds.
// Every computation from the table's numbers takes them through here.
std::optional<double> NumberOf(int column, QStringView text);

// "Fendaro_<code>.txt" for a language of Languages ("Fendaro_en.txt"); empty otherwise.
QString FileName(int language);

// Ascending, case-insensitive, by the locale's collation: by name (the text before a
// line's first ";"), then by the rest of the line, so that a name sorts before the
// longer names it begins whatever follows it. Lines that compare equal keep their file
// order, so a load is repeatable.
void SortLines(QStringList& lines, const QLocale& locale = QLocale());

// Rows ready for the grid: row-major cells, columnsPerRow per row, the five fields
// in the first columns, the tail in TailColumn when there is one and any further
// columns empty; plus each row's name folded for the search.
struct Rows {
    std::vector<QString> Cells;
    QStringList FoldedNames;
};
Rows LinesToRows(const QStringList& lines, int columnsPerRow);

// The whole table in compact form, for TextTable::Assign: the decoded file is the
// text, each line a record of columnsPerRow cells (in file order, the five fields
// in the first columns, the tail in TailColumn when there is one and any further
// columns empty), and the order is that of
// SortLines. Sort keys are made and sorted on worker threads.
struct CompactRows {
    QString Text;
    std::vector<TextTable::Span> Cells;
    std::vector<quint32> Order;
    // How the order came about: by sorting, or taken from the known order.
    bool Sorted = false;
    bool TookKnownOrder = false;
};
// False, with nothing taken, for a text beyond what a TextTable can hold. A known
// order (from an earlier sort of the very same text) is taken instead of sorting when
// it names every line exactly once; anything else is ignored and the lines are sorted.
bool TextToCompactRows(QString text, int columnsPerRow, CompactRows& rows, const QLocale& locale = QLocale(),
                       const std::vector<quint32>* knownOrder = nullptr);

// What decides the sort order besides the text: the collator's locale and version,
// the ICU version, the comparison's settings and the rule that makes a line's key.
// An order kept from a sort is valid only while this stays the same.
QByteArray CollationIdentity(const QLocale& locale = QLocale());

// The keys TextToCompactRows sorts lines by, one line at a time: lines sort by their
// keys (strcmp, the shorter first), then by their place in the file.
class LineKeys {
public:
    explicit LineKeys(const QLocale& locale = QLocale());
    ~LineKeys();
    LineKeys(const LineKeys&) = delete;
    LineKeys& operator=(const LineKeys&) = delete;
    // False when the locale's collator could not be made; then nothing was sorted either.
    bool IsValid() const { return m_collator != nullptr; }
    QByteArray Key(QStringView line) const;

private:
    UCollator* m_collator = nullptr;
};

// One file line from the five cells of a row and its tail.
QString RowToLine(const QString& name, const QString& kcal, const QString& protein, const QString& fat,
                  const QString& carbohydrate, const QString& tail = QString());

} // namespace ProductTable
