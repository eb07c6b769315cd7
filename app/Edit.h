#pragma once

#include <QLineEdit>

#include <functional>

// An entry field with a set of admitted characters and a key-down hook that sees
// each key (as a key code and a character) before the field acts on it.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    // Key codes the handlers look at.
    enum KeyCode : quint16 {
        KeyBackspace = 8,
        KeyTab = 9,
        KeyEnter = 13,
        KeyEscape = 27,
        KeyEnd = 35,
        KeyHome = 36,
        KeyLeft = 37,
        KeyUp = 38,
        KeyRight = 39,
        KeyDown = 40,
        KeyDelete = 46,
    };

    // key and keyChar may be changed; setting both to 0 swallows the key,
    // clearing only keyChar keeps the key but inserts nothing.
    using KeyDownHandler = std::function<void(quint16& key, QChar& keyChar, Qt::KeyboardModifiers shift)>;

    explicit Edit(QWidget* parent = nullptr);

    QString FilterChar() const { return m_filterChar; }
    // Empty: every character is admitted.
    void SetFilterChar(const QString& characters);
    void SetKeyDownHandler(KeyDownHandler handler) { m_keyDown = std::move(handler); }

    // The key code a Qt key maps to (0 for keys without one).
    static quint16 KeyCodeOf(int qtKey);
    // Passes one key through the hook and the filter as a typed key would go; true when the field took it.
    bool Admits(QChar c) const;

signals:
    // The field lost the keyboard focus.
    void FocusLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString m_filterChar;
    KeyDownHandler m_keyDown;
};
