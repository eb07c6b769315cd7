// Editing the product table: the add-new-product panel, the one-shot in-place edit
// and the confirmed delete, in the three languages.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "SearchMatch.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Sorted as the loader sorts them, so row i is the i-th line.
const QStringList Products = {
    QStringLiteral("Apple;52;0.3;0.2;13.8;"),
    QStringLiteral("Bread;250;8;3;49;"),
    QStringLiteral("Cheese;402.5;25;33;1.3;"),
};

const char* const TableFiles[] = {"", "Fendaro_en.txt", "Fendaro_ru.txt", "Fendaro_lt.txt"};

// The table file as written before the start: the bytes an unchanged table keeps.
QByteArray TableBytes(const QStringList& table) {
    QByteArray bytes;
    for (const QString& line : table)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

QString TableFile(int language) {
    return QString::fromLatin1(TableFiles[language]);
}

TFendaroMainForm& StartWithProducts(FormFixture& f, int language = 1, int deviceKind = DeviceDesktop,
                                    const QStringList& table = Products) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(language) +
               "\ncalories_per_day_to_maintain_your_weight=2000\n");
    f.WriteTable(QString::fromLatin1(TableFiles[language]), table);
    return f.StartShown(deviceKind);
}

void Paste(QWidget* w, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

QStringList Row(const StringGrid* grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid->ColumnCount(); ++c)
        cells << grid->Cell(c, row);
    return cells;
}

QPoint CellPoint(const StringGrid* grid, int column, int row) {
    return grid->visualRect(grid->model()->index(row, column)).center();
}

