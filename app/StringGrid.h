#pragma once

#include "StringGridModel.h"

#include <vector>

#include <QTableView>

// The grid control: a table view over a StringGridModel with one selected row
// (-1 when none), like a string grid of a form designer. The rows belong to a part
// (the catalogue, the meal day) that hands its model over; until then the grid is empty.
class RowMapModel;

class StringGrid : public QTableView {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);

    StringGridModel* Model() const { return m_model; }
    // Shows the rows of a part's model; the part keeps owning it.
    void SetGridModel(StringGridModel* model);
    // What the grid shows, read only: changes go through the part that owns the rows.
    int RowCount() const { return m_model->RowCount(); }
    int ColumnCount() const { return m_model->ShownColumns(); }
    QString Cell(int column, int row) const { return m_model->Cell(column, row); }

    // Rows are the model's rows everywhere below, whichever of them the grid shows.
    // Shows only these rows, in this order (the matches of a search); a change of the
    // model's rows shows every row again.
    void ShowOnlyRows(std::vector<int> rows);
    void ShowAllRows();
    bool ShowsOnlySomeRows() const;
    // The model's row shown at a row of the grid (-1 for none): for those who paint or
    // read the grid's own rows.
    int ModelRow(int shownRow) const;

    // The selected row, -1 when none.
    int Row() const;
    // Selects a row (-1 clears the selection); raises SelectCell like a click does.
    void SetRow(int row);

    // The row a context menu at this viewport position is for: the row under the mouse
    // pointer (-1 beside the rows), or the selected row for a menu opened by the keyboard.
    int MenuRow(const QPoint& position) const;

    bool ReadOnly() const { return !m_model->Editable(); }
    void SetReadOnly(bool readOnly);

    // True while a key press moves the selection (the arrows, Page Up, Home...).
    bool MovingByKeyboard() const { return m_movingByKeyboard; }
    // Opens the context menu at the current row, as a right click there would.
    void RequestContextMenu();
    // Ends an open in-place edit as leaving the cell would: its text is committed.
    void CommitEdit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tell screen readers about cells by the columns they are shown, not the model's.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

protected slots:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

signals:
    // The selection moved to a row, by the user or by code.
    void SelectCell(int column, int row);
    // The selection changed (also to none).
    void SelChanged();
    // Enter or Return while no cell is being edited.
    void ReturnPressed();
    // An in-place edit of this cell ends (committed or not), before the view moves on
    // (Tab goes to the next cell); -1, -1 when the cell is gone.
    void EditingDone(int column, int row);
    // The in-place editor has closed; the focus is back with the grid.
    void EditorClosed();

private:
    void ConnectSelection();

    StringGridModel* m_model;
    RowMapModel* m_shown = nullptr; // what the view shows of m_model
    QMetaObject::Connection m_resetConnection;
    bool m_menuAtPointer = false; // the last context menu came from the mouse
    bool m_movingByKeyboard = false;
    QPersistentModelIndex m_editCell; // the cell under the open editor
};
