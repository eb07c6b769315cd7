/*
 * Keeps every cell's text in one shared character buffer, each cell a span of offset and length,
 * with visible rows mapped through m_order to records stored column by column in m_cells. Edits
 * append new text and turn the old characters into dead text; removed rows leave dead records
 * behind. Both are counted, and Compact rebuilds the buffer and the cells in row order once the
 * waste is large. One column may be computed: its spans carry ComputedLength, and Text asks the
 * rule for them from the source column's stored text.
 */
#include "TextTable.h"

#include <algorithm>
#include <numeric>

namespace {

// A few dead characters or records are not worth a rewrite of a large table.
constexpr qsizetype MinDeadText = qsizetype(1) << 12;
constexpr size_t MinDeadRecords = size_t(1) << 10;

} // namespace

QString TextTable::Text(int column, int row) const {
    if (!Valid(column, row))
        return QString();
    const Span& span = At(column, row);
    // A computed cell stores no text, so the rule is run on every call.
    if (span.Length == ComputedLength)
        return m_rule ? m_rule(View(m_sourceColumn, row)) : QString();
    return QString(m_text.constData() + span.Offset, qsizetype(span.Length));
}

QStringView TextTable::View(int column, int row) const {
    if (!Valid(column, row))
        return QStringView();
    const Span& span = At(column, row);
    // A computed cell has no stored characters to view, so it is empty here even though Text gives
    // it a value.
    if (span.Length == ComputedLength)
        return QStringView();
    return QStringView(m_text.constData() + span.Offset, qsizetype(span.Length));
}

bool TextTable::IsComputed(int column, int row) const {
    return Valid(column, row) && At(column, row).Length == ComputedLength;
}

TextTable::Span TextTable::Store(QStringView text) {
    if (text.isEmpty())
        return Span();
    // Text from this very buffer would move under our feet when the buffer grows.
    const QChar* begin = m_text.constData();
    if (text.data() >= begin && text.data() < begin + m_text.size())
        return Store(QStringView(text.toString()));
    // Compact is tried before giving up, since dead text may be what fills the buffer.
    if (m_text.size() + text.size() > MaxTextSize)
        Compact();
    if (m_text.size() + text.size() > MaxTextSize)
        return Span(); // beyond eight gigabytes of live text: nothing sensible is left to do
    const Span span{quint32(m_text.size()), quint32(text.size())};
    m_text.append(text);
    return span;
}

void TextTable::Forget(const Span& span) {
    if (span.Length != ComputedLength)
        m_deadText += span.Length;
}

void TextTable::SetText(int column, int row, QStringView text) {
    if (!Valid(column, row))
        return;
    // The computed cell keeps showing what it showed: the rule saw the old source.
    if (column == m_sourceColumn && IsComputed(m_computedColumn, row)) {
        // This must come before the source changes, because Text runs the rule on the current
        // source. The cell becomes an ordinary stored span with the text it showed.
        const Span kept = Store(QStringView(Text(m_computedColumn, row)));
        At(m_computedColumn, row) = kept;
    }
    const Span span = Store(text);
    // The old span's characters become dead text, which may trigger a rebuild below.
    Forget(At(column, row));
    At(column, row) = span;
    CompactIfWasteful();
}

void TextTable::InsertRows(int row, int count) {
    if (count <= 0 || row < 0 || row > Rows())
        return;
    // This counts all records, dead ones too. For example, with 3 columns and 12 cells, first is
    // 4, and inserting 2 rows appends 6 cells and puts 4 and 5 into m_order at row. With no
    // columns, m_cells is empty, first is always 0 and no cells are added.
    const size_t first = m_cells.size() / size_t(std::max(m_columns, 1));
    m_cells.resize(m_cells.size() + size_t(count) * size_t(m_columns));
    std::vector<quint32> added(static_cast<size_t>(count));
    std::iota(added.begin(), added.end(), quint32(first));
    m_order.insert(m_order.begin() + row, added.begin(), added.end());
}

void TextTable::RemoveRows(int row, int count) {
    if (count <= 0 || row < 0 || row + count > Rows())
        return;
    // The spans are counted as dead while they are still reachable through m_order.
    for (int r = row; r < row + count; ++r)
        for (int c = 0; c < m_columns; ++c)
            Forget(At(c, r));
    // The records stay in m_cells, unlinked, until Compact drops them.
    m_deadRecords += size_t(count);
    m_order.erase(m_order.begin() + row, m_order.begin() + row + count);
    CompactIfWasteful();
}

