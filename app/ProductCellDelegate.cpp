#include "ProductCellDelegate.h"

#include "Catalogue.h"
#include "ExtraNutrients.h"
#include "ProductTable.h"
#include "StringGrid.h"

#include <QLineEdit>

ProductCellDelegate::ProductCellDelegate(StringGrid* grid) : SelectedRowDelegate(grid) {}

void ProductCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    if (line && m_optionalNumbers.contains(index.column())) {
        std::optional<double> value;
        switch (ExtraNutrients::Read(line->text(), value)) {
        case ExtraNutrients::Typed::NotANumber:
            emit NotANumber(index.column(), index.row());
            return;
        case ExtraNutrients::Typed::OutOfRange:
            emit OutOfBounds(index.column(), index.row());
            return;
        case ExtraNutrients::Typed::Unknown:
        case ExtraNutrients::Typed::Number:
            break;
        }
        if (!model->setData(index, line->text(), Qt::EditRole))
            emit NotKept(index.column(), index.row());
        return;
    }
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
