#include "ProductCellDelegate.h"

#include "Catalogue.h"
#include "ProductTable.h"
#include "StringGrid.h"

#include <QLineEdit>

ProductCellDelegate::ProductCellDelegate(StringGrid* grid) : SelectedRowDelegate(grid) {}

void ProductCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    if (line && !Catalogue::IsStorableCellText(line->text())) {
        emit Refused(index.column(), index.row());
        return;
    }
    if (line && ProductTable::IsOutOfBounds(index.column(), line->text())) {
        emit OutOfBounds(index.column(), index.row());
        return;
    }
    SelectedRowDelegate::setModelData(editor, model, index);
}
