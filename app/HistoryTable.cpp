#include "HistoryTable.h"

#include "TableViewAccessible.h"

#include <QHeaderView>

namespace {

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key == QLatin1String("HistoryTable"))
        if (auto* table = qobject_cast<HistoryTable*>(object))
            return new TableViewAccessible(table);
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

void HistoryTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus())
        TableViewAccessible::Notify(this, QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void HistoryTable::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    TableViewAccessible::Notify(this, QAccessible::SelectionAdd, selected.indexes().value(0));
    TableViewAccessible::Notify(this, QAccessible::SelectionRemove, deselected.indexes().value(0));
    QAbstractItemView::selectionChanged(selected, deselected);
}
