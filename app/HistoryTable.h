#pragma once

#include <QAccessible>
#include <QTableWidget>

// A read-only list of rows under a header row, one row chosen at a time. A screen
// reader is told the header and the cells only: Qt's own table interface also counts
// the hidden row numbers and their corner, which shifts every child by one.
class HistoryTable : public QTableWidget {
    Q_OBJECT
public:
    HistoryTable(int columns, QWidget* parent = nullptr);

    // The number a screen reader knows a cell by: the header row is row -1 and comes first.
    int AccessibleIndex(int row, int column) const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void NotifyAccessible(QAccessible::Event type, const QModelIndex& index);
};