void DoubleClickCell(StringGrid* grid, int column, int row) {
    const QPoint at = CellPoint(grid, column, row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// The in-place editor the table opened, if any.
QLineEdit* OpenEditor(const StringGrid* grid) {
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// Fills the panel's fields as typed; nutrients are typed only when given.
void FillPanel(TFendaroMainForm& form, const QString& name, const QString& kcal, const QString& grams,
               const QStringList& nutrients = {}) {
    form.Controls().MenuItemAddNewProduct->trigger();
    TypeInto(form.Controls().AddNewProductNameEdit, name);
    TypeInto(form.Controls().AddNewProductkcalEdit, kcal);
    TypeInto(form.Controls().AddNewProductGramsEdit, grams);
    Edit* fields[] = {form.Controls().ProteinEdit, form.Controls().FatEdit, form.Controls().CarbohydrateEdit};
    for (int i = 0; i < nutrients.size() && i < 3; ++i)
        TypeInto(fields[i], nutrients[i]);
}

bool NamesInStep(const TFendaroMainForm& form) {
    if (form.Products().Names().size() != form.Controls().ProductStringGrid->RowCount())
        return false;
    for (int r = 0; r < form.Controls().ProductStringGrid->RowCount(); ++r)
        if (form.Products().Names().at(r) !=
            SearchMatch::Fold(form.Controls().ProductStringGrid->Cell(ProductTable::Name, r)))
            return false;
    return true;
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void openingThePanel() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        QVERIFY(!form.Controls().AddNewProductPanel->isVisible());
        form.Controls().AddNewProductkcalEdit->setText(QStringLiteral("77"));
        form.Controls().AddNewProductGramsEdit->setText(QStringLiteral("5"));
        form.Controls().MenuItemAddNewProduct->trigger();
        QVERIFY(form.Controls().AddNewProductPanel->isVisible());
        QCOMPARE(form.Controls().AddNewProductGramsEdit->text(), QStringLiteral("100"));
        QCOMPARE(form.Controls().AddNewProductkcalEdit->text(), QStringLiteral("77"));
        QCOMPARE(QApplication::focusWidget(), form.Controls().AddNewProductNameEdit);

        QTest::mouseClick(form.Controls().CancelAddProductButton, Qt::LeftButton);
        QVERIFY(!form.Controls().AddNewProductPanel->isVisible());
        QCOMPARE(form.Controls().AddNewProductkcalEdit->text(), QStringLiteral("77"));
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 3);
        QCOMPARE(f.DataFileAfterClosing(TableFile(1)), TableBytes(Products));
    }

    void addingAProduct_data() {
        QTest::addColumn<QString>("kcal");
        QTest::addColumn<QString>("grams");
        QTest::addColumn<QString>("kcalPer100g");
        QTest::addColumn<QString>("perDay"); // for 2000 kcal a day
        QTest::newRow("52 kcal in 40 g") << "52"
                                         << "40"
                                         << "130"
                                         << "1 kg 538 g";
        QTest::newRow("grams left at 100") << "250"
                                           << "100"
                                           << "250"
                                           << "800 g";
        QTest::newRow("12.5 to 12") << "25"
                                    << "200"
                                    << "12"
                                    << "16 kg 667 g";
        QTest::newRow("37.5 to 38") << "75"
                                    << "200"
                                    << "38"
                                    << "5 kg 263 g";
        QTest::newRow("grams emptied count as 1") << "5"
                                                  << ""
                                                  << "500"
                                                  << "400 g";
        QTest::newRow("kcal emptied count as 0") << ""
                                                 << "100"
                                                 << "0"
                                                 << "unlimited";
    }
    void addingAProduct() {
        QFETCH(QString, kcal);
        QFETCH(QString, grams);
        QFETCH(QString, kcalPer100g);
        QFETCH(QString, perDay);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        form.Controls().CurrentProductText->setText(QStringLiteral("Bread"));
        FillPanel(form, QStringLiteral("Mango Lassi"), kcal, grams,
                  {QStringLiteral("3.5"), QStringLiteral("2"), QStringLiteral("17")});
        QTest::mouseClick(form.Controls().AddNewProductButton, Qt::LeftButton);

        // Appended as the last row, not in sorted place, and selected.
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 4);
        QCOMPARE(Row(form.Controls().ProductStringGrid, 3),
                 (QStringList{QStringLiteral("Mango Lassi"), kcalPer100g, QStringLiteral("3.5"),
                              QStringLiteral("2"), QStringLiteral("17"), perDay}));
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 3);
        QVERIFY(NamesInStep(form));
        // The new row is chosen as a click would choose it; the handler is back for the user's clicks.
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Mango Lassi"));
        QVERIFY(form.ProductStringGridSelectCellConnected());

        QVERIFY(!form.Controls().AddNewProductPanel->isVisible());
        QVERIFY(form.Controls().AddNewProductNameEdit->text().isEmpty());
        QVERIFY(form.Controls().AddNewProductkcalEdit->text().isEmpty());
        QCOMPARE(form.Controls().AddNewProductGramsEdit->text(), QStringLiteral("100"));
        QCOMPARE(QApplication::focusWidget(), form.Controls().ProductGEdit);

        // Reopened: the nutrients are still there for the next product.
        form.Controls().MenuItemAddNewProduct->trigger();
        QCOMPARE(form.Controls().ProteinEdit->text(), QStringLiteral("3.5"));
        QCOMPARE(form.Controls().FatEdit->text(), QStringLiteral("2"));
        QCOMPARE(form.Controls().CarbohydrateEdit->text(), QStringLiteral("17"));
        QVERIFY(
            f.DataFileAfterClosing(TableFile(1))
                .endsWith((QStringLiteral("\nMango Lassi;") + kcalPer100g + QStringLiteral(";3.5;2;17;\n"))
                              .toUtf8()));
    }

    void addedProductIsWrittenOnlyOnClose() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        const QByteArray before = f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt"));
        FillPanel(form, QStringLiteral("Mango"), QStringLiteral("60"), QStringLiteral("100"),
                  {QStringLiteral("1"), QStringLiteral("0.4"), QStringLiteral("15")});
        QTest::mouseClick(form.Controls().AddNewProductButton, Qt::LeftButton);
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")), before);
        form.close();
        const QByteArray after = f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt"));
        QVERIFY(after.endsWith("Cheese;402.5;25;33;1.3;\nMango;60;1;0.4;15;\n"));
    }

    void addedProductTakesItsSortedPlaceAfterALanguageSwitch() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        FillPanel(form, QStringLiteral("Aardvark jerky"), QStringLiteral("300"), QStringLiteral("100"));
        QTest::mouseClick(form.Controls().AddNewProductButton, Qt::LeftButton);
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 3),
                 QStringLiteral("Aardvark jerky"));
        form.Controls().LanguageComboBox->setFocus();
        QTest::keyClick(form.Controls().LanguageComboBox, Qt::Key_Down);
        QCOMPARE(ShownLanguage(form), 2);
        QTest::keyClick(form.Controls().LanguageComboBox, Qt::Key_Up);
        QCOMPARE(ShownLanguage(form), 1);
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 4);
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0),
                 QStringLiteral("Aardvark jerky"));
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Kcal, 0), QStringLiteral("300"));
        QVERIFY(NamesInStep(form));
    }

    void addedProductIsFoundBySearch() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        FillPanel(form, QString::fromUtf8("Šaltibarščiai"), QStringLiteral("60"), QStringLiteral("100"));
        QTest::mouseClick(form.Controls().AddNewProductButton, Qt::LeftButton);
        form.Controls().ProductStringGrid->SetRow(0);
        form.Controls().SearchEdit->setFocus();
        for (const QChar c : QString::fromUtf8("BARŠČ"))
            QTest::sendKeyEvent(QTest::Click, form.Controls().SearchEdit, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 3);
    }

    void refusedAdds_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grams");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString zeroEn = QStringLiteral("The amount in grams must be bigger than 0.");
        const QString badEn = QStringLiteral("The product cannot contain \";\" or a line break.");
        QTest::newRow("0 g, English") << 1 << "Tea"
                                      << "0" << zeroEn << "AddNewProductGramsEdit";
        QTest::newRow("0 g, Russian")
            << 2 << "Tea"
            << "0" << QString::fromUtf8("Количество в граммах должно быть больше 0.")
            << "AddNewProductGramsEdit";
        QTest::newRow("0 g, Lithuanian")
            << 3 << "Tea"
            << "0.0" << QString::fromUtf8("Kiekis gramais turi būti didesnis nei 0.")
            << "AddNewProductGramsEdit";
        QTest::newRow("semicolon in the name") << 1 << "Tea;30"
                                               << "100" << badEn << "AddNewProductNameEdit";
        QTest::newRow("semicolon, Russian")
            << 2 << "Tea;"
            << "100" << QString::fromUtf8("Продукт не может содержать «;» или перенос строки.")
            << "AddNewProductNameEdit";
        QTest::newRow("semicolon, Lithuanian")
            << 3 << ";"
            << "100" << QString::fromUtf8("Produkte negali būti „;“ arba eilutės lūžio.")
            << "AddNewProductNameEdit";
        // 30 kcal in 1 g is 3000 kcal per 100 g: no food has that much.
        QTest::newRow("energy beyond its range")
            << 1 << "Tea"
            << "1" << QStringLiteral("The energy per 100 g must be between 0 and 1000 kcal.")
            << "AddNewProductkcalEdit";
    }
    void refusedAdds() {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(QString, grams);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f, language);
        ClickRow(form.Controls().ProductStringGrid, 1);
        FillPanel(form, name, QStringLiteral("30"), grams);
        QTest::mouseClick(form.Controls().AddNewProductButton, Qt::LeftButton);
        QCOMPARE(f.Dlg.Messages, QStringList{message});
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 3);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 1);
        QVERIFY(NamesInStep(form));
        QVERIFY(form.ProductStringGridSelectCellConnected());
        // The panel stays open with the typed texts, for the user to correct.
        QVERIFY(form.Controls().AddNewProductPanel->isVisible());
        QCOMPARE(form.Controls().AddNewProductNameEdit->text(), name);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(f.DataFileAfterClosing(TableFile(language)), TableBytes(Products));
    }

    void pastedTextsInThePanel() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        form.Controls().MenuItemAddNewProduct->trigger();
        const QString longName = QString(10000, u'n');
        Paste(form.Controls().AddNewProductNameEdit, longName);
        QCOMPARE(form.Controls().AddNewProductNameEdit->text(), longName);
        form.Controls().AddNewProductkcalEdit->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("52"));
        form.Controls().AddNewProductkcalEdit->paste(); // as the field's own context menu does
        QTest::mouseClick(form.Controls().AddNewProductButton, Qt::LeftButton);
        QVERIFY(f.Dlg.Messages.isEmpty());
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 3), longName);
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Kcal, 3), QStringLiteral("52"));

        // A line break pasted into the name is refused when adding.
        form.Controls().MenuItemAddNewProduct->trigger();
        form.Controls().AddNewProductNameEdit->setText(QStringLiteral("Two\nlines"));
        QTest::mouseClick(form.Controls().AddNewProductButton, Qt::LeftButton);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 4);
    }

    void deleting_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("question");
        QTest::newRow("English") << 1 << "Do you really want to delete\nBread\n?";
        QTest::newRow("Russian") << 2 << QString::fromUtf8("Вы действительно хотите удалить\nBread\n?");
        QTest::newRow("Lithuanian") << 3 << "Ar tikrai norite i\u0161trinti\nBread\n?";
    }
    void deleting() {
        QFETCH(int, language);
        QFETCH(QString, question);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f, language);
        ClickRow(form.Controls().ProductStringGrid, 1);
        f.Dlg.ConfirmAnswers = {true};
        form.Controls().MenuItemDeleteSelectedProduct->trigger();
        QCOMPARE(f.Dlg.Questions, QStringList{question});
        QVERIFY(f.Dlg.Messages.isEmpty());
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 2);
        QCOMPARE(Row(form.Controls().ProductStringGrid, 0).mid(0, 5), Products[0].split(u';').mid(0, 5));
        QCOMPARE(Row(form.Controls().ProductStringGrid, 1).mid(0, 5), Products[2].split(u';').mid(0, 5));
        QVERIFY(!form.Controls()
                     .ProductStringGrid->Cell(ProductTable::PerDay, 1)
                     .isEmpty()); // the per-day text moved up with its row
        QVERIFY(NamesInStep(form));
        QCOMPARE(form.State().DeleteRowIndex, 1);
        QCOMPARE(QApplication::focusWidget(), form.Controls().ProductStringGrid);

        // The product that stood below is found where it stands now; the deleted one is gone.
        form.Controls().SearchEdit->setFocus();
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("chee"));
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 1);
        form.Controls().SearchEdit->clear();
        form.Controls().ProductStringGrid->SetRow(0);
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("bread"));
        QCOMPARE(form.Controls().ProductStringGrid->Row(), -1);
        QCOMPARE(form.State().FoundPosition, 0);
        QCOMPARE(f.DataFileAfterClosing(TableFile(language)),
                 QByteArray("\xEF\xBB\xBF"
                            "Apple;52;0.3;0.2;13.8;\nCheese;402.5;25;33;1.3;\n"));
    }

    void deleteAnsweredNo() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        ClickRow(form.Controls().ProductStringGrid, 0);
        f.Dlg.ConfirmAnswers = {false};
        form.Controls().MenuItemDeleteSelectedProduct->trigger();
        QCOMPARE(f.Dlg.Questions.size(), 1);
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 3);
        QCOMPARE(f.DataFileAfterClosing(TableFile(1)), TableBytes(Products));
    }

    void deleteWithoutSelection_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << 1 << "Do you really want to delete\n\n?"
                                 << "Please select the product for deletion.";
        QTest::newRow("Russian") << 2 << QString::fromUtf8("Вы действительно хотите удалить\n\n?")
                                 << QString::fromUtf8("Выберите продукт для удаления.");
        QTest::newRow("Lithuanian") << 3 << QString::fromUtf8("Ar tikrai norite ištrinti\n\n?")
                                    << QString::fromUtf8("Pasirinkite produktą, kurį norite ištrinti.");
    }
    void deleteWithoutSelection() {
        QFETCH(int, language);
        QFETCH(QString, question);
        QFETCH(QString, message);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f, language);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), -1);
        f.Dlg.ConfirmAnswers = {true};
        form.Controls().MenuItemDeleteSelectedProduct->trigger();
        QCOMPARE(f.Dlg.Questions, QStringList{question});
        QCOMPARE(f.Dlg.Messages, QStringList{message});
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 3);
        QCOMPARE(f.DataFileAfterClosing(TableFile(language)), TableBytes(Products));
    }

    void deleteFromEmptyTable() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f, 1, DeviceDesktop, {});
        f.Dlg.ConfirmAnswers = {true};
        form.Controls().MenuItemDeleteSelectedProduct->trigger();
        QCOMPARE(f.Dlg.Questions.size(), 1);
        QVERIFY(f.Dlg.Messages.isEmpty());
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 0);
        QCOMPARE(f.DataFileAfterClosing(TableFile(1)), QByteArray());
    }

    void deletingTheLastRowAndAll() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        for (int expectedRows : {2, 1, 0}) {
            form.Controls().ProductStringGrid->SetRow(form.Controls().ProductStringGrid->RowCount() - 1);
            f.Dlg.ConfirmAnswers = {true};
            form.Controls().MenuItemDeleteSelectedProduct->trigger();
            QCOMPARE(form.Controls().ProductStringGrid->RowCount(), expectedRows);
            QCOMPARE(form.Controls().ProductStringGrid->Row(), expectedRows - 1);
            QVERIFY(NamesInStep(form));
        }
        QVERIFY(f.Dlg.Messages.isEmpty());
    }

    void deleteKeepsTheViewInPlace() {
        QStringList table;
        for (int i = 0; i < 300; ++i)
            table << QStringLiteral("Product %1;%2;1;1;1;").arg(i, 3, 10, QLatin1Char('0')).arg(i + 1);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f, 1, DeviceDesktop, table);
        StringGrid* grid = form.Controls().ProductStringGrid;
        grid->scrollTo(grid->model()->index(150, ProductTable::Name), QAbstractItemView::PositionAtTop);
        const int scrolled = grid->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        ClickRow(grid, 152);
        f.Dlg.ConfirmAnswers = {true};
        form.Controls().MenuItemDeleteSelectedProduct->trigger();
        QCOMPARE(grid->RowCount(), 299);
        QCOMPARE(grid->Row(), 152);
        QCOMPARE(grid->Cell(ProductTable::Name, 152), QStringLiteral("Product 153"));
        QCOMPARE(grid->verticalScrollBar()->value(), scrolled);
        // The product that moved up is the chosen one now.
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Product 153"));
        QVERIFY(form.ProductStringGridSelectCellConnected());
    }

    void phoneMovesNoFocus() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f, 1, DevicePhone);
        form.Controls().SearchEdit->setFocus();
        form.Controls().MenuItemAddNewProduct->trigger();
        QVERIFY(form.Controls().AddNewProductPanel->isVisible());
        QCOMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);
        form.Controls().AddNewProductNameEdit->setText(QStringLiteral("Tea"));
        form.Controls().AddNewProductGramsEdit->setText(QStringLiteral("0"));
        form.Controls().AddNewProductButton->click();
        QCOMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);
        form.Controls().AddNewProductGramsEdit->setText(QStringLiteral("100"));
        form.Controls().AddNewProductButton->click();
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 4);
        QCOMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);

        form.Controls().ProductStringGrid->SetRow(0);
        f.Dlg.ConfirmAnswers = {true};
        form.Controls().MenuItemDeleteSelectedProduct->trigger();
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 3);
        QCOMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);
    }

    void inPlaceEditOfAName() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        StringGrid* grid = form.Controls().ProductStringGrid;
        ClickRow(grid, 1);
        QVERIFY(grid->ReadOnly());
        form.Controls().MenuItemEditProduct->trigger();
        QVERIFY(form.State().ProductStringGridEditing);
        QVERIFY(!grid->ReadOnly());
        form.Controls().ProductGEdit->setText(QStringLiteral("250"));

        DoubleClickCell(grid, ProductTable::Name, 1);
        QLineEdit* editor = OpenEditor(grid);
        QVERIFY(editor);
        // The click chose the row again, as every click on a row does; the table kept the focus.
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Bread"));
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Rye BREAD"));
        QTest::keyClick(editor, Qt::Key_Return); // the delegate commits from the event loop
        QTRY_VERIFY(!form.State().ProductStringGridEditing);

        QCOMPARE(grid->Cell(ProductTable::Name, 1), QStringLiteral("Rye BREAD"));
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Rye BREAD"));
        QVERIFY(grid->ReadOnly());
        QVERIFY(NamesInStep(form));
        QVERIFY(f.Dlg.Messages.isEmpty());

        // One edit per command: the table is read-only again.
        DoubleClickCell(grid, ProductTable::Name, 2);
        QVERIFY(!OpenEditor(grid));

        // The search finds the new name.
        grid->SetRow(0);
        form.Controls().SearchEdit->setFocus();
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("rye b"));
        QCOMPARE(grid->Row(), 1);
        QVERIFY(f.DataFileAfterClosing(TableFile(1)).contains("\nRye BREAD;250;8;3;49;\n"));
    }

    void inPlaceEditKeepsTheOldPerDayText() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        StringGrid* grid = form.Controls().ProductStringGrid;
        const QString perDay = grid->Cell(ProductTable::PerDay, 0);
        ClickRow(grid, 0);
        form.Controls().MenuItemEditProduct->trigger();
        form.Controls().MenuItemEditProduct->trigger(); // a second command changes nothing
        grid->setColumnHidden(ProductTable::Kcal, false);
        DoubleClickCell(grid, ProductTable::Kcal, 0);
        QLineEdit* editor = OpenEditor(grid);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("520"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!form.State().ProductStringGridEditing);
        QCOMPARE(grid->Cell(ProductTable::Kcal, 0), QStringLiteral("520"));
        QCOMPARE(grid->Cell(ProductTable::PerDay, 0), perDay);
        QVERIFY(f.DataFileAfterClosing(TableFile(1))
                    .startsWith("\xEF\xBB\xBF"
                                "Apple;520;0.3;0.2;13.8;\n"));
    }

    void inPlaceEditRefused_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("name, English") << 1 << 0 << ";1;2"
                                       << "The product cannot contain \";\" or a line break.";
        QTest::newRow("kcal, Russian")
            << 2 << 1 << ";1;2" << QString::fromUtf8("Продукт не может содержать «;» или перенос строки.");
        QTest::newRow("fat, Lithuanian")
            << 3 << 3 << ";1;2" << QString::fromUtf8("Produkte negali būti „;“ arba eilutės lūžio.");
        // A number beyond the column's range would count as unknown from then on.
        QTest::newRow("kcal 1e308, English") << 1 << 1 << "1e308"
                                             << "The energy per 100 g must be between 0 and 1000 kcal.";
        QTest::newRow("carbohydrate, Russian")
            << 2 << 4 << "100.5" << QString::fromUtf8("Нутриент на 100 г: допустимо от 0 до 100 г.");
    }
    void inPlaceEditRefused() {
        QFETCH(int, language);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f, language);
        StringGrid* grid = form.Controls().ProductStringGrid;
        grid->setColumnHidden(column, false);
        const QStringList before = Row(grid, 2);
        ClickRow(grid, 2);
        form.Controls().MenuItemEditProduct->trigger();
        DoubleClickCell(grid, column, 2);
        QLineEdit* editor = OpenEditor(grid);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(f.Dlg.Messages, QStringList{message});
        QCOMPARE(Row(grid, 2), before);
        QVERIFY(NamesInStep(form));
        QVERIFY(!form.State().ProductStringGridEditing);
        QVERIFY(grid->ReadOnly());
        QCOMPARE(f.DataFileAfterClosing(TableFile(language)), TableBytes(Products));
    }

    void closingWhileEditingKeepsTheEdit() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        StringGrid* grid = form.Controls().ProductStringGrid;
        ClickRow(grid, 2);
        form.Controls().MenuItemEditProduct->trigger();
        DoubleClickCell(grid, ProductTable::Name, 2);
        QLineEdit* editor = OpenEditor(grid);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Goat cheese"));
        form.close();
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt"))
                    .contains("\nGoat cheese;402.5;25;33;1.3;\n"));
    }

    void deletingTheRowUnderEdit() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        StringGrid* grid = form.Controls().ProductStringGrid;
        ClickRow(grid, 1);
        form.Controls().MenuItemEditProduct->trigger();
        DoubleClickCell(grid, ProductTable::Name, 1);
        QLineEdit* editor = OpenEditor(grid);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral(" roll"));
        f.Dlg.ConfirmAnswers = {true};
        form.Controls().MenuItemDeleteSelectedProduct->trigger();
        QCOMPARE(f.Dlg.Questions, QStringList{QStringLiteral("Do you really want to delete\nBread\n?")});
        QCOMPARE(grid->RowCount(), 2);
        QCOMPARE(grid->Cell(ProductTable::Name, 1), QStringLiteral("Cheese"));
        QVERIFY(NamesInStep(form));
        QVERIFY(!form.State().ProductStringGridEditing);
        QVERIFY(grid->ReadOnly());
        QVERIFY(!OpenEditor(grid));
    }

    void inPlaceEditEndedByEscapeOrLeaving() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        StringGrid* grid = form.Controls().ProductStringGrid;
        ClickRow(grid, 0);
        form.Controls().MenuItemEditProduct->trigger();
        DoubleClickCell(grid, ProductTable::Name, 0);
        QLineEdit* editor = OpenEditor(grid);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("xyz"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(grid->Cell(ProductTable::Name, 0), QStringLiteral("Apple"));
        QVERIFY(!form.State().ProductStringGridEditing);
        QVERIFY(grid->ReadOnly());

        // Tab commits and ends the edit without opening the next cell's editor.
        form.Controls().MenuItemEditProduct->trigger();
        DoubleClickCell(grid, ProductTable::Name, 0);
        editor = OpenEditor(grid);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Tab);
        QVERIFY(!form.State().ProductStringGridEditing);
        QVERIFY(!OpenEditor(grid));
        QCOMPARE(grid->Cell(ProductTable::Name, 0), QStringLiteral("Apple"));
        QVERIFY(f.Dlg.Messages.isEmpty());
    }
};

QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
