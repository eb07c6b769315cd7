#pragma once

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

// Rectangle arithmetic of the window's geometry handlers. Rectangles are read as
// left, top, right = left + width, bottom = top + height.
namespace Geometry {

// The rectangle spanned by two opposite corners given in any order.
QRectF FromCorners(const QPointF& a, const QPointF& b);

// Whether two rectangles meet; edges that only touch count.
bool Touches(const QRectF& a, const QRectF& b);

// A keyboard area with no extent (all 0 when none is shown) hides nothing.
bool IsKeyboardShown(const QRectF& keyboard);

// How far the content must scroll up so that a control (in unscrolled content
// position) ends at the keyboard's top edge; none when the keyboard does not hide it.
std::optional<qreal> KeyboardOffset(const QRectF& control, const QRectF& keyboard);

// The content's bottom grown so that the lowest visible part of the window can be
// scrolled up to the keyboard's top: at least 2 × client height − keyboard top.
// Unchanged unless the content is shifted for a keyboard with its top below 0.
QRectF EnlargeForKeyboard(const QRectF& content, bool shifted, const QRectF& keyboard, qreal clientHeight);

// Where a dragged panel goes: its position moved by how far the pointer is from the
// grab point, both in the panel's own coordinates.
QPointF DraggedPosition(const QPointF& panelPosition, const QPointF& pointer, const QPointF& grabPoint);

// A panel position corrected so that its grab point stays inside the window's client
// area (w × h), so that a panel dragged beyond the edge can still be taken back.
QPointF KeepGrabPointInside(const QPointF& panelPosition, const QPointF& grabPoint, qreal w, qreal h);

// The window's normal (not maximised) place and size, and whether it is maximised.
struct WindowPlacement {
    QRect Normal;
    bool Maximised = false;
};

// "x,y,width,height,maximised" in whole pixels, maximised 0 or 1.
QString PlacementToText(const WindowPlacement& placement);
// None unless the text holds five integers with a positive size and 0 or 1 last.
std::optional<WindowPlacement> PlacementFromText(QStringView text);
// Whether a stored place can be used again: at least the smallest size, and wholly
// on one of the screens' available areas (a screen may have gone since).
bool PlacementFits(const QRect& normal, const QList<QRect>& screens, const QSize& minimum);

} // namespace Geometry
