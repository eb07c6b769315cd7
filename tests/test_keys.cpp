// Key handling of the window's entry fields, driven with real key events on
// the focused field: the decimal rule, the grams field's three characters,
// the Enter chains, and pastes held to the same rules.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "KeyRules.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QtTest>

using KeyRules::DecimalVerdict;

namespace {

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
const QStringList NoEnterFields = {QStringLiteral("QuantityEdit"), QStringLiteral("ProteinEdit"),
                                   QStringLiteral("FatEdit"), QStringLiteral("CarbohydrateEdit")};

// 62 characters, different at both ends so a deletion shows which end went.
const QString FullText = QStringLiteral("1") + QString(60, u'0') + QStringLiteral("9");

const QByteArray KnownUser = "[Calories]\nfirst_run_of_program=0\n";

Edit* Field(TFendaroMainForm& form, const QString& name) {
    return form.findChild<Edit*>(name);
}

// Shows the panel the field sits on, gives it the focus, then (leaving the
// search field resets the weight fields) sets its text with the caret at the
// end, as a click behind the last character leaves it.
bool FocusField(TFendaroMainForm& form, Edit* field, const QString& text) {
    for (QWidget* panel :
         {static_cast<QWidget*>(form.CalculateBMRPanel), static_cast<QWidget*>(form.AddNewProductPanel)})
        if (panel->isAncestorOf(field))
            panel->show();
    field->setFocus();
    if (!QTest::qWaitFor([field] { return field->hasFocus(); }))
        return false;
    field->setText(text);
    field->end(false);
    return true;
}

// Keys go where the user's keyboard goes: to the focused widget.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
void Type(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
        else // a key of another layout: Qt reports the character only
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
}

} // namespace

class TestKeys : public QObject {
    Q_OBJECT
private slots:
    // ---- The two rules as plain functions ----

    void decimalRule_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("keyChar");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasEnterAction");
        QTest::addColumn<DecimalVerdict>("verdict");

