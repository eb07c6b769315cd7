#pragma once

#include <QHash>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QWidget* Control;
        QRect Design;
        int Anchors;
        QSize DesignParent;
    };
    void Apply(QWidget* parent);

    QHash<QWidget*, QList<Item>> m_items; // by parent
};
