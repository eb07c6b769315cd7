#pragma once

#include <QAccessibleWidget>

#include <map>

class QModelIndex;
class QTableView;

// What a screen reader is told about a table view with whole rows chosen: only the
// columns a sighted user sees, in the order shown. The header row comes first, then
// the cells row by row. Qt's own table interface also counts hidden row numbers and
// their corner, which shifts every child by one.
class TableViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableViewAccessible(QTableView* view);
    ~TableViewAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return QString(); }
    int columnCount() const override;
    int rowCount() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    // The view keeps its chosen row; a reader cannot take it away.
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The header cell (row -1) or cell of a model column, made once and kept while it exists.
    QAccessibleInterface* CellOf(int row, int modelColumn) const;
    // The child number of a model cell, -1 for a cell in a hidden column.
    static int ChildIndex(const QTableView* view, int row, int modelColumn);
    // The model columns in the order they are shown, hidden ones left out.
    static QList<int> ShownColumns(const QTableView* view);
    // Tells a reader that the focus or the choice moved to this cell. Qt's table view
    // tells these by its own numbering; this tells them by the reader's.
    static void Notify(QTableView* view, QAccessible::Event type, const QModelIndex& index);

protected:
    QTableView* View() const;
    // Makes a row the chosen one, as the user would.
    virtual void ChooseRow(int row);

private:
    void DropCells(bool all);

    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
};
