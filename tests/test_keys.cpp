// Key handling of the window's entry fields, driven with real key events on
// the focused field: the decimal rule, the grams field's three characters,
// the Enter chains, and pastes held to the same rules.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "KeyRules.h"
#include "MealList.h"
#include "PersonalData.h"
#include "ProductTable.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QtTest>

namespace {

// Nine fields named by their objectName that all follow the decimal rule. Each one is looked up
// with findChild, so a renamed widget makes Field return null and the test using it fails.
// tabLeavesEveryField adds full-field rows only for names in this list.
const QStringList DecimalFields = {
    QStringLiteral("QuantityEdit"),
    QStringLiteral("AddNewProductkcalEdit"),
    QStringLiteral("AddNewProductGramsEdit"),
    QStringLiteral("ProteinEdit"),
    QStringLiteral("FatEdit"),
    QStringLiteral("CarbohydrateEdit"),
    QStringLiteral("AgeEdit"),
    QStringLiteral("HeightEdit"),
    QStringLiteral("WeightEdit"),
};
// Decimal-rule fields whose Enter does nothing.
const QStringList NoEnterFields = {QStringLiteral("ProteinEdit"), QStringLiteral("FatEdit"),
                                   QStringLiteral("CarbohydrateEdit")};

// 62 characters, different at both ends so a deletion shows which end went.
const QString FullText = QStringLiteral("1") + QString(60, u'0') + QStringLiteral("9");

// Ini contents for a returning user. Tests that skip WriteIni(KnownUser) rely on a first start
// instead. On a first start the personal data panel is open and takes the focus, as
// editingShortcutsInFullField and tabWalksThePersonalDataPanel check.
const QByteArray KnownUser = "[Calories]\nfirst_run_of_program=0\n";

// findChild searches all descendants by objectName and returns null when nothing matches. Callers
// either QVERIFY the result or let the next use fail.
Edit* Field(TFendaroMainForm& form, const QString& name) {
    return form.findChild<Edit*>(name);
}

// Shows the panel the field sits on, gives it the focus, then (leaving the
// search field resets the weight fields) sets its text with the caret at the
// end, as a click behind the last character leaves it.
bool FocusField(TFendaroMainForm& form, Edit* field, const QString& text) {
    // Only the two panels are checked; a field outside both is focused without showing anything. A
    // hidden field cannot take the focus, so the wait below would time out.
    for (QWidget* panel : {static_cast<QWidget*>(form.Controls().CalculateBMRPanel),
                           static_cast<QWidget*>(form.Controls().AddNewProductPanel)})
        if (panel->isAncestorOf(field))
            panel->show();
    // setFocus may not take effect at once, so qWaitFor polls until the field reports the focus or
    // its timeout runs out. A false result lets the caller fail with QVERIFY instead of typing
    // into the wrong widget.
    field->setFocus();
    if (!QTest::qWaitFor([field] { return field->hasFocus(); }))
        return false;
    field->setText(text);
    // end(false) moves the caret to the end without selecting. Typed keys then append rather than
    // replace, which is what the length and separator rows of the data tables count on.
    field->end(false);
    return true;
}

// Keys go where the user's keyboard goes: to the focused widget.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // QApplication::focusWidget is read at each press, so a key that moves the focus sends the
    // next key to the new widget. This is how the Enter chains are followed without naming fields.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
// Sends one key click per character to whatever has the focus at that moment. Refused characters
// are simply dropped by the field, which is what the tests compare against.
void Type(const QString& text) {
    for (QChar c : text) {
        // Characters below 0x80 map to a key code, so keyClick(char) gives Qt both the key and its
        // text. Anything else, such as the Ž in the name row of enterPutsZeroAndMovesOn, travels
        // as text with Key_unknown.
        if (c.unicode() < 0x80)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
        else // a key of another layout: Qt reports the character only
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
}

} // namespace

// Each test builds a fresh FormFixture and form, so no focus, clipboard-driven text or table rows
// carry over from one row to the next. Data functions fan one test body out over the field lists
// above.
class TestKeys : public QObject {
    Q_OBJECT
private slots:
    // ---- The two rules as plain functions ----

    // ---- The nine decimal-rule fields of the window ----

    void typingInDecimalField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Every decimal field gets the same five rows, so all nine fields are checked against
        // identical inputs and outputs.
        for (const QString& field : DecimalFields) {
            auto row = [&](const char* what, const QString& initial, const QString& typed,
                           const QString& expected) {
                QTest::addRow("%s: %s", qPrintable(field), what) << field << initial << typed << expected;
            };
            // "12.5" already holds a separator, so the typed point and comma are both refused and
            // only the 7 goes in, giving "12.57".
            row("second separator", QStringLiteral("12.5"), QStringLiteral(".,7"), QStringLiteral("12.57"));
            // A comma already in the text counts as the separator, so the typed point is refused
            // and the 8 is appended: "12,58".
            row("comma already there", QStringLiteral("12,5"), QStringLiteral(".8"), QStringLiteral("12,58"));
            // Typed into an empty field, the comma is refused but the point is still accepted,
            // giving "3.5". So a comma blocks a point only when it is already present.
            row("comma refused by the set", QString(), QStringLiteral(",3.5"), QStringLiteral("3.5"));
            row("other characters", QStringLiteral("1"), QStringLiteral("a -+e"), QStringLiteral("1"));
            // 60 ones plus "234": the 2 and 3 bring the text to 62, and the 4 would make 63, so it
            // is dropped.
            row("up to 62", QString(60, u'1'), QStringLiteral("234"),
                QString(60, u'1') + QStringLiteral("23"));
        }
    }
    void typingInDecimalField() {
        QFETCH(QString, field);
        QFETCH(QString, initial);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        Edit* edit = Field(form, field);
        QVERIFY(FocusField(form, edit, initial));
        Type(typed);
        QCOMPARE(edit->text(), expected);
    }

