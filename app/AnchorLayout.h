#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

// Keeps each registered control at its distance to the anchored edges of its
// parent when the parent changes size; anchored to both edges, it stretches.
class AnchorLayout : public QObject {
    Q_OBJECT
public:
    enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8, LeftTop = Left | Top };

    explicit AnchorLayout(QObject* parent = nullptr);

    // designParent is the parent's size that the design rectangle refers to.
    void Add(QWidget* control, const QRect& design, int anchors, const QSize& designParent);
    // Moves a control's design rectangle (after code moved or sized it on purpose).
    void Rebase(QWidget* control);
    // The rectangle a control gets inside a parent of the given size.
    static QRect Place(const QRect& design, int anchors, const QSize& designParent, const QSize& parent);

    // Sizes a control from another widget's size instead of its parent's:
    // width = reference width − x − rightGap, height = reference height − y − bottomGap.
    // A negative gap leaves that side to the anchors.
    void Follow(QWidget* control, QWidget* reference, int rightGap, int bottomGap = -1);

    // Places a parent's children as if it were this high (0: its own height). Room
    // below it is extra content that bottom anchors do not follow.
    void SetLayoutHeight(QWidget* parent, int height);
    int LayoutHeight(const QWidget* parent) const { return m_layoutHeights.value(parent, 0); }

    // The bounding rectangle of a parent's shown children as they would be placed
    // inside a parent of the given size (empty when there are none).
    QRect ChildrenRect(const QWidget* parent, const QSize& size) const;

    // Places a parent's children again for its present size.
    void Apply(QWidget* parent);
    // Places every parent's children again (after the scale changed).
    void ApplyAll();

    // Every design rectangle is multiplied by this (a larger font needs larger controls).
    void SetScale(qreal scale) { m_scale = scale; }
    // The scale a font needs: how much larger than the design's font it writes.
    static qreal FontScale(const QFont& font);
    qreal Scale() const { return m_scale; }
    // A design rectangle at the present scale (edges rounded, so neighbours stay neighbours).
    QRect Scaled(const QRect& design) const;
    QSize Scaled(const QSize& design) const { return Scaled(QRect(QPoint(0, 0), design)).size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QPointer<QWidget> Control;
        QRect Design;
        int Anchors;
        QSize DesignParent;
        QPointer<QWidget> Reference; // Follow: the widget whose size sets this one's
        int RightGap = -1;
        int BottomGap = -1;
    };
    Item* FindItem(const QWidget* control); // null when the control was never added
    QRect Placed(const Item& item, const QSize& parent) const;
    QSize LayoutSize(const QWidget* parent) const;

    QHash<const QWidget*, QList<Item>> m_items; // by parent
    QHash<const QWidget*, int> m_layoutHeights;
    qreal m_scale = 1.0;
};
