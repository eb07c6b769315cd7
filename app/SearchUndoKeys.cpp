/*
 * Moves the undo and redo keys away from the search field when the field itself has nothing to
 * undo or redo, so the window's shortcuts get them instead. This works on the ShortcutOverride
 * event the field receives before any shortcut fires.
 */
#include "SearchUndoKeys.h"

#include "Edit.h"

#include <QKeyEvent>

bool SearchUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    // Only this field's ShortcutOverride matters here; every other event passes on unchanged.
    if (watched != m_search || event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+Z counts as undo even when the platform's Undo sequence is bound to some other key.
    const bool undo = key->matches(QKeySequence::Undo) ||
                      key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
    const bool redo =
        key->matches(QKeySequence::Redo) ||
        key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
        key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    // A key that matches both undo and redo is treated as undo only.
    if ((undo && !m_search->isUndoAvailable()) || (redo && !undo && !m_search->isRedoAvailable())) {
        // Not taken by the field: the window's shortcut gets the key.
        event->ignore();
        // The ignored override is swallowed before the field sees it, so the key fires as a
        // shortcut.
        return true;
    }
    return false;
}
