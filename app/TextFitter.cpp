/*
 * Fits a fixed text into a label, button or group box. Set records the whole text per widget,
 * installs this object as the widget's event filter and drops the record when the widget is
 * destroyed; eventFilter calls Fit again on a font, size or style change. m_full holds the whole
 * text and m_shown what Fit last put there, so a control text that differs from m_shown was set by
 * other code and becomes the whole text. Only push buttons are elided.
 */
#include "TextFitter.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <climits>

namespace {

// The text a control shows as its label or caption.
QString ShownText(const QObject* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return QString();
}

// The room a control has for its text at its present size and style.
int TextRoom(const QWidget* w) {
    // A negative indent counts as none, so such a label loses only its margins.
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
    if (auto* push = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(push);
        return push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
    }
    if (auto* radio = qobject_cast<const QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return radio->width() -
               radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, radio) -
               radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, radio);
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->width() - 2 * group->fontMetrics().averageCharWidth();
    // INT_MAX means no text is ever too wide, so any other control is never cut.
    return INT_MAX;
}

} // namespace

void SetShownText(QObject* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
}

void TextFitter::Set(QWidget* w, const QString& text) {
    if (!m_full.contains(w)) {
        w->installEventFilter(this);
        // The lambda uses w only as a hash key and never reads the widget; the connection is tied
        // to this fitter.
        connect(w, &QObject::destroyed, this, [this, w] {
            m_full.remove(w);
            m_shown.remove(w);
        });
    }
    m_full[w] = text;
    // A null shown text keeps Fit from taking the control's present text as a new whole text,
    // which would otherwise put the previous Set's text back over this one.
    m_shown[w] = QString();
    Fit(w);
}

bool TextFitter::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // Only widgets passed to Set have this filter, so the cast holds.
    auto* w = static_cast<QWidget*>(watched);
    if ((type == QEvent::FontChange || type == QEvent::Resize || type == QEvent::StyleChange) &&
        m_full.contains(w))
        Fit(w);
    // The event always goes on to the widget.
    return false;
}

void TextFitter::Fit(QWidget* w) {
    // Text put there by someone else (the About button's "Ok") is the whole text now.
    if (!m_shown[w].isNull() && ShownText(w) != m_shown[w])
        m_full[w] = ShownText(w);
    const QString full = m_full[w];
    const int room = TextRoom(w);
    // Empty text is never cut; with 80 pixels of room, a text 120 pixels wide is cut and one of 80
    // is not.
    const bool cut = !full.isEmpty() && w->fontMetrics().horizontalAdvance(full) > room;
    QString shown = full;
    if (cut && qobject_cast<QPushButton*>(w))
        shown = w->fontMetrics().elidedText(full, Qt::ElideRight, room);
    m_shown[w] = shown;
    if (ShownText(w) != shown)
        SetShownText(w, shown);
    // A tooltip that looks like markup would be drawn as such: escape it.
    w->setToolTip(!cut ? QString() : Qt::mightBeRichText(full) ? Qt::convertFromPlainText(full) : full);
    if (qobject_cast<QPushButton*>(w))
        w->setAccessibleName(shown != full ? full : QString());
}