        const QString text61(61, u'1');
        auto row = [](const char* name, int key, int keyChar, const QString& text, bool enter,
                      DecimalVerdict v) { QTest::newRow(name) << key << keyChar << text << enter << v; };
        row("Enter with an action", 13, 0, QStringLiteral("12"), true, DecimalVerdict::Enter);
        row("Enter with an action, full", 13, 0, FullText, true, DecimalVerdict::Enter);
        row("Enter without an action", 13, 0, QStringLiteral("12"), false, DecimalVerdict::Swallow);
        row("Backspace, full", 8, 8, FullText, false, DecimalVerdict::LetThrough);
        row("Delete, full", 46, 0, FullText, false, DecimalVerdict::LetThrough);
        row("Left, full", 37, 0, FullText, false, DecimalVerdict::LetThrough);
        row("Right, full", 39, 0, FullText, false, DecimalVerdict::LetThrough);
        row("Home, full", 36, 0, FullText, false, DecimalVerdict::LetThrough);
        row("End, full", 35, 0, FullText, false, DecimalVerdict::LetThrough);
        row("digit at 61", 0, '5', text61, false, DecimalVerdict::LetThrough);
        row("digit at 62", 0, '5', FullText, false, DecimalVerdict::Swallow);
        row("point after point", 0, '.', QStringLiteral("12.5"), true, DecimalVerdict::Swallow);
        row("comma after point", 0, ',', QStringLiteral("12.5"), true, DecimalVerdict::Swallow);
        row("point after comma", 0, '.', QStringLiteral("12,5"), true, DecimalVerdict::Swallow);
        row("first point", 0, '.', QStringLiteral("12"), true, DecimalVerdict::LetThrough);
        row("first comma (the set decides)", 0, ',', QString(), true, DecimalVerdict::LetThrough);
        row("backspace character alone", 0, 8, FullText.left(10), true, DecimalVerdict::LetThrough);
        row("Tab", 9, 0, QStringLiteral("1"), true, DecimalVerdict::Swallow);
        row("Escape", 27, 0, QStringLiteral("1"), true, DecimalVerdict::Swallow);
        row("Up", 38, 0, QStringLiteral("1"), true, DecimalVerdict::Swallow);
        row("letter", 0, 'e', QStringLiteral("1"), true, DecimalVerdict::Swallow);
        row("minus", 0, '-', QString(), true, DecimalVerdict::Swallow);
        row("Ctrl+K", 75, 0, QStringLiteral("1"), true, DecimalVerdict::Swallow);
    }
    void decimalRule() {
        QFETCH(int, key);
        QFETCH(int, keyChar);
        QFETCH(QString, text);
        QFETCH(bool, hasEnterAction);
        QFETCH(DecimalVerdict, verdict);
        QCOMPARE(KeyRules::DecimalRule(quint16(key), QChar(keyChar), text, hasEnterAction), verdict);
    }

    void gramsRule_data() {
        QTest::addColumn<int>("keyChar");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clears");
        QTest::newRow("third digit") << int('0') << QStringLiteral("25") << false;
        QTest::newRow("fourth digit") << int('1') << QStringLiteral("250") << true;
        QTest::newRow("longer text set by code") << int('1') << QStringLiteral("1000") << true;
        QTest::newRow("outside the set") << int('a') << QStringLiteral("250") << false;
        QTest::newRow("Backspace") << 8 << QStringLiteral("250") << false;
        QTest::newRow("no character") << 0 << QStringLiteral("250") << false;
    }
    void gramsRule() {
        QFETCH(int, keyChar);
        QFETCH(QString, text);
        QFETCH(bool, clears);
        QCOMPARE(KeyRules::GramsRuleClearsChar(QChar(keyChar), u"0123456789", text), clears);
    }

    // ---- The nine decimal-rule fields of the window ----

    void typingInDecimalField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        for (const QString& field : DecimalFields) {
            auto row = [&](const char* what, const QString& initial, const QString& typed,
                           const QString& expected) {
                QTest::addRow("%s: %s", qPrintable(field), what) << field << initial << typed << expected;
            };
            row("second separator", QStringLiteral("12.5"), QStringLiteral(".,7"), QStringLiteral("12.57"));
            row("comma already there", QStringLiteral("12,5"), QStringLiteral(".8"), QStringLiteral("12,58"));
            row("comma refused by the set", QString(), QStringLiteral(",3.5"), QStringLiteral("3.5"));
            row("other characters", QStringLiteral("1"), QStringLiteral("a -+e"), QStringLiteral("1"));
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
    // At 62 characters only the editing and caret keys act; Tab, Shift+Tab and
    // Escape neither move the focus nor change the text.
    void fullDecimalField() {
        QFETCH(QString, field);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        Edit* edit = Field(form, field);
        QVERIFY(FocusField(form, edit, FullText));

        Type(QStringLiteral("5."));
        Press(Qt::Key_Tab);
        QVERIFY(edit->hasFocus());
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(edit->hasFocus());
        Press(Qt::Key_Escape);
        Press(Qt::Key_Up);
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
        Press(Qt::Key_Delete);
        QCOMPARE(edit->text(), FullText.left(61));
        Type(QStringLiteral("7"));
        QCOMPARE(edit->text(), FullText.left(61) + QStringLiteral("7"));
        Press(Qt::Key_Home);
        Press(Qt::Key_Delete);
        QCOMPARE(edit->text(), FullText.mid(1, 60) + QStringLiteral("7"));
        Press(Qt::Key_End);
        Press(Qt::Key_Backspace);
        QCOMPARE(edit->text(), FullText.mid(1, 60));
    }

    void enterDoesNothing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        for (const QString& field : NoEnterFields) {
            QTest::addRow("%s", qPrintable(field)) << field << QStringLiteral("12.5");
            QTest::addRow("%s, full", qPrintable(field)) << field << FullText;
        }
    }
    // Quantity and the three nutrient fields: Enter and Tab are swallowed.
    void enterDoesNothing() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        Edit* edit = Field(form, field);
        QVERIFY(FocusField(form, edit, text));
        const bool panelOpen = form.AddNewProductPanel->isVisible();
        const int products = form.ProductStringGrid->RowCount();
        const int meals = form.SelectedProductstListStringGrid->RowCount();

        Press(Qt::Key_Return);
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        Press(Qt::Key_Tab);
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), text);
        QCOMPARE(form.AddNewProductPanel->isVisible(), panelOpen);
        QCOMPARE(form.ProductStringGrid->RowCount(), products);
        QCOMPARE(form.SelectedProductstListStringGrid->RowCount(), meals);
    }

    void kcalEnterMovesToGrams_data() {
        QTest::addColumn<int>("deviceKind");
        QTest::addColumn<QString>("kcal");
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
        form.AddNewProductGramsEdit->setText(QStringLiteral("40"));
        QVERIFY(FocusField(form, form.AddNewProductkcalEdit, kcal));
        Press(Qt::Key_Return);
        QCOMPARE(form.AddNewProductGramsEdit->hasFocus(), deviceKind != 3);
        QCOMPARE(form.AddNewProductkcalEdit->hasFocus(), deviceKind == 3);
        QCOMPARE(form.AddNewProductkcalEdit->text(), kcal);
        QCOMPARE(form.AddNewProductGramsEdit->text(), QStringLiteral("40"));
    }

    void nameEnterMovesToKcal_data() {
        QTest::addColumn<int>("deviceKind");
        QTest::newRow("desktop") << 1;
        QTest::newRow("phone") << 3;
    }
    // The name field takes any character; Enter puts "0" into kcal and moves there.
    void nameEnterMovesToKcal() {
        QFETCH(int, deviceKind);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown(deviceKind);
        form.AddNewProductkcalEdit->setText(QStringLiteral("75"));
        QVERIFY(FocusField(form, form.AddNewProductNameEdit, QString()));
        Type(QStringLiteral("Žalia 1,5%. x"));
        Press(Qt::Key_Return);
        QCOMPARE(form.AddNewProductNameEdit->text(), QStringLiteral("Žalia 1,5%. x"));
        QCOMPARE(form.AddNewProductkcalEdit->text(), QStringLiteral("0"));
        if (deviceKind == 3) {
            QVERIFY(form.AddNewProductNameEdit->hasFocus());
            return;
        }
        QVERIFY(form.AddNewProductkcalEdit->hasFocus());
        Type(QStringLiteral("52")); // replaces the "0"
        QCOMPARE(form.AddNewProductkcalEdit->text(), QStringLiteral("52"));
    }

    void kgEnterMovesToGrams_data() {
        QTest::addColumn<int>("deviceKind");
        QTest::newRow("desktop") << 1;
        QTest::newRow("phone") << 3;
    }
    // "2" and Enter in the kg field: grams become "0", and the focus follows
    // (not on a phone); the grams typed next replace that "0".
    void kgEnterMovesToGrams() {
        QFETCH(int, deviceKind);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown(deviceKind);
        QVERIFY(FocusField(form, form.ProductKgEdit, QString()));
        form.ProductGEdit->setText(QStringLiteral("125"));
        Type(QStringLiteral("2.a"));
        Press(Qt::Key_Return);
        QCOMPARE(form.ProductKgEdit->text(), QStringLiteral("2"));
        QCOMPARE(form.ProductGEdit->text(), QStringLiteral("0"));
        if (deviceKind == 3) {
            QVERIFY(form.ProductKgEdit->hasFocus());
            return;
        }
        QVERIFY(form.ProductGEdit->hasFocus());
        Type(QStringLiteral("250"));
        QCOMPARE(form.ProductGEdit->text(), QStringLiteral("250"));
    }

    // The grams field holds three characters at most, selected or not; the
    // caret and editing keys still work.
    void gramsFieldHoldsThree() {
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        Edit* grams = form.ProductGEdit;
        QVERIFY(FocusField(form, grams, QString()));
        Type(QStringLiteral("2501"));
        QCOMPARE(grams->text(), QStringLiteral("250"));
        Press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(grams->selectedText(), QStringLiteral("250"));
        Type(QStringLiteral("7"));
        QCOMPARE(grams->text(), QStringLiteral("250"));
        Press(Qt::Key_End);
        Press(Qt::Key_Backspace);
        QCOMPARE(grams->text(), QStringLiteral("25"));
        Type(QStringLiteral(".x9"));
        QCOMPARE(grams->text(), QStringLiteral("259"));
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
        row("age: second separator", "AgeEdit", QStringLiteral("12.5"), false, QStringLiteral(".5"),
            QStringLiteral("12.5"));
        row("age: over the selection", "AgeEdit", QStringLiteral("12.5"), true, QStringLiteral("13.5\n"),
            QStringLiteral("13.5"));
        row("weight: comma", "WeightEdit", QString(), false, QStringLiteral("72,5"), QString());
        row("weight: letters", "WeightEdit", QStringLiteral("7"), false, QStringLiteral("2 kg"),
            QStringLiteral("7"));
        row("quantity: to 62", "QuantityEdit", QString(60, u'1'), false, QStringLiteral("23"),
            QString(60, u'1') + QStringLiteral("23"));
        row("quantity: past 62", "QuantityEdit", QString(60, u'1'), false, QStringLiteral("234"),
            QString(60, u'1'));
        row("grams: three", "ProductGEdit", QString(), false, QStringLiteral("250"), QStringLiteral("250"));
        row("grams: four", "ProductGEdit", QString(), false, QStringLiteral("2500"), QString());
        row("grams: to three", "ProductGEdit", QStringLiteral("25"), false, QStringLiteral("0"),
            QStringLiteral("250"));
        row("grams: past three", "ProductGEdit", QStringLiteral("250"), false, QStringLiteral("1"),
            QStringLiteral("250"));
        row("grams: replacing three", "ProductGEdit", QStringLiteral("250"), true, QStringLiteral("300"),
            QStringLiteral("300"));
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
        QGuiApplication::clipboard()->setText(pasted);
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), expected);
    }

    // Select all, copy and cut work in a full field the rule otherwise freezes.
    void editingShortcutsInFullField() {
        FormFixture f;
        auto& form = f.StartShown(); // first run: the personal data panel is open
        QVERIFY(form.CalculateBMRPanel->isVisible());
        QVERIFY(FocusField(form, form.WeightEdit, FullText));
        Press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(form.WeightEdit->selectedText(), FullText);
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), FullText);
        Press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(form.WeightEdit->text(), QString());
        Type(QStringLiteral("80"));
        QCOMPARE(form.WeightEdit->text(), QStringLiteral("80"));
    }

    // ---- Enter actions that run other subjects' handlers ----

    void personalDataEnterCalculates_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("need");
        // Male, 30 years, 180 cm, 80 kg, lightly active (factor 1.375); one value retyped.
        QTest::newRow("age 40") << QStringLiteral("AgeEdit") << QStringLiteral("40")
                                << QStringLiteral("2379");
        QTest::newRow("height 170") << QStringLiteral("HeightEdit") << QStringLiteral("170")
                                    << QStringLiteral("2362");
        QTest::newRow("weight 90") << QStringLiteral("WeightEdit") << QStringLiteral("90")
                                   << QStringLiteral("2585");
    }
    void personalDataEnterCalculates() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, need);
        FormFixture f;
        auto& form = f.StartShown(); // first run: the panel is open
        form.AgeEdit->setText(QStringLiteral("30"));
        form.HeightEdit->setText(QStringLiteral("180"));
        form.WeightEdit->setText(QStringLiteral("80"));
        {
            const QSignalBlocker block(form.MaleRadioButton);
            form.MaleRadioButton->setChecked(true);
        }
        form.ActivityType = 2;
        Edit* edit = Field(form, field);
        QVERIFY(FocusField(form, edit, edit->text()));
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(typed);
        Press(Qt::Key_Return);
        QCOMPARE(form.CaloriesPerDayToMaintainYourWeight, need.toDouble());
        QVERIFY2(form.YouNeedCaloriesPerDayText->text().startsWith(QStringLiteral("You need ") + need),
                 qPrintable(form.YouNeedCaloriesPerDayText->text()));
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"))
                    .contains("calories_per_day_to_maintain_your_weight=" + need.toLatin1()));
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), typed);
    }

    // Enter in the new product's grams field adds the product (52 kcal in 40 g: 130 per 100 g).
    void newProductGramsEnterAdds() {
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        const int rows = form.ProductStringGrid->RowCount();
        form.AddNewProductGramsEdit->clear();
        QVERIFY(FocusField(form, form.AddNewProductNameEdit, QString()));
        Type(QStringLiteral("Zzz test bread"));
        Press(Qt::Key_Return);
        Type(QStringLiteral("52"));
        Press(Qt::Key_Return);
        QVERIFY(form.AddNewProductGramsEdit->hasFocus());
        Type(QStringLiteral("40"));
        Press(Qt::Key_Return);
        QCOMPARE(form.ProductStringGrid->RowCount(), rows + 1);
        QCOMPARE(form.ProductStringGrid->Cell(0, rows), QStringLiteral("Zzz test bread"));
        QCOMPARE(form.ProductStringGrid->Cell(1, rows), QStringLiteral("130"));
        QVERIFY(!form.AddNewProductPanel->isVisible());
    }

    // Enter in the grams field appends the chosen product to the meal list,
    // also when the field is at its three characters.
    void productGramsEnterAppendsMeal() {
        FormFixture f;
        f.WriteIni(KnownUser);
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;14;")});
        auto& form = f.StartShown();
        form.ProductStringGrid->SetRow(0);
        form.ProductKgEdit->setText(QStringLiteral("0"));
        QVERIFY(FocusField(form, form.ProductGEdit, QStringLiteral("0")));
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(QStringLiteral("2501"));
        QCOMPARE(form.ProductGEdit->text(), QStringLiteral("250"));
        Press(Qt::Key_Return);
        QCOMPARE(form.SelectedProductstListStringGrid->RowCount(), 1);
        QCOMPARE(form.SelectedProductstListStringGrid->Cell(0, 0), QStringLiteral("Apple"));
        QCOMPARE(form.SelectedProductstListStringGrid->Cell(4, 0), QStringLiteral("130"));
        QCOMPARE(form.ProductGEdit->text(), QStringLiteral("0"));
        QVERIFY(form.SearchEdit->hasFocus());
    }
};

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
