// The entry field on its own: how Qt keys reach the key-down hook, what the
// hook's clearing does, and that pasted or composed text obeys the same rules.
#include "Edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// One call of the key-down hook as the tests record it: the key code and character the hook
// received, the modifiers, and, in the two-field window, the field's KeyDownText at that moment.
struct SeenKey {
    quint16 Key = 0;
    QChar Char;
    Qt::KeyboardModifiers Shift;
    QString Text;
};

// Two fields in a shown, active window, so focus moves are real.
struct TwoFields {
    // Parent of both fields, so they are destroyed with it and the focus can move between them
    // inside one window.
    QWidget Window;
    Edit* First = new Edit(&Window);
    Edit* Second = new Edit(&Window);
    QList<SeenKey> Seen;

    TwoFields() {
        auto* layout = new QVBoxLayout(&Window);
        layout->addWidget(First);
        layout->addWidget(Second);
        // First's hook only records and never clears key or character, so every key goes on to the
        // field's own handling.
        First->SetKeyDownHandler([this](quint16& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
            Seen.append({key, keyChar, shift, First->KeyDownText()});
        });
    }
    // Activates the window before setting the focus and waits for both, since a widget in an
    // inactive window does not report hasFocus; it returns false rather than failing, so callers
    // wrap it in QVERIFY.
    bool Show() {
        Window.show();
        Window.activateWindow();
        if (!QTest::qWaitForWindowActive(&Window))
            return false;
        First->setFocus();
        return QTest::qWaitFor([this] { return First->hasFocus(); });
    }
};

} // namespace

class TestEdit : public QObject {
    Q_OBJECT
private slots:
    // Non-printing keys are expected with a nonzero code and a null character, printable ones with
    // code 0 and their character; the control characters in the text of Delete and Escape are not
    // passed on, and Backspace is the one row expected to carry both, 8 and 8.
    void keyReachesHookAs_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("keyChar");

