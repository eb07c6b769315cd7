#pragma once

#include "KeyRules.h"

#include <QLineEdit>

#include <functional>

class QKeyEvent;

// An entry field with a set of admitted characters and a key-down hook that sees
// each key (as a key code and a character) before the field acts on it.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    // Key codes the handlers look at.
    enum KeyCode : quint16 {
        KeyBackspace = KeyRules::KeyBackspace,
        KeyTab = KeyRules::KeyTab,
        KeyEnter = KeyRules::KeyEnter,
        KeyEscape = KeyRules::KeyEscape,
        KeyEnd = KeyRules::KeyEnd,
        KeyHome = KeyRules::KeyHome,
        KeyLeft = KeyRules::KeyLeft,
        KeyUp = KeyRules::KeyUp,
        KeyRight = KeyRules::KeyRight,
        KeyDown = KeyRules::KeyDown,
        KeyDelete = KeyRules::KeyDelete,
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
    // The key code and character one key press hands to the hook. A key that
    // types a character has key code 0; a letter or digit key that types none
    // (with Ctrl, say) gets its virtual-key code.
    static void MapKey(const QKeyEvent* event, quint16& key, QChar& keyChar);
    // True when the admitted set lets c in (every character when there is no set).
    bool Admits(QChar c) const;

    // The text the hook judges a key against: the field's text, or during a
    // paste the text as it stands with the pasted characters before this one.
    QString KeyDownText() const { return m_judging ? m_judgedText : text(); }
    // The decimal rule for a key of a number field, in a key-down handler: a key the
    // field does not take is swallowed, and Enter runs enterAction (empty: Enter does nothing).
    void DecimalKeyDown(quint16& key, QChar& keyChar, const std::function<void()>& enterAction) const;

    // Pastes text in place of the selection. In a field with an admitted set the
    // text (trimmed) goes in whole only if each character, typed in turn, would
    // pass the hook and the set; otherwise nothing changes. True when inserted.
    bool PasteChecked(const QString& text);

signals:
    // The focus moved from this field to another place of its window (not when
    // the window itself or a popup takes the keyboard).
    void FocusLeft();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Runs the hook on one key; true when it swallowed the key.
    bool RunKeyDown(quint16& key, QChar& keyChar, Qt::KeyboardModifiers modifiers);
    bool AdmitsAll(const QString& text) const;
    // Would these characters, typed one by one in place of the selection, all go in?
    bool PassesAsTyped(const QString& text);

    QString m_filterChar;
    KeyDownHandler m_keyDown;
    bool m_judging = false;
    QString m_judgedText;
    bool m_tabHookDone = false;
    bool m_leftWithWindow = false; // the focus went away with the window, not elsewhere in it
};
