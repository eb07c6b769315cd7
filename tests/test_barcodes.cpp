// Products chosen by a scanned barcode in the quick search, a code attached to the chosen
// product, and a scan that lands in a weight field.
#include "BoundsTexts.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QLabel>
#include <QtTest>

namespace {

// Rows in this order once sorted. Check digits are worked out in test_barcode.cpp.
const QStringList Products = {
    QStringLiteral("Apple;52;0.3;0.2;13.8;"),
    QStringLiteral("Bar 01234566;500;5;25;60;"), // a name with digits, not a valid code
    QStringLiteral("Bread;250;8;3;49;fx1;fibre=2;barcode=8904000210037;"),
    QStringLiteral("Grapes;69;0.7;0.2;18;fx1;barcode=18904000210034;"),
};

TFendaroMainForm& Start(FormFixture& f, bool onlyMatches = false) {
    f.WriteIni(QByteArray("[Calories]\nfirst_run_of_program=0\nlanguage=1\nshow_only_matches=") +
               (onlyMatches ? "1" : "0") + "\n");
    f.WriteTable(QStringLiteral("Fendaro_en.txt"), Products);
    return f.StartShown();
}

// As a scanner types: the digits, then Enter.
void Scan(Edit* field, const QString& code) {
    TypeInto(field, code);
    QTest::keyClick(field, Qt::Key_Return);
}

int MealRows(const TFendaroMainForm& form) {
    return form.Controls().SelectedProductstListStringGrid->RowCount();
}

} // namespace

class TestBarcodes : public QObject {
    Q_OBJECT
private slots:
    // A known code chooses its product and goes on to the weight, as Enter on a name does; the
    // weight typed then adds that product. Digits that are no valid code are searched in names.
    void scanChoosesProduct_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("onlyMatches");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("EAN-13") << "8904000210037" << false << "Bread";
        QTest::newRow("GTIN-14, only matches shown") << "18904000210034" << true << "Grapes";
        QTest::newRow("wrong check digit: a name") << "01234566" << false << "Bar 01234566";
    }
    void scanChoosesProduct() {
        QFETCH(QString, typed);
        QFETCH(bool, onlyMatches);
        QFETCH(QString, chosen);
        FormFixture f;
        TFendaroMainForm& form = Start(f, onlyMatches);
        const auto& c = form.Controls();
        const int meals = MealRows(form);

        Scan(c.SearchEdit, typed);
        QCOMPARE(c.CurrentProductText->text(), chosen);
        QCOMPARE(QApplication::focusWidget(), c.ProductGEdit);
        QVERIFY(f.Dlg.Messages.isEmpty());
        QVERIFY(f.Dlg.Questions.isEmpty());

        QTest::keyClicks(c.ProductGEdit, QStringLiteral("150"));
        QTest::keyClick(c.ProductGEdit, Qt::Key_Return);
        QCOMPARE(MealRows(form), meals + 1);
        QCOMPARE(c.SelectedProductstListStringGrid->Cell(0, meals), chosen);
    }

    // An unknown code offers itself to the product chosen before the scan: No leaves the table
    // as it was, Yes stores the code in that product's line and later scans find it.
    void unknownCodeIsAttached() {
        FormFixture f;
        TFendaroMainForm& form = Start(f);
        const auto& c = form.Controls();
        const QString code = QStringLiteral("036000291452");

        ClickRow(c.ProductStringGrid, 0);
        f.Dlg.ConfirmAnswers = {false};
        Scan(c.SearchEdit, code);
        QCOMPARE(f.Dlg.Questions.size(), 1);
        QVERIFY(f.Dlg.Questions.last().contains(code));
        QVERIFY(f.Dlg.Questions.last().contains(QStringLiteral("\"Apple\"")));
        QVERIFY(!form.Products().Changed());
        QCOMPARE(QApplication::focusWidget(), c.SearchEdit);

        // Bread has a code already: the question says which one is replaced.
        ClickRow(c.ProductStringGrid, 2);
        f.Dlg.ConfirmAnswers = {false};
        Scan(c.SearchEdit, code);
        QVERIFY(f.Dlg.Questions.last().contains(QStringLiteral("8904000210037")));

        ClickRow(c.ProductStringGrid, 0);
        f.Dlg.ConfirmAnswers = {true};
        Scan(c.SearchEdit, code);
        QCOMPARE(form.Products().Extras(0).Barcode, code);
        QVERIFY(form.Products().Changed());
        QCOMPARE(c.CurrentProductText->text(), QStringLiteral("Apple"));
        QCOMPARE(QApplication::focusWidget(), c.ProductGEdit);

        ClickRow(c.ProductStringGrid, 3);
        Scan(c.SearchEdit, code);
        QCOMPARE(f.Dlg.Questions.size(), 3);
        QCOMPARE(c.CurrentProductText->text(), QStringLiteral("Apple"));
        QVERIFY(f.Dlg.Messages.isEmpty());
        QVERIFY(f.DataFileAfterClosing(QStringLiteral("Fendaro_en.txt"))
                    .contains("Apple;52;0.3;0.2;13.8;fx1;barcode=036000291452;\n"));
    }

    // A scan that lands in a weight field adds no row. The grams field keeps three digits: a
    // text as long as a code typed into it is refused with the bounds message, not weighed as
    // its first digits (a single digit too many still is); the next weight typed there counts.
    void scanIntoWeightFieldAddsNoRow_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("code");
        QTest::newRow("grams, EAN-13") << "ProductGEdit"
                                       << "8904000210037";
        QTest::newRow("grams, EAN-8") << "ProductGEdit"
                                      << "01234565";
        QTest::newRow("kg") << "ProductKgEdit"
                            << "8904000210037";
        QTest::newRow("quantity") << "QuantityEdit"
                                  << "8904000210037";
    }
    void scanIntoWeightFieldAddsNoRow() {
        QFETCH(QString, field);
        QFETCH(QString, code);
        FormFixture f;
        TFendaroMainForm& form = Start(f);
        const auto& c = form.Controls();
        ClickRow(c.ProductStringGrid, 0);
        const int meals = MealRows(form);
        Edit* edit = form.findChild<Edit*>(field);
        QVERIFY(edit);

        Scan(edit, code);
        QCOMPARE(MealRows(form), meals);
        if (field == QLatin1String("ProductGEdit")) {
            QCOMPARE(f.Dlg.Messages, QStringList{BoundsTexts::OutOfRangeMessage(Bounds::Quantity::Grams, 1)});
            QCOMPARE(QApplication::focusWidget(), c.ProductGEdit);
            QTest::keyClicks(c.ProductGEdit, QStringLiteral("150"));
            QTest::keyClick(c.ProductGEdit, Qt::Key_Return);
            QCOMPARE(MealRows(form), meals + 1);
        }
    }
};

QTEST_MAIN(TestBarcodes)
#include "test_barcodes.moc"
