#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

// A rectangle filled with one colour; transparent draws nothing.
class ColorBox : public QWidget {
    Q_OBJECT
public:
    explicit ColorBox(QWidget* parent = nullptr);
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::transparent;
};

// An on/off toggle drawn as a sliding knob.
class Switch : public QAbstractButton {
    Q_OBJECT
public:
    explicit Switch(QWidget* parent = nullptr);
    bool IsChecked() const { return isChecked(); }
    QSize sizeHint() const override { return QSize(81, 25); }

signals:
    // The user or code flipped the switch.
    void Switched();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Lets a closed drop-down list change by the mouse wheel only while it has the
// keyboard focus. Without it one wheel notch over the list, while the user scrolls
// the window, changes the choice; the notch then scrolls the window instead.
class WheelNeedsFocus : public QObject {
    Q_OBJECT
public:
    // Installs the guard on a list; the list no longer takes the focus from the wheel.
    static void Install(QWidget* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
