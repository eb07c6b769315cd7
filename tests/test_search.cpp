// The quick search in the window: the type-ahead's choice, Enter, leaving the field,
// find next and find previous with their wrap rule, and what a text that matches
// nothing leaves behind, in the three languages.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "MealTexts.h"
#include "SearchTexts.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Sorted as the loader sorts them, so row i is the i-th line; "app" is in rows 0 and 1.
const QStringList Fruit = {
    QStringLiteral("Ananas pineapple;50;0.5;0.1;13;"),
    QStringLiteral("Apple;52;0.3;0.2;13.8;"),
    QStringLiteral("Grapes;69;0.7;0.2;18;"),
};

// Indexed by the language number written to the ini; these tests use 1 for English, 2 for Russian
// and 3 for Lithuanian, so slot 0 is never read, and a number above 3 would read past the array.
const char* const TableFiles[] = {"", "Fendaro_en.txt", "Fendaro_ru.txt", "Fendaro_lt.txt"};

// Each test starts a fresh window through this helper: it marks the first run as done, writes the
// product table under the file name of the chosen language, shows the form for the chosen device,
// and leaves the keyboard in the search field.
TFendaroMainForm& StartWith(FormFixture& f, const QStringList& table, int deviceKind = DeviceDesktop,
                            int language = 1) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(language) + "\n");
    f.WriteTable(QString::fromLatin1(TableFiles[language]), table);
    TFendaroMainForm& form = f.StartShown(deviceKind);
    // The focus checks below compare against the search field, and QTest key clicks need a widget
    // to receive them, so every test starts from here.
    form.Controls().SearchEdit->setFocus();
    return form;
}

