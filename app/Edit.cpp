#include "Edit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>

namespace {

// Keeps pasted and typed text inside the admitted characters.
class FilterValidator : public QValidator {
public:
    FilterValidator(const Edit* edit) : QValidator(const_cast<Edit*>(edit)), m_edit(edit) {}
    State validate(QString& input, int&) const override {
        for (QChar c : input)
            if (!m_edit->Admits(c))
                return Invalid;
        return Acceptable;
    }

private:
    const Edit* m_edit;
};

} // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {}

void Edit::SetFilterChar(const QString& characters) {
    m_filterChar = characters;
    setValidator(characters.isEmpty() ? nullptr : new FilterValidator(this));
}

bool Edit::Admits(QChar c) const {
    return m_filterChar.isEmpty() || m_filterChar.contains(c);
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
    default:
        break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return quint16(112 + (qtKey - Qt::Key_F1));
    return 0; // character keys arrive with their character only
}

void Edit::keyPressEvent(QKeyEvent* event) {
    quint16 key = KeyCodeOf(event->key());
    const QString text = event->text();
    QChar keyChar = text.isEmpty() || !text.at(0).isPrint() ? QChar() : text.at(0);
    if (key == KeyBackspace)
        keyChar = QChar(8);
    if (m_keyDown)
        m_keyDown(key, keyChar, event->modifiers());
    if (key == 0 && keyChar.isNull()) {
        event->accept(); // swallowed
        return;
    }
    if (keyChar.isNull() && key == 0) {
        event->accept();
        return;
    }
    const bool printable = !text.isEmpty() && text.at(0).isPrint();
    if (printable && (keyChar.isNull() || !Admits(keyChar))) {
        event->accept(); // the character was cleared or is not admitted
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Edit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit FocusLeft();
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    for (QChar c : commit)
        if (!Admits(c)) {
            event->accept();
            return;
        }
    QLineEdit::inputMethodEvent(event);
}
