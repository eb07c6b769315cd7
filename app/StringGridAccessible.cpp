/*
 * Presents a StringGrid to assistive technology as a table. StringGridAccessible answers table
 * queries using the shown columns: header visual order, hidden sections skipped. It adds one
 * leading row of column-header cells while the horizontal header is visible. The cells are
 * GridCell interfaces made lazily by CellOf, registered with QAccessible and cached by (row, model
 * column) in m_cells. Each cell reads text, geometry and state live from the grid on every call.
 * DropCells unregisters cached cells after a model change, or all of them on reset and
 * destruction.
 */
#include "StringGridAccessible.h"

#include "StringGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>

namespace {

// One cell of a grid, or the header of its column (row -1), by model coordinates.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The column is a model column, not a position among the shown ones; row -1 stands for that
    // column's header.
    GridCell(StringGrid* grid, int row, int column) : m_grid(grid), m_row(row), m_column(column) {}

    // A cell goes invalid once the rows or columns shrink past it or its column is hidden. It also
    // goes invalid once the grid is destroyed, since m_grid then reads null.
    bool isValid() const override {
        return m_grid && m_row >= -1 && m_row < m_grid->RowCount() && m_column >= 0 &&
               m_column < m_grid->ColumnCount() && !m_grid->isColumnHidden(m_column);
    }
    // The cell has no QObject of its own; it exists only as this interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Only the Name text is given: the header title for row -1, otherwise the cell's text.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return QString();
        return m_row < 0 ? m_grid->Model()->Header(m_column) : m_grid->Cell(m_column, m_row);
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Results are in global coordinates. A header section is placed in the header viewport and
    // then mapped out of it.
    QRect rect() const override {
        if (!isValid())
            return QRect();
        if (m_row < 0) {
            const QHeaderView* header = m_grid->horizontalHeader();
            const QRect section(header->sectionViewportPosition(m_column), 0, header->sectionSize(m_column),
                                header->height());
            return section.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        const QRect cell = m_grid->visualRect(m_grid->Model()->index(m_row, m_column));
        return cell.translated(m_grid->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    // An invalid cell reports only the invalid flag. Otherwise it is invisible while the grid is
    // hidden or its rectangle is scrolled out of its viewport.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QWidget* area = m_row < 0 ? m_grid->horizontalHeader()->viewport() : m_grid->viewport();
        const QRect shown(area->mapToGlobal(QPoint(0, 0)), area->size());
        s.invisible = !m_grid->isVisible() || !shown.intersects(rect());
        // Header cells stop here: they are neither selectable, focusable nor editable.
        if (m_row < 0)
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        const QModelIndex current = m_grid->currentIndex();
        // Focused only while the grid holds the keyboard focus and its current index is exactly
        // this cell.
        s.focused = m_grid->hasFocus() && current.row() == m_row && current.column() == m_column;
        s.readOnly = m_grid->ReadOnly();
        s.editable = !m_grid->ReadOnly();
        return s;
    }
    // Only the table-cell interface is offered; every other type gives null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override {
        // The header row is never selected; body rows ask whether the whole row is selected.
        return m_row >= 0 && isValid() && m_grid->selectionModel()->isRowSelected(m_row, QModelIndex());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // The header cell comes from the parent table's cache, so it is the same registered
        // interface that child() returns. When the parent is not a StringGridAccessible, the list
        // is empty.
        auto* table = dynamic_cast<StringGridAccessible*>(parent());
        if (m_row < 0 || !table || m_grid->horizontalHeader()->isHidden())
            return {};
        return {table->CellOf(-1, m_column)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override {
        // The position among the shown columns. For example, with shown columns [2, 0], model
        // column 0 has index 1.
        return isValid() ? int(StringGridAccessible::ShownColumns(m_grid).indexOf(m_column)) : -1;
    }
    // A valid header cell reports -1 as its row.
    int rowIndex() const override { return isValid() ? m_row : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    const StringGrid* Grid() const { return m_grid; }
    int Row() const { return m_row; }
    int Column() const { return m_column; }

private:
    QPointer<StringGrid> m_grid;
    int m_row;
    int m_column;
};

QAccessibleInterface* StringGridFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("StringGrid"))
        if (auto* grid = qobject_cast<StringGrid*>(object))
            return new StringGridAccessible(grid);
    return nullptr;
}

// The header adds one leading row to the child numbering while it is shown.
int HeaderRows(const StringGrid* grid) {
    return grid->horizontalHeader()->isHidden() ? 0 : 1;
}

} // namespace

StringGridAccessible::StringGridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

StringGridAccessible::~StringGridAccessible() {
    // Every cached cell is unregistered, so none outlives the table it points to.
    DropCells(true);
}

void StringGridAccessible::Install() {
    // A static local is initialised once, so the factory is installed once however often Install
    // runs.
    static const bool installed = [] {
        QAccessible::installFactory(StringGridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

StringGrid* StringGridAccessible::Grid() const {
    return static_cast<StringGrid*>(widget());
}

// Walks the header in visual order and keeps the visible, in-range logical columns. For example,
// sections moved to visual order 2, 0, 1 with column 0 hidden give [2, 1].
QList<int> StringGridAccessible::ShownColumns(const StringGrid* grid) {
    QList<int> columns;
    if (!grid)
        return columns;
    const QHeaderView* header = grid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical >= 0 && logical < grid->ColumnCount() && !header->isSectionHidden(logical))
            columns.append(logical);
    }
    return columns;
}

int StringGridAccessible::ChildIndex(const StringGrid* grid, int row, int modelColumn) {
    const QList<int> shown = ShownColumns(grid);
    const int column = int(shown.indexOf(modelColumn));
    // The header row -1 exists only while the header is shown.
    if (column < 0 || row < -1 || row >= grid->RowCount() || (row < 0 && HeaderRows(grid) == 0))
        return -1;
    // Children are numbered row by row. With the header shown and 3 shown columns, row 2 at
    // position 1 gives (2 + 1) * 3 + 1 = 10.
    return (row + HeaderRows(grid)) * int(shown.size()) + column;
}

QAccessibleInterface* StringGridAccessible::CellOf(int row, int modelColumn) const {
    StringGrid* grid = Grid();
    // Row -1 is let through so header cells can be made here too.
    if (!grid || row < -1 || row >= grid->RowCount() || modelColumn < 0 || modelColumn >= grid->ColumnCount())
        return nullptr;
    const auto key = std::make_pair(row, modelColumn);
    const auto found = m_cells.find(key);
    // A cached id is reused only while QAccessible still knows it; otherwise a new cell replaces
    // the entry.
    if (found != m_cells.end())
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(found->second))
            return cell;
    auto* cell = new GridCell(grid, row, modelColumn);
    // QAccessible keeps the registered interface; the map holds only its id.
    m_cells[key] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

void StringGridAccessible::DropCells(bool all) {
    // With all set, grid stays null, so every entry is deleted below.
    const StringGrid* grid = all ? nullptr : Grid();
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        // Cells still inside the current row and column counts are kept, the header row -1 among
        // them.
        if (grid && it->first.first < grid->RowCount() && it->first.second < grid->ColumnCount()) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it->second);
        // erase hands back the next iterator, so the loop stays valid while removing.
        it = m_cells.erase(it);
    }
}

