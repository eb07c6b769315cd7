/*
 * Serves a TextTable's rows to Qt views as a flat table whose columns are the first ShownColumns()
 * kept columns followed by derived columns, each filled on demand through its own callbacks. A
 * column number from a view is sorted by DerivedIndex: below ShownColumns() it addresses the table
 * directly, and from there on it addresses m_derived. Every change wraps the table edit in the
 * matching begin/end insert, remove or reset pair, or emits dataChanged after it, so attached
 * views never read a half-changed table. A whole-table load runs BeginTable then EndTable as one
 * reset.
 */
#include "StringGridModel.h"

#include <climits>

int StringGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no children, so views never descend.
    return parent.isValid() ? 0 : m_table.Rows();
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    // Kept columns past ShownColumns() are left out here, so views never address them.
    return parent.isValid() ? 0 : ShownColumns() + DerivedColumnCount();
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    if (const int d = DerivedIndex(index.column()); d >= 0) {
        const DerivedColumn& column = m_derived[size_t(d)].Column;
        // The row is bounds-checked here because the callback is given the row as is; a column
        // without a Data callback reads as empty.
        return index.row() >= 0 && index.row() < RowCount() && column.Data ? column.Data(index.row(), role)
                                                                           : QVariant();
    }
    if (!Valid(index.column(), index.row()))
        return QVariant();
    // Screen readers get the same text a sighted user sees; every other role is empty for stored
    // cells.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
        return Cell(index.column(), index.row());
    return QVariant();
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The bound uses columnCount(), so derived columns get their captions through Header() as
    // well.
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        // A caption wider than its column keeps its start in view, and the whole text is in the tooltip.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return Header(section);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return QVariant();
    }
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QVariant();
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int d = DerivedIndex(index.column());
    // A plain cell is editable whenever the model is; a derived cell also needs a SetText
    // callback.
    if (m_editable && (d < 0 || m_derived[size_t(d)].Column.SetText))
        f |= Qt::ItemIsEditable;
    return f;
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !m_editable)
        return false;
    if (const int d = DerivedIndex(index.column()); d >= 0) {
        // The owner rewrites the source cell, which tells the change.
        const DerivedColumn& column = m_derived[size_t(d)].Column;
        // The callback's own answer is returned, so a row that refuses the text leaves the
        // editor's value unaccepted.
        return index.row() >= 0 && index.row() < RowCount() && column.SetText &&
               column.SetText(index.row(), value.toString());
    }
    if (!Valid(index.column(), index.row()))
        return false;
    // Told as any change of a cell is (dataChanged): the owner follows that one signal.
    SetCell(index.column(), index.row(), value.toString());
    return true;
}

void StringGridModel::SetRowCount(int rows) {
    // Negative counts clamp to zero. Growing from 3 to 5 rows inserts rows 3..4; shrinking from 5
    // to 2 removes rows 2..4.
    rows = qMax(0, rows);
    const int present = RowCount();
    if (rows == present)
        return;
    if (rows > present) {
        beginInsertRows(QModelIndex(), present, rows - 1);
        m_table.InsertRows(present, rows - present);
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), rows, present - 1);
        m_table.RemoveRows(rows, present - rows);
        endRemoveRows();
    }
}

void StringGridModel::AppendRow(const QStringList& cells) {
    AppendRows({cells});
}

void StringGridModel::AppendRows(const QList<QStringList>& rows) {
    const int first = RowCount();
    // The grid counts rows in an int; rows beyond that cannot be shown.
    const int count = int(qMin<qsizetype>(rows.size(), qsizetype(INT_MAX) - first));
    if (count <= 0)
        return;
    beginInsertRows(QModelIndex(), first, first + count - 1);
    m_table.InsertRows(first, count);
    for (int r = 0; r < count; ++r) {
        const QStringList& cells = rows.at(r);
        // Cells past ColumnCount() are dropped, and cells not given keep what InsertRows left
        // there.
        const int columns = int(qMin<qsizetype>(cells.size(), ColumnCount()));
        for (int c = 0; c < columns; ++c)
            m_table.SetText(c, first + r, cells.at(c));
    }
    endInsertRows();
}