// Types any text, one key per character (QTest::keyClicks only knows Latin-1).
void Type(QWidget* w, const QString& text) {
    // Iterates UTF-16 units, so each Cyrillic or Lithuanian letter here is one event with the
    // letter as its text and no key code. Each key runs the search on the text typed so far.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The whole text reaches the field with one Ctrl+V, so the search sees only the finished text and
// never its prefixes. The system clipboard is overwritten on the way.
void Paste(QWidget* w, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

// The Cyrillic and Lithuanian table lines and search texts are written as UTF-8 literals and must
// be decoded as such; `QStringLiteral` is used only for plain ASCII.
QStringList Utf8(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

} // namespace

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    // What the diary knows the user eats comes first; a new user gets the plain food before
    // the names that only go on with the word. Find next still walks the table's order.
    void eatenProductsComeFirst_data() {
        // The bytes of a diary day file for the day before the fixed clock; a row that leaves it
        // empty writes no file at all.
        QTest::addColumn<QByteArray>("eaten"); // a diary day of yesterday; empty: none
        QTest::addColumn<QString>("chosen");
        QTest::newRow("new user") << QByteArray() << "Apple, raw";
        // 15 g of a product at 21 kcal per 100 g is 3.15 kcal, and 21 is the table's value, so the
        // diary entry is taken as the same product. It is then ranked above the other two names
        // that start with "apple".
        QTest::newRow("eats the vinegar")
            << QByteArray("Apple cider vinegar;15 g;21;15;3.15;\n") << "Apple cider vinegar";
        // Same name, but 30 kcal per 100 g (15 g gives 4.5 kcal) does not match the table's 21.
        // The entry is not counted as the vinegar, and the plain food wins as for a new user.
        QTest::newRow("same name, other kcal")
            << QByteArray("Apple cider vinegar;15 g;30;15;4.5;\n") << "Apple, raw";
        // The line breaks off after its third field, so the day cannot be read and contributes
        // nothing to the ranking.
        QTest::newRow("a day too damaged to count")
            << QByteArray("Apple cider vinegar;15 g;x\n") << "Apple, raw";
    }
    void eatenProductsComeFirst() {
        QFETCH(QByteArray, eaten);
        QFETCH(QString, chosen);
        FormFixture f;
        // The file name written below is the day before this clock's day, which is what makes it
        // "yesterday" for the ranking.
        f.Clock = [] { return QDate(2026, 12, 13); };
        if (!eaten.isEmpty())
            f.Home.WriteDataFile(QStringLiteral("diary/2026-12-12.cal"), eaten);
        TFendaroMainForm& form = StartWith(f, {QStringLiteral("Apple cider vinegar;21;0;0;0.9;"),
                                               QStringLiteral("Apple, raw;52;0.3;0.2;14;"),
                                               QStringLiteral("Applesauce;68;0.2;0.1;17;")});
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("apple"));
        // Enter confirms the row the typing chose, and only a confirmed choice is named in the
        // product label.
        QTest::keyClick(form.Controls().SearchEdit, Qt::Key_Return);
        QCOMPARE(form.Controls().CurrentProductText->text(), chosen);
    }

    // While typing, the best match is selected in the grid but not taken: the label stays empty,
    // the cell-select handler stays detached, the keyboard stays in the field and the amount typed
    // earlier is left alone.
    void typingSelectsTheBestMatchSilently() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        form.Controls().ProductKgEdit->setText(QStringLiteral("2"));
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("ap"));
        // "Apple" starts with the text: it goes before "Ananas pineapple", which only contains it.
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 1);
        // `FoundPosition` counts from 1: "ap" starts "Apple" at 1, and "pin" starts at 8 in
        // "Ananas pineapple", after the seven characters of "Ananas ".
        QCOMPARE(form.State().FoundPosition, 1);
        QVERIFY(form.Controls().CurrentProductText->text().isEmpty());
        QVERIFY(!form.ProductStringGridSelectCellConnected());
        QCOMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);
        QCOMPARE(form.Controls().ProductKgEdit->text(), QStringLiteral("2"));
        // A word start inside a name still beats the name that only contains the text, so row 0
        // wins here.
        TypeInto(form.Controls().SearchEdit, QStringLiteral("pin"));
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 0); // a word of the name starts with it
        QCOMPARE(form.State().FoundPosition, 8);

        // Find next walks the containing rows in table order: "app" is in rows 0 and 1.
        TypeInto(form.Controls().SearchEdit, QStringLiteral("app"));
        // Typing ranks "Apple", which starts with "app", first. The find buttons ignore ranking
        // and walk the matching rows in table order.
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 1);
        // Row 1 is the last row containing "app", so find next goes past the end and wraps to row
        // 0, counted in `SearchWrapCount`.
        QTest::mouseClick(form.Controls().FindNextButton, Qt::LeftButton);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 0);
        QCOMPARE(form.State().SearchWrapCount, 1);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Ananas pineapple"));
        // A choice taken by a find button is confirmed like Enter: focus moves to the grams field,
        // kilograms and grams are reset to 0, the quantity to 1, and the select handler is
        // reconnected.
        QCOMPARE(QApplication::focusWidget(), form.Controls().ProductGEdit);
        QCOMPARE(form.Controls().ProductKgEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().QuantityEdit->text(), QStringLiteral("1"));
        QVERIFY(form.ProductStringGridSelectCellConnected());
        QTest::mouseClick(form.Controls().FindNextButton, Qt::LeftButton);
        // A step that does not pass an end sets the wrap count back to 0 rather than leaving the
        // previous 1.
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 1);
        QCOMPARE(form.State().SearchWrapCount, 0);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Apple"));

        // And back: find previous from row 0 wraps to the last match.
        QTest::mouseClick(form.Controls().FindPreviousButton, Qt::LeftButton);
        // From row 1, find previous reaches row 0 without wrapping. The next press starts before
        // the first row and wraps to the last match, row 1.
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 0);
        QTest::mouseClick(form.Controls().FindPreviousButton, Qt::LeftButton);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 1);
        QCOMPARE(form.State().SearchWrapCount, 1);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Apple"));
    }

    // "a" is in all three names, so each find step moves by one row and both ends wrap.
    void findWrapsAtBothEnds() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("a")); // in every row
        // "Ananas pineapple" and "Apple" both start with "a"; the shorter name, 5 characters
        // against 16, is ranked first.
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 1); // the shorter of two names it starts
        QTest::mouseClick(form.Controls().FindPreviousButton, Qt::LeftButton);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 0);
        QCOMPARE(form.State().SearchWrapCount, 0);
        // From row 0, find previous wraps to the last row, 2. From there find next wraps back to
        // row 0 and counts one wrap.
        QTest::mouseClick(form.Controls().FindPreviousButton, Qt::LeftButton);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 2);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Grapes"));
        QTest::mouseClick(form.Controls().FindNextButton, Qt::LeftButton);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 0);
        QCOMPARE(form.State().SearchWrapCount, 1);
    }

    void singleMatchStaysSelected() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("grap"));
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 2);
        // With one matching row, each find wraps onto that same row, so the selection and label
        // never change.
        for (QPushButton* button : {form.Controls().FindNextButton, form.Controls().FindPreviousButton}) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(form.Controls().ProductStringGrid->Row(), 2);
            QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Grapes"));
        }
    }

    // Each row checks one folding or ranking rule. Letter case is ignored in Latin and Cyrillic,
    // "е" finds "ё", and Lithuanian letters match without their marks. A name that starts with the
    // text beats one where a later word starts with it, which beats one that merely contains it.
    void foldingAndRankingInTheWindow_data() {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::newRow("latin upper finds lower")
            << Utf8({"Ayran;40;;;;", "kefir;41;;;;"}) << QStringLiteral("KEFIR") << 1;
        QTest::newRow("cyrillic upper finds lower")
            << Utf8({"Айран;40;;;;", "Кефир;41;;;;"}) << QString::fromUtf8("КЕФИР") << 1;
        QTest::newRow("cyrillic lower finds upper")
            << Utf8({"Айран;40;;;;", "КЕФИР;41;;;;"}) << QString::fromUtf8("кефир") << 1;
        QTest::newRow("lithuanian letters")
            << Utf8({"Agurkai;15;;;;", "Šaltibarščiai;60;;;;"}) << QString::fromUtf8("ŠALTIBARŠČ") << 1;
        QTest::newRow("ye for yo") << Utf8({"Мак;500;;;;", "Мёд;320;;;;"}) << QString::fromUtf8("мед") << 1;
        QTest::newRow("lithuanian without marks")
            << Utf8({"Sūris;350;;;;", "Varškė;160;;;;"}) << QStringLiteral("varske") << 1;
        // "milk" starts row 2, starts a later word in row 1, and is only inside "Buttermilk" in
        // row 0; the expected row 2 shows the order of those three ranks.
        QTest::newRow("name start before word start")
            << Utf8({"Buttermilk;40;;;;", "Hot chocolate made with milk;80;;;;", "Milk;60;;;;"})
            << QStringLiteral("milk") << 2;
        QTest::newRow("cyrillic name start")
            << Utf8({"Грудка индейки сырая;110;;;;", "Сыр;350;;;;"}) << QString::fromUtf8("сыр") << 1;
    }
    void foldingAndRankingInTheWindow() {
        QFETCH(QStringList, table);
        QFETCH(QString, typed);
        QFETCH(int, row);
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, table);
        Type(form.Controls().SearchEdit, typed);
        // The field keeps exactly what was typed; folding applies only to the comparison.
        QCOMPARE(form.Controls().SearchEdit->text(), typed);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), row);
    }

    // Each row gives a prefix that still matches row 1, then the full word whose last letter
    // leaves no match, with the message in that row's language.
    void noMatchChoosesNothing_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QString>("partial");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("english") << 1 << Utf8({"Bread;250;;;;", "Toffee;430;;;;"}) << QStringLiteral("tof")
                                 << QStringLiteral("tofu") << QStringLiteral("No product contains \"tofu\".");
        QTest::newRow("russian") << 2 << Utf8({"Ирис;430;;;;", "Тофи;430;;;;"}) << QString::fromUtf8("тоф")
                                 << QString::fromUtf8("тофу")
                                 << QString::fromUtf8("Ни один продукт не содержит «тофу».");
        QTest::newRow("lithuanian") << 3 << Utf8({"Duona;250;;;;", "Irisas;430;;;;"})
                                    << QStringLiteral("iris") << QStringLiteral("irisu")
                                    << QString::fromUtf8("Nė vieno produkto pavadinime nėra „irisu“.");
    }
    void noMatchChoosesNothing() {
        QFETCH(int, language);
        QFETCH(QStringList, table);
        QFETCH(QString, partial);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, table, DeviceDesktop, language);
        Type(form.Controls().SearchEdit, partial);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 1);
        // Only the missing tail is typed, for example "tofu".mid(3) gives "u", so the last key is
        // what turns a match into no match.
        Type(form.Controls().SearchEdit, typed.mid(partial.size()));
        QCOMPARE(form.Controls().SearchEdit->text(), typed);
        // No match clears the selection entirely: no current row, no selected cells, and a found
        // position of 0.
        QCOMPARE(form.Controls().ProductStringGrid->Row(), -1);
        QVERIFY(form.Controls().ProductStringGrid->selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(form.State().FoundPosition, 0);
        QCOMPARE(form.Controls().CurrentProductText->text(), message);

        // Enter takes nothing; "Add product" asks for a product.
        form.Controls().ProductGEdit->setText(QStringLiteral("250"));
        // With nothing chosen, Enter moves nothing: the keyboard stays in the field, the grams
        // typed stay, and the message remains.
        QTest::keyClick(form.Controls().SearchEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("250"));
        QCOMPARE(form.Controls().CurrentProductText->text(), message);
        // Adding with no product chosen is refused with the language's select-product message, and
        // the meal list stays empty.
        QTest::mouseClick(form.Controls().AddProductButton, Qt::LeftButton);
        QCOMPARE(f.Dlg.Messages, QStringList{MealTexts::SelectProductMessage(language)});
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 0);

        // Taking the last letter back finds the product again.
        form.Controls().SearchEdit->setFocus();
        // Removing the last letter brings the prefix back, so row 1 is found again and the message
        // is cleared.
        QTest::keyClick(form.Controls().SearchEdit, Qt::Key_End);
        QTest::keyClick(form.Controls().SearchEdit, Qt::Key_Backspace);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 1);
        QVERIFY(form.Controls().CurrentProductText->text().isEmpty());
    }

    // A row chosen by a click, then a find for a text that is in no name: that row must not stay chosen.
    void findWithoutMatchChoosesNothing() {
        // The click on row 2 happens after "kiwi" failed to match, so a row is chosen while the
        // field holds a text that no name contains.
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        Type(form.Controls().SearchEdit, QStringLiteral("kiwi"));
        ClickRow(form.Controls().ProductStringGrid, 2);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Grapes"));
        for (QPushButton* button : {form.Controls().FindNextButton, form.Controls().FindPreviousButton}) {
            // Row 2 is re-selected before each button so that both find directions start from a
            // chosen row. Each must drop it, show the message, return the keyboard to the field
            // and leave the handler connected.
            form.Controls().ProductStringGrid->SetRow(2);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(form.Controls().ProductStringGrid->Row(), -1);
            QCOMPARE(form.Controls().CurrentProductText->text(),
                     QStringLiteral("No product contains \"kiwi\"."));
            QCOMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);
            QVERIFY(form.ProductStringGridSelectCellConnected());
        }
        // With the field emptied the find keeps the chosen row, as it always did.
        form.Controls().SearchEdit->setText(QString());
        // With an empty field the find has nothing to look for, and the row chosen by the click
        // stays.
        ClickRow(form.Controls().ProductStringGrid, 2);
        QTest::mouseClick(form.Controls().FindNextButton, Qt::LeftButton);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 2);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Grapes"));
    }

    void findFoldsToo() {
        FormFixture f;
        // In Lithuanian, "varske" starts "Varškė" (row 2) but only a later word of "Duona su
        // varške" (row 0). Typing prefers row 2, while find next follows table order and wraps to
        // row 0.
        TFendaroMainForm& form = StartWith(
            f, Utf8({"Duona su varške;250;;;;", "Sūris;350;;;;", "Varškė;160;;;;"}), DeviceDesktop, 3);
        Type(form.Controls().SearchEdit, QStringLiteral("varske"));
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 2);
        QTest::mouseClick(form.Controls().FindNextButton, Qt::LeftButton);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 0);
        QCOMPARE(form.Controls().CurrentProductText->text(), QString::fromUtf8("Duona su varške"));
        QTest::mouseClick(form.Controls().FindPreviousButton, Qt::LeftButton);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 2);
    }

    // Names and typed texts are shown as they are, never as markup.
    void typedMarkupShownAsText() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        // The pasted tags must appear literally in the message, which needs the label's format to
        // be plain text.
        Paste(form.Controls().SearchEdit, QStringLiteral("<b>x</b>"));
        QCOMPARE(form.Controls().CurrentProductText->textFormat(), Qt::PlainText);
        QCOMPARE(form.Controls().CurrentProductText->text(),
                 QStringLiteral("No product contains \"<b>x</b>\"."));
    }

    void emptiedTextSelectsNothingNew() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        // Deleting back to an empty field keeps the last selected row, Grapes, and neither
        // confirms it nor runs a new search.
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("gr"));
        QTest::keyClick(form.Controls().SearchEdit, Qt::Key_Backspace);
        QTest::keyClick(form.Controls().SearchEdit, Qt::Key_Backspace);
        QVERIFY(form.Controls().SearchEdit->text().isEmpty());
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 2);
        QVERIFY(form.Controls().CurrentProductText->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);
    }

    void enterWithoutSelectedRowDoesNothing() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), -1);
        // "kiwi" matches nothing, so the grid has no row when Enter is pressed, and the kilograms
        // and grams set just before must survive.
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("kiwi"));
        form.Controls().ProductKgEdit->setText(QStringLiteral("3"));
        form.Controls().ProductGEdit->setText(QStringLiteral("250"));
        QTest::keyClick(form.Controls().SearchEdit, Qt::Key_Return);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), -1);
        QCOMPARE(form.Controls().ProductKgEdit->text(), QStringLiteral("3"));
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("250"));
        QCOMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("No product contains \"kiwi\"."));
    }

    void leavingTheFieldConfirms() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        form.Controls().ProductGEdit->setText(QStringLiteral("250"));
        // Only Ananas pineapple contains "pineapple". Tab out of the field confirms that choice as
        // Enter would: label, grams reset to 0, quantity 1, handler connected.
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("pineapple"));
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 0);
        QTest::keyClick(form.Controls().SearchEdit, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != form.Controls().SearchEdit);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Ananas pineapple"));
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().QuantityEdit->text(), QStringLiteral("1"));
        QVERIFY(form.ProductStringGridSelectCellConnected());
    }

    void findWithoutSelectedRowDoesNothing() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        // `setText` from code starts no search, so the grid still has no row. Find then has
        // nothing to step from, and it must neither change the grams nor move the keyboard to that
        // field.
        form.Controls().SearchEdit->setText(QStringLiteral("app")); // set by code: no search ran
        form.Controls().QuantityEdit->setFocus();
        form.Controls().ProductGEdit->setText(QStringLiteral("250"));
        QCOMPARE(form.Controls().ProductStringGrid->Row(), -1);
        for (QPushButton* button : {form.Controls().FindNextButton, form.Controls().FindPreviousButton}) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(form.Controls().ProductStringGrid->Row(), -1);
            QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("250"));
            QVERIFY(QApplication::focusWidget() != form.Controls().ProductGEdit);
        }
    }

    void emptyTableAndOddTexts() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, {});
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 0);
        // The empty table has no rows to match, and the 10000-character paste must still be kept
        // whole by the field.
        Paste(form.Controls().SearchEdit, QString(10000, u'a'));
        QCOMPARE(form.Controls().SearchEdit->text().size(), 10000);
        // Typed after the paste, these letters are appended at the end, making a text longer than
        // 10000 characters.
        Type(form.Controls().SearchEdit, QString::fromUtf8("яблоко"));
        QTest::mouseClick(form.Controls().FindNextButton, Qt::LeftButton);
        QTest::mouseClick(form.Controls().FindPreviousButton, Qt::LeftButton);
        QTest::keyClick(form.Controls().SearchEdit, Qt::Key_Return);
        // The message shows only the first 40 characters of the searched text, followed by an
        // ellipsis inside the quotes.
        QCOMPARE(form.Controls().ProductStringGrid->Row(), -1);
        // A long text is cut short in the message.
        QCOMPARE(form.Controls().CurrentProductText->text(),
                 QStringLiteral("No product contains \"") + QString(40, u'a') + QStringLiteral("\u2026\"."));
    }

    void pastedAndForeignTexts_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("row");
        // Two spaces in a row occur in no name, while a single space matches the space inside
        // "Ananas pineapple" in row 0.
        QTest::newRow("only spaces: no name has two") << QStringLiteral("  ") << -1;
        QTest::newRow("one space: the name with a space") << QStringLiteral(" ") << 0;
        QTest::newRow("another script") << QString::fromUtf8("ябл") << -1;
        QTest::newRow("long paste") << QString(10000, u'x') << -1;
        QTest::newRow("pasted upper case") << QStringLiteral("GRAPES") << 2;
    }
    void pastedAndForeignTexts() {
        QFETCH(QString, pasted);
        QFETCH(int, row);
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        Paste(form.Controls().SearchEdit, pasted);
        QCOMPARE(form.Controls().SearchEdit->text(), pasted);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), row);
        // A paste counts as typing: the row may change, but the select handler stays detached
        // until a choice is confirmed.
        QVERIFY(!form.ProductStringGridSelectCellConnected());
    }

    void programmaticClearDoesNotSearch() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("grap"));
        QTest::keyClick(form.Controls().SearchEdit, Qt::Key_Return);
        QVERIFY(form.ProductStringGridSelectCellConnected());
        // Clearing the field from code after a confirmed choice must not detach the handler or
        // clear the label.
        form.Controls().SearchEdit->setText(QString());
        QVERIFY(form.ProductStringGridSelectCellConnected());
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Grapes"));
    }

    // On a phone the keyboard stays in the search field after Enter and after find, unlike on the
    // desktop.
    void phoneKeepsTheFocus() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit, DevicePhone);
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("app"));
        QTest::keyClick(form.Controls().SearchEdit, Qt::Key_Return);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Apple"));
        QCOMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);
        // `click()` presses the button from code without giving it focus. Find next from row 1
        // wraps to row 0, while the search field keeps the keyboard.
        form.Controls().FindNextButton->click(); // a tap, which takes no focus
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 0);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Ananas pineapple"));
        QCOMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);
    }
};

QTEST_MAIN(TestSearch)
#include "test_search.moc"
