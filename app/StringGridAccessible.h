#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

class StringGrid;

// What a screen reader is told about a grid: only the columns a sighted user sees,
// in the order shown. Cells are numbered after the header row, row by row.
class StringGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit StringGridAccessible(StringGrid* grid);
    ~StringGridAccessible() override;

    // Makes every StringGrid answer with this interface; safe to call more than once.
    static void Install();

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
    // The grid keeps its chosen row; a reader cannot take it away.
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The header cell (row -1) or cell of a model column, made once and kept while it exists.
    QAccessibleInterface* CellOf(int row, int modelColumn) const;
    // The child number of a model cell, -1 for a cell in a hidden column.
    static int ChildIndex(const StringGrid* grid, int row, int modelColumn);
    // The model columns in the order they are shown, hidden ones left out.
    static QList<int> ShownColumns(const StringGrid* grid);

private:
    StringGrid* Grid() const;
    void DropCells(bool all);

    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
};
