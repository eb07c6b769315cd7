#include "StringGrid.h"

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
    void ChooseRow(int row) override { static_cast<StringGrid*>(View())->SetRow(row); }
};

QAccessibleInterface* StringGridFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("StringGrid"))
        if (auto* grid = qobject_cast<StringGrid*>(object))
            return new StringGridAccessible(grid);
    return nullptr;
}

} // namespace

int StringGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.Rows();
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.Columns();
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !Valid(index.column(), index.row()))
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
        return Cell(index.column(), index.row());
    return QVariant();
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < ColumnCount()) {
        // A caption wider than its column keeps its start in view, and the whole text is in the tooltip.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return m_headers[size_t(section)];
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
    if (m_editable)
        f |= Qt::ItemIsEditable;
    return f;
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !m_editable || !Valid(index.column(), index.row()))
        return false;
    SetCell(index.column(), index.row(), value.toString());
    emit CellEdited(index.column(), index.row());
    return true;
}

void StringGridModel::SetRowCount(int rows) {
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
    const int column = ColumnCount();
    beginInsertColumns(QModelIndex(), column, column);
    m_table.AddColumn();
    m_headers.push_back(header);
    endInsertColumns();
}

QString StringGridModel::Cell(int column, int row) const {
    return m_table.Text(column, row);
}

void StringGridModel::SetCell(int column, int row, const QString& text) {
    if (!Valid(column, row))
        return;
    if (!m_table.IsComputed(column, row) && m_table.View(column, row) == text)
        return;
    m_table.SetText(column, row, text);
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void StringGridModel::SetAllCells(std::vector<QString> cells) {
    const size_t columns = size_t(qMax(1, ColumnCount()));
    const size_t rows = cells.size() / columns;
    QString text;
    std::vector<TextTable::Span> spans;
    spans.reserve(rows * size_t(ColumnCount()));
    for (size_t r = 0; r < rows; ++r)
        for (size_t c = 0; c < size_t(ColumnCount()); ++c) {
            const QString& cell = cells[r * columns + c];
            spans.push_back({quint32(text.size()), quint32(cell.size())});
            text += cell;
        }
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
    m_table.Assign(QString(), {}, {});
}

void StringGridModel::EndTable(QString text, std::vector<TextTable::Span> cells, std::vector<quint32> order,
                               QByteArray sortedBy) {
    m_table.Assign(std::move(text), std::move(cells), std::move(order), std::move(sortedBy));
    endResetModel();
}

void StringGridModel::SetComputedColumn(int column, int sourceColumn, TextTable::Rule rule) {
    m_table.SetComputed(column, sourceColumn, std::move(rule));
    if (RowCount() > 0 && column >= 0 && column < ColumnCount())
        emit dataChanged(index(0, column), index(RowCount() - 1, column), {Qt::DisplayRole, Qt::EditRole});
}

QString StringGridModel::Header(int column) const {
    return column >= 0 && column < ColumnCount() ? m_headers[size_t(column)] : QString();
}

void StringGridModel::SetHeader(int column, const QString& text) {
    if (column < 0 || column >= ColumnCount())
        return;
    m_headers[size_t(column)] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

bool StringGridModel::Valid(int column, int row) const {
    return column >= 0 && column < ColumnCount() && row >= 0 && row < RowCount();
}

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), m_model(new StringGridModel(this)) {
    static const bool installed = [] {
        QAccessible::installFactory(StringGridFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setModel(m_model);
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
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    emit SelectCell(current.column(), current.row());
            });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit SelChanged(); });
    // A model reset drops the selection without a selectionChanged signal.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { emit SelChanged(); });
    // Hiding or showing a column changes the table a screen reader sees.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int oldSize, int newSize) {
        if (QAccessible::isActive() && (oldSize == 0) != (newSize == 0)) {
            QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&event);
        }
    });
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

int StringGrid::Row() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void StringGrid::SetRow(int row) {
    if (row < 0 || row >= RowCount()) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    int column = currentIndex().isValid() ? currentIndex().column() : 0;
    if (isColumnHidden(column))
        for (column = 0; column < ColumnCount() - 1 && isColumnHidden(column);)
            ++column;
    selectionModel()->setCurrentIndex(m_model->index(row, column),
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
        emit SelectCell(pressed.column(), pressed.row());
}

int StringGrid::MenuRow(const QPoint& position) const {
    return m_menuAtPointer ? indexAt(position).row() : Row();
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
    emit EditingDone(cell.isValid() ? cell.column() : -1, cell.isValid() ? cell.row() : -1);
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
