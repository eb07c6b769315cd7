#include "Edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>

namespace {

bool IsControlChar(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// Copy, cut, paste, select all, undo and redo keep working in every field: the
// rules are about typed characters, and pasted text is checked on its own.
bool IsEditingShortcut(const QKeyEvent* event) {
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::Paste) || event->matches(QKeySequence::SelectAll) ||
           event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
}

} // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {}

void Edit::SetFilterChar(const QString& characters) {
    m_filterChar = characters;
    // A drop lands wherever the mouse is and may move text out of the field
    // too; rather than judge that, fields with a set take no drops.
    setAcceptDrops(characters.isEmpty());
}

bool Edit::Admits(QChar c) const {
    return m_filterChar.isEmpty() || m_filterChar.contains(c);
}

bool Edit::AdmitsAll(const QString& text) const {
    for (QChar c : text)
        if (!Admits(c))
            return false;
    return true;
}

quint16 Edit::KeyCodeOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyEnter;
    case Qt::Key_Backspace:
        return KeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KeyTab;
    case Qt::Key_Escape:
        return KeyEscape;
    case Qt::Key_Delete:
        return KeyDelete;
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Home:
        return KeyHome;
    case Qt::Key_End:
        return KeyEnd;
    case Qt::Key_PageUp:
        return KeyRules::KeyPageUp;
    case Qt::Key_PageDown:
        return KeyRules::KeyPageDown;
    case Qt::Key_Insert:
        return KeyRules::KeyInsert;
    case Qt::Key_Shift:
        return KeyRules::KeyShift;
    case Qt::Key_Control:
        return KeyRules::KeyControl;
    case Qt::Key_Alt:
        return KeyRules::KeyAlt;
    default:
        break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return quint16(KeyRules::KeyF1 + (qtKey - Qt::Key_F1));
    return 0; // character keys arrive with their character only
}

void Edit::MapKey(const QKeyEvent* event, quint16& key, QChar& keyChar) {
    const int qtKey = event->key();
    key = KeyCodeOf(qtKey);
    keyChar = QChar();
    const QString text = event->text();
    if (key == KeyBackspace) {
        keyChar = QChar(8);
    } else if (key == 0 && !text.isEmpty() && !IsControlChar(text.at(0))) {
        keyChar = text.at(0);
    } else if (key == 0 &&
               ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))) {
        // Qt's codes for these keys are the virtual-key codes.
        key = quint16(qtKey);
    }
}

bool Edit::RunKeyDown(quint16& key, QChar& keyChar, Qt::KeyboardModifiers modifiers) {
    if (!m_keyDown)
        return false;
    const bool hadSomething = key != 0 || !keyChar.isNull();
    m_keyDown(key, keyChar, modifiers);
    return hadSomething && key == 0 && keyChar.isNull();
}

