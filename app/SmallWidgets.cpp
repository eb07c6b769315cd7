/*
 * Three small widgets. ColorBox is a swatch that paints one colour. Switch is a checkable button
 * painted as a track with a knob. WheelNeedsFocus is an event filter that passes wheel events on
 * to the parents while its widget lacks focus.
 */
#include "SmallWidgets.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

ColorBox::ColorBox(QWidget* parent) : QWidget(parent) {
    // Left non-opaque so that, when paintEvent draws nothing, the parent's background shows
    // through.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ColorBox::SetColor(const QColor& color) {
    // An equal colour causes no repaint.
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void ColorBox::paintEvent(QPaintEvent*) {
    // With alpha 0 nothing is painted and the parent shows through.
    if (m_color.alpha() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
}

Switch::Switch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    // toggled fires for clicks and for setChecked alike, so Switched does too.
    connect(this, &QAbstractButton::toggled, this, &Switch::Switched);
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At the 81×25 size hint the track is 77×17, its radius 8.5, and the knob 13 across, 2 px
    // inside either end.
    const QRectF track = QRectF(rect()).adjusted(2, 4, -2, -4);
    const qreal radius = track.height() / 2;
    const QPalette& pal = palette();
    painter.setPen(QPen(pal.color(QPalette::Mid), 1));
    painter.setBrush(isChecked() ? pal.color(QPalette::Highlight) : pal.color(QPalette::Button));
    painter.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - knob - 2 : track.left() + 2;
    painter.setBrush(pal.color(QPalette::Base));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRoundedRect(track.adjusted(-1, -1, 1, 1), radius, radius);
    }
}

void WheelNeedsFocus::Install(QWidget* list) {
    list->setFocusPolicy(Qt::StrongFocus);
    // The filter is parented to the list, so it is deleted with it.
    list->installEventFilter(new WheelNeedsFocus(list));
}

bool WheelNeedsFocus::eventFilter(QObject* watched, QEvent* event) {
    // watched is always the list the filter was installed on.
    if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
        // Ignored, so the parents get it: the scroll box scrolls as over any other place.
        event->ignore();
        return true;
    }
    return false;
}
