#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

// Rows of text cells kept compactly: every text in one buffer, each cell a span of
// it, and the rows an order of records. Removing or adding a row moves four bytes
// per later row instead of every cell, and a million rows cost a few allocations.
class TextTable {
public:
    struct Span {
        quint32 Offset = 0;
        quint32 Length = 0;
    };
    // The length of a cell whose text comes from the computed-column rule.
    static constexpr quint32 ComputedLength = 0xFFFFFFFFu;
    // The buffer holds at most this many characters; offsets are 32 bits.
    static constexpr qsizetype MaxTextSize = qsizetype(0xFFFFFFFEu);

    explicit TextTable(int columns = 0) : m_columns(columns < 0 ? 0 : columns) {}

    int Rows() const { return int(m_order.size()); }
    int Columns() const { return m_columns; }

    // The text of a cell, computed cells included; empty outside the table.
    QString Text(int column, int row) const;
    // The stored text of a cell, valid until the next change; empty for a computed cell.
    QStringView View(int column, int row) const;
    bool IsComputed(int column, int row) const;

    // A pass over the rows in order reads cells from all over the table: calling this
    // for each row asks for the cells of a later row, and for the text of column in a
    // nearer one, before they are needed. Inlined by force: a call to a function that
    // only prefetches looks free of effects to the optimiser, which then drops it.
    Q_ALWAYS_INLINE void PrefetchAhead(int row, int column) const {
        constexpr int Cells = 16, Text = 8;
        if (row + Cells < Rows())
            __builtin_prefetch(&m_cells[size_t(m_order[size_t(row + Cells)]) * size_t(m_columns)]);
        if (row + Text < Rows() && column >= 0 && column < m_columns) {
            const Span& span = At(column, row + Text);
            if (span.Length != ComputedLength) {
                __builtin_prefetch(m_text.constData() + span.Offset);
                __builtin_prefetch(m_text.constData() + span.Offset + 32);
            }
        }
    }

    // For passes over many rows: the buffer every stored cell is a span of, and the
    // Columns() spans of a row, both valid until the next change.
    const char16_t* TextData() const { return reinterpret_cast<const char16_t*>(m_text.constData()); }
    qsizetype TextSize() const { return m_text.size(); }
    const Span* Record(int row) const { return &m_cells[size_t(m_order[size_t(row)]) * size_t(m_columns)]; }

    void SetText(int column, int row, QStringView text);
    // New rows have empty cells.
    void InsertRows(int row, int count);
    void RemoveRows(int row, int count);
    void AddColumn();

    // Takes a whole table at once: text holds every cell, cells are spans into it,
    // Columns() per record, and order lists the records from the first row on.
    // Spans must lie inside the text and order must name each record at most once.
    // sortedBy, when not empty, names the collation the rows are sorted by (see SortedBy).
    void Assign(QString text, std::vector<Span> cells, std::vector<quint32> order, QByteArray sortedBy = {});

    // What Assign was told the rows are sorted by. Rows never move relative to each other
    // afterwards, so the rows whose cells are still those assigned are still in that order.
    const QByteArray& SortedBy() const { return m_sortedBy; }
    // How much of TextData() is the text Assign was given: a cell inside it is unchanged
    // since. Zero once the buffer is rewritten.
    qsizetype AssignedTextSize() const { return m_assignedTextSize; }

    // From now on the cell of column in every present row shows rule(cell of
    // sourceColumn). Setting such a cell stores the text instead; setting its source
    // first keeps what the rule gave for the old source, so the column changes only
    // when this is called again. Rows added later start empty.
    using Rule = std::function<QString(QStringView source)>;
    void SetComputed(int column, int sourceColumn, Rule rule);

    // Whether a cell of column holds stored text, looked for record by record: the
    // records of rows removed since the buffer was last rewritten count as well, so
    // false is sure and true a reason to look closer.
    bool MayHoldText(int column) const;

    // Bytes held, for measurements.
    qsizetype MemoryBytes() const;

private:
    Span& At(int column, int row) {
        return m_cells[size_t(m_order[size_t(row)]) * size_t(m_columns) + size_t(column)];
    }
    const Span& At(int column, int row) const {
        return m_cells[size_t(m_order[size_t(row)]) * size_t(m_columns) + size_t(column)];
    }
    bool Valid(int column, int row) const {
        return column >= 0 && column < m_columns && row >= 0 && row < Rows();
    }
    Span Store(QStringView text);
    void Forget(const Span& span);
    // Rewrites the buffer and the records in row order once most of them are dead.
    void CompactIfWasteful();
    void Compact();

    int m_columns = 0;
    QString m_text;
    std::vector<Span> m_cells;
    std::vector<quint32> m_order;
    qsizetype m_deadText = 0;
    size_t m_deadRecords = 0;
    QByteArray m_sortedBy;
    qsizetype m_assignedTextSize = 0;
    int m_computedColumn = -1;
    int m_sourceColumn = -1;
    Rule m_rule;
};