void TextTable::AddColumn() {
    if (m_columns == 0) {
        // Rows without columns have no records yet: give each one now.
        m_cells.assign(m_order.size(), Span());
        // Each row gets its own record, since rows inserted before any column all pointed at 0.
        std::iota(m_order.begin(), m_order.end(), quint32(0));
        m_deadRecords = 0;
        m_columns = 1;
        return;
    }
    // Dead records are widened too. For example, 2 records of 2 columns become 6 cells, copied to
    // 0–1 and 3–4, and each new last cell is an empty Span.
    const size_t records = m_cells.size() / size_t(m_columns);
    std::vector<Span> cells(records * size_t(m_columns + 1));
    for (size_t r = 0; r < records; ++r)
        std::copy_n(m_cells.begin() + std::ptrdiff_t(r * size_t(m_columns)), m_columns,
                    cells.begin() + std::ptrdiff_t(r * size_t(m_columns + 1)));
    m_cells = std::move(cells);
    ++m_columns;
}

void TextTable::Assign(QString text, std::vector<Span> cells, std::vector<quint32> order,
                       QByteArray sortedBy) {
    m_text = std::move(text);
    m_assignedTextSize = m_text.size();
    m_sortedBy = std::move(sortedBy);
    m_cells = std::move(cells);
    m_order = std::move(order);
    // Records beyond the row count are taken as dead: 10 records with 8 rows give 2.
    const size_t records = m_columns > 0 ? m_cells.size() / size_t(m_columns) : m_order.size();
    m_deadRecords = records - std::min(records, m_order.size());
    m_deadText = 0;
    m_computedColumn = -1;
    m_sourceColumn = -1;
    m_rule = nullptr;
}

void TextTable::SetComputed(int column, int sourceColumn, Rule rule) {
    if (column < 0 || column >= m_columns || sourceColumn < 0 || sourceColumn >= m_columns ||
        column == sourceColumn)
        return;
    // Cells still computed by an earlier rule take the new one as well.
    m_computedColumn = column;
    m_sourceColumn = sourceColumn;
    m_rule = std::move(rule);
    for (int r = 0; r < Rows(); ++r) {
        Span& span = At(column, r);
        Forget(span);
        // Setting a rule replaces every existing value in the column, and the old text is counted
        // as dead.
        span = Span{0, ComputedLength};
    }
    CompactIfWasteful();
}

bool TextTable::MayHoldText(int column) const {
    if (column < 0 || column >= m_columns)
        return false;
    // This strides over all records, dead ones included, so the answer is only "may".
    for (size_t i = size_t(column); i < m_cells.size(); i += size_t(m_columns))
        if (m_cells[i].Length != 0 && m_cells[i].Length != ComputedLength)
            return true;
    return false;
}

qsizetype TextTable::MemoryBytes() const {
    return m_text.capacity() * qsizetype(sizeof(QChar)) + qsizetype(m_cells.capacity() * sizeof(Span)) +
           qsizetype(m_order.capacity() * sizeof(quint32));
}

void TextTable::CompactIfWasteful() {
    const size_t records = m_columns > 0 ? m_cells.size() / size_t(m_columns) : 0;
    // Both a floor and half the size must be exceeded. For example, 5000 dead characters in an
    // 8000-character buffer pass both 4096 and 4000.
    if ((m_deadText > MinDeadText && m_deadText > m_text.size() / 2) ||
        (m_deadRecords > MinDeadRecords && m_deadRecords > records / 2))
        Compact();
}

void TextTable::Compact() {
    const int rows = Rows();
    qsizetype live = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < m_columns; ++c)
            if (At(c, r).Length != ComputedLength)
                live += At(c, r).Length;
    QString text;
    // The reservation is the live size plus an eighth plus 1024 characters of room, capped at
    // MaxTextSize.
    text.reserve(std::min(live + live / 8 + 1024, MaxTextSize));
    std::vector<Span> cells;
    cells.reserve(size_t(rows) * size_t(m_columns));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            Span span = At(c, r);
            // Only records reached through m_order are copied, so dead records vanish. Computed
            // spans are kept, and empty spans are reset to offset 0.
            if (span.Length != ComputedLength && span.Length > 0) {
                const qsizetype at = text.size();
                text.append(QStringView(m_text.constData() + span.Offset, qsizetype(span.Length)));
                span.Offset = quint32(at);
            } else if (span.Length == 0) {
                span = Span();
            }
            cells.push_back(span);
        }
    }
    m_text = std::move(text);
    m_assignedTextSize = 0;
    m_cells = std::move(cells);
    // The cells now lie in row order, so each row maps to its own index.
    m_order.resize(size_t(rows));
    std::iota(m_order.begin(), m_order.end(), quint32(0));
    m_deadText = 0;
    m_deadRecords = 0;
}