    void fullDecimalField_data() {
        QTest::addColumn<QString>("field");
        for (const QString& field : DecimalFields)
            QTest::newRow(qPrintable(field)) << field;
    }
    // At 62 characters no further character goes in; the editing and caret keys act.
    void fullDecimalField() {
        QFETCH(QString, field);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        Edit* edit = Field(form, field);
        // FullText is "1", sixty zeros, then "9", 62 characters in all, with the caret at the end.
        QVERIFY(FocusField(form, edit, FullText));

        // Neither the digit nor the point goes in at 62 characters, and the focus stays in the
        // field; the caret stays at 62.
        Type(QStringLiteral("5."));
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), FullText);
        QCOMPARE(edit->cursorPosition(), 62);

        Press(Qt::Key_Home);
        QCOMPARE(edit->cursorPosition(), 0);
        Press(Qt::Key_Right);
        QCOMPARE(edit->cursorPosition(), 1);
        Press(Qt::Key_End);
        QCOMPARE(edit->cursorPosition(), 62);
        Press(Qt::Key_Left);
        QCOMPARE(edit->cursorPosition(), 61);
        // The caret is at 61, so Delete removes the final "9" and leaves the first 61 characters.
        // The field is then below the limit and accepts one more character.
        Press(Qt::Key_Delete);
        QCOMPARE(edit->text(), FullText.left(61));
        Type(QStringLiteral("7"));
        QCOMPARE(edit->text(), FullText.left(61) + QStringLiteral("7"));
        // Home then Delete drops the leading "1", leaving sixty zeros followed by the typed "7".
        // This shows deletion works at both ends.
        Press(Qt::Key_Home);
        Press(Qt::Key_Delete);
        QCOMPARE(edit->text(), FullText.mid(1, 60) + QStringLiteral("7"));
        Press(Qt::Key_End);
        // Backspace at the end removes the "7", leaving exactly the sixty zeros: FullText.mid(1,
        // 60).
        Press(Qt::Key_Backspace);
        QCOMPARE(edit->text(), FullText.mid(1, 60));
    }

    void enterDoesNothing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // Each nutrient field is checked with a short value and with a full 62-character value.
        // This shows that the limit does not change how Enter is handled.
        for (const QString& field : NoEnterFields) {
            QTest::addRow("%s", qPrintable(field)) << field << QStringLiteral("12.5");
            QTest::addRow("%s, full", qPrintable(field)) << field << FullText;
        }
    }
    // The three nutrient fields: Enter changes nothing.
    void enterDoesNothing() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        Edit* edit = Field(form, field);
        QVERIFY(FocusField(form, edit, text));
        // Panel visibility and both grids' row counts are recorded before Enter. Any add, close or
        // meal action that Enter triggered would show up as a difference afterwards.
        const bool panelOpen = form.Controls().AddNewProductPanel->isVisible();
        const int products = form.Controls().ProductStringGrid->RowCount();
        const int meals = form.Controls().SelectedProductstListStringGrid->RowCount();

        Press(Qt::Key_Return);
        // Keypad Enter arrives as Key_Enter with KeypadModifier, a different event from Return, so
        // both are pressed.
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), text);
        QCOMPARE(form.Controls().AddNewProductPanel->isVisible(), panelOpen);
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), products);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), meals);
    }

    void kcalEnterMovesToGrams_data() {
        QTest::addColumn<int>("deviceKind");
        QTest::addColumn<QString>("kcal");
        // The row names give deviceKind 1 as desktop and 3 as phone. Only the desktop rows expect
        // the focus to move on.
        QTest::newRow("desktop") << 1 << QStringLiteral("52");
        QTest::newRow("desktop, full field") << 1 << FullText;
        QTest::newRow("phone") << 3 << QStringLiteral("52");
    }
    // Enter in the kcal field moves on to grams (not on a phone) and changes no text.
    void kcalEnterMovesToGrams() {
        QFETCH(int, deviceKind);
        QFETCH(QString, kcal);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown(deviceKind);
        // The grams text is preset to "40" so the test can show Enter in kcal moves the focus
        // without writing into the grams field.
        form.Controls().AddNewProductGramsEdit->setText(QStringLiteral("40"));
        QVERIFY(FocusField(form, form.Controls().AddNewProductkcalEdit, kcal));
        Press(Qt::Key_Return);
        QCOMPARE(form.Controls().AddNewProductGramsEdit->hasFocus(), deviceKind != 3);
        QCOMPARE(form.Controls().AddNewProductkcalEdit->hasFocus(), deviceKind == 3);
        QCOMPARE(form.Controls().AddNewProductkcalEdit->text(), kcal);
        QCOMPARE(form.Controls().AddNewProductGramsEdit->text(), QStringLiteral("40"));
    }

    // Enter in the product name or the kg field puts "0" into the next field and moves
    // there (not on a phone), where the text typed next replaces that "0". The name
    // field takes any character, the kg field digits only.
    void enterPutsZeroAndMovesOn_data() {
        QTest::addColumn<int>("deviceKind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("typedNext");
        // Both device kinds run the name and kg rows. On the phone kind the "0" is still written
        // but the focus stays put.
        for (int deviceKind : {1, 3}) {
            const char* device = deviceKind == 1 ? "desktop" : "phone";
            QTest::addRow("name, %s", device)
                << deviceKind << QStringLiteral("AddNewProductNameEdit")
                << QStringLiteral("AddNewProductkcalEdit") << QStringLiteral("75")
                << QStringLiteral("Žalia 1,5%. x") << QStringLiteral("Žalia 1,5%. x") << QStringLiteral("52");
            QTest::addRow("kg, %s", device)
                << deviceKind << QStringLiteral("ProductKgEdit") << QStringLiteral("ProductGEdit")
                << QStringLiteral("125") << QStringLiteral("2.a") << QStringLiteral("2")
                << QStringLiteral("250");
        }
    }
    void enterPutsZeroAndMovesOn() {
        QFETCH(int, deviceKind);
        QFETCH(QString, from);
        QFETCH(QString, to);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown(deviceKind);
        Edit* field = Field(form, from);
        Edit* next = Field(form, to);
        QVERIFY(field && next);
        QVERIFY(FocusField(form, field, QString()));
        // Set once the focus is in place: leaving the search field resets the weight fields.
        QFETCH(QString, before);
        // The next field holds "75" or "125" beforehand, so the "0" checked below proves Enter
        // overwrote it rather than leaving it.
        next->setText(before);
        QFETCH(QString, typed);
        Type(typed);
        Press(Qt::Key_Return);
        QTEST(field->text(), "kept");
        QCOMPARE(next->text(), QStringLiteral("0"));
        if (deviceKind == 3) {
            QVERIFY(field->hasFocus());
            return;
        }
        QVERIFY(next->hasFocus());
        QFETCH(QString, typedNext);
        // The typed text must replace the "0" entirely: "52" in kcal or "250" in grams, not "052"
        // or "0250".
        Type(typedNext);
        QCOMPARE(next->text(), typedNext);
    }

    // The grams field holds three characters at most, selected or not; the
    // caret and editing keys still work.
    void gramsFieldHoldsThree() {
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        Edit* grams = form.Controls().ProductGEdit;
        QVERIFY(FocusField(form, grams, QString()));
        // The fourth character, "1", is refused once the field holds "250".
        Type(QStringLiteral("2501"));
        QCOMPARE(grams->text(), QStringLiteral("250"));
        Press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(grams->selectedText(), QStringLiteral("250"));
        // Typed over the selection, the rule counts what remains: the text is replaced.
        Type(QStringLiteral("7"));
        QCOMPARE(grams->text(), QStringLiteral("7"));
        // "7" then "5" then "0" make "750", and the final "5" is refused as a fourth character.
        Type(QStringLiteral("505"));
        QCOMPARE(grams->text(), QStringLiteral("750"));
        // Part of the text selected: what remains beside it still counts.
        grams->setSelection(0, 1);
        Type(QStringLiteral("12"));
        QCOMPARE(grams->text(), QStringLiteral("150"));
        Press(Qt::Key_End);
        Press(Qt::Key_Backspace);
        QCOMPARE(grams->text(), QStringLiteral("15"));
        // The point and the letter are refused in the grams field, so only the 9 goes in: "15"
        // becomes "159".
        Type(QStringLiteral(".x9"));
        QCOMPARE(grams->text(), QStringLiteral("159"));
        Press(Qt::Key_Home);
        Press(Qt::Key_Delete);
        QCOMPARE(grams->text(), QStringLiteral("59"));
        Press(Qt::Key_Tab); // not looked at by the rule: the focus moves on
        QVERIFY(!grams->hasFocus());
    }

    void pasteObeysTheRules_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, const char* field, const QString& initial, bool selectAll,
                      const QString& pasted, const QString& expected) {
            QTest::newRow(name) << QString::fromLatin1(field) << initial << selectAll << pasted << expected;
        };
        // The field already has a point, so the pasted ".5" is refused as a whole and "12.5" stays
        // unchanged.
        row("age: second separator", "AgeEdit", QStringLiteral("12.5"), false, QStringLiteral(".5"),
            QStringLiteral("12.5"));
        // With all selected, the paste replaces the text. The trailing line break does not appear
        // in the result.
        row("age: over the selection", "AgeEdit", QStringLiteral("12.5"), true, QStringLiteral("13.5\n"),
            QStringLiteral("13.5"));
        // The comma in "72,5" makes the whole paste fail. The field stays empty rather than taking
        // the "72".
        row("weight: comma", "WeightEdit", QString(), false, QStringLiteral("72,5"), QString());
        row("weight: letters", "WeightEdit", QStringLiteral("7"), false, QStringLiteral("2 kg"),
            QStringLiteral("7"));
        row("quantity: to 62", "QuantityEdit", QString(60, u'1'), false, QStringLiteral("23"),
            QString(60, u'1') + QStringLiteral("23"));
        // 60 ones plus three pasted characters would be 63, so nothing goes in. Typing would have
        // kept "23"; a paste is all or nothing.
        row("quantity: past 62", "QuantityEdit", QString(60, u'1'), false, QStringLiteral("234"),
            QString(60, u'1'));
        row("grams: three", "ProductGEdit", QString(), false, QStringLiteral("250"), QStringLiteral("250"));
        row("grams: four", "ProductGEdit", QString(), false, QStringLiteral("2500"), QString());
        // "25" plus the pasted "0" makes exactly three characters, so the paste is accepted.
        row("grams: to three", "ProductGEdit", QStringLiteral("25"), false, QStringLiteral("0"),
            QStringLiteral("250"));
        row("grams: past three", "ProductGEdit", QStringLiteral("250"), false, QStringLiteral("1"),
            QStringLiteral("250"));
        row("grams: replacing three", "ProductGEdit", QStringLiteral("250"), true, QStringLiteral("300"),
            QStringLiteral("300"));
        // The kg field takes five digits, while grams refused four, so the three-character limit
        // belongs to the grams field only.
        row("kg: no length limit", "ProductKgEdit", QString(), false, QStringLiteral("12345"),
            QStringLiteral("12345"));
        row("kg: point", "ProductKgEdit", QString(), false, QStringLiteral("1.5"), QString());
        row("name: anything", "AddNewProductNameEdit", QString(), false, QStringLiteral("Rye; 1,5 %"),
            QStringLiteral("Rye; 1,5 %"));
    }
    // A paste goes in whole if typing its characters would, and not at all otherwise.
    void pasteObeysTheRules() {
        QFETCH(QString, field);
        QFETCH(QString, initial);
        QFETCH(bool, selectAll);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        Edit* edit = Field(form, field);
        QVERIFY(FocusField(form, edit, initial));
        if (selectAll)
            edit->selectAll();
        // The clipboard is set directly and Ctrl+V is sent to the focused field. Any paste
        // filtering happens on that key event.
        QGuiApplication::clipboard()->setText(pasted);
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), expected);
    }

    // Select all, copy and cut work in a full field the rule otherwise freezes.
    void editingShortcutsInFullField() {
        FormFixture f;
        auto& form = f.StartShown(); // first run: the personal data panel is open
        QVERIFY(form.Controls().CalculateBMRPanel->isVisible());
        // The full 62-character text would freeze ordinary typing. Ctrl+A, Ctrl+C and Ctrl+X must
        // still act on it.
        QVERIFY(FocusField(form, form.Controls().WeightEdit, FullText));
        Press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(form.Controls().WeightEdit->selectedText(), FullText);
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), FullText);
        Press(Qt::Key_X, Qt::ControlModifier);
        // After the cut the field is empty, so normal typing resumes and "80" goes in.
        QCOMPARE(form.Controls().WeightEdit->text(), QString());
        Type(QStringLiteral("80"));
        QCOMPARE(form.Controls().WeightEdit->text(), QStringLiteral("80"));
    }

    // ---- Enter actions that run other subjects' handlers ----

    void personalDataEnterCalculates_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("need");
        QTest::addColumn<QString>("next"); // the field Enter goes on to; empty: the activity list
        // Male, 30 years, 180 cm, 80 kg, lightly active (factor 1.375); one value retyped.
        QTest::newRow("age 40") << QStringLiteral("AgeEdit") << QStringLiteral("40") << QStringLiteral("2379")
                                << QStringLiteral("HeightEdit");
        // Height 170: 800 + 1062.5 − 150 + 5 = 1717.5, and × 1.375 = 2361.56, which rounds to
        // 2362. Weight 90: 900 + 1125 − 150 + 5 = 1880, and × 1.375 = 2585.
        QTest::newRow("height 170") << QStringLiteral("HeightEdit") << QStringLiteral("170")
                                    << QStringLiteral("2362") << QStringLiteral("WeightEdit");
        QTest::newRow("weight 90") << QStringLiteral("WeightEdit") << QStringLiteral("90")
                                   << QStringLiteral("2585") << QString();
    }
    void personalDataEnterCalculates() {
        QFETCH(QString, field);
        QFETCH(QString, next);
        QFETCH(QString, typed);
        QFETCH(QString, need);
        FormFixture f;
        auto& form = f.StartShown(); // first run: the panel is open
        form.Controls().AgeEdit->setText(QStringLiteral("30"));
        form.Controls().HeightEdit->setText(QStringLiteral("180"));
        form.Controls().WeightEdit->setText(QStringLiteral("80"));
        {
            // The blocker keeps the radio button's toggled signal from firing while it is checked.
            // It is released at the closing brace, before the Enter under test.
            const QSignalBlocker block(form.Controls().MaleRadioButton);
            form.Controls().MaleRadioButton->setChecked(true);
        }
        ChooseItem(form.Controls().ActivityComboBox, 2);
        Edit* edit = Field(form, field);
        // FocusField is given the field's own text, so the value set above survives. Ctrl+A then
        // selects it, and the typed value replaces it.
        QVERIFY(FocusField(form, edit, edit->text()));
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(typed);
        Press(Qt::Key_Return);
        // Enter is checked three ways: the computed value, the label text, and the value written
        // to Fendaro.ini.
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), need.toDouble());
        QVERIFY2(
            form.Controls().YouNeedCaloriesPerDayText->text().startsWith(QStringLiteral("You need ") + need),
            qPrintable(form.Controls().YouNeedCaloriesPerDayText->text()));
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"))
                    .contains("calories_per_day_to_maintain_your_weight=" + need.toLatin1()));
        QCOMPARE(edit->text(), typed);
        // Then on to the next field, ready to be typed over.
        Edit* nextEdit = next.isEmpty() ? nullptr : Field(form, next);
        // QTRY_COMPARE waits, because the focus move may happen after the key event returns.
        // Weight has no next edit, so its Enter must land on the activity combo box.
        QTRY_COMPARE(QApplication::focusWidget(),
                     nextEdit ? static_cast<QWidget*>(nextEdit) : form.Controls().ActivityComboBox);
        if (nextEdit)
            QCOMPARE(nextEdit->selectedText(), nextEdit->text());
    }

    // Enter in the new product's grams field adds the product (52 kcal in 40 g: 130 per 100 g).
    void newProductGramsEnterAdds() {
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        const int rows = form.Controls().ProductStringGrid->RowCount();
        // The panel's grams field starts empty, so after the kcal Enter moves there, the "40"
        // typed is all it holds.
        form.Controls().AddNewProductGramsEdit->clear();
        QVERIFY(FocusField(form, form.Controls().AddNewProductNameEdit, QString()));
        Type(QStringLiteral("Zzz test bread"));
        // Enter in the name field puts "0" into kcal and moves there. The "52" typed next replaces
        // that "0", as enterPutsZeroAndMovesOn shows.
        Press(Qt::Key_Return);
        Type(QStringLiteral("52"));
        Press(Qt::Key_Return);
        QVERIFY(form.Controls().AddNewProductGramsEdit->hasFocus());
        Type(QStringLiteral("40"));
        Press(Qt::Key_Return);
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), rows + 1);
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, rows),
                 QStringLiteral("Zzz test bread"));
        // 52 kcal in 40 g is 1.3 kcal per gram, so 130 per 100 g is what the new row must show.
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Kcal, rows), QStringLiteral("130"));
        QVERIFY(!form.Controls().AddNewProductPanel->isVisible());
    }

    // Enter in the grams field appends the chosen product to the meal list,
    // also when the field is at its three characters.
    void productGramsEnterAppendsMeal() {
        FormFixture f;
        f.WriteIni(KnownUser);
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;14;")});
        auto& form = f.StartShown();
        // SetRow chooses the product row without a click, so the focus is not moved by the choice.
        form.Controls().ProductStringGrid->SetRow(0);
        form.Controls().ProductKgEdit->setText(QStringLiteral("0"));
        QVERIFY(FocusField(form, form.Controls().ProductGEdit, QStringLiteral("0")));
        Press(Qt::Key_A, Qt::ControlModifier);
        // "2501" is cut to "250" by the three-character rule. Enter then uses 250 g with 0 kg: 52
        // × 250 / 100 = 130 kcal.
        Type(QStringLiteral("2501"));
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("250"));
        Press(Qt::Key_Return);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 1);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Name, 0),
                 QStringLiteral("Apple"));
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Kcal, 0),
                 QStringLiteral("130"));
        // After appending, the grams field is back to "0" and the focus goes to the search field,
        // ready for the next product.
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("0"));
        QVERIFY(form.Controls().SearchEdit->hasFocus());
    }

    // Enter in the quantity field adds the product as Enter in the weight fields does.
    void quantityEnterAppendsMeal() {
        FormFixture f;
        f.WriteIni(KnownUser);
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;14;")});
        auto& form = f.StartShown();
        ClickRow(form.Controls().ProductStringGrid, 0);
        // 100 g of Apple at 52 kcal per 100 g, times the typed quantity 1.5, gives the 78 kcal
        // checked below.
        TypeInto(form.Controls().ProductGEdit, QStringLiteral("100"));
        QVERIFY(FocusField(form, form.Controls().QuantityEdit, QString()));
        Type(QStringLiteral("1.5"));
        Press(Qt::Key_Return);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 1);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Kcal, 0),
                 QStringLiteral("78"));
        QVERIFY(form.Controls().SearchEdit->hasFocus());
    }

    // ---- Moving around the window with the keyboard ----

    void tabLeavesEveryField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // The four added fields follow other rules or none, so they get only the short-text row.
        // The full 62-character row applies to the decimal fields.
        QStringList fields = DecimalFields;
        fields << QStringLiteral("ProductKgEdit") << QStringLiteral("ProductGEdit")
               << QStringLiteral("AddNewProductNameEdit") << QStringLiteral("SearchEdit");
        for (const QString& field : fields) {
            QTest::addRow("%s", qPrintable(field)) << field << QStringLiteral("12");
            if (DecimalFields.contains(field))
                QTest::addRow("%s, full", qPrintable(field)) << field << FullText;
        }
    }
    // Tab and Shift+Tab move on whatever the field holds, and change no text.
    void tabLeavesEveryField() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        Edit* edit = Field(form, field);
        QVERIFY(FocusField(form, edit, text));
        Press(Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        // FocusField is called again because Tab moved the focus away. It also rewrites the same
        // text before Shift+Tab is tried.
        QVERIFY(FocusField(form, edit, text));
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(edit->text(), text);
    }

    // On a first start every control of the personal-data panel is reached with
    // Tab alone, and Tab stays in the panel that covers the window.
    void tabWalksThePersonalDataPanel() {
        FormFixture f;
        auto& form = f.StartShown();
        QVERIFY(form.Controls().CalculateBMRPanel->isVisible());
        QTRY_VERIFY(form.Controls().AgeEdit->hasFocus());
        QSet<QWidget*> reached;
        // Twelve presses walk the panel's tab order. At each step the focused widget must still be
        // inside the panel, or the test names the widget that escaped.
        for (int i = 0; i < 12; ++i) {
            QWidget* w = QApplication::focusWidget();
            QVERIFY2(form.Controls().CalculateBMRPanel->isAncestorOf(w), qPrintable(w->objectName()));
            reached.insert(w);
            Press(Qt::Key_Tab);
        }
        for (QWidget* w : {static_cast<QWidget*>(form.Controls().HeightEdit),
                           static_cast<QWidget*>(form.Controls().WeightEdit),
                           static_cast<QWidget*>(form.Controls().ActivityComboBox),
                           static_cast<QWidget*>(form.Controls().CalculateBMRButton),
                           static_cast<QWidget*>(form.Controls().CloseBMRButton)})
            QVERIFY2(reached.contains(w), qPrintable(w->objectName()));
        // Either radio button is accepted, since only one of the pair needs to be reached by Tab.
        QVERIFY(reached.contains(form.Controls().MaleRadioButton) ||
                reached.contains(form.Controls().FemaleRadioButton));
        // Backwards from the first field wraps to the panel's last control.
        form.Controls().AgeEdit->setFocus();
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(form.Controls().CalculateBMRPanel->isAncestorOf(QApplication::focusWidget()));
    }

    // Esc closes the personal-data panel as Close does, from any of its controls.
    void escapeClosesPersonalDataPanel() {
        FormFixture f;
        auto& form = f.StartShown();
        // WeightEdit is given "80" before Esc. The WeightInKg check below shows that closing takes
        // whatever the field holds.
        QVERIFY(FocusField(form, form.Controls().WeightEdit, QStringLiteral("80")));
        Press(Qt::Key_Escape);
        QVERIFY(!form.Controls().CalculateBMRPanel->isVisible());
        // Closing the first-run panel clears the first-run flag, so the next start would not open
        // the panel again.
        QCOMPARE(form.Personal().FirstRunOfProgram(), 0);
        QCOMPARE(form.Personal().WeightInKg(), 80.0); // Close computes with the fields as they stand
        QVERIFY(form.Controls().SearchEdit->hasFocus());
    }

    // Esc on the add-product panel is Cancel: nothing is added.
    void escapeCancelsAddProductPanel() {
        FormFixture f;
        f.WriteIni(KnownUser);
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;14;")});
        auto& form = f.StartShown();
        form.Controls().MenuItemAddNewProduct->trigger();
        QVERIFY(form.Controls().AddNewProductPanel->isVisible());
        QVERIFY(FocusField(form, form.Controls().AddNewProductNameEdit, QString()));
        Type(QStringLiteral("Pear"));
        // Tab moves to the kcal field, so Esc is pressed from a field other than the one first
        // focused.
        Press(Qt::Key_Tab); // on to the kcal field: Esc works from every field of the panel
        Press(Qt::Key_Escape);
        QVERIFY(!form.Controls().AddNewProductPanel->isVisible());
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 1);
        QVERIFY(!form.Controls().AddNewProductPanel->isAncestorOf(QApplication::focusWidget()));
        // The table file written on closing still holds only the Apple line, so the cancelled
        // "Pear" reached neither the grid nor the file.
        QCOMPARE(f.DataFileAfterClosing(QStringLiteral("Fendaro_en.txt")),
                 QByteArray("Apple;52;0.3;0.2;14;\n"));
    }

    void enterPressesFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void enterPressesFocusedButton() {
        QFETCH(int, key);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        form.Controls().AboutButton->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(form.Controls().AboutButton->hasFocus());
        // The key goes straight to the button rather than through Press. Both Return and Enter
        // must activate it.
        QTest::keyClick(form.Controls().AboutButton, Qt::Key(key));
        QVERIFY(form.State().AboutTextShown);
        QVERIFY(form.Controls().AboutMemo->isVisible());
    }

    // Ctrl+F, F3 and Shift+F3 search from anywhere in the window.
    void searchShortcuts() {
        FormFixture f;
        f.WriteIni(KnownUser);
        f.WriteTable(QStringLiteral("Fendaro_en.txt"),
                     {QStringLiteral("Apple pie;250;3;12;34;"), QStringLiteral("Banana;89;1.1;0.3;23;"),
                      QStringLiteral("Pineapple;50;0.5;0.1;13;")});
        auto& form = f.StartShown();
        // The search starts with the focus in the product grid, so Ctrl+F must work from outside
        // the search field.
        form.Controls().ProductStringGrid->setFocus();
        QTRY_VERIFY(form.Controls().ProductStringGrid->hasFocus());
        Press(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(form.Controls().SearchEdit->hasFocus());
        // "apple" matches rows 0 ("Apple pie") and 2 ("Pineapple"). Typing it lands on row 0, the
        // first match.
        Type(QStringLiteral("apple"));
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 0);
        // F3 skips Banana at row 1 and goes to the next match, row 2. Shift+F3 then goes back to
        // row 0.
        Press(Qt::Key_F3);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 2);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Pineapple"));
        Press(Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 0);
        // Behind an open panel the shortcuts do nothing.
        form.Controls().MenuItemAddNewProduct->trigger();
        QVERIFY(FocusField(form, form.Controls().AddNewProductNameEdit, QString()));
        // With the add-product panel open, F3 and Ctrl+F leave the grid row at 0 and the focus in
        // the panel's name field.
        Press(Qt::Key_F3);
        Press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 0);
        QVERIFY(form.Controls().AddNewProductNameEdit->hasFocus());
    }

    // However a product is chosen, the focus lands in the grams field with its text
    // selected, so "150" Enter adds 150 g (a second F3 once left an unselected "0": 15 g).
    void everyWayOfChoosingThenGrams_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("click") << "click"
                               << "Pineapple";
        QTest::newRow("Enter in the search") << "search"
                                             << "Apple pie";
        QTest::newRow("F3") << "F3"
                            << "Pineapple";
        // From row 0, F3 reaches row 2, and a second F3 wraps back to row 0, "Apple pie". Shift+F3
        // from row 0 likewise wraps to row 2, "Pineapple".
        QTest::newRow("F3 twice") << "F3 F3"
                                  << "Apple pie";
        QTest::newRow("Shift+F3") << "Shift+F3"
                                  << "Pineapple";
        QTest::newRow("arrow keys, then Enter") << "arrows"
                                                << "Pineapple";
        QTest::newRow("grams typed before, then F3") << "typed F3"
                                                     << "Pineapple";
    }
    void everyWayOfChoosingThenGrams() {
        QFETCH(QString, way);
        QFETCH(QString, chosen);
        FormFixture f;
        f.WriteIni(KnownUser);
        f.WriteTable(QStringLiteral("Fendaro_en.txt"),
                     {QStringLiteral("Apple pie;250;3;12;34;"), QStringLiteral("Banana;89;1.1;0.3;23;"),
                      QStringLiteral("Pineapple;50;0.5;0.1;13;")});
        auto& form = f.StartShown();
        StringGrid* grid = form.Controls().ProductStringGrid;
        if (way == QLatin1String("click")) {
            ClickRow(grid, 2);
        } else if (way == QLatin1String("arrows")) {
            // The click on row 0 chooses a row and moves the focus away. setFocus brings it back
            // to the grid, two Down presses reach row 2, and Return goes to grams.
            ClickRow(grid, 0);
            grid->setFocus(Qt::TabFocusReason);
            Press(Qt::Key_Down);
            Press(Qt::Key_Down);
            Press(Qt::Key_Return);
        } else {
            Press(Qt::Key_F, Qt::ControlModifier);
            Type(QStringLiteral("apple"));
            if (way == QLatin1String("search"))
                Press(Qt::Key_Return);
            if (way.startsWith(QLatin1String("typed"))) {
                // Enter in the search moves to grams, and "75" is typed there before F3. The later
                // "150" must still replace everything once F3 refocuses grams.
                Press(Qt::Key_Return);
                Type(QStringLiteral("75"));
            }
            // The number of F3 presses is the number of "F3" in the way string: 1 for "F3" and
            // "typed F3", 2 for "F3 F3". The Shift row is excluded and handled below.
            if (way.endsWith(QLatin1String("F3")) && !way.startsWith(QLatin1String("Shift")))
                for (int i = 0; i < way.count(QLatin1String("F3")); ++i)
                    Press(Qt::Key_F3);
            if (way == QLatin1String("Shift+F3"))
                Press(Qt::Key_F3, Qt::ShiftModifier);
        }
        Edit* grams = form.Controls().ProductGEdit;
        QTRY_COMPARE(QApplication::focusWidget(), grams);
        // The whole grams text must be selected. Otherwise the typed "150" would be added to what
        // is there rather than replacing it.
        QCOMPARE(grams->selectedText(), grams->text());
        Type(QStringLiteral("150"));
        Press(Qt::Key_Return);
        const StringGrid* meal = form.Controls().SelectedProductstListStringGrid;
        QCOMPARE(meal->RowCount(), 1);
        QCOMPARE(meal->Cell(MealList::Name, 0), chosen);
        QCOMPARE(meal->Cell(MealList::Weight, 0), QStringLiteral("150 g"));
    }

    // Ctrl+S saves and Ctrl+O appends a meal list, whatever has the focus.
    void mealFileShortcuts() {
        FormFixture f;
        f.WriteIni(KnownUser);
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;14;")});
        auto& form = f.StartShown();
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("1"));
        // The file goes one folder above the data folder. SaveAnswers supplies the path the save
        // dialog returns, so no real dialog waits for input.
        const QString path = f.Home.DataFolder() + QStringLiteral("/../day.cal");
        f.Dlg.SaveAnswers << path;
        form.Controls().ProductKgEdit->setFocus();
        QTRY_VERIFY(form.Controls().ProductKgEdit->hasFocus());
        Press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(path));
        f.Dlg.OpenAnswers << path;
        // OpenAnswers gives the same file back to the open dialog. Its row is appended to the one
        // already in the list, making two.
        Press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 2);
        // Two entries in Filters show that both the save and the open dialogs were reached through
        // the key presses.
        QCOMPARE(f.Dlg.Filters.size(), 2);
        QVERIFY(form.Controls().MenuItemSaveSelectedProductsList->shortcut() ==
                QKeySequence(QKeySequence::Save));
    }

    // Delete removes the chosen meal row only while the meal list has the focus.
    void deleteKeyInMealList() {
        FormFixture f;
        f.WriteIni(KnownUser);
        f.WriteTable(QStringLiteral("Fendaro_en.txt"),
                     {QStringLiteral("Apple;52;0.3;0.2;14;"), QStringLiteral("Banana;89;1.1;0.3;23;")});
        auto& form = f.StartShown();
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        StringGrid* meal = form.Controls().SelectedProductstListStringGrid;
        // Delete in the search field edits the text, "ab" becomes "b", and must not remove a meal
        // row.
        QVERIFY(FocusField(form, form.Controls().SearchEdit, QStringLiteral("ab")));
        Press(Qt::Key_Home);
        Press(Qt::Key_Delete);
        QCOMPARE(form.Controls().SearchEdit->text(), QStringLiteral("b"));
        QCOMPARE(meal->RowCount(), 2);

        ClickRow(meal, 0);
        QVERIFY(meal->hasFocus());
        Press(Qt::Key_Delete);
        QCOMPARE(meal->RowCount(), 1);
        QCOMPARE(meal->Cell(MealList::Name, 0), QStringLiteral("Banana"));
        // Once Apple's row is removed, the total is 89, the kcal value on Banana's table line.
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("89"));
    }

    void shiftF10OpensGridMenu_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("menu");
        QTest::newRow("products") << QStringLiteral("ProductStringGrid")
                                  << QStringLiteral("PopupMenuProductStringGrid");
        QTest::newRow("meal list") << QStringLiteral("SelectedProductstListStringGrid")
                                   << QStringLiteral("PopupMenuSelectedProductstListStringGrid");
    }
    void shiftF10OpensGridMenu() {
        QFETCH(QString, grid);
        QFETCH(QString, menu);
        FormFixture f;
        f.WriteIni(KnownUser);
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;14;")});
        auto& form = f.StartShown();
        auto* g = form.findChild<StringGrid*>(grid);
        auto* m = form.findChild<QMenu*>(menu);
        g->setFocus();
        QTRY_VERIFY(g->hasFocus());
        Press(Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(m->isVisible());
        // The menu's top-left corner, mapped into grid coordinates, must fall inside the grid. So
        // the keyboard-opened menu appears over the grid, not at some distant point.
        QVERIFY(g->rect().contains(g->mapFromGlobal(m->pos())));
        // The menu is closed so that no open popup is left when the form is destroyed.
        m->close();
    }

    // The arrows choose the row they land on as a click does but leave the focus
    // in the table; Enter then goes to the grams field.
    void arrowsChooseProductRows() {
        FormFixture f;
        f.WriteIni(KnownUser);
        f.WriteTable(QStringLiteral("Fendaro_en.txt"),
                     {QStringLiteral("Apple;52;0.3;0.2;14;"), QStringLiteral("Banana;89;1.1;0.3;23;"),
                      QStringLiteral("Cherry;50;1;0.3;12;")});
        auto& form = f.StartShown();
        StringGrid* grid = form.Controls().ProductStringGrid;
        ClickRow(grid, 0);
        QVERIFY(form.Controls().ProductGEdit->hasFocus());
        // Setting "250" before Down lets the check below show that choosing a row by arrow resets
        // grams to "0".
        form.Controls().ProductGEdit->setText(QStringLiteral("250"));
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        Press(Qt::Key_Down);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Banana"));
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("0"));
        QVERIFY(grid->hasFocus());
        // Ctrl+End jumps to the last row, Cherry; Up then returns to Banana, with the focus still
        // in the grid throughout.
        Press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Cherry"));
        Press(Qt::Key_Up);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Banana"));
        QVERIFY(grid->hasFocus());
        Press(Qt::Key_Return);
        QVERIFY(form.Controls().ProductGEdit->hasFocus());
        Type(QStringLiteral("100"));
        Press(Qt::Key_Return);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Name, 0),
                 QStringLiteral("Banana"));
    }
};

// QTEST_MAIN supplies main and creates a QApplication, which these widget and clipboard tests
// need.
QTEST_MAIN(TestKeys)
#include "test_keys.moc"
