#include "SelectedRowDelegate.h"

#include "StringGrid.h"

#include <QPainter>

SelectedRowDelegate::SelectedRowDelegate(StringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

bool SelectedRowDelegate::Highlights(int row) const {
    return row >= 0 && m_grid->ModelRow(row) == m_grid->Row();
}

void SelectedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    if (!Highlights(index.row())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->fillRect(option.rect, HighlightColor());
    // Without the selected and focus states the style lays no tint of its own
    // over the yellow (some styles fill the focused cell), and the text keeps
    // its normal, readable colour. The yellow row itself shows where the cursor is.
    QStyleOptionViewItem plain(option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    // Yellow is light in every theme: a dark theme's light text would vanish on it.
    plain.palette.setColor(QPalette::Text, Qt::black);
    plain.palette.setColor(QPalette::HighlightedText, Qt::black);
    QStyledItemDelegate::paint(painter, plain, index);
}
