// The chosen product: the details line, the weight fields and the selected row agree
// after catalogue changes, clicks beside the rows keep the choice, and a right-click
// opens the menu of its row without losing the weight typed for the chosen one.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "MealList.h"
#include "ProductTable.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

const QStringList Products = {
    QStringLiteral("Apple;52;0.3;0.2;13.8;"),
    QStringLiteral("Bread;250;8;3;49;"),
    QStringLiteral("Cheese;402.5;25;33;1.3;"),
};

TFendaroMainForm& StartWithProducts(FormFixture& f) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=1\n");
    f.WriteTable(QStringLiteral("Fendaro_en.txt"), Products);
    return f.StartShown();
}

QPoint CellPoint(const StringGrid* grid, int column, int row) {
    return grid->visualRect(grid->model()->index(row, column)).center();
}

// Points of the grid's blank part: below the last row, and right of the last column.
QPoint BelowTheRows(const StringGrid* grid) {
    const QRect last = grid->visualRect(grid->model()->index(grid->RowCount() - 1, 0));
    return QPoint(last.center().x(), last.bottom() + 30);
}

// A right-click as the platform delivers it: the press, then the context menu event.
void RightClick(StringGrid* grid, const QPoint& at) {
    QWidget* viewport = grid->viewport();
    QTest::mousePress(viewport, Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &menu);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
}

// Clicks a command of the open menu; an empty command closes it with Escape.
void Choose(QMenu* menu, QAction* command) {
    QTRY_VERIFY(menu->isVisible());
    if (command)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(command).center());
    else
        QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    // The offscreen platform leaves the window inactive after a popup; a desktop gives
    // the keyboard back to it.
    QWidget* window = menu->parentWidget()->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();
}

void PressEnter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
}

// Types grams and presses Enter, which appends the chosen product.
void AddWithGrams(TFendaroMainForm& form, const QString& grams) {
    TypeInto(form.Controls().ProductGEdit, grams);
    PressEnter(form.Controls().ProductGEdit);
}

QString LastMealName(const TFendaroMainForm& form) {
    const StringGrid* meal = form.Controls().SelectedProductstListStringGrid;
    return meal->RowCount() > 0 ? meal->Cell(MealList::Name, meal->RowCount() - 1) : QString();
}

QString LastMealWeight(const TFendaroMainForm& form) {
    const StringGrid* meal = form.Controls().SelectedProductstListStringGrid;
    return meal->RowCount() > 0 ? meal->Cell(MealList::Weight, meal->RowCount() - 1) : QString();
}

enum CatalogueChange { AddThroughPanel, DeleteChosen, DeleteChosenLast, ClickWhileEditPending, RenameChosen };

} // namespace

