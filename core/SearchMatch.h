#pragma once

#include <QStringList>

#include <algorithm>
#include <vector>

// The quick search over the folded product names: containment, not prefix.
// Names and search text go through the same folding, so letter case and the
// marks people leave out when they type ("мед" for "мёд", "varske" for "varškė",
// "creme" for "crème") never matter.
namespace SearchMatch {

// Full Unicode lower case with the diacritical marks taken off: "Ё" and "ё" become
// "е", "Š" becomes "s", "ß" becomes "ss". "й" stays a letter of its own. Each
// character folds on its own, so a text found in a lower-cased name is found in
// the folded name too.
QString Fold(QStringView text);
// The same, appended to a buffer: no allocation beyond the buffer's growth.
void AppendFolded(QStringView text, QString& out);

// 1-based position of foldedText in foldedName, 0 when absent. An empty text is never found.
int Position(QStringView foldedName, const QString& foldedText);

// How well an occurrence of the text fits its name, from worst to best. A word starts
// and ends at anything that is neither a letter, a digit nor a mark. A whole word is
// "closed" when only spaces stand between it and a ",", a "(" or the name's end, as
// in "Apple, raw" and "Milk (2.5 %)", where "Apple cider vinegar" goes on. At the
// name's start beats elsewhere among whole words and among word starts.
enum class Fit { None, Inside, WordStart, NameStart, WholeWord, ClosedWord, NameWholeWord, NameClosedWord };

// The fit of the occurrence of length units at 0-based at in the folded name.
Fit FitAt(QStringView foldedName, qsizetype at, qsizetype length);

struct Hit {
    int Row = -1;      // the matching row, -1 when none
    int Position = 0;  // 1-based position of the text in that row's name, 0 when none
    int WrapCount = 0; // how often a find ran past an end of the table
};

// The folded names of the table's rows, one after another in one buffer with a line
// break after each, so a search is one pass over contiguous memory; a name's row is
// found from its start by a binary search. A removed or shortened name leaves line
// breaks behind (never part of a name a search reports) until most of it is such waste.
class FoldedNames {
public:
    int size() const { return int(m_start.size()); }
    bool isEmpty() const { return m_start.empty(); }
    void clear();
    // Room for rows names of about units folded characters in all.
    void reserve(int rows, qsizetype units);

    // The folded name of a row; empty outside the list.
    QStringView View(int row) const;
    QString at(int row) const { return View(row).toString(); }
    QString value(int row) const { return at(row); }
    QStringList toList() const;

    // Each takes the name as shown and stores it folded.
    void AppendName(QStringView name);
    void SetName(int row, QStringView name);
    void removeAt(int row);
    // Drops the names from row on, or adds empty ones up to it.
    void resize(int rows);

    // Buffer, starts and lengths, for measurements.
    qsizetype MemoryBytes() const;
    // The buffer itself: every name followed by a line break, waste included.
    QStringView Buffer() const { return m_text; }

    // Calls visit(row, position) for each occurrence of the folded text that lies inside
    // the name of one of the rows [firstRow, endRow), in buffer order. visit answers
    // how to go on.
    enum class Next { Stop, Occurrence, Row };
    template <typename Visit> void Scan(int firstRow, int endRow, QStringView foldedText, Visit visit) const;

private:
    qsizetype RegionEnd(int row) const {
        return size_t(row) + 1 < m_start.size() ? m_start[size_t(row) + 1] : m_text.size();
    }
    void Forget(int row);
    void CompactIfWasteful();

    QString m_text;
    std::vector<qsizetype> m_start;
    std::vector<int> m_length;
    qsizetype m_waste = 0; // buffer units that belong to no name or its own line break
};

// The scans look at the first rowCount names only (fewer if the list is shorter).

// How much the user eats each row's product (how often, how recently): the row's
// entry, 0 or absent for never. Eaten products come first in the type-ahead.
using Usage = std::vector<float>;

// The best match for the type-ahead: among the rows whose name contains the text, the
// one eaten most, then the best fit (see Fit), then the shortest name, then the first in
// table order.
Hit FindBest(const FoldedNames& names, int rowCount, const QString& foldedText, const Usage* usage = nullptr);

// The rows after selectedRow to the end, then once every row from the top: the
// selected row itself is found again when it is the only match.
Hit FindNext(const FoldedNames& names, int rowCount, int selectedRow, const QString& foldedText);

// The mirror image of FindNext: upwards, then once every row from the bottom.
Hit FindPrevious(const FoldedNames& names, int rowCount, int selectedRow, const QString& foldedText);

// First occurrence of needle in text at or after from, -1 when none; vector
// instructions where the processor has them.
qsizetype IndexOf(QStringView text, qsizetype from, QStringView needle);

template <typename Visit>
void FoldedNames::Scan(int firstRow, int endRow, QStringView foldedText, Visit visit) const {
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, size());
    const qsizetype m = foldedText.size();
    if (m == 0 || firstRow >= endRow)
        return;
    const QStringView text = QStringView(m_text).first(RegionEnd(endRow - 1));
    qsizetype from = m_start[size_t(firstRow)];
    int row = firstRow;
    for (;;) {
        const qsizetype at = IndexOf(text, from, foldedText);
        if (at < 0)
            return;
        if (row + 1 < endRow && at >= m_start[size_t(row) + 1])
            row = int(std::upper_bound(m_start.begin() + row + 1, m_start.begin() + endRow, at) -
                      m_start.begin()) -
                  1;
        const qsizetype start = m_start[size_t(row)];
        from = at + 1;
        // An occurrence that runs past the name's end is not in it.
        if (at + m > start + m_length[size_t(row)])
            continue;
        switch (visit(row, int(at - start) + 1)) {
        case Next::Stop:
            return;
        case Next::Occurrence:
            break;
        case Next::Row:
            if (row + 1 >= endRow)
                return;
            ++row;
            from = m_start[size_t(row)];
            break;
        }
    }
}

} // namespace SearchMatch
