#include "ProductCellDelegate.h"

#include "Catalogue.h"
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
    SelectedRowDelegate::setModelData(editor, model, index);
}
