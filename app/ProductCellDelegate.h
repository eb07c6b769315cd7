#pragma once

#include "SelectedRowDelegate.h"

// The delegate of the product table: the yellow chosen row, and an in-place edit
// that stores only text the table file can hold, and no number beyond its column's range. A refused edit
// leaves the cell as it was; the owner hears of it through Refused and tells the user once the editor has
// closed.
class ProductCellDelegate : public SelectedRowDelegate {
    Q_OBJECT
public:
    explicit ProductCellDelegate(StringGrid* grid);

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // The edited text of this cell cannot be stored (a ";" or a line break).
    void Refused(int column, int row) const;
    // The edited text is a number outside the column's range (see ProductTable::IsOutOfBounds).
    void OutOfBounds(int column, int row) const;
};
