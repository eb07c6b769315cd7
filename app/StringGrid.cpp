#include "StringGrid.h"

#include "RowMapModel.h"
#include "TableViewAccessible.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <climits>
#include <utility>

namespace {

// A reader choosing a row chooses it as a click would, with the grid's signals.
class StringGridAccessible : public TableViewAccessible {
public:
    explicit StringGridAccessible(StringGrid* grid) : TableViewAccessible(grid) {}

protected:
    void ChooseRow(int row) override {
        auto* grid = static_cast<StringGrid*>(View());
        grid->SetRow(grid->ModelRow(row));
    }
};

QAccessibleInterface* StringGridFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("StringGrid"))
        if (auto* grid = qobject_cast<StringGrid*>(object))
            return new StringGridAccessible(grid);
    return nullptr;
}

} // namespace

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), m_model(new StringGridModel(this)) {
    static const bool installed = [] {
        QAccessible::installFactory(StringGridFactory);
        return true;
    }();
    Q_UNUSED(installed);
    SetGridModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Tab leaves the grid for the next control instead of walking its cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(21);
    horizontalHeader()->setHighlightSections(false);
    // Room beyond the columns' widths goes to the last one shown, not to a blank strip.
    horizontalHeader()->setStretchLastSection(true);
    // Hiding or showing a column changes the table a screen reader sees.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int oldSize, int newSize) {
        if (QAccessible::isActive() && (oldSize == 0) != (newSize == 0)) {
            QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&event);
        }
    });
}

void StringGrid::SetGridModel(StringGridModel* model) {
    if (!model)
        return;
    StringGridModel* const placeholder = m_model->parent() == this && model != m_model ? m_model : nullptr;
    disconnect(m_resetConnection);
    m_model = model;
    RowMapModel* const oldShown = m_shown;
    m_shown = new RowMapModel(model, this);
    // setModel leaves the old selection model to its caller.
    QItemSelectionModel* const oldSelection = selectionModel();
    setModel(m_shown);
    if (oldSelection)
        oldSelection->deleteLater();
    if (oldShown)
        oldShown->deleteLater();
    // A model reset drops the selection without a selectionChanged signal.
    m_resetConnection =
        connect(m_shown, &QAbstractItemModel::modelReset, this, [this] { emit SelChanged(); });
    if (placeholder)
        placeholder->deleteLater();
    ConnectSelection();
}

void StringGrid::ConnectSelection() {
    // setModel makes a new selection model each time.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    emit SelectCell(current.column(), ModelRow(current.row()));
            });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit SelChanged(); });
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The focus moves to a cell only while the grid has it; a row chosen from another
    // control is told as a selection.
    if (hasFocus())
        TableViewAccessible::Notify(this, QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void StringGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    TableViewAccessible::Notify(this, QAccessible::SelectionAdd, selected.indexes().value(0));
    TableViewAccessible::Notify(this, QAccessible::SelectionRemove, deselected.indexes().value(0));
    QAbstractItemView::selectionChanged(selected, deselected);
}

void StringGrid::ShowOnlyRows(std::vector<int> rows) {
    m_shown->ShowRows(std::move(rows));
}

void StringGrid::ShowAllRows() {
    m_shown->ShowAll();
}

bool StringGrid::ShowsOnlySomeRows() const {
    return m_shown->Mapped();
}

int StringGrid::ModelRow(int shownRow) const {
    return m_shown->SourceRow(shownRow);
}

int StringGrid::Row() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : ModelRow(rows.first().row());
}

void StringGrid::SetRow(int row) {
    const int shown = m_shown->RowOf(row);
    if (shown < 0) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    int column = currentIndex().isValid() ? currentIndex().column() : 0;
    if (isColumnHidden(column))
        for (column = 0; column < ColumnCount() - 1 && isColumnHidden(column);)
            ++column;
    selectionModel()->setCurrentIndex(m_shown->index(shown, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    if (currentIndex().isValid()) {
        QTableView::focusInEvent(event);
        return;
    }
    // The item view would make the first cell current here, which counts as choosing
    // a row; passing through with Tab chooses nothing, the arrow keys and clicks do.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void StringGrid::SetReadOnly(bool readOnly) {
    m_model->SetEditable(!readOnly);
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
}

QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    // The grid always has one chosen row once a row was chosen: a click beside or below
    // the rows, or Ctrl with a click on the chosen row, leaves the choice as it is.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags command = QTableView::selectionCommand(index, event);
    if (command & QItemSelectionModel::Deselect)
        command = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

// The right button opens the grid's menu and never moves the selection itself; the
// owner of the menu decides what the menu's row is.
void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    const int before = currentIndex().row();
    QTableView::mousePressEvent(event);
    // Clicking the row that is already chosen chooses it again, as any other click does.
    const QModelIndex pressed = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && pressed.isValid() && pressed.row() == before &&
        currentIndex().row() == before)
        emit SelectCell(pressed.column(), ModelRow(pressed.row()));
}

int StringGrid::MenuRow(const QPoint& position) const {
    return m_menuAtPointer ? ModelRow(indexAt(position).row()) : Row();
}

bool StringGrid::event(QEvent* event) {
    if (event->type() == QEvent::ContextMenu)
        m_menuAtPointer = static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
    return QTableView::event(event);
}

bool StringGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ContextMenu)
        m_menuAtPointer = static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
    return QTableView::viewportEvent(event);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        emit ReturnPressed();
        event->accept();
        return;
    }
    const QScopedValueRollback<bool> moving(m_movingByKeyboard, true);
    QTableView::keyPressEvent(event);
}

void StringGrid::RequestContextMenu() {
    QRect cell = visualRect(currentIndex());
    if (!currentIndex().isValid() || !viewport()->rect().intersects(cell))
        cell = QRect(QPoint(0, 0), QSize(viewport()->width(), verticalHeader()->defaultSectionSize()));
    m_menuAtPointer = false; // the menu is for the chosen row
    emit customContextMenuRequested(QPoint(cell.left() + qMin(cell.width(), 40) / 2, cell.center().y()));
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool started = QTableView::edit(index, trigger, event);
    if (started && state() == EditingState)
        m_editCell = index;
    return started;
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const QPersistentModelIndex cell = std::exchange(m_editCell, QPersistentModelIndex());
    // The owner may make the grid read-only here, so that Tab does not open the next editor.
    emit EditingDone(cell.isValid() ? cell.column() : -1, cell.isValid() ? ModelRow(cell.row()) : -1);
    QTableView::closeEditor(editor, hint);
    emit EditorClosed();
}

void StringGrid::CommitEdit() {
    if (state() != EditingState || !m_editCell.isValid())
        return;
    QWidget* editor = indexWidget(m_editCell);
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}
