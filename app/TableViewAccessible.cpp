/*
 * Presents a QTableView to assistive tools as a table whose children are the cells of its visible
 * columns, in on-screen order, after an optional header row. A child number is (row + header rows)
 * × shown columns + the column's place among the shown ones; ChildIndex and child() convert
 * between the two forms. Cell interfaces are TableCell objects made lazily by CellOf, registered
 * with QAccessible and cached by model row and column in m_cells, which DropCells empties on model
 * changes and destruction. Selection is by whole rows read from the view's selection model, and
 * Notify turns a view event at a model index into an accessibility event at the matching child
 * number.
 */
#include "TableViewAccessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>

#include <algorithm>

namespace {

int Rows(const QTableView* view) {
    // A missing view or model counts as empty.
    return view && view->model() ? view->model()->rowCount() : 0;
}

int Columns(const QTableView* view) {
    return view && view->model() ? view->model()->columnCount() : 0;
}

int HeaderRows(const QTableView* view) {
    // The header takes a child row only while it is not hidden.
    return view->horizontalHeader()->isHidden() ? 0 : 1;
}

// One cell of a table, or the header of its column (row -1), by model coordinates.
class TableCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Row -1 stands for the column's header cell.
    TableCell(QTableView* view, int row, int column) : m_view(view), m_row(row), m_column(column) {}

