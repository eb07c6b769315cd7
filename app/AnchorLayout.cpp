/*
 * Places registered child widgets from design rectangles whenever their parent changes size. Add
 * stores an Item under the control's parent and installs an event filter on each parent once, so
 * every later resize of that parent reruns Apply. Placed scales the design rectangle and design
 * parent size by m_scale, Place keeps the anchored gaps, and a Follow reference can then override
 * width or height. SetLayoutHeight substitutes a height that LayoutSize hands to placement.
 * Controls and references are QPointers, so deleted widgets become null and are skipped.
 */
#include "AnchorLayout.h"

#include <QEvent>
#include <QFontMetricsF>

AnchorLayout::AnchorLayout(QObject* parent) : QObject(parent) {}

void AnchorLayout::Add(QWidget* control, const QRect& design, int anchors, const QSize& designParent) {
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    // The filter is installed only for a parent with no items yet, so a parent never gets it
    // twice.
    if (!m_items.contains(parent))
        parent->installEventFilter(this);
    Item item{control, design, anchors, designParent, nullptr, -1, -1};
    // The control is placed at once rather than waiting for the parent's next resize.
    control->setGeometry(Placed(item, LayoutSize(parent)));
    m_items[parent].append(item);
}

AnchorLayout::Item* AnchorLayout::FindItem(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    const auto it = m_items.find(parent);
    if (it == m_items.end())
        return nullptr;
    for (Item& item : *it)
        if (item.Control == control)
            return &item;
    return nullptr;
}

void AnchorLayout::Rebase(QWidget* control) {
    if (Item* item = FindItem(control)) {
        // Express the current rectangle as a design rectangle of the current parent size.
        const QRect r = control->geometry();
        const QSize parent = LayoutSize(control->parentWidget());
        // Dividing by the scale makes Scaled give back about the current geometry; at scale 1.5, x
        // = 30 becomes design x = 20.
        item->Design = QRect(qRound(r.x() / m_scale), qRound(r.y() / m_scale), qRound(r.width() / m_scale),
                             qRound(r.height() / m_scale));
        item->DesignParent = QSize(qRound(parent.width() / m_scale), qRound(parent.height() / m_scale));
    }
}

QRect AnchorLayout::Place(const QRect& design, int anchors, const QSize& designParent, const QSize& parent) {
    // Gaps are measured in the design parent; design x 10, width 100 in a 300-wide design gives
    // rightGap 190. In a 400-wide parent, Right alone gives x = 400 − 190 − 100 = 110, Left and
    // Right width 400 − 10 − 190 = 200.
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
    // A parent smaller than the gaps would give a negative size; it is clamped to zero.
    return QRect(x, y, qMax(0, w), qMax(0, h));
}

void AnchorLayout::Follow(QWidget* control, QWidget* reference, int rightGap, int bottomGap) {
    if (Item* item = FindItem(control)) {
        item->Reference = reference;
        item->RightGap = rightGap;
        item->BottomGap = bottomGap;
        control->setGeometry(Placed(*item, LayoutSize(control->parentWidget())));
    }
}

void AnchorLayout::SetLayoutHeight(QWidget* parent, int height) {
    // Zero or a negative height drops the substitute, so the parent's own height is used again.
    if (height > 0)
        m_layoutHeights.insert(parent, height);
    else
        m_layoutHeights.remove(parent);
    Apply(parent);
}

QRect AnchorLayout::ChildrenRect(const QWidget* parent, const QSize& size) const {
    QRect bounds;
    // An unknown parent yields an empty list and so an empty rectangle; uniting with the empty
    // start rectangle just takes the first one placed.
    for (const Item& item : m_items.value(parent))
        if (item.Control && !item.Control->isHidden())
            bounds |= Placed(item, size);
    return bounds;
}

bool AnchorLayout::eventFilter(QObject* watched, QEvent* event) {
    // The event is not consumed; the parent still receives its resize.
    if (event->type() == QEvent::Resize)
        Apply(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

void AnchorLayout::Apply(QWidget* parent) {
    const auto it = m_items.constFind(parent);
    if (it == m_items.constEnd())
        return;
    const QSize size = LayoutSize(parent);
    for (const Item& item : *it)
        if (item.Control)
            item.Control->setGeometry(Placed(item, size));
}

void AnchorLayout::ApplyAll() {
    const QList<const QWidget*> parents = m_items.keys();
    for (const QWidget* parent : parents)
        Apply(const_cast<QWidget*>(parent));
}

// DejaVu Sans at 9 pt (96 dpi), the font the design was made for, is 14 pixels
// high and writes the sample in 241.
qreal AnchorLayout::FontScale(const QFont& font) {
    const QFontMetricsF fm(font);
    // Each ratio compares with the design font; height 17 gives 17 / 14 ≈ 1.21, and the larger of
    // the two ratios is taken.
    const qreal height = fm.height() / 14.0;
    const qreal width = fm.horizontalAdvance(QStringLiteral("Ėjo zuikis per kiemą; kcal/100 g ЖЩшю")) / 241.0;
    const qreal scale = qMax(height, width);
    return scale < 1.03 ? 1.0 : scale; // a hair's difference in rounding is no larger font
}

QRect AnchorLayout::Scaled(const QRect& design) const {
    if (m_scale == 1.0)
        return design;
    const int left = qRound(design.x() * m_scale);
    const int top = qRound(design.y() * m_scale);
    // Edges are rounded and sizes taken as differences, so at 1.5 a rectangle at x 1, width 1
    // spans 2 to 3 and one starting at 2 begins at 3, keeping them touching.
    return QRect(left, top, qRound((design.x() + design.width()) * m_scale) - left,
                 qRound((design.y() + design.height()) * m_scale) - top);
}

QRect AnchorLayout::Placed(const Item& item, const QSize& parent) const {
    QRect r = Place(Scaled(item.Design), item.Anchors, Scaled(item.DesignParent), parent);
    if (item.Reference) {
        // Only a non-negative gap overrides; the position always comes from the anchors.
        if (item.RightGap >= 0)
            r.setWidth(qMax(0, item.Reference->width() - r.x() - item.RightGap));
        if (item.BottomGap >= 0)
            r.setHeight(qMax(0, item.Reference->height() - r.y() - item.BottomGap));
    }
    return r;
}

QSize AnchorLayout::LayoutSize(const QWidget* parent) const {
    const int height = LayoutHeight(parent);
    // The width is always the parent's own; only the height can be substituted.
    return QSize(parent->width(), height > 0 ? height : parent->height());
}
