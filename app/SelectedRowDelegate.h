#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class StringGrid;

// Paints every cell of the grid's selected row on opaque yellow and the cell's
// usual content over it, so the chosen row stands out whatever the style.
// Other rows are drawn as the view draws them by default.
class SelectedRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SelectedRowDelegate(StringGrid* grid);

    static QColor HighlightColor() { return QColor::fromRgba(0xFFFFFF00); }
    // Whether a cell of this row gets the yellow background now.
    bool Highlights(int row) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    StringGrid* m_grid;
};
