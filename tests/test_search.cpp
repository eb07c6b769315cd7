// The quick search: type-ahead containment, Enter, leaving the field, find next and
// find previous with their wrap rule, in every script the tables use.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "SearchMatch.h"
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

TFendaroMainForm& StartWith(FormFixture& f, const QStringList& table, int deviceKind = DeviceDesktop) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
    f.WriteTable(QStringLiteral("Fendaro_en.txt"), table);
    TFendaroMainForm& form = f.StartShown(deviceKind);
    form.SearchEdit->setFocus();
    return form;
}

// Types any text, one key per character (QTest::keyClicks only knows Latin-1).
void Type(QWidget* w, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void Paste(QWidget* w, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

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
    void lowerCaseMatchesEveryScript_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::newRow("latin") << QStringLiteral("kefir") << QStringLiteral("KEFIR");
        QTest::newRow("cyrillic") << QString::fromUtf8("кефир") << QString::fromUtf8("КЕФИР");
        QTest::newRow("cyrillic yo") << QString::fromUtf8("Ёжевика") << QString::fromUtf8("ёЖ");
        QTest::newRow("lithuanian") << QString::fromUtf8("ąčęėįšųūž") << QString::fromUtf8("ĄČĘĖĮŠŲŪŽ");
        QTest::newRow("lithuanian mixed") << QString::fromUtf8("Šaltibarščiai") << QString::fromUtf8("BARŠČ");
    }
    void lowerCaseMatchesEveryScript() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QVERIFY(SearchMatch::Position(SearchMatch::Lower(name), SearchMatch::Lower(typed)) > 0);
    }

    void position_data() {
        QTest::addColumn<QString>("lowerName");
        QTest::addColumn<QString>("lowerText");
        QTest::addColumn<int>("position");
        QTest::newRow("inside, 1-based") << QStringLiteral("pineapple") << QStringLiteral("app") << 5;
        QTest::newRow("at the start") << QStringLiteral("apple") << QStringLiteral("app") << 1;
        QTest::newRow("absent") << QStringLiteral("grapes") << QStringLiteral("app") << 0;
        QTest::newRow("empty text matches nothing") << QStringLiteral("apple") << QString() << 0;
        QTest::newRow("only spaces") << QStringLiteral("apple pie") << QStringLiteral("  ") << 0;
        QTest::newRow("a space") << QStringLiteral("apple pie") << QStringLiteral(" ") << 6;
        QTest::newRow("another script") << QStringLiteral("apple") << QString::fromUtf8("яб") << 0;
        QTest::newRow("longer than the name") << QStringLiteral("fig") << QStringLiteral("figs") << 0;
    }
    void position() {
        QFETCH(QString, lowerName);
        QFETCH(QString, lowerText);
        QFETCH(int, position);
        QCOMPARE(SearchMatch::Position(lowerName, lowerText), position);
    }

    // The scans over a list, with rows 0-2 Pineapple, Apple, Grapes.
    void scans_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("wraps");
        const QStringList fruit{QStringLiteral("pineapple"), QStringLiteral("apple"),
                                QStringLiteral("grapes")};
        const QString app = QStringLiteral("app");
        QTest::newRow("first: containment") << fruit << 3 << "first" << -1 << app << 0 << 0;
        QTest::newRow("next after 0") << fruit << 3 << "next" << 0 << app << 1 << 0;
        QTest::newRow("next after 1 wraps") << fruit << 3 << "next" << 1 << app << 0 << 1;
        QTest::newRow("previous before 1") << fruit << 3 << "previous" << 1 << app << 0 << 0;
        QTest::newRow("previous before 0 wraps") << fruit << 3 << "previous" << 0 << app << 1 << 1;
        QTest::newRow("next from the last row") << fruit << 3 << "next" << 2 << QStringLiteral("p") << 0 << 1;
        QTest::newRow("previous from row 0")
            << fruit << 3 << "previous" << 0 << QStringLiteral("p") << 2 << 1;
        QTest::newRow("next: only the selected row")
            << fruit << 3 << "next" << 2 << QStringLiteral("gr") << 2 << 1;
        QTest::newRow("previous: only the selected row")
            << fruit << 3 << "previous" << 2 << QStringLiteral("gr") << 2 << 1;
        QTest::newRow("next: nothing") << fruit << 3 << "next" << 1 << QStringLiteral("kiwi") << -1 << 2;
        QTest::newRow("previous: nothing")
            << fruit << 3 << "previous" << 1 << QStringLiteral("kiwi") << -1 << 2;
        QTest::newRow("empty text") << fruit << 3 << "next" << 0 << QString() << -1 << 0;
        QTest::newRow("empty table") << QStringList() << 0 << "next" << 0 << app << -1 << 0;
        QTest::newRow("empty table backwards") << QStringList() << 0 << "previous" << 0 << app << -1 << 0;
        QTest::newRow("rows beyond the list are not read") << fruit << 9 << "next" << 1 << app << 0 << 1;
        QTest::newRow("only the table's rows")
            << fruit << 1 << "next" << 0 << QStringLiteral("gr") << -1 << 2;
    }
    void scans() {
        QFETCH(QStringList, names);
        QFETCH(int, rowCount);
        QFETCH(QString, direction);
        QFETCH(int, selected);
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(int, wraps);
        const SearchMatch::Hit hit = direction == u"first" ? SearchMatch::FindFirst(names, rowCount, text)
                                     : direction == u"next"
                                         ? SearchMatch::FindNext(names, rowCount, selected, text)
                                         : SearchMatch::FindPrevious(names, rowCount, selected, text);
        QCOMPARE(hit.Row, row);
        QCOMPARE(hit.WrapCount, wraps);
        QCOMPARE(hit.Position > 0, row >= 0);
    }

    void typingSelectsFirstContainingRowSilently() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        form.ProductKgEdit->setText(QStringLiteral("2"));
        QTest::keyClicks(form.SearchEdit, QStringLiteral("app"));
        QCOMPARE(form.ProductStringGrid->Row(), 0);
        QCOMPARE(form.FoundPosition, 12); // "app" in "ananas pineapple"
        QVERIFY(form.CurrentProductText->text().isEmpty());
        QVERIFY(!form.ProductStringGridSelectCellConnected());
        QCOMPARE(QApplication::focusWidget(), form.SearchEdit);
        QCOMPARE(form.ProductKgEdit->text(), QStringLiteral("2"));

        // Find next steps to Apple, then past the end back to the first match.
        QTest::mouseClick(form.FindNextButton, Qt::LeftButton);
        QCOMPARE(form.ProductStringGrid->Row(), 1);
        QCOMPARE(form.CurrentProductText->text(), QStringLiteral("Apple"));
        QCOMPARE(QApplication::focusWidget(), form.ProductGEdit);
        QCOMPARE(form.ProductKgEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.ProductGEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.QuantityEdit->text(), QStringLiteral("1"));
        QVERIFY(form.ProductStringGridSelectCellConnected());
        QTest::mouseClick(form.FindNextButton, Qt::LeftButton);
        QCOMPARE(form.ProductStringGrid->Row(), 0);
        QCOMPARE(form.SearchWrapCount, 1);
        QCOMPARE(form.CurrentProductText->text(), QStringLiteral("Ananas pineapple"));

        // And back: find previous from row 0 wraps to the last match.
        QTest::mouseClick(form.FindPreviousButton, Qt::LeftButton);
        QCOMPARE(form.ProductStringGrid->Row(), 1);
        QCOMPARE(form.CurrentProductText->text(), QStringLiteral("Apple"));
    }

    void findWrapsAtBothEnds() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        QTest::keyClicks(form.SearchEdit, QStringLiteral("a")); // in every row
        QCOMPARE(form.ProductStringGrid->Row(), 0);
        QTest::mouseClick(form.FindPreviousButton, Qt::LeftButton);
        QCOMPARE(form.ProductStringGrid->Row(), 2);
        QCOMPARE(form.CurrentProductText->text(), QStringLiteral("Grapes"));
        QTest::mouseClick(form.FindNextButton, Qt::LeftButton);
        QCOMPARE(form.ProductStringGrid->Row(), 0);
        QCOMPARE(form.SearchWrapCount, 1);
    }

    void singleMatchStaysSelected() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        QTest::keyClicks(form.SearchEdit, QStringLiteral("grap"));
        QCOMPARE(form.ProductStringGrid->Row(), 2);
        for (QPushButton* button : {form.FindNextButton, form.FindPreviousButton}) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(form.ProductStringGrid->Row(), 2);
            QCOMPARE(form.CurrentProductText->text(), QStringLiteral("Grapes"));
        }
    }

    void caseFoldingInTheWindow_data() {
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
    }
    void caseFoldingInTheWindow() {
        QFETCH(QStringList, table);
        QFETCH(QString, typed);
        QFETCH(int, row);
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, table);
        Type(form.SearchEdit, typed);
        QCOMPARE(form.SearchEdit->text(), typed);
        QCOMPARE(form.ProductStringGrid->Row(), row);
    }

    void noMatchKeepsSelectionAndEnterConfirmsIt() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        QTest::keyClicks(form.SearchEdit, QStringLiteral("grap"));
        QTest::keyClicks(form.SearchEdit, QStringLiteral("zzz"));
        QCOMPARE(form.FoundPosition, 0);
        QCOMPARE(form.ProductStringGrid->Row(), 2);
        QVERIFY(form.CurrentProductText->text().isEmpty());
        QTest::keyClick(form.SearchEdit, Qt::Key_Return);
        QCOMPARE(form.CurrentProductText->text(), QStringLiteral("Grapes"));
        QCOMPARE(QApplication::focusWidget(), form.ProductGEdit);
        QVERIFY(form.ProductStringGridSelectCellConnected());
    }

    void emptiedTextSelectsNothingNew() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        QTest::keyClicks(form.SearchEdit, QStringLiteral("gr"));
        QTest::keyClick(form.SearchEdit, Qt::Key_Backspace);
        QTest::keyClick(form.SearchEdit, Qt::Key_Backspace);
        QVERIFY(form.SearchEdit->text().isEmpty());
        QCOMPARE(form.ProductStringGrid->Row(), 2);
        QVERIFY(form.CurrentProductText->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), form.SearchEdit);
    }

    void enterWithoutSelectedRowDoesNothing() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        QCOMPARE(form.ProductStringGrid->Row(), -1);
        QTest::keyClicks(form.SearchEdit, QStringLiteral("kiwi"));
        form.ProductKgEdit->setText(QStringLiteral("3"));
        form.ProductGEdit->setText(QStringLiteral("250"));
        QTest::keyClick(form.SearchEdit, Qt::Key_Return);
        QCOMPARE(form.ProductStringGrid->Row(), -1);
        QCOMPARE(form.ProductKgEdit->text(), QStringLiteral("3"));
        QCOMPARE(form.ProductGEdit->text(), QStringLiteral("250"));
        QCOMPARE(QApplication::focusWidget(), form.SearchEdit);
        QVERIFY(form.CurrentProductText->text().isEmpty());
    }

    void leavingTheFieldConfirms() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        form.ProductGEdit->setText(QStringLiteral("250"));
        QTest::keyClicks(form.SearchEdit, QStringLiteral("apple"));
        QCOMPARE(form.ProductStringGrid->Row(), 0);
        QTest::keyClick(form.SearchEdit, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != form.SearchEdit);
        QCOMPARE(form.CurrentProductText->text(), QStringLiteral("Ananas pineapple"));
        QCOMPARE(form.ProductGEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.QuantityEdit->text(), QStringLiteral("1"));
        QVERIFY(form.ProductStringGridSelectCellConnected());
    }

    void findWithoutSelectedRowDoesNothing() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        form.SearchEdit->setText(QStringLiteral("app")); // set by code: no search ran
        form.QuantityEdit->setFocus();
        form.ProductGEdit->setText(QStringLiteral("250"));
        QCOMPARE(form.ProductStringGrid->Row(), -1);
        for (QPushButton* button : {form.FindNextButton, form.FindPreviousButton}) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(form.ProductStringGrid->Row(), -1);
            QCOMPARE(form.ProductGEdit->text(), QStringLiteral("250"));
            QVERIFY(QApplication::focusWidget() != form.ProductGEdit);
        }
    }

    void emptyTableAndOddTexts() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, {});
        QCOMPARE(form.ProductStringGrid->RowCount(), 0);
        Paste(form.SearchEdit, QString(10000, u'a'));
        QCOMPARE(form.SearchEdit->text().size(), 10000);
        Type(form.SearchEdit, QString::fromUtf8("яблоко"));
        QTest::mouseClick(form.FindNextButton, Qt::LeftButton);
        QTest::mouseClick(form.FindPreviousButton, Qt::LeftButton);
        QTest::keyClick(form.SearchEdit, Qt::Key_Return);
        QCOMPARE(form.ProductStringGrid->Row(), -1);
        QVERIFY(form.CurrentProductText->text().isEmpty());
    }

    void pastedAndForeignTexts_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("row");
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
        Paste(form.SearchEdit, pasted);
        QCOMPARE(form.SearchEdit->text(), pasted);
        QCOMPARE(form.ProductStringGrid->Row(), row);
        QVERIFY(!form.ProductStringGridSelectCellConnected());
    }

    void programmaticClearDoesNotSearch() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit);
        QTest::keyClicks(form.SearchEdit, QStringLiteral("grap"));
        QTest::keyClick(form.SearchEdit, Qt::Key_Return);
        QVERIFY(form.ProductStringGridSelectCellConnected());
        form.SearchEdit->setText(QString());
        QVERIFY(form.ProductStringGridSelectCellConnected());
        QCOMPARE(form.CurrentProductText->text(), QStringLiteral("Grapes"));
    }

    void phoneKeepsTheFocus() {
        FormFixture f;
        TFendaroMainForm& form = StartWith(f, Fruit, DevicePhone);
        QTest::keyClicks(form.SearchEdit, QStringLiteral("app"));
        QTest::keyClick(form.SearchEdit, Qt::Key_Return);
        QCOMPARE(form.CurrentProductText->text(), QStringLiteral("Ananas pineapple"));
        QCOMPARE(QApplication::focusWidget(), form.SearchEdit);
        form.FindNextButton->click(); // a tap, which takes no focus
        QCOMPARE(form.ProductStringGrid->Row(), 1);
        QCOMPARE(form.CurrentProductText->text(), QStringLiteral("Apple"));
        QCOMPARE(QApplication::focusWidget(), form.SearchEdit);
    }
};

QTEST_MAIN(TestSearch)
#include "test_search.moc"
