// Choosing a product, adding it with a weight, deleting and clearing meal rows,
// and the yellow selected row of both grids.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "MealDay.h"
#include "MealList.h"
#include "NumberText.h"
#include "ProductTable.h"
#include "SelectedRowDelegate.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sorted as the loader sorts them, so row i is the i-th line.
const QStringList Products = {
    QStringLiteral("Apple;52;0.3;0.2;13.8;"),
    QStringLiteral("Bread;250;8;3;49;"),
    QStringLiteral("Cheese;402.5;25;33;1.3;"),
};

TFendaroMainForm& StartWithProducts(FormFixture& f, int deviceKind = DeviceDesktop) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
    f.WriteTables(Products);
    return f.StartShown(deviceKind);
}

// UTF-8 literals to a list of texts.
QStringList Cells(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

QStringList MealRow(const TFendaroMainForm& form, int row) {
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells << form.Controls().SelectedProductstListStringGrid->Cell(c, row);
    return cells;
}

// The colour the user sees in the selected row, away from the text.
QColor PaintedRowColour(StringGrid* grid, int row, int column) {
    const QImage image = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    return image.pixelColor(cell.right() - 4, cell.center().y());
}

} // namespace

class TestMealList : public QObject {
    Q_OBJECT
private slots:
    void choosingProductResetsFieldsAndFocusesGrams() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        form.Controls().ProductKgEdit->setText(QStringLiteral("3"));
        form.Controls().QuantityEdit->setText(QStringLiteral("2"));
        ClickRow(form.Controls().ProductStringGrid, 1);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Bread"));
        QCOMPARE(form.Controls().ProductKgEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().QuantityEdit->text(), QStringLiteral("1"));
        QTRY_VERIFY(form.Controls().ProductGEdit->hasFocus());
        // Clicking the chosen row again chooses it again.
        form.Controls().QuantityEdit->setFocus();
        form.Controls().QuantityEdit->setText(QStringLiteral("2"));
        ClickRow(form.Controls().ProductStringGrid, 1);
        QCOMPARE(form.Controls().QuantityEdit->text(), QStringLiteral("1"));
        QTRY_VERIFY(form.Controls().ProductGEdit->hasFocus());
    }

    // While an "Edit product" command waits, a click still chooses its row (the details
    // line must name what Add appends), but the table keeps the focus for the edit.
    void choosingWhileAnEditIsPending() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        ClickRow(form.Controls().ProductStringGrid, 0);
        TypeInto(form.Controls().ProductGEdit, QStringLiteral("120"));
        form.Controls().MenuItemEditProduct->trigger();
        ClickRow(form.Controls().ProductStringGrid, 2);
        QVERIFY(form.State().ProductStringGridEditing);
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Cheese"));
        QCOMPARE(QApplication::focusWidget(), form.Controls().ProductStringGrid);
    }

    void addAppendsRow_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("kg");
        QTest::addColumn<QString>("g");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("total");
        QTest::newRow("1 kg 250 g x 1.5")
            << 0 << "1"
            << "250"
            << "1.5" << Cells({"Apple", "1 kg 875 g", "52", "1875", "975"}) << "975";
        QTest::newRow("tie to even") << 0 << "0"
                                     << "333"
                                     << "1.5" << Cells({"Apple", "500 g", "52", "500", "260"}) << "260";
        QTest::newRow("1 kg 1000 g") << 0 << "1"
                                     << "333"
                                     << "1.5" << Cells({"Apple", "1 kg 1000 g", "52", "2000", "1040"})
                                     << "1040";
        QTest::newRow("2 kg 0 g") << 1 << "2"
                                  << "0"
                                  << "1" << Cells({"Bread", "2 kg 0 g", "250", "2000", "5000"}) << "5000";
        QTest::newRow("fractional kcal") << 2 << "0"
                                         << "15"
                                         << "1" << Cells({"Cheese", "15 g", "402.5", "15", "60.375"}) << "60";
        QTest::newRow("quantity 0 is taken") << 0 << "0"
                                             << "1"
                                             << "0" << Cells({"Apple", "0 g", "52", "0", "0"}) << "0";
        QTest::newRow("quantity of only a point counts 1")
            << 0 << "0"
            << "100"
            << "." << Cells({"Apple", "100 g", "52", "100", "52"}) << "52";
        QTest::newRow("empty quantity counts 1")
            << 0 << "0"
            << "100"
            << "" << Cells({"Apple", "100 g", "52", "100", "52"}) << "52";
        QTest::newRow("empty kg counts 0") << 0 << ""
                                           << "100"
                                           << "2" << Cells({"Apple", "200 g", "52", "200", "104"}) << "104";
    }
    void addAppendsRow() {
        QFETCH(int, product);
        QFETCH(QString, kg);
        QFETCH(QString, g);
        QFETCH(QString, quantity);
        QFETCH(QStringList, row);
        QFETCH(QString, total);
        FormFixture f;
        auto& form = StartWithProducts(f);
        AddProduct(form, product, kg, g, quantity);
        QVERIFY2(f.Dlg.Messages.isEmpty(), qPrintable(f.Dlg.Messages.join(u'|')));
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 1);
        QCOMPARE(MealRow(form, 0), row);
        // Fields reset, focus back to the search.
        QCOMPARE(form.Controls().ProductKgEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().QuantityEdit->text(), QStringLiteral("1"));
        QCOMPARE(form.Controls().SearchEdit->text(), QString());
        QTRY_VERIFY(form.Controls().SearchEdit->hasFocus());
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), total);
    }

    void addAppendsAtEndAndKeepsHiddenColumn() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("1"));
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 2);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Name, 1),
                 QStringLiteral("Bread"));
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Row(), -1);
        QVERIFY(form.Controls().SelectedProductstListStringGrid->isColumnHidden(MealList::Grams));
    }

    void unitWordsFollowLanguageOfTheMoment() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        QVERIFY(ChooseLanguage(form, 1));
        AddProduct(form, 0, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"));
        QVERIFY(ChooseLanguage(form, 2));
        AddProduct(form, 0, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"));
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Weight, 0),
                 QStringLiteral("1 кг 5 г"));
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Weight, 1),
                 QStringLiteral("1 kg 5 g"));
    }

    void addRefusals_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("chooseProduct");
        QTest::addColumn<QString>("kg");
        QTest::addColumn<QString>("g");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no product") << 1 << false << "0"
                                    << "100"
                                    << "1"
                                    << "Please select and add the product from the list."
                                    << "SearchEdit";
        QTest::newRow("no product ru") << 2 << false << "0"
                                       << "100"
                                       << "1"
                                       << "Выберите и добавьте продукты из списка."
                                       << "SearchEdit";
        QTest::newRow("no weight") << 1 << true << "0"
                                   << "0"
                                   << "5"
                                   << "The weight of the product must be bigger than 0 grams."
                                   << "ProductGEdit";
        QTest::newRow("no weight lt") << 3 << true << ""
                                      << ""
                                      << "1"
                                      << "Produkto masė turi būti didesnė nei 0 gramų."
                                      << "ProductGEdit";
        QTest::newRow("kilograms beyond int count 0")
            << 1 << true << "99999999999"
            << "0"
            << "1"
            << "The weight of the product must be bigger than 0 grams."
            << "ProductGEdit";
        QTest::newRow("total beyond the grams column")
            << 1 << true << "2147483"
            << "648"
            << "1"
            << "The total weight of the product must not be more than 2147483647 grams."
            << "ProductGEdit";
        QTest::newRow("quantity makes it too heavy")
            << 2 << true << "3000"
            << "0"
            << "1000"
            << "Общая масса продукта не должна превышать 2147483647 грамм."
            << "ProductGEdit";
        QTest::newRow("heavier than a meal") << 1 << true << "100"
                                             << "1"
                                             << "1"
                                             << "The weight must be between 0 and 100000 g."
                                             << "ProductGEdit";
        QTest::newRow("too heavy lt") << 3 << true << "2000000"
                                      << "0"
                                      << "2"
                                      << "Bendra produkto masė negali viršyti 2147483647 gramų."
                                      << "ProductGEdit";
    }
    // Hand-edited catalogue values beyond their range: the lines stay as they are, told once
    // at the load; their values count as unknown, never as a number in a row or the total.
    void valuesOutOfBoundsCountAsUnknown() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"),
                     {QStringLiteral("Apple;1e308;0.3;0.2;13.8;"), QStringLiteral("Bread;250;8;1e308;49;")});
        auto& form = f.StartShown();
        StringGrid* products = form.Controls().ProductStringGrid;
        QCOMPARE(products->RowCount(), 2);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY2(f.Dlg.Messages.first().endsWith(QStringLiteral("Fendaro_en.txt\n2")),
                 qPrintable(f.Dlg.Messages.first()));
        QCOMPARE(products->Cell(ProductTable::Kcal, 0), QStringLiteral("1e308"));
        // As a kcal cell that is no number: no limit.
        QCOMPARE(products->Cell(ProductTable::PerDay, 0), QStringLiteral("unlimited"));

        for (const char* grams : {"200", "1"}) {
            AddProduct(form, 0, QStringLiteral("0"), QString::fromLatin1(grams), QStringLiteral("1"));
            QCOMPARE(f.Dlg.Messages.last(),
                     QStringLiteral("The energy of this product in the table is outside "
                                    "its valid range. Correct it in the table first."));
            QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 0);
            TypeInto(form.Controls().ProductGEdit, QString());
        }
        QCOMPARE(f.Dlg.Messages.size(), 3);

        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        QCOMPARE(MealRow(form, 0), Cells({"Bread", "100 g", "250", "100", "250"}));
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Protein, 0),
                 QStringLiteral("8"));
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Fat, 0), QString());
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("250"));
        QCOMPARE(f.Dlg.Messages.size(), 3);
    }

    void addRefusals() {
        QFETCH(int, language);
        QFETCH(bool, chooseProduct);
        QFETCH(QString, kg);
        QFETCH(QString, g);
        QFETCH(QString, quantity);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        FormFixture f;
        auto& form = StartWithProducts(f);
        if (language > 1)
            QVERIFY(ChooseLanguage(form, language - 1));
        if (chooseProduct)
            ClickRow(form.Controls().ProductStringGrid, 0);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), chooseProduct ? 0 : -1);
        TypeInto(form.Controls().ProductKgEdit, kg);
        TypeInto(form.Controls().ProductGEdit, g);
        TypeInto(form.Controls().QuantityEdit, quantity);
        form.Controls().ProductKgEdit->setFocus(); // away from where the refusal sends it
        QTest::mouseClick(form.Controls().AddProductButton, Qt::LeftButton);
        QCOMPARE(f.Dlg.Messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 0);
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("0"));
        if (focus == u"ProductGEdit")
            QTRY_VERIFY(form.Controls().ProductGEdit->hasFocus());
        else
            QTRY_VERIFY(form.Controls().SearchEdit->hasFocus());
    }

    void phoneKeepsFocusWhereItIs() {
        FormFixture f;
        auto& form = StartWithProducts(f, DevicePhone);
        form.Controls().QuantityEdit->setFocus();
        QTRY_VERIFY(form.Controls().QuantityEdit->hasFocus());
        ClickRow(form.Controls().ProductStringGrid, 0);
        form.Controls().QuantityEdit->setFocus(); // the click itself focuses the grid
        // Typed without moving the focus, which stays where the phone user left it.
        auto typeGrams = [&](const char* grams) {
            form.Controls().ProductGEdit->selectAll();
            QTest::keyClicks(form.Controls().ProductGEdit, QString::fromLatin1(grams));
        };
        typeGrams("100");
        // click() presses the button without giving it the focus, so any move would be the handler's.
        form.Controls().AddProductButton->click();
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 1);
        QVERIFY(form.Controls().QuantityEdit->hasFocus());
        typeGrams("0");
        form.Controls().AddProductButton->click();
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(form.Controls().QuantityEdit->hasFocus());
    }

    void deleteMovesRowsUp() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        for (int p = 0; p < 3; ++p)
            AddProduct(form, p, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        StringGrid* meal = form.Controls().SelectedProductstListStringGrid;
        ClickRow(meal, 0);
        QCOMPARE(meal->Row(), 0);
        form.Controls().SearchEdit->setText(QStringLiteral("che"));
        QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
        QCOMPARE(meal->RowCount(), 2);
        QCOMPARE(MealRow(form, 0), Cells({"Bread", "100 g", "250", "100", "250"}));
        QCOMPARE(MealRow(form, 1), Cells({"Cheese", "100 g", "402.5", "100", "402.5"}));
        QCOMPARE(meal->Row(), -1);
        QCOMPARE(form.State().DeleteRowIndex, 0);
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("652")); // 652.5 to even
        QCOMPARE(form.Controls().SearchEdit->text(), QString());
        QTRY_VERIFY(form.Controls().SearchEdit->hasFocus());
        QVERIFY(f.Dlg.Messages.isEmpty());

        // Nothing selected any more: the second delete asks for a choice.
        QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
        QCOMPARE(f.Dlg.Messages, QStringList{QStringLiteral("Please select the product for deletion.")});
        QCOMPARE(meal->RowCount(), 2);

        // Deleting the last row moves nothing and leaves the others.
        ClickRow(meal, 1);
        QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
        QCOMPARE(meal->RowCount(), 1);
        QCOMPARE(MealRow(form, 0)[0], QStringLiteral("Bread"));
    }

    // A row appended after a delete or a clear starts from empty cells: in a language without
    // weight words nothing may be left of the rows that were there (read from a file, with words).
    void rowAfterDeleteOrClearStartsEmpty_data() {
        QTest::addColumn<bool>("clear");
        QTest::addColumn<int>("row");
        QTest::newRow("after deleting the first row") << false << 1;
        QTest::newRow("after a clear") << true << 0;
    }
    void rowAfterDeleteOrClearStartsEmpty() {
        QFETCH(bool, clear);
        QFETCH(int, row);
        FormFixture f;
        auto& form = StartWithProducts(f);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("meals.cal"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Bread;100 g;250;100;250;\nCheese;1 kg 100 g;402.5;1100;4427.5;\n");
        file.close();
        f.Dlg.OpenAnswers << path;
        form.Controls().MenuItemLoadSelectedProductsList->trigger();
        StringGrid* meal = form.Controls().SelectedProductstListStringGrid;
        QCOMPARE(meal->RowCount(), 2);
        if (clear) {
            QTest::mouseClick(form.Controls().ClearButton, Qt::LeftButton);
        } else {
            ClickRow(meal, 0);
            QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
        }
        QCOMPARE(meal->RowCount(), row);
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        QCOMPARE(meal->RowCount(), row + 1);
        QCOMPARE(MealRow(form, row), Cells({"Apple", "10 g", "52", "10", "5.2"}));
        QVERIFY(f.Dlg.Messages.isEmpty());
    }

    void deleteOnlyRowAndEmptyList() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
        QVERIFY(f.Dlg.Messages.isEmpty());

        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        ClickRow(form.Controls().SelectedProductstListStringGrid, 0);
        QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 0);
        QCOMPARE(form.Controls().OutputText->text(), QStringLiteral("Please select and add products"));
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().TotalCaloriesPercentLabel->text(), QStringLiteral("0 %"));
        QVERIFY(f.Dlg.Messages.isEmpty());
    }

    void deleteWithoutSelectionRussian() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        QVERIFY(ChooseLanguage(form, 1));
        QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
        QCOMPARE(f.Dlg.Messages, QStringList{QStringLiteral("Выберите продукт для удаления.")});
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 1);
    }

    void clearEmptiesListAndResets_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("output");
        QTest::newRow("en") << 1 << 3 << "Please select and add products";
        QTest::newRow("ru") << 2 << 2 << "Выберите и добавьте продукты";
        QTest::newRow("lt") << 3 << 1
                            << "Pasirinkite ir pridėkite produktus"; // the empty list's text, as at start-up
        QTest::newRow("empty list still resets") << 1 << 0 << "Please select and add products";
    }
    void clearEmptiesListAndResets() {
        QFETCH(int, language);
        QFETCH(int, rows);
        FormFixture f;
        auto& form = StartWithProducts(f);
        if (language > 1)
            QVERIFY(ChooseLanguage(form, language - 1));
        for (int p = 0; p < rows; ++p)
            AddProduct(form, p, QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("1"));
        if (rows > 0)
            ClickRow(form.Controls().SelectedProductstListStringGrid, 0);
        TypeInto(form.Controls().ProductKgEdit, QStringLiteral("4"));
        TypeInto(form.Controls().ProductGEdit, QStringLiteral("12"));
        TypeInto(form.Controls().QuantityEdit, QStringLiteral("2.5"));
        form.Controls().SearchEdit->setText(QStringLiteral("br"));
        form.Controls().TotalCaloriesEdit->setText(QStringLiteral("77"));
        form.Controls().TotalCaloriesPercentLabel->setText(QStringLiteral("50 %"));
        QTest::mouseClick(form.Controls().ClearButton, Qt::LeftButton);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 0);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Row(), -1);
        QCOMPARE(form.Meals().TotalCalories(), 0.0);
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().TotalCaloriesPercentLabel->text(), QStringLiteral("0 %"));
        QCOMPARE(form.Controls().TotalCaloriesProgressBar->value(), 0);
        QCOMPARE(form.Controls().ProductKgEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().QuantityEdit->text(), QStringLiteral("1"));
        QCOMPARE(form.State().ProductKilograms, 0);
        QCOMPARE(form.State().ProductGrams, 0);
        QTEST(form.Controls().OutputText->text(), "output");
        QCOMPARE(form.Controls().SearchEdit->text(), QString());
        QTRY_VERIFY(form.Controls().SearchEdit->hasFocus());
        QVERIFY(f.Dlg.Messages.isEmpty() && f.Dlg.Questions.isEmpty());
    }

    void selectedRowIsPaintedYellow() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        const QColor yellow = QColor::fromRgba(0xFFFFFF00);
        StringGrid* products = form.Controls().ProductStringGrid;
        const int column = 0;
        products->setColumnWidth(column, 200); // room beside the name to sample
        for (int r = 0; r < 3; ++r)
            QVERIFY(PaintedRowColour(products, r, column) != yellow);

        ClickRow(products, 1);
        QCOMPARE(PaintedRowColour(products, 1, column), yellow);
        QVERIFY(PaintedRowColour(products, 0, column) != yellow);

        // The search moving the selection moves the yellow too.
        form.Controls().SearchEdit->setFocus();
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("che"));
        QCOMPARE(products->Row(), 2);
        QCOMPARE(PaintedRowColour(products, 2, column), yellow);
        QVERIFY(PaintedRowColour(products, 1, column) != yellow);
        auto* delegate = qobject_cast<SelectedRowDelegate*>(products->itemDelegate());
        QVERIFY(delegate);
        QVERIFY(delegate->Highlights(2) && !delegate->Highlights(1));

        // A text no name holds leaves no product chosen, and no row yellow.
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("zzz"));
        QCOMPARE(products->Row(), -1);
        QVERIFY(!delegate->Highlights(2));
        QVERIFY(PaintedRowColour(products, 2, column) != yellow);
    }

    void mealRowYellowFollowsSelectionAndGoesOnDelete() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        for (int p = 0; p < 3; ++p)
            AddProduct(form, p, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        const QColor yellow = QColor::fromRgba(0xFFFFFF00);
        StringGrid* meal = form.Controls().SelectedProductstListStringGrid;
        for (int r = 0; r < 3; ++r)
            QVERIFY(PaintedRowColour(meal, r, 0) != yellow);
        ClickRow(meal, 2);
        for (int c : {0, 1, 2, 4})
            QVERIFY2(PaintedRowColour(meal, 2, c) == yellow, qPrintable(QString::number(c)));
        ClickRow(meal, 0);
        QCOMPARE(PaintedRowColour(meal, 0, 0), yellow);
        QVERIFY(PaintedRowColour(meal, 2, 0) != yellow);

        QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
        for (int r = 0; r < 2; ++r)
            QVERIFY(PaintedRowColour(meal, r, 0) != yellow);

        ClickRow(meal, 1);
        QCOMPARE(PaintedRowColour(meal, 1, 0), yellow);
        QTest::mouseClick(form.Controls().ClearButton, Qt::LeftButton);
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        QVERIFY(PaintedRowColour(meal, 0, 0) != yellow);
    }
};

QTEST_MAIN(TestMealList)
#include "test_meallist.moc"