bool Edit::event(QEvent* event) {
    // Tab and Shift+Tab move the focus before keyPressEvent would see them; the
    // hook must be able to keep them in the field.
    if (event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const bool tab = keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab;
        if (tab && !(keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            quint16 key = 0;
            QChar keyChar;
            MapKey(keyEvent, key, keyChar);
            if (RunKeyDown(key, keyChar, keyEvent->modifiers())) {
                keyEvent->accept();
                return true;
            }
            const QScopedValueRollback<bool> done(m_tabHookDone, true);
            return QLineEdit::event(event);
        }
    }
    return QLineEdit::event(event);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (m_tabHookDone) { // the hook has seen this Tab already
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste) && !m_filterChar.isEmpty()) {
        if (!isReadOnly())
            PasteChecked(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (IsEditingShortcut(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    quint16 key = 0;
    QChar keyChar;
    MapKey(event, key, keyChar);
    const QChar typed = keyChar;
    // A character typed over a selection replaces it: the rules judge what would remain.
    const bool replacing = hasSelectedText() && !typed.isNull() && typed != QChar(8);
    const QScopedValueRollback<bool> judging(m_judging, m_judging || replacing);
    if (replacing) {
        m_judgedText = text();
        m_judgedText.remove(selectionStart(), selectionLength());
    }
    if (RunKeyDown(key, keyChar, event->modifiers())) {
        event->accept();
        return;
    }
    // A character key: the hook may have cleared or replaced its character.
    if (!typed.isNull() && typed != QChar(8)) {
        if (keyChar.isNull()) {
            event->accept();
            return;
        }
        if (keyChar != typed) {
            if (!isReadOnly() && Admits(keyChar))
                insert(QString(keyChar));
            event->accept();
            return;
        }
    }
    // The set has the last word on whatever the key would type.
    const QString text = event->text();
    if (!m_filterChar.isEmpty() && !text.isEmpty() && !IsControlChar(text.at(0)) && !AdmitsAll(text)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool Edit::PassesAsTyped(const QString& text) {
    if (m_filterChar.isEmpty())
        return true;
    if (!AdmitsAll(text))
        return false;
    QString judged = this->text();
    int pos = cursorPosition();
    if (hasSelectedText()) {
        pos = selectionStart();
        judged.remove(pos, selectionLength());
    }
    const QScopedValueRollback<bool> judging(m_judging, true);
    for (QChar c : text) {
        m_judgedText = judged;
        quint16 key = 0;
        QChar keyChar = c;
        if (m_keyDown)
            m_keyDown(key, keyChar, Qt::NoModifier);
        if (key != 0 || keyChar != c)
            return false;
        judged.insert(pos++, c);
    }
    return true;
}

bool Edit::PasteChecked(const QString& text) {
    if (isReadOnly())
        return false;
    if (m_filterChar.isEmpty()) {
        insert(text);
        return true;
    }
    // A number copied from a table or a web page often carries a line end.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !PassesAsTyped(trimmed))
        return false;
    insert(trimmed);
    return true;
}

void Edit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // When a handler moves the focus here, typing replaces what the field holds
    // (the "0" an Enter put into the next field, for one). A handler that moved it
    // while the window was inactive (at start-up, say) is only seen now, as the
    // window comes to the front with the focus in a field that did not have it.
    const bool movedByCode = event->reason() == Qt::OtherFocusReason ||
                             (event->reason() == Qt::ActiveWindowFocusReason && !m_leftWithWindow);
    m_leftWithWindow = false;
    if (movedByCode && !isReadOnly())
        selectAll();
}

void Edit::focusOutEvent(QFocusEvent* event) {
    // Coming back to the window, the field is as the user left it.
    m_leftWithWindow = event->reason() == Qt::ActiveWindowFocusReason;
    QLineEdit::focusOutEvent(event);
    // Another window or a popup taking the keyboard for a while (a message box,
    // the field's own context menu, a switch to another program, the window
    // going away) is not leaving the field: the focus comes back to it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit FocusLeft();
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (commit.isEmpty() || PassesAsTyped(commit)) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Keep the composition going but drop the refused commit.
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&rest);
    event->accept();
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && !m_filterChar.isEmpty() && clipboard->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            PasteChecked(clipboard->text(QClipboard::Selection));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
    if (m_filterChar.isEmpty()) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The entry wired to the unchecked paste gets the checked one instead.
    for (QAction* action : menu->actions())
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this,
                    [this] { PasteChecked(QGuiApplication::clipboard()->text()); });
    menu->popup(event->globalPos());
    event->accept();
}

void Edit::DecimalKeyDown(quint16& key, QChar& keyChar, const std::function<void()>& enterAction) const {
    switch (KeyRules::DecimalRule(key, keyChar, KeyDownText(), bool(enterAction))) {
    case KeyRules::DecimalVerdict::Enter:
        enterAction();
        break;
    case KeyRules::DecimalVerdict::LetThrough:
        break;
    case KeyRules::DecimalVerdict::Swallow:
        key = 0;
        keyChar = QChar();
        break;
    }
}