        const int none = Qt::NoModifier;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << QStringLiteral("\r") << 13 << 0;
        // KeypadModifier must not change the mapping: keypad Enter is expected as Return's 13, and
        // the keypad 7 as the plain '7'.
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QStringLiteral("\r") << 13 << 0;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << QStringLiteral("\b") << 8 << 8;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << QStringLiteral("\x7f") << 46 << 0;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << QString() << 37 << 0;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << QString() << 39 << 0;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << QString() << 36 << 0;
        QTest::newRow("End") << int(Qt::Key_End) << none << QString() << 35 << 0;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << QString() << 38 << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << QStringLiteral("\x1b") << 27 << 0;
        QTest::newRow("F5") << int(Qt::Key_F5) << none << QString() << 116 << 0;
        QTest::newRow("digit") << int(Qt::Key_7) << none << QStringLiteral("7") << 0 << int('7');
        QTest::newRow("keypad digit")
            << int(Qt::Key_7) << int(Qt::KeypadModifier) << QStringLiteral("7") << 0 << int('7');
        QTest::newRow("point") << int(Qt::Key_Period) << none << QStringLiteral(".") << 0 << int('.');
        QTest::newRow("comma") << int(Qt::Key_Comma) << none << QStringLiteral(",") << 0 << int(',');
        QTest::newRow("letter") << int(Qt::Key_A) << none << QStringLiteral("a") << 0 << int('a');
        // The control character Qt gives for Ctrl+K is not passed on: the hook is expected to see
        // code 75 and no character.
        QTest::newRow("Ctrl+K") << int(Qt::Key_K) << int(Qt::ControlModifier) << QStringLiteral("\x0b") << 75
                                << 0;
        // Qt reports the letter's upper-case key 0x416 while the text holds the lower-case letter;
        // the hook is expected to get the text's character, 0x436.
        QTest::newRow("non-Latin letter") << int(0x416) << none << QStringLiteral("ж") << 0 << 0x436;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << none << QString() << 16 << 0;
    }
    // A Qt key press maps to one (key code, character) pair.
    void keyReachesHookAs() {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(int, keyChar);

        Edit edit;
        QList<SeenKey> seen;
        edit.SetKeyDownHandler([&](quint16& k, QChar& c, Qt::KeyboardModifiers shift) {
            seen.append({k, c, shift, QString()});
        });
        // The event is built by hand with its text, so the mapping is tested without a platform
        // keymap; sendEvent delivers it before returning, so seen is complete at the next line.
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(&edit, &press);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(int(seen[0].Key), key);
        QCOMPARE(int(seen[0].Char.unicode()), keyChar);
        // The modifiers reach the hook unchanged, KeypadModifier included.
        QCOMPARE(seen[0].Shift, press.modifiers());
    }

    // Clearing both swallows the key (no character, no caret move); clearing the
    // character only inserts nothing; the set has the last word on characters.
    void hookClearsAndSetRefuses() {
        Edit edit;
        edit.setText(QStringLiteral("12"));
        // Only these characters may be inserted, whatever the hook leaves in keyChar.
        edit.SetFilterChar(QStringLiteral("0123456789"));
        edit.SetKeyDownHandler([](quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
            if (key == Edit::KeyLeft || keyChar == u'9') {
                key = 0;
                keyChar = QChar();
            } else if (keyChar == u'8') {
                keyChar = QChar();
            } else if (keyChar == u'5') {
                keyChar = u'6';
            }
        });
        // Trace: with the caret at 2 in "12", Left is swallowed and the caret stays; '9' is
        // swallowed, '8' loses its character, and 'a' and ',' fall outside the set, so the text
        // stays "12"; after Home, '3' goes in and '5' becomes '6', giving "3612" with the caret at
        // 2.
        edit.setCursorPosition(2);
        QTest::keyClick(&edit, Qt::Key_Left);
        QCOMPARE(edit.cursorPosition(), 2);
        QTest::keyClicks(&edit, QStringLiteral("98a,"));
        QCOMPARE(edit.text(), QStringLiteral("12"));
        QTest::keyClick(&edit, Qt::Key_Home);
        QCOMPARE(edit.cursorPosition(), 0);
        QTest::keyClicks(&edit, QStringLiteral("35"));
        QCOMPARE(edit.text(), QStringLiteral("3612"));
        // Backspace's character 8 is not in the set, yet the '6' before the caret is deleted: the
        // set judges inserted characters, not editing keys.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("312"));
    }

    // Without a set every character goes in, surrogate pairs included.
    void noSetTakesAnything() {
        Edit edit;
        QTest::keyClicks(&edit, QStringLiteral("Ä; b.,"));
        // Key code 0 with text of two UTF-16 units: the emoji is one character made of a surrogate
        // pair, and both units must go in together.
        QKeyEvent emoji(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("😀"));
        QApplication::sendEvent(&edit, &emoji);
        QCOMPARE(edit.text(), QStringLiteral("Ä; b.,😀"));
        // With no set the field accepts drops.
        QVERIFY(edit.acceptDrops());
        edit.SetFilterChar(QStringLiteral("0123456789"));
        // Once the set exists, the same pair is refused as a whole, so neither half is inserted.
        QApplication::sendEvent(&edit, &emoji);
        QCOMPARE(edit.text(), QStringLiteral("Ä; b.,😀"));
        QVERIFY(!edit.acceptDrops()); // drops are refused rather than judged
    }

    void tabGoesThroughHook_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("swallow");
        // swallow true means the hook clears both the key and the character.
        QTest::newRow("Tab swallowed") << int(Qt::Key_Tab) << int(Qt::NoModifier) << true;
        QTest::newRow("Tab let through") << int(Qt::Key_Tab) << int(Qt::NoModifier) << false;
        QTest::newRow("Shift+Tab swallowed") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Shift+Tab let through") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false;
    }
    // A swallowed Tab keeps the focus in the field; one let through moves it.
    void tabGoesThroughHook() {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(bool, swallow);
        TwoFields w;
        int calls = 0;
        w.First->SetKeyDownHandler([&](quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
            // Shift+Tab also delivers the Shift press itself to the hook; that call is skipped, so
            // calls counts only the Tab.
            if (key == KeyRules::KeyShift)
                return;
            ++calls;
            // Backtab is expected to reach the hook with the same Tab code as a plain Tab.
            QCOMPARE(key, quint16(Edit::KeyTab));
            if (swallow) {
                key = 0;
                keyChar = QChar();
            }
        });
        QVERIFY(w.Show());
        QSignalSpy left(w.First, &Edit::FocusLeft);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(qtKey), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(calls, 1);
        QCOMPARE(w.First->hasFocus(), swallow);
        QCOMPARE(w.Second->hasFocus(), !swallow);
        // FocusLeft fires once, and only when the Tab is let through and the focus goes to Second.
        QCOMPARE(left.count(), swallow ? 0 : 1);
    }

    // Copy, cut, paste, select all and undo work even where the hook swallows everything.
    void editingShortcutsPassTheHook() {
        Edit edit;
        int calls = 0;
        edit.SetKeyDownHandler([&](quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
            // The Control press itself reaches the hook and is swallowed too; it is left out of
            // calls, so the count shows only whether a shortcut key got through.
            if (key != KeyRules::KeyControl)
                ++calls;
            key = 0;
            keyChar = QChar();
        });
        edit.setText(QStringLiteral("12.5"));
        // Ctrl+A selects all, although the hook would clear any key it saw.
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(edit.selectedText(), QStringLiteral("12.5"));
        QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12.5"));
        // Cut empties the field and leaves "12.5" on the clipboard, which both the undo and the
        // later paste rely on.
        QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(edit.text(), QString());
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("12.5"));
        edit.clear();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("12.5"));
        // None of Ctrl+A, C, X, Z or V reached the hook.
        QCOMPARE(calls, 0);
        QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier); // not an editing shortcut: the hook decides
        QCOMPARE(calls, 1);
        QCOMPARE(edit.text(), QStringLiteral("12.5"));
    }

    // A paste into a field with a set is judged as typed, character by
    // character, against the text as it grows; refused pastes change nothing.
    void pasteIsJudgedAsTyped_data() {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("selectFrom"); // -1: no selection, caret at the end
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        // Each judged entry is KeyDownText when the hook sees one pasted character, that is, the
        // text as it stands before that character goes in.
        QTest::addColumn<QStringList>("judged");
        QTest::newRow("digits") << QStringLiteral("9") << -1 << QStringLiteral("12") << QStringLiteral("912")
                                << QStringList{QStringLiteral("9"), QStringLiteral("91")};
        // Selecting "56" from index 1 means the pasted '7' is judged against "4", the text without
        // the selection it replaces.
        QTest::newRow("over the selection") << QStringLiteral("456") << 1 << QStringLiteral("7")
                                            << QStringLiteral("47") << QStringList{QStringLiteral("4")};
        // Leading and trailing blanks are dropped before judging, so only '4' and '2' are seen.
        QTest::newRow("blanks trimmed") << QString() << -1 << QStringLiteral(" 42\n") << QStringLiteral("42")
                                        << QStringList{QString(), QStringLiteral("4")};
        // The 'a' is outside the set, so the whole paste is refused before the hook sees any
        // character, even the '2'.
        QTest::newRow("outside the set")
            << QStringLiteral("1") << -1 << QStringLiteral("2a") << QStringLiteral("1") << QStringList{};
        // The hook refuses the '4' once the text already holds "123"; the whole paste is then
        // dropped, and the field stays empty.
        QTest::newRow("hook refuses the fourth")
            << QString() << -1 << QStringLiteral("1234") << QString()
            << QStringList{QString(), QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("123")};
    }
    void pasteIsJudgedAsTyped() {
        QFETCH(QString, initial);
        QFETCH(int, selectFrom);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        QFETCH(QStringList, judged);

        Edit edit;
        edit.SetFilterChar(QStringLiteral("0123456789"));
        QStringList seen;
        // Takes at most three characters, like the grams field.
        edit.SetKeyDownHandler([&](quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
            // The Control press of Ctrl+V reaches the hook too; it is skipped so that seen holds
            // only pasted characters.
            if (key == KeyRules::KeyControl)
                return;
            seen.append(edit.KeyDownText());
            // Clearing only the character is enough to reject the paste; key is left as it was.
            if (edit.KeyDownText().size() >= 3)
                keyChar = QChar();
        });
        edit.setText(initial);
        // Selects from selectFrom to the end; with -1, setText has already left the caret at the
        // end.
        if (selectFrom >= 0)
            edit.setSelection(selectFrom, initial.size() - selectFrom);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), expected);
        QCOMPARE(seen, judged);
        QCOMPARE(edit.KeyDownText(), edit.text()); // judging is over
    }

    // The field's own context menu pastes under the same check.
    void contextMenuPasteIsChecked() {
        Edit edit;
        edit.SetFilterChar(QStringLiteral("0123456789"));
        edit.setText(QStringLiteral("5"));
        // "1x" is refused by the set and "12" is taken, so "5" becomes "512".
        for (const QString& pasted : {QStringLiteral("1x"), QStringLiteral("12")}) {
            QGuiApplication::clipboard()->setText(pasted);
            // The menu event makes QLineEdit build its standard menu as a child of the field.
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                        edit.mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(&edit, &menuEvent);
            // The unique_ptr deletes this menu at the end of each pass, so in the next pass
            // findChild finds the new menu and not the old one.
            std::unique_ptr<QMenu> menu(edit.findChild<QMenu*>());
            QVERIFY(menu);
            QAction* paste = nullptr;
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QLineEdit::tr("&Paste")))
                    paste = action;
            QVERIFY(paste);
            paste->trigger();
        }
        QCOMPARE(edit.text(), QStringLiteral("512"));
    }

    // A composed commit from an input method goes in only if every character would.
    void inputMethodCommitIsChecked() {
        Edit edit;
        edit.SetFilterChar(QStringLiteral("0123456789."));
        // 'a' is outside the set, so the commit "1a" is refused whole, the '1' included.
        QInputMethodEvent refused;
        refused.setCommitString(QStringLiteral("1a"));
        QApplication::sendEvent(&edit, &refused);
        QCOMPARE(edit.text(), QString());
        QInputMethodEvent taken;
        // The point is in this set, so "1.5" goes in unchanged.
        taken.setCommitString(QStringLiteral("1.5"));
        QApplication::sendEvent(&edit, &taken);
        QCOMPARE(edit.text(), QStringLiteral("1.5"));
    }

    // When code moves the focus into a field, typing replaces its text; a
    // field left keeps its own text.
    void focusByCodeSelectsAll() {
        TwoFields w;
        QVERIFY(w.Show());
        w.Second->setText(QStringLiteral("0"));
        QSignalSpy left(w.First, &Edit::FocusLeft);
        // Moving the focus by code makes First emit FocusLeft and selects all of Second's text.
        w.Second->setFocus();
        QTRY_VERIFY(w.Second->hasFocus());
        QCOMPARE(left.count(), 1);
        QCOMPARE(w.Second->selectedText(), QStringLiteral("0"));
        // Because "0" is selected, the first typed character replaces it, giving "250" rather than
        // "0250".
        QTest::keyClicks(w.Second, QStringLiteral("250"));
        QCOMPARE(w.Second->text(), QStringLiteral("250"));
    }

    // Another window taking the keyboard is not leaving the field.
    void otherWindowIsNotLeaving() {
        TwoFields w;
        QVERIFY(w.Show());
        QSignalSpy left(w.First, &Edit::FocusLeft);
        // A second top-level window; activating it takes the keyboard from the form's window.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // First has lost the focus here, yet FocusLeft must stay silent.
        QVERIFY(!w.First->hasFocus());
        other.close();
        w.Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.Window));
        // Reactivating the window gives the focus back to First, still without a FocusLeft.
        QTRY_VERIFY(w.First->hasFocus());
        QCOMPARE(left.count(), 0);
    }
};

// QTEST_MAIN builds the application and runs each private slot; the moc include supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(TestEdit)
#include "test_edit.moc"
