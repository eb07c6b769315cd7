#pragma once

#include "SelectedRowDelegate.h"

#include <QList>

// The delegate of the product table: the yellow chosen row, and an in-place edit
// that stores only text the table file can hold, and no number beyond its column's range. A refused edit
// leaves the cell as it was; the owner hears of it through Refused and tells the user once the editor has
// closed.
class ProductCellDelegate : public SelectedRowDelegate {
    Q_OBJECT
public:
    explicit ProductCellDelegate(StringGrid* grid);

    // Columns of a value that may be unknown (see ExtraNutrients): an edit there is a number
    // in the nutrients' range or empty, and the model may still refuse it for its row.
    void SetOptionalNumberColumns(QList<int> columns) { m_optionalNumbers = std::move(columns); }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // The edited text of this cell cannot be stored (a ";" or a line break).
    void Refused(int column, int row) const;
    // The edited text is a number outside the column's range (see ProductTable::IsOutOfBounds).
    void OutOfBounds(int column, int row) const;
    // The edited text of an optional number column is no number.
    void NotANumber(int column, int row) const;
    // The model did not take the value of an optional number column for this row.
    void NotKept(int column, int row) const;

private:
    QList<int> m_optionalNumbers;
};