void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int StringGridAccessible::childCount() const {
    const StringGrid* grid = Grid();
    // For example, 5 rows with the header shown and 3 shown columns make (5 + 1) * 3 = 18
    // children.
    return grid ? (grid->RowCount() + HeaderRows(grid)) * int(ShownColumns(grid).size()) : 0;
}

QAccessibleInterface* StringGridAccessible::child(int index) const {
    const StringGrid* grid = Grid();
    const QList<int> shown = ShownColumns(grid);
    if (!grid || shown.isEmpty() || index < 0)
        return nullptr;
    // The inverse of ChildIndex: with the header shown and 3 shown columns, index 10 gives row 10
    // / 3 - 1 = 2 and column shown[1]. An index past the end yields a row that CellOf rejects.
    const int row = index / int(shown.size()) - HeaderRows(grid);
    return CellOf(row, shown[index % int(shown.size())]);
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const GridCell*>(child);
    // Cells of another grid, foreign interfaces and invalid cells all give -1.
    if (!cell || cell->Grid() != Grid() || !cell->isValid())
        return -1;
    return ChildIndex(Grid(), cell->Row(), cell->Column());
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const {
    const StringGrid* grid = Grid();
    if (!grid)
        return nullptr;
    const QPoint global(x, y);
    const QHeaderView* header = grid->horizontalHeader();
    // The header is tried first because it lies outside the grid's viewport. A point over no
    // section or a hidden one gives null.
    if (header->isVisible()) {
        const QPoint inHeader = header->viewport()->mapFromGlobal(global);
        if (header->viewport()->rect().contains(inHeader)) {
            const int column = header->logicalIndexAt(inHeader);
            return column < 0 || grid->isColumnHidden(column) ? nullptr : CellOf(-1, column);
        }
    }
    const QPoint inView = grid->viewport()->mapFromGlobal(global);
    // Points on the frame or scroll bars, outside the viewport, give null.
    if (!grid->viewport()->rect().contains(inView))
        return nullptr;
    const QModelIndex index = grid->indexAt(inView);
    return index.isValid() ? CellOf(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* StringGridAccessible::focusChild() const {
    const StringGrid* grid = Grid();
    // There is no focused child unless the grid holds the keyboard focus, matching GridCell's
    // focused state.
    if (!grid || !grid->hasFocus())
        return nullptr;
    const QModelIndex current = grid->currentIndex();
    return current.isValid() && !grid->isColumnHidden(current.column())
               ? CellOf(current.row(), current.column())
               : nullptr;
}

QString StringGridAccessible::columnDescription(int column) const {
    const QList<int> shown = ShownColumns(Grid());
    // The column is a position among the shown columns; anything out of range gives an empty text.
    return column >= 0 && column < shown.size() ? Grid()->Model()->Header(shown[column]) : QString();
}

int StringGridAccessible::columnCount() const {
    return int(ShownColumns(Grid()).size());
}

int StringGridAccessible::rowCount() const {
    return Grid() ? Grid()->RowCount() : 0;
}

QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
    const QList<int> shown = ShownColumns(Grid());
    // The upper bound of row is left to CellOf.
    if (row < 0 || column < 0 || column >= shown.size())
        return nullptr;
    return CellOf(row, shown[column]);
}

QList<int> StringGridAccessible::selectedRows() const {
    QList<int> rows;
    if (const StringGrid* grid = Grid())
        for (const QModelIndex& index : grid->selectionModel()->selectedRows())
            rows.append(index.row());
    // Rows come back in ascending order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int StringGridAccessible::selectedRowCount() const {
    return int(selectedRows().size());
}

int StringGridAccessible::selectedCellCount() const {
    // Rows are selected whole, so the cells are the selected rows times the shown columns.
    return selectedRowCount() * columnCount();
}

QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const QList<int> shown = ShownColumns(Grid());
    for (int row : selectedRows())
        for (int column : shown)
            cells.append(CellOf(row, column));
    return cells;
}

// Rows are chosen whole, so a column counts as chosen only when every row is.
bool StringGridAccessible::isColumnSelected(int column) const {
    // For example, in a one-row grid with that row selected, every shown column counts as
    // selected.
    return column >= 0 && column < columnCount() && rowCount() > 0 && selectedRowCount() == rowCount();
}

QList<int> StringGridAccessible::selectedColumns() const {
    QList<int> columns;
    for (int c = 0; c < columnCount(); ++c)
        if (isColumnSelected(c))
            columns.append(c);
    return columns;
}

int StringGridAccessible::selectedColumnCount() const {
    return int(selectedColumns().size());
}

bool StringGridAccessible::isRowSelected(int row) const {
    const StringGrid* grid = Grid();
    return grid && row >= 0 && row < grid->RowCount() &&
           grid->selectionModel()->isRowSelected(row, QModelIndex());
}

// Selecting goes through SetRow, so the grid raises its own signals as a click would.
bool StringGridAccessible::selectRow(int row) {
    StringGrid* grid = Grid();
    if (!grid || row < 0 || row >= grid->RowCount())
        return false;
    grid->SetRow(row);
    return true;
}

// Any other kind of change drops only the cells now outside the row or column counts.
void StringGridAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    // Cells are known by place; a new table makes every one of them another cell.
    DropCells(event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset);
}
