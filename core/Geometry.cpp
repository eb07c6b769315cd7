/*
 * Pure rectangle and point arithmetic for window geometry. It normalises corners and tests
 * overlap, and it measures how far an on-screen keyboard covers a control and how far the content
 * must grow to scroll past it. It also keeps a dragged panel reachable, and turns a window
 * placement to and from text and checks it against the screens.
 */
#include "Geometry.h"

#include <QtGlobal>

namespace Geometry {

// Example: corners (5,1) and (2,4) give left 2, top 1, width 3, height 3.
QRectF FromCorners(const QPointF& a, const QPointF& b) {
    const qreal left = qMin(a.x(), b.x());
    const qreal right = qMax(a.x(), b.x());
    const qreal top = qMin(a.y(), b.y());
    const qreal bottom = qMax(a.y(), b.y());
    return QRectF(left, top, right - left, bottom - top);
}

bool Touches(const QRectF& a, const QRectF& b) {
    // The comparisons use >=, so a rectangle whose right edge is 10 touches one whose left edge is
    // 10.
    return a.right() >= b.left() && a.bottom() >= b.top() && b.right() >= a.left() && b.bottom() >= a.top();
}

bool IsKeyboardShown(const QRectF& keyboard) {
    return keyboard.width() > 0 && keyboard.height() > 0;
}

std::optional<qreal> KeyboardOffset(const QRectF& control, const QRectF& keyboard) {
    // Without a keyboard the all-zero area would "touch" a control at the origin.
    if (!IsKeyboardShown(keyboard))
        return std::nullopt;
    // Example: a control bottom of 500 and a keyboard top of 420 give 80, while a control ending
    // at or above the keyboard's top needs no scroll.
    if (!Touches(control, keyboard) || control.bottom() <= keyboard.top())
        return std::nullopt;
    return control.bottom() - keyboard.top();
}

QRectF EnlargeForKeyboard(const QRectF& content, bool shifted, const QRectF& keyboard, qreal clientHeight) {
    if (!shifted || keyboard.top() <= 0)
        return content;
    QRectF grown = content;
    // Example: a client height of 600 and a keyboard top of 400 make the bottom at least 800, and
    // it is never moved above where it was.
    grown.setBottom(qMax(2 * clientHeight - keyboard.top(), content.bottom()));
    return grown;
}

QPointF DraggedPosition(const QPointF& panelPosition, const QPointF& pointer, const QPointF& grabPoint) {
    return pointer - grabPoint + panelPosition;
}

QPointF KeepGrabPointInside(const QPointF& panelPosition, const QPointF& grabPoint, qreal w, qreal h) {
    const QPointF grab = panelPosition + grabPoint;
    // The qMax with 0 keeps the upper bound from dropping below the lower one when w or h is under
    // 1. Example: panel x -50 and grab x 20 give -30, which is clamped to 0, so x -20 is returned.
    const QPointF inside(qBound<qreal>(0, grab.x(), qMax<qreal>(0, w - 1)),
                         qBound<qreal>(0, grab.y(), qMax<qreal>(0, h - 1)));
    return inside - grabPoint;
}

QString PlacementToText(const WindowPlacement& placement) {
    const QRect& r = placement.Normal;
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(placement.Maximised ? 1 : 0);
}

std::optional<WindowPlacement> PlacementFromText(QStringView text) {
    const QList<QStringView> parts = text.split(u',');
    if (parts.size() != 5)
        return std::nullopt;
    int n[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        n[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (n[2] <= 0 || n[3] <= 0 || (n[4] != 0 && n[4] != 1))
        return std::nullopt;
    return WindowPlacement{QRect(n[0], n[1], n[2], n[3]), n[4] == 1};
}

bool PlacementFits(const QRect& normal, const QList<QRect>& screens, const QSize& minimum) {
    if (normal.width() < minimum.width() || normal.height() < minimum.height())
        return false;
    for (const QRect& screen : screens)
        if (screen.contains(normal))
            return true;
    return false;
}

} // namespace Geometry