class TestChosenProduct : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // After each change the selected row is the chosen product: the details line names it,
    // the weight fields start afresh, and "Add product" appends exactly it.
    void detailsLineFollowsCatalogueChanges_data() {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("chosenFirst");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("gramsAfter"); // typed before the change: 15
        QTest::newRow("added through the panel") << int(AddThroughPanel) << 0 << 3 << "Mango"
                                                 << "0";
        QTest::newRow("chosen deleted, next moves up") << int(DeleteChosen) << 1 << 1 << "Cheese"
                                                       << "0";
        QTest::newRow("chosen last row deleted") << int(DeleteChosenLast) << 2 << 1 << "Bread"
                                                 << "0";
        QTest::newRow("row clicked while an edit is pending")
            << int(ClickWhileEditPending) << 0 << 2 << "Cheese"
            << "0";
        // Still the same product, so the weight typed for it stays.
        QTest::newRow("chosen product renamed in place") << int(RenameChosen) << 1 << 1 << "Rye bread"
                                                         << "15";
    }
    void detailsLineFollowsCatalogueChanges() {
        QFETCH(int, change);
        QFETCH(int, chosenFirst);
        QFETCH(int, selectedAfter);
        QFETCH(QString, shownAfter);
        QFETCH(QString, gramsAfter);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        StringGrid* grid = form.Controls().ProductStringGrid;
        ClickRow(grid, chosenFirst);
        TypeInto(form.Controls().ProductGEdit, QStringLiteral("15"));

        switch (change) {
        case AddThroughPanel:
            RightClick(grid, BelowTheRows(grid));
            Choose(form.Controls().PopupMenuProductStringGrid, form.Controls().MenuItemAddNewProduct);
            TypeInto(form.Controls().AddNewProductNameEdit, QStringLiteral("Mango"));
            TypeInto(form.Controls().AddNewProductkcalEdit, QStringLiteral("60"));
            QTest::mouseClick(form.Controls().AddNewProductButton, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), form.Controls().ProductGEdit);
            break;
        case DeleteChosen:
        case DeleteChosenLast:
            f.Dlg.ConfirmAnswers = {true};
            RightClick(grid, CellPoint(grid, ProductTable::Name, chosenFirst));
            Choose(form.Controls().PopupMenuProductStringGrid, form.Controls().MenuItemDeleteSelectedProduct);
            QCOMPARE(grid->RowCount(), 2);
            QCOMPARE(QApplication::focusWidget(), grid);
            break;
        case ClickWhileEditPending:
            RightClick(grid, CellPoint(grid, ProductTable::Name, chosenFirst));
            Choose(form.Controls().PopupMenuProductStringGrid, form.Controls().MenuItemEditProduct);
            ClickRow(grid, 2);
            QVERIFY(form.State().ProductStringGridEditing);
            // The table keeps the focus, so the edit can still start from the keyboard.
            QCOMPARE(QApplication::focusWidget(), grid);
            break;
        case RenameChosen: {
            RightClick(grid, CellPoint(grid, ProductTable::Name, chosenFirst));
            Choose(form.Controls().PopupMenuProductStringGrid, form.Controls().MenuItemEditProduct);
            QTest::keyClick(grid, Qt::Key_F2);
            QLineEdit* editor = grid->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor && editor->isVisible());
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("Rye bread"));
            PressEnter(editor); // the delegate commits from the event loop
            QTRY_VERIFY(!form.State().ProductStringGridEditing);
            break;
        }
        }

        QCOMPARE(grid->Row(), selectedAfter);
        QCOMPARE(form.Controls().CurrentProductText->text(), shownAfter);
        QCOMPARE(grid->Cell(ProductTable::Name, selectedAfter), shownAfter);
        QCOMPARE(form.Controls().ProductGEdit->text(), gramsAfter);

        AddWithGrams(form, QStringLiteral("200"));
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 1);
        QCOMPARE(LastMealName(form), shownAfter);
        QCOMPARE(LastMealWeight(form), QStringLiteral("200 g"));
    }

    // With the last product deleted nothing is chosen, and "Add product" says so.
    void deletingEveryProductLeavesNothingChosen() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        StringGrid* grid = form.Controls().ProductStringGrid;
        ClickRow(grid, 0);
        for (int left = 2; left >= 0; --left) {
            f.Dlg.ConfirmAnswers = {true};
            RightClick(grid, CellPoint(grid, ProductTable::Name, grid->Row()));
            Choose(form.Controls().PopupMenuProductStringGrid, form.Controls().MenuItemDeleteSelectedProduct);
            QCOMPARE(grid->RowCount(), left);
        }
        QCOMPARE(grid->Row(), -1);
        QCOMPARE(form.Controls().CurrentProductText->text(), QString());
        TypeInto(form.Controls().ProductGEdit, QStringLiteral("100"));
        QTest::mouseClick(form.Controls().AddProductButton, Qt::LeftButton);
        QCOMPARE(f.Dlg.Messages,
                 QStringList{QStringLiteral("Please select and add the product from the list.")});
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 0);
    }

    // The quick search keeps its silent selection until it is confirmed.
    void searchingStaysSilentUntilConfirmed() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        TypeInto(form.Controls().SearchEdit, QStringLiteral("che"));
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 2);
        QCOMPARE(form.Controls().CurrentProductText->text(), QString());
        PressEnter(form.Controls().SearchEdit);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Cheese"));
        QCOMPARE(QApplication::focusWidget(), form.Controls().ProductGEdit);
    }

    // Clicks below the rows, and Ctrl with a click on the chosen row, keep the yellow row
    // of either grid; Add and Delete still act on it. (The last column takes the spare
    // width, so there is no blank area right of the columns.)
    void clicksBesideTheRowsKeepTheChoice_data() {
        QTest::addColumn<bool>("mealGrid");
        QTest::addColumn<int>("where"); // 0 below the rows, 2 Ctrl on the row
        for (const bool meal : {false, true}) {
            const char* grid = meal ? "meal list" : "products";
            QTest::addRow("%s: below the rows", grid) << meal << 0;
            QTest::addRow("%s: Ctrl+click on the chosen row", grid) << meal << 2;
        }
    }
    void clicksBesideTheRowsKeepTheChoice() {
        QFETCH(bool, mealGrid);
        QFETCH(int, where);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        AddProduct(form, 2, QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("1"));
        StringGrid* grid =
            mealGrid ? form.Controls().SelectedProductstListStringGrid : form.Controls().ProductStringGrid;
        const int chosen = 1;
        ClickRow(grid, chosen);
        if (!mealGrid)
            TypeInto(form.Controls().ProductGEdit, QStringLiteral("15"));

        const QPoint at = where == 0 ? BelowTheRows(grid) : CellPoint(grid, ProductTable::Name, chosen);
        QVERIFY(grid->viewport()->rect().contains(at));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, where == 2 ? Qt::ControlModifier : Qt::NoModifier,
                          at);
        QCOMPARE(grid->Row(), chosen);

        if (mealGrid) {
            QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
            QVERIFY(f.Dlg.Messages.isEmpty());
            QCOMPARE(grid->RowCount(), 1);
            QCOMPARE(grid->Cell(ProductTable::Name, 0), QStringLiteral("Apple"));
        } else {
            QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Bread"));
            // A click beside the rows chooses nothing, so the weight typed stays; a click on
            // the row itself chooses it again, as every click on a row does.
            QCOMPARE(form.Controls().ProductGEdit->text(),
                     where == 2 ? QStringLiteral("0") : QStringLiteral("15"));
            TypeInto(form.Controls().ProductGEdit, QStringLiteral("15"));
            QTest::mouseClick(form.Controls().AddProductButton, Qt::LeftButton);
            QCOMPARE(LastMealName(form), QStringLiteral("Bread"));
            QCOMPARE(LastMealWeight(form), QStringLiteral("15 g"));
        }
    }

    // A right-click opens the menu of the row under the pointer; the chosen product keeps
    // the weight typed for it unless the command takes the clicked row.
    void rightClickKeepsTheTypedWeight_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("clicked"); // -1: below the rows
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("gramsAfter");
        QTest::newRow("menu closed") << 0 << 2 << ""
                                     << "" << 0 << "Apple"
                                     << "15";
        QTest::newRow("menu of the chosen row") << 1 << 1 << ""
                                                << "" << 1 << "Bread"
                                                << "15";
        QTest::newRow("menu below the rows") << 1 << -1 << ""
                                             << "" << 1 << "Bread"
                                             << "15";
        QTest::newRow("row below deleted") << 0 << 2 << "delete"
                                           << "Cheese" << 0 << "Apple"
                                           << "15";
        QTest::newRow("row above deleted") << 2 << 0 << "delete"
                                           << "Apple" << 1 << "Cheese"
                                           << "15";
        QTest::newRow("delete answered No") << 0 << 1 << "no"
                                            << "Bread" << 0 << "Apple"
                                            << "15";
        QTest::newRow("add new product, cancelled") << 0 << 2 << "add"
                                                    << "" << 0 << "Apple"
                                                    << "15";
        QTest::newRow("edit: the clicked row is chosen") << 0 << 2 << "edit"
                                                         << "" << 2 << "Cheese"
                                                         << "0";
    }
    void rightClickKeepsTheTypedWeight() {
        QFETCH(int, chosen);
        QFETCH(int, clicked);
        QFETCH(QString, command);
        QFETCH(QString, question);
        QFETCH(int, selectedAfter);
        QFETCH(QString, shownAfter);
        QFETCH(QString, gramsAfter);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        StringGrid* grid = form.Controls().ProductStringGrid;
        ClickRow(grid, chosen);
        TypeInto(form.Controls().ProductGEdit, QStringLiteral("15"));

        RightClick(grid, clicked >= 0 ? CellPoint(grid, ProductTable::Name, clicked) : BelowTheRows(grid));
        QMenu* menu = form.Controls().PopupMenuProductStringGrid;
        QTRY_VERIFY(menu->isVisible());
        // While its menu is open the clicked row is the selected one, and nothing was chosen.
        QCOMPARE(grid->Row(), clicked >= 0 ? clicked : chosen);
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("15"));
        QCOMPARE(form.Controls().CurrentProductText->text(), grid->Cell(ProductTable::Name, chosen));

        if (command == QLatin1String("delete") || command == QLatin1String("no")) {
            f.Dlg.ConfirmAnswers = {command == QLatin1String("delete")};
            Choose(menu, form.Controls().MenuItemDeleteSelectedProduct);
            QCOMPARE(f.Dlg.Questions, QStringList{QStringLiteral("Do you really want to delete\n") +
                                                  question + QStringLiteral("\n?")});
            QCOMPARE(grid->RowCount(), command == QLatin1String("delete") ? 2 : 3);
        } else if (command == QLatin1String("add")) {
            Choose(menu, form.Controls().MenuItemAddNewProduct);
            QVERIFY(form.Controls().AddNewProductPanel->isVisible());
            QTest::mouseClick(form.Controls().CancelAddProductButton, Qt::LeftButton);
        } else if (command == QLatin1String("edit")) {
            Choose(menu, form.Controls().MenuItemEditProduct);
            QVERIFY(form.State().ProductStringGridEditing);
        } else {
            Choose(menu, nullptr);
        }

        QCOMPARE(grid->Row(), selectedAfter);
        QCOMPARE(grid->Cell(ProductTable::Name, selectedAfter), shownAfter);
        QCOMPARE(form.Controls().CurrentProductText->text(), shownAfter);
        QCOMPARE(form.Controls().ProductGEdit->text(), gramsAfter);
        if (gramsAfter == QLatin1String("0"))
            TypeInto(form.Controls().ProductGEdit, QStringLiteral("15"));
        QTest::mouseClick(form.Controls().AddProductButton, Qt::LeftButton);
        QCOMPARE(LastMealName(form), shownAfter);
        QCOMPARE(LastMealWeight(form), QStringLiteral("15 g"));
    }

    // A right-click that closes one menu and opens another, before the first one is done:
    // the new menu keeps its own row.
    void menuOpenedAgainKeepsItsRow() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        StringGrid* grid = form.Controls().ProductStringGrid;
        QMenu* menu = form.Controls().PopupMenuProductStringGrid;
        ClickRow(grid, 0);
        RightClick(grid, CellPoint(grid, ProductTable::Name, 2));
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        RightClick(grid, CellPoint(grid, ProductTable::Name, 1));
        QTRY_VERIFY(menu->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(grid->Row(), 1);

        f.Dlg.ConfirmAnswers = {true};
        Choose(menu, form.Controls().MenuItemDeleteSelectedProduct);
        QCOMPARE(f.Dlg.Questions, QStringList{QStringLiteral("Do you really want to delete\nBread\n?")});
        QCOMPARE(grid->Row(), 0);
        QCOMPARE(form.Controls().CurrentProductText->text(), QStringLiteral("Apple"));
    }
};

QTEST_MAIN(TestChosenProduct)
#include "test_chosenproduct.moc"
