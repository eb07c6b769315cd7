#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QObject;
class QWidget;

// Sets the text a label, button, group box or action shows.
void SetShownText(QObject* control, const QString& text);

// Keeps the fixed texts readable where a control is too small for them in some
// language: a label keeps its whole text (it is cut at the end, so the start
// stays readable); a push button, which would cut both ends, shows the start
// with an ellipsis. Either way the whole text is the tooltip, and for an
// elided button also the accessible name. A control that shows its whole text
// has no tooltip from here.
class TextFitter : public QObject {
public:
    using QObject::QObject;

    // The control's fixed text, fitted now and again whenever its font, size or style changes.
    void Set(QWidget* w, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit(QWidget* w);

    QHash<QWidget*, QString> m_full;
    QHash<QWidget*, QString> m_shown;
};