    bool isValid() const override {
        // Checked on every call, since the view may be destroyed, shrink its model or hide the
        // column while the cell lives on.
        return m_view && m_row >= -1 && m_row < Rows(m_view) && m_column >= 0 && m_column < Columns(m_view) &&
               !m_view->isColumnHidden(m_column);
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The parent is whatever interface QAccessible gives for the view.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        // Only the Name text is answered; an invalid cell says nothing.
        if (t != QAccessible::Name || !isValid())
            return QString();
        const QAbstractItemModel* model = m_view->model();
        if (m_row < 0)
            return model->headerData(m_column, Qt::Horizontal).toString();
        // A cell may say in words what it shows as a mark (an unknown value's dash).
        const QModelIndex index = model->index(m_row, m_column);
        const QVariant spoken = model->data(index, Qt::AccessibleTextRole);
        // Falls back to the display text when the model gives no spoken form.
        return spoken.isValid() ? spoken.toString() : model->data(index).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return QRect();
        if (m_row < 0) {
            const QHeaderView* header = m_view->horizontalHeader();
            // The section's rectangle is first in the header viewport's coordinates, then moved to
            // screen coordinates.
            const QRect section(header->sectionViewportPosition(m_column), 0, header->sectionSize(m_column),
                                header->height());
            return section.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        const QRect cell = m_view->visualRect(m_view->model()->index(m_row, m_column));
        // visualRect is in viewport coordinates, so it is moved to screen coordinates like the
        // header.
        return cell.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QWidget* area = m_row < 0 ? m_view->horizontalHeader()->viewport() : m_view->viewport();
        const QRect shown(area->mapToGlobal(QPoint(0, 0)), area->size());
        // A cell scrolled out of its area, or in a hidden view, is reported invisible; header
        // cells are tested against the header's viewport.
        s.invisible = !m_view->isVisible() || !shown.intersects(rect());
        // Header cells have no selection, focus or edit state.
        if (m_row < 0)
            return s;
        s.selectable = true;
        s.focusable = true;
        // Selection is by whole row.
        s.selected = isSelected();
        const QModelIndex current = m_view->currentIndex();
        // Focused only while the view has focus and its current index is this very cell.
        s.focused = m_view->hasFocus() && current.row() == m_row && current.column() == m_column;
        // Editable only where the view would open an editor: the model allows it and a key or click can.
        const bool editable =
            m_view->editTriggers() != QAbstractItemView::NoEditTriggers &&
            m_view->model()->flags(m_view->model()->index(m_row, m_column)).testFlag(Qt::ItemIsEditable);
        s.readOnly = !editable;
        s.editable = editable;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override {
        // A header cell is never selected.
        return m_row >= 0 && isValid() && m_view->selectionModel()->isRowSelected(m_row, QModelIndex());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // The parent is cast because another interface may be installed for the view; then no
        // header is reported.
        auto* table = dynamic_cast<TableViewAccessible*>(parent());
        if (m_row < 0 || !table || m_view->horizontalHeader()->isHidden())
            return {};
        // The header cell comes from the table's cache, so repeated asks give the same interface.
        return {table->CellOf(-1, m_column)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override {
        // The index is the place among shown columns, not the model column: with shown columns [2,
        // 0], model column 0 answers 1.
        return isValid() ? int(TableViewAccessible::ShownColumns(m_view).indexOf(m_column)) : -1;
    }
    // The row index is the model row; the header answers -1.
    int rowIndex() const override { return isValid() ? m_row : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    const QTableView* View() const { return m_view; }
    int Row() const { return m_row; }
    int Column() const { return m_column; }

private:
    // A QPointer, so a cell outliving its view sees null instead of a dangling pointer.
    QPointer<QTableView> m_view;
    int m_row;
    int m_column;
};

} // namespace

TableViewAccessible::TableViewAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}

TableViewAccessible::~TableViewAccessible() {
    // Every cached cell goes with the table.
    DropCells(true);
}

QTableView* TableViewAccessible::View() const {
    return static_cast<QTableView*>(widget());
}

void TableViewAccessible::ChooseRow(int row) {
    View()->selectRow(row);
}

QList<int> TableViewAccessible::ShownColumns(const QTableView* view) {
    QList<int> columns;
    if (!view)
        return columns;
    const QHeaderView* header = view->horizontalHeader();
    // Walks sections in visual order, mapping each to its model column and skipping hidden ones
    // and any outside the model's column count.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical >= 0 && logical < Columns(view) && !header->isSectionHidden(logical))
            columns.append(logical);
    }
    return columns;
}

int TableViewAccessible::ChildIndex(const QTableView* view, int row, int modelColumn) {
    const QList<int> shown = ShownColumns(view);
    const int column = int(shown.indexOf(modelColumn));
    // The header row has no child number while the header is hidden.
    if (column < 0 || row < -1 || row >= Rows(view) || (row < 0 && HeaderRows(view) == 0))
        return -1;
    // With the header shown and 3 shown columns, row 2 at shown place 1 is child (2 + 1) × 3 + 1 =
    // 10.
    return (row + HeaderRows(view)) * int(shown.size()) + column;
}

void TableViewAccessible::Notify(QTableView* view, QAccessible::Event type, const QModelIndex& index) {
    // Nothing is built while no assistive tool listens.
    if (!QAccessible::isActive() || !index.isValid())
        return;
    int column = index.column();
    // A row chosen at a hidden column is told at its first shown cell.
    if (view->isColumnHidden(column)) {
        const QList<int> shown = ShownColumns(view);
        if (shown.isEmpty())
            return;
        column = shown.first();
    }
    const int child = ChildIndex(view, index.row(), column);
    if (child < 0)
        return;
    QAccessibleEvent event(view, type);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* TableViewAccessible::CellOf(int row, int modelColumn) const {
    QTableView* view = View();
    if (!view || row < -1 || row >= Rows(view) || modelColumn < 0 || modelColumn >= Columns(view) ||
        (row < 0 && HeaderRows(view) == 0))
        return nullptr;
    const auto key = std::make_pair(row, modelColumn);
    const auto found = m_cells.find(key);
    // A cached id is used only while QAccessible still has its interface; otherwise a new cell is
    // made.
    if (found != m_cells.end())
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(found->second))
            return cell;
    auto* cell = new TableCell(view, row, modelColumn);
    // The cache keeps the registered id rather than the pointer, so a cell deleted elsewhere is
    // noticed above.
    m_cells[key] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

void TableViewAccessible::DropCells(bool all) {
    // With all set, every cell is dropped; otherwise only cells whose row or column is past the
    // model's present counts go, and header cells keep their place.
    const QTableView* view = all ? nullptr : View();
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (view && it->first.first < Rows(view) && it->first.second < Columns(view)) {
            ++it;
            continue;
        }
        // Deleting unregisters the interface, so its id no longer resolves.
        QAccessible::deleteAccessibleInterface(it->second);
        it = m_cells.erase(it);
    }
}

void* TableViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TableViewAccessible::childCount() const {
    const QTableView* view = View();
    // With a shown header, 4 rows and 3 shown columns give (4 + 1) × 3 = 15 children.
    return view ? (Rows(view) + HeaderRows(view)) * int(ShownColumns(view).size()) : 0;
}

QAccessibleInterface* TableViewAccessible::child(int index) const {
    const QTableView* view = View();
    const QList<int> shown = ShownColumns(view);
    if (!view || shown.isEmpty() || index < 0)
        return nullptr;
    // The reverse of ChildIndex: child 10 with 3 shown columns and a header is row 2, shown column
    // 1. An index past the end gives a row CellOf rejects.
    const int row = index / int(shown.size()) - HeaderRows(view);
    return CellOf(row, shown[index % int(shown.size())]);
}

int TableViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const TableCell*>(child);
    // Cells of another view, foreign interfaces and stale cells are not children.
    if (!cell || cell->View() != View() || !cell->isValid())
        return -1;
    return ChildIndex(View(), cell->Row(), cell->Column());
}

QAccessibleInterface* TableViewAccessible::childAt(int x, int y) const {
    const QTableView* view = View();
    if (!view)
        return nullptr;
    const QPoint global(x, y);
    const QHeaderView* header = view->horizontalHeader();
    // The header is tried first, and a point inside it never falls through to the cells.
    if (header->isVisible()) {
        const QPoint inHeader = header->viewport()->mapFromGlobal(global);
        if (header->viewport()->rect().contains(inHeader)) {
            const int column = header->logicalIndexAt(inHeader);
            // A point past the last section or on a hidden column hits nothing.
            return column < 0 || view->isColumnHidden(column) ? nullptr : CellOf(-1, column);
        }
    }
    const QPoint inView = view->viewport()->mapFromGlobal(global);
    if (!view->viewport()->rect().contains(inView))
        return nullptr;
    const QModelIndex index = view->indexAt(inView);
    // indexAt works in viewport coordinates, hence the mapping above.
    return index.isValid() ? CellOf(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* TableViewAccessible::focusChild() const {
    const QTableView* view = View();
    if (!view || !view->hasFocus())
        return nullptr;
    const QModelIndex current = view->currentIndex();
    // A current cell in a hidden column is no child, so nothing has focus.
    return current.isValid() && !view->isColumnHidden(current.column())
               ? CellOf(current.row(), current.column())
               : nullptr;
}

QString TableViewAccessible::columnDescription(int column) const {
    const QList<int> shown = ShownColumns(View());
    // column is a place among shown columns, mapped to its model column for the caption.
    return column >= 0 && column < shown.size()
               ? View()->model()->headerData(shown[column], Qt::Horizontal).toString()
               : QString();
}

int TableViewAccessible::columnCount() const {
    return int(ShownColumns(View()).size());
}

int TableViewAccessible::rowCount() const {
    return Rows(View());
}

QAccessibleInterface* TableViewAccessible::cellAt(int row, int column) const {
    const QList<int> shown = ShownColumns(View());
    // Only data rows are reached here; the header cell is reached through child() or CellOf.
    if (row < 0 || column < 0 || column >= shown.size())
        return nullptr;
    return CellOf(row, shown[column]);
}

QList<int> TableViewAccessible::selectedRows() const {
    QList<int> rows;
    if (const QTableView* view = View())
        for (const QModelIndex& index : view->selectionModel()->selectedRows())
            rows.append(index.row());
    // Sorted ascending, since the selection model gives rows in no set order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TableViewAccessible::selectedRowCount() const {
    return int(selectedRows().size());
}

int TableViewAccessible::selectedCellCount() const {
    // Each chosen row counts every shown cell.
    return selectedRowCount() * columnCount();
}

QList<QAccessibleInterface*> TableViewAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const QList<int> shown = ShownColumns(View());
    for (int row : selectedRows())
        for (int column : shown)
            cells.append(CellOf(row, column));
    return cells;
}

// Rows are chosen whole, so a column counts as chosen only when every row is.
bool TableViewAccessible::isColumnSelected(int column) const {
    // A table without rows never has a chosen column.
    return column >= 0 && column < columnCount() && rowCount() > 0 && selectedRowCount() == rowCount();
}

QList<int> TableViewAccessible::selectedColumns() const {
    QList<int> columns;
    for (int c = 0; c < columnCount(); ++c)
        if (isColumnSelected(c))
            columns.append(c);
    return columns;
}

int TableViewAccessible::selectedColumnCount() const {
    return int(selectedColumns().size());
}

bool TableViewAccessible::isRowSelected(int row) const {
    const QTableView* view = View();
    // Out-of-range rows and a missing view read as not chosen.
    return view && row >= 0 && row < Rows(view) && view->selectionModel()->isRowSelected(row, QModelIndex());
}

bool TableViewAccessible::selectRow(int row) {
    // Rows outside the model are refused without touching the selection.
    if (!View() || row < 0 || row >= Rows(View()))
        return false;
    ChooseRow(row);
    return true;
}

void TableViewAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    // Cells are known by place; a new table makes every one of them another cell.
    DropCells(event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset);
}
