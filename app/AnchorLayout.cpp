#include "AnchorLayout.h"

#include <QEvent>
#include <QWidget>

AnchorLayout::AnchorLayout(QObject* parent) : QObject(parent) {}

void AnchorLayout::Add(QWidget* control, const QRect& design, int anchors, const QSize& designParent) {
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    if (!m_items.contains(parent))
        parent->installEventFilter(this);
    m_items[parent].append(Item{control, design, anchors, designParent});
    control->setGeometry(Place(design, anchors, designParent, parent->size()));
}

void AnchorLayout::Rebase(QWidget* control) {
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    for (Item& item : m_items[parent]) {
        if (item.Control != control)
            continue;
        // Express the current rectangle as a design rectangle of the current parent size.
        item.Design = control->geometry();
        item.DesignParent = parent->size();
    }
}

QRect AnchorLayout::Place(const QRect& design, int anchors, const QSize& designParent, const QSize& parent) {
    const int rightGap = designParent.width() - design.x() - design.width();
    const int bottomGap = designParent.height() - design.y() - design.height();
    int x = design.x(), w = design.width();
    if ((anchors & Right) && (anchors & Left))
        w = parent.width() - design.x() - rightGap;
    else if (anchors & Right)
        x = parent.width() - rightGap - w;
    int y = design.y(), h = design.height();
    if ((anchors & Bottom) && (anchors & Top))
        h = parent.height() - design.y() - bottomGap;
    else if (anchors & Bottom)
        y = parent.height() - bottomGap - h;
    return QRect(x, y, qMax(0, w), qMax(0, h));
}

bool AnchorLayout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        Apply(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

void AnchorLayout::Apply(QWidget* parent) {
    const auto it = m_items.constFind(parent);
    if (it == m_items.constEnd())
        return;
    for (const Item& item : *it)
        item.Control->setGeometry(Place(item.Design, item.Anchors, item.DesignParent, parent->size()));
}
