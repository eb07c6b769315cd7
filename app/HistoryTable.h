#pragma once

#include <QTableWidget>

// A read-only list of rows under a header row, one row chosen at a time. A screen
// reader is told the header and the cells only (see TableViewAccessible).
class HistoryTable : public QTableWidget {
    Q_OBJECT
public:
    HistoryTable(int columns, QWidget* parent = nullptr);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