void StringGridModel::RemoveRow(int row) {
    if (row < 0 || row >= RowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_table.RemoveRows(row, 1);
    endRemoveRows();
}

void StringGridModel::AddColumn(const QString& header) {
    // The new column's index is the old column count.
    const int column = ColumnCount();
    // A kept column beyond the shown ones is no news to a view.
    const bool shown = m_shownColumns < 0 || column < m_shownColumns;
    if (shown)
        beginInsertColumns(QModelIndex(), column, column);
    m_table.AddColumn();
    m_headers.push_back(header);
    if (shown)
        endInsertColumns();
}

QString StringGridModel::Cell(int column, int row) const {
    return m_table.Text(column, row);
}

void StringGridModel::SetCell(int column, int row, const QString& text) {
    if (!Valid(column, row))
        return;
    // Unchanged text makes no write and no signal; a cell that IsComputed reports skips this
    // comparison and is always written and announced.
    if (!m_table.IsComputed(column, row) && m_table.View(column, row) == text)
        return;
    m_table.SetText(column, row, text);
    // A hidden kept cell that derived columns read is announced only through those derived cells.
    if (column >= ShownColumns() && TellDerivedOf(column, row))
        return;
    // A kept cell that no view shows is still a change for the owner.
    const QModelIndex i = column < ShownColumns() ? index(row, column) : QModelIndex();
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

bool StringGridModel::TellDerivedOf(int sourceColumn, int row) {
    // The range spans from the first to the last derived column reading this source, including any
    // between. With ShownColumns() 4 and derived 0 and 2 reading it, columns 4..6 of the row are
    // announced.
    int first = -1, last = -1;
    for (size_t d = 0; d < m_derived.size(); ++d)
        if (m_derived[d].Column.SourceColumn == sourceColumn) {
            if (first < 0)
                first = int(d);
            last = int(d);
        }
    if (first < 0)
        return false;
    const int shown = ShownColumns();
    emit dataChanged(index(row, shown + first), index(row, shown + last), {Qt::DisplayRole, Qt::EditRole});
    return true;
}

int StringGridModel::AddDerivedColumn(DerivedColumn column, const QString& header) {
    // A derived column is always appended after every column views already see.
    const int at = columnCount();
    beginInsertColumns(QModelIndex(), at, at);
    m_derived.push_back({std::move(column), header});
    endInsertColumns();
    return at;
}

int StringGridModel::DerivedIndex(int column) const {
    // With ShownColumns() 3 and two derived columns, column 4 gives 1, while columns 2 and 5 give
    // -1.
    const int d = column - ShownColumns();
    return d >= 0 && d < DerivedColumnCount() ? d : -1;
}

void StringGridModel::SetAllCells(std::vector<QString> cells) {
    // The divisor is at least 1, so no columns cannot divide by zero. Cells that do not fill a
    // last row are dropped: 7 cells in 3 columns make 2 rows.
    const size_t columns = size_t(qMax(1, ColumnCount()));
    const size_t rows = cells.size() / columns;
    QString text;
    std::vector<TextTable::Span> spans;
    spans.reserve(rows * size_t(ColumnCount()));
    for (size_t r = 0; r < rows; ++r)
        for (size_t c = 0; c < size_t(ColumnCount()); ++c) {
            const QString& cell = cells[r * columns + c];
            // Each cell becomes an offset into the one joined text plus its length.
            spans.push_back({quint32(text.size()), quint32(cell.size())});
            text += cell;
        }
    // Rows keep the order they were given: row r is stored at position r.
    std::vector<quint32> order(rows);
    for (size_t r = 0; r < rows; ++r)
        order[r] = quint32(r);
    SetTable(std::move(text), std::move(spans), std::move(order));
}

void StringGridModel::SetTable(QString text, std::vector<TextTable::Span> cells, std::vector<quint32> order) {
    BeginTable();
    EndTable(std::move(text), std::move(cells), std::move(order));
}

void StringGridModel::BeginTable() {
    beginResetModel();
    // Emptying inside the reset means views never read the emptied table.
    m_table.Assign(QString(), {}, {});
}

void StringGridModel::EndTable(QString text, std::vector<TextTable::Span> cells, std::vector<quint32> order,
                               QByteArray sortedBy) {
    m_table.Assign(std::move(text), std::move(cells), std::move(order), std::move(sortedBy));
    endResetModel();
}

void StringGridModel::SetComputedColumn(int column, int sourceColumn, TextTable::Rule rule) {
    m_table.SetComputed(column, sourceColumn, std::move(rule));
    // The whole column of every present row is announced as one range; nothing is announced with
    // no rows or a column out of range.
    if (RowCount() > 0 && column >= 0 && column < ColumnCount())
        emit dataChanged(index(0, column), index(RowCount() - 1, column), {Qt::DisplayRole, Qt::EditRole});
}

QString StringGridModel::Header(int column) const {
    if (const int d = DerivedIndex(column); d >= 0)
        return m_derived[size_t(d)].Header;
    // Kept columns past the shown ones still answer here with their own captions.
    return column >= 0 && column < ColumnCount() ? m_headers[size_t(column)] : QString();
}

void StringGridModel::SetHeader(int column, const QString& text) {
    if (const int d = DerivedIndex(column); d >= 0)
        m_derived[size_t(d)].Header = text;
    else if (column >= 0 && column < ColumnCount())
        m_headers[size_t(column)] = text;
    else
        return;
    // One signal for just that section.
    emit headerDataChanged(Qt::Horizontal, column, column);
}

bool StringGridModel::Valid(int column, int row) const {
    // Bounds are checked against the kept columns, not only the shown ones.
    return column >= 0 && column < ColumnCount() && row >= 0 && row < RowCount();
}
