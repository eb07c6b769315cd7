#include "HistoryTable.h"

#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>

#include <algorithm>
#include <map>

namespace {

class TableAccessible;

// One cell of a history table, or the header of its column (row -1), known by place.
class TableCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TableCell(HistoryTable* table, int row, int column) : m_table(table), m_row(row), m_column(column) {}

    bool isValid() const override {
        return m_table && m_row >= -1 && m_row < m_table->rowCount() && m_column >= 0 &&
               m_column < m_table->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table ? m_table->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_table); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return QString();
        const QAbstractItemModel* model = m_table->model();
        if (m_row < 0)
            return model->headerData(m_column, Qt::Horizontal).toString();
        return model->data(model->index(m_row, m_column)).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return QRect();
        if (m_row < 0) {
            const QHeaderView* header = m_table->horizontalHeader();
            const QRect section(header->sectionViewportPosition(m_column), 0, header->sectionSize(m_column),
                                header->height());
            return section.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        const QRect cell = m_table->visualRect(m_table->model()->index(m_row, m_column));
        return cell.translated(m_table->viewport()->mapToGlobal(QPoint(0, 0)));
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
        const QWidget* area = m_row < 0 ? m_table->horizontalHeader()->viewport() : m_table->viewport();
        const QRect shown(area->mapToGlobal(QPoint(0, 0)), area->size());
        s.invisible = !m_table->isVisible() || !shown.intersects(rect());
        if (m_row < 0)
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        const QModelIndex current = m_table->currentIndex();
        s.focused = m_table->hasFocus() && current.row() == m_row && current.column() == m_column;
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override {
        return m_row >= 0 && isValid() && m_table->selectionModel()->isRowSelected(m_row, QModelIndex());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return isValid() ? m_column : -1; }
    int rowIndex() const override { return isValid() ? m_row : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    const HistoryTable* Table() const { return m_table; }
    int Row() const { return m_row; }
    int Column() const { return m_column; }

private:
    QPointer<HistoryTable> m_table;
    int m_row;
    int m_column;
};

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(HistoryTable* table) : QAccessibleWidget(table, QAccessible::Table) {}
    ~TableAccessible() override { DropCells(true); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return (Table()->rowCount() + HeaderRows()) * Table()->columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int columns = Table()->columnCount();
        if (index < 0 || columns == 0)
            return nullptr;
        return CellOf(index / columns - HeaderRows(), index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const TableCell*>(child);
        if (!cell || cell->Table() != Table() || !cell->isValid())
            return -1;
        return Table()->AccessibleIndex(cell->Row(), cell->Column());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const HistoryTable* table = Table();
        const QPoint global(x, y);
        const QHeaderView* header = table->horizontalHeader();
        if (header->isVisible()) {
            const QPoint inHeader = header->viewport()->mapFromGlobal(global);
            if (header->viewport()->rect().contains(inHeader)) {
                const int column = header->logicalIndexAt(inHeader);
                return column < 0 ? nullptr : CellOf(-1, column);
            }
        }
        const QPoint inView = table->viewport()->mapFromGlobal(global);
        if (!table->viewport()->rect().contains(inView))
            return nullptr;
        const QModelIndex index = table->indexAt(inView);
        return index.isValid() ? CellOf(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = Table()->currentIndex();
        return Table()->hasFocus() && current.isValid() ? CellOf(current.row(), current.column()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override {
        return Table()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int) const override { return QString(); }
    int columnCount() const override { return Table()->columnCount(); }
    int rowCount() const override { return Table()->rowCount(); }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row < 0 ? nullptr : CellOf(row, column);
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        for (const QModelIndex& index : Table()->selectionModel()->selectedRows())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows())
            for (int column = 0; column < columnCount(); ++column)
                cells.append(CellOf(row, column));
        return cells;
    }
    // Rows are chosen whole, so a column counts as chosen only when every row is.
    bool isColumnSelected(int column) const override {
        return column >= 0 && column < columnCount() && rowCount() > 0 && selectedRowCount() == rowCount();
    }
    QList<int> selectedColumns() const override {
        QList<int> columns;
        for (int c = 0; c < columnCount(); ++c)
            if (isColumnSelected(c))
                columns.append(c);
        return columns;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    bool isRowSelected(int row) const override {
        return row >= 0 && row < rowCount() && Table()->selectionModel()->isRowSelected(row, QModelIndex());
    }
    bool selectRow(int row) override {
        if (row < 0 || row >= rowCount())
            return false;
        Table()->selectRow(row);
        return true;
    }
    bool selectColumn(int) override { return false; }
    // One row stays chosen; a reader cannot take the choice away.
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        DropCells(event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset);
    }

    QAccessibleInterface* CellOf(int row, int column) const {
        const HistoryTable* table = Table();
        if (row < -1 || row >= table->rowCount() || column < 0 || column >= table->columnCount() ||
            (row < 0 && HeaderRows() == 0))
            return nullptr;
        const auto key = std::make_pair(row, column);
        const auto found = m_cells.find(key);
        if (found != m_cells.end())
            if (QAccessibleInterface* cell = QAccessible::accessibleInterface(found->second))
                return cell;
        auto* cell = new TableCell(Table(), row, column);
        m_cells[key] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }

private:
    HistoryTable* Table() const { return static_cast<HistoryTable*>(widget()); }
    int HeaderRows() const { return Table()->horizontalHeader()->isHidden() ? 0 : 1; }

    void DropCells(bool all) {
        const HistoryTable* table = all ? nullptr : Table();
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            if (table && it->first.first < table->rowCount() && it->first.second < table->columnCount()) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(it->second);
            it = m_cells.erase(it);
        }
    }

    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
};

QList<QAccessibleInterface*> TableCell::columnHeaderCells() const {
    auto* table = dynamic_cast<TableAccessible*>(parent());
    if (m_row < 0 || !table || m_table->horizontalHeader()->isHidden())
        return {};
    return {table->CellOf(-1, m_column)};
}

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key == QLatin1String("HistoryTable"))
        if (auto* table = qobject_cast<HistoryTable*>(object))
            return new TableAccessible(table);
    return nullptr;
}

} // namespace

HistoryTable::HistoryTable(int columns, QWidget* parent) : QTableWidget(0, columns, parent) {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of walking its cells: no keyboard trap.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
}

int HistoryTable::AccessibleIndex(int row, int column) const {
    const int header = horizontalHeader()->isHidden() ? 0 : 1;
    if (row < -header || row >= rowCount() || column < 0 || column >= columnCount())
        return -1;
    return (row + header) * columnCount() + column;
}

void HistoryTable::NotifyAccessible(QAccessible::Event type, const QModelIndex& index) {
    if (!QAccessible::isActive() || !index.isValid())
        return;
    const int child = AccessibleIndex(index.row(), index.column());
    if (child < 0)
        return;
    QAccessibleEvent event(this, type);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

// Qt's table view tells these events by its own numbering; this one by the reader's.
void HistoryTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus())
        NotifyAccessible(QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void HistoryTable::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    NotifyAccessible(QAccessible::SelectionAdd, selected.indexes().value(0));
    NotifyAccessible(QAccessible::SelectionRemove, deselected.indexes().value(0));
    QAbstractItemView::selectionChanged(selected, deselected);
}
