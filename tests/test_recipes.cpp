// Recipes through the window: the meal list saved as a product with its recipe file, the
// recipe edited later (the product follows, days already logged do not), the link kept
// through a rename, and the question about the file when its product is deleted.
#include "BoundsTexts.h"
#include "DataPaths.h"
#include "Diary.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "MealDay.h"
#include "MealList.h"
#include "ProductCatalogue.h"
#include "ProductExtras.h"
#include "ProductTable.h"
#include "Recipe.h"
#include "RecipeDialog.h"
#include "StringGrid.h"
#include "TestSupport.h"
#include "TextFile.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

// Sorted as the table shows them: Milk is row 0, Oats row 1. Milk has no fibre value.
const QStringList Products = {
    QStringLiteral("Oats;379;13.2;6.5;67.7;fx1;fibre=10.1;sugar=1;"),
    QStringLiteral("Milk;64;3.3;3.6;4.8;fx1;sugar=4.8;"),
};
enum { MilkRow, OatsRow };

QPoint CellPoint(const QAbstractItemView* view, int column, int row) {
    return view->visualRect(view->model()->index(row, column)).center();
}

// A right-click as the platform delivers it: the press, then the context menu event.
void RightClick(StringGrid* grid, const QPoint& at) {
    QWidget* viewport = grid->viewport();
    QTest::mousePress(viewport, Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &menu);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
}

// Clicks a command of the open menu; false when it is not there or not enabled.
bool Choose(QMenu* menu, QAction* command) {
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return false;
    const bool usable = command && menu->actions().contains(command) && command->isEnabled();
    if (usable)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(command).center());
    else
        QTest::keyClick(menu, Qt::Key_Escape);
    if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }))
        return false;
    QWidget* window = menu->parentWidget()->window();
    window->activateWindow();
    const bool active = QTest::qWaitForWindowActive(window);
    QCoreApplication::processEvents();
    return usable && active;
}

QAction* Action(const TFendaroMainForm& form, const char* name) {
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

// The recipe dialog once it is open and has the keyboard.
RecipeDialog* OpenDialog(const TFendaroMainForm& form) {
    RecipeDialog* dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = form.findChild<RecipeDialog*>()) && dialog->isVisible(); },
                         1000))
        return nullptr;
    dialog->activateWindow();
    return QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
}

void Type(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Saves today's list as a recipe through the meal list's menu.
RecipeDialog* OpenSaveAsRecipe(TFendaroMainForm& form) {
    StringGrid* meals = form.Controls().SelectedProductstListStringGrid;
    RightClick(meals, CellPoint(meals, MealList::Name, 0));
    if (!Choose(form.Controls().PopupMenuSelectedProductstListStringGrid,
                Action(form, "MenuItemSaveAsRecipe")))
        return nullptr;
    return OpenDialog(form);
}

// The same through the window's menu, from the keyboard: F10, the command, Enter.
RecipeDialog* OpenSaveAsRecipeFromWindowMenu(TFendaroMainForm& form) {
    QMenu* menu = form.Controls().MainMenu;
    QAction* command = Action(form, "MenuItemSaveAsRecipe");
    bool chosen = false;
    QTimer::singleShot(50, menu, [&] {
        chosen = menu->isVisible() && menu->actions().contains(command) && command->isEnabled();
        if (chosen)
            menu->setActiveAction(command);
        QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    });
    form.Controls().SearchEdit->setFocus();
    QTest::keyClick(form.Controls().SearchEdit, Qt::Key_F10);
    return chosen ? OpenDialog(form) : nullptr;
}

RecipeDialog* OpenEditRecipe(TFendaroMainForm& form, int productRow) {
    StringGrid* grid = form.Controls().ProductStringGrid;
    RightClick(grid, CellPoint(grid, ProductTable::Name, productRow));
    if (!Choose(form.Controls().PopupMenuProductStringGrid, Action(form, "MenuItemEditRecipe")))
        return nullptr;
    return OpenDialog(form);
}

int RowNamed(const TFendaroMainForm& form, const QString& name) {
    for (int row = 0; row < form.Products().RowCount(); ++row)
        if (form.Products().Cell(ProductTable::Name, row) == name)
            return row;
    return -1;
}

double CellNumber(const TFendaroMainForm& form, int column, int row) {
    return form.Products().Cell(column, row).toDouble();
}

struct Saved {
    int Row = -1;
    QString File;
};

} // namespace

class TestRecipes : public QObject {
    Q_OBJECT

    QDate m_today{2026, 3, 9};

    TFendaroMainForm& Start(FormFixture& f) {
        f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=1\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), Products);
        f.Clock = [this] { return m_today; };
        return f.StartShown();
    }

    // 60 g oats and 250 g milk, saved as "Porridge": cooked to 280 g, 2 servings.
    Saved SavePorridge(FormFixture& f, TFendaroMainForm& form) {
        AddProduct(form, OatsRow, QStringLiteral("0"), QStringLiteral("60"), QStringLiteral("1"));
        AddProduct(form, MilkRow, QStringLiteral("0"), QStringLiteral("250"), QStringLiteral("1"));
        RecipeDialog* dialog = OpenSaveAsRecipe(form);
        if (!dialog)
            return {};
        Type(dialog->NameEdit(), QStringLiteral("Porridge"));
        Type(dialog->CookedEdit(), QStringLiteral("280"));
        Type(dialog->ServingsBox(), QStringLiteral("2"));
        QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return !form.findChild<RecipeDialog*>(); }))
            return {};
        Saved saved;
        saved.Row = RowNamed(form, QStringLiteral("Porridge"));
        if (saved.Row >= 0)
            saved.File = form.Products().Extras(saved.Row).Recipe;
        Q_UNUSED(f);
        return saved;
    }

    static QString RecipePath(const FormFixture& f, const QString& file) {
        return DataPaths(f.Home.DataFolder()).RecipesFolder() + u'/' + file;
    }

private slots:
    // 60 g oats (227.4 kcal, 7.92 g protein, 6.06 g fibre) and 250 g milk (160 kcal, 8.25 g
    // protein, fibre unknown) cooked to 280 g: 138.36 kcal and 5.78 g protein per 100 g,
    // fibre unknown, sugar (0.6 + 12) g -> 4.5 g; a serving of 140 g.
    void saveAsRecipeAddsTheProduct() {
        FormFixture f;
        TFendaroMainForm& form = Start(f);
        const Saved saved = SavePorridge(f, form);
        QVERIFY(saved.Row >= 0);
        QVERIFY(f.Dlg.Messages.isEmpty());
        QCOMPARE(form.Products().Cell(ProductTable::Kcal, saved.Row), QStringLiteral("138.36"));
        QCOMPARE(CellNumber(form, ProductTable::Protein, saved.Row), 5.78);
        QCOMPARE(CellNumber(form, ProductTable::Fat, saved.Row), 4.61); // 3.9 + 9 = 12.9 g in 280 g
        const ProductExtras::Extras extras = form.Products().Extras(saved.Row);
        QVERIFY(!extras.Fibre.has_value()); // unknown in milk, so unknown in the dish
        QCOMPARE(extras.Sugar.value_or(-1), 4.5);
        QCOMPARE(extras.Portions, (QList<ProductExtras::Portion>{{QStringLiteral("serving"), 140}}));
        // The file, in the recipes folder, holds the ingredients with their own values.
        QCOMPARE(saved.File, QStringLiteral("porridge.recipe"));
        QString text;
        QVERIFY(TextFile::ReadText(RecipePath(f, saved.File), text));
        Recipe::Dish dish;
        QVERIFY(Recipe::Read(text, dish));
        QCOMPARE(dish.CookedGrams, std::optional<double>(280));
        QCOMPARE(dish.Servings, 2);
        QCOMPARE(dish.Ingredients.size(), 2);
        QCOMPARE(dish.Ingredients[0].Name, QStringLiteral("Oats"));
        QCOMPARE(dish.Ingredients[0].Grams, 60.0);
        QVERIFY(dish.Ingredients[0].Nutrients[Recipe::Fibre].has_value());
        QCOMPARE(*dish.Ingredients[0].Nutrients[Recipe::Fibre], 6.06);
        // The new product is the chosen one, and the table keeps the line with its tail.
        QCOMPARE(form.Controls().ProductStringGrid->Row(), saved.Row);
        const QByteArray table = f.DataFileAfterClosing(QStringLiteral("Fendaro_en.txt"));
        QVERIFY2(table.contains("Porridge;138.36;5.78;4.61;18.79;fx1;sugar=4.5;portion=serving:140;recipe="
                                "porridge.recipe;\n"),
                 table.constData());
    }

    // Each refusal names its field and keeps the keyboard there; nothing is added and no file written.
    void saveRefusesWhatTheTableCannotTake_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cooked");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::newRow("no name") << "  "
                                 << ""
                                 << "Please enter the recipe's name."
                                 << "RecipeNameEdit";
        QTest::newRow("semicolon") << "Soup;1"
                                   << ""
                                   << "The product cannot contain \";\" or a line break."
                                   << "RecipeNameEdit";
        const QString cooked = BoundsTexts::OutOfRangeMessage(Bounds::Quantity::CookedGrams, 1);
        QTest::newRow("cooked weight zero") << "Soup"
                                            << "0" << cooked << "RecipeCookedEdit";
        QTest::newRow("cooked weight too large") << "Soup"
                                                 << "100001" << cooked << "RecipeCookedEdit";
        QTest::newRow("cooked weight no number") << "Soup"
                                                 << "much" << cooked << "RecipeCookedEdit";
        // 310 g of ingredients (387 kcal) in 30 g: 1291 kcal per 100 g, more than anything holds.
        QTest::newRow("energy beyond any food")
            << "Soup"
            << "30" << BoundsTexts::OutOfRangeMessage(Bounds::Quantity::KcalPer100g, 1) << "RecipeCookedEdit";
    }
    void saveRefusesWhatTheTableCannotTake() {
        QFETCH(QString, name);
        QFETCH(QString, cooked);
        QFETCH(QString, message);
        QFETCH(QString, field);
        FormFixture f;
        TFendaroMainForm& form = Start(f);
        AddProduct(form, OatsRow, QStringLiteral("0"), QStringLiteral("60"), QStringLiteral("1"));
        AddProduct(form, MilkRow, QStringLiteral("0"), QStringLiteral("250"), QStringLiteral("1"));
        RecipeDialog* dialog = OpenSaveAsRecipeFromWindowMenu(form);
        QVERIFY(dialog);
        Type(dialog->NameEdit(), name);
        Type(dialog->CookedEdit(), cooked);
        QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
        QCOMPARE(f.Dlg.Messages, QStringList{message});
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->focusWidget()->objectName(), field);
        QCOMPARE(form.Products().RowCount(), 2);
        QVERIFY(!QFileInfo::exists(DataPaths(f.Home.DataFolder()).RecipesFolder()));
    }

    // Editing changes the product, and only the product: the row logged today and the
    // day already in the diary keep the values they were logged with.
    void editRecipeRecomputesTheProduct() {
        FormFixture f;
        TFendaroMainForm& form = Start(f);
        // A product without a recipe has nothing to edit.
        QVERIFY(!OpenEditRecipe(form, OatsRow));
        const Saved saved = SavePorridge(f, form);
        QVERIFY(saved.Row >= 0);
        AddProduct(form, saved.Row, QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("1"));
        const int logged = form.Meals().RowCount() - 1;
        QCOMPARE(form.Meals().Cell(MealList::Kcal, logged), QStringLiteral("276.72"));
        const_cast<MealDay&>(form.Meals()).WaitForWrites();
        const QString dayFile = form.Meals().DiaryFolder() + u'/' + Diary::DayFileName(m_today);
        QByteArray dayBefore;
        QVERIFY(TextFile::ReadBytes(dayFile, dayBefore));
        const QDate loggedDay = m_today;
        m_today = m_today.addDays(1);

        RecipeDialog* dialog = OpenEditRecipe(form, saved.Row);
        QVERIFY(dialog);
        QCOMPARE(dialog->NameEdit()->text(), QStringLiteral("Porridge"));
        QCOMPARE(dialog->CookedEdit()->text(), QStringLiteral("280"));
        QCOMPARE(dialog->ServingsBox()->value(), 2);
        QTableWidget* table = dialog->IngredientTable();
        QCOMPARE(table->rowCount(), 2);
        // Milk removed with the keyboard; oats to 80 g; 200 g of milk added back by name.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellPoint(table, 0, 1));
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(table->rowCount(), 1);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellPoint(table, 1, 0));
        QTest::keyClick(table, Qt::Key_F2);
        QWidget* editor = dialog->focusWidget();
        QVERIFY(editor && editor != table);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("80"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(table->item(0, 1)->text(), QStringLiteral("80"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("303.2"));
        Type(dialog->ProductEdit(), QStringLiteral("Milk"));
        Type(dialog->ProductGramsEdit(), QStringLiteral("200"));
        QTest::keyClick(dialog->ProductGramsEdit(), Qt::Key_Return);
        QCOMPARE(table->rowCount(), 2);
        QVERIFY(dialog->isVisible());          // Enter there adds, it does not save
        Type(dialog->CookedEdit(), QString()); // the ingredients' own 280 g
        Type(dialog->ServingsBox(), QStringLiteral("4"));
        QTest::keyClick(dialog->CookedEdit(), Qt::Key_Return);
        QTRY_VERIFY(!form.findChild<RecipeDialog*>());
        QVERIFY2(f.Dlg.Messages.isEmpty(), qPrintable(f.Dlg.Messages.join(u'\n')));

        // 303.2 + 128 kcal, 10.56 + 6.6 g protein, in 280 g.
        QCOMPARE(form.Products().RowCount(), 3);
        QCOMPARE(form.Products().Cell(ProductTable::Kcal, saved.Row), QStringLiteral("154"));
        QCOMPARE(CellNumber(form, ProductTable::Protein, saved.Row), 6.13);
        const ProductExtras::Extras extras = form.Products().Extras(saved.Row);
        QCOMPARE(extras.Portions, (QList<ProductExtras::Portion>{{QStringLiteral("serving"), 70}}));
        QCOMPARE(extras.Recipe, saved.File);
        QString text;
        QVERIFY(TextFile::ReadText(RecipePath(f, saved.File), text));
        Recipe::Dish dish;
        QVERIFY(Recipe::Read(text, dish));
        QCOMPARE(dish.CookedGrams, std::optional<double>());
        QCOMPARE(dish.Servings, 4);
        QCOMPARE(dish.Ingredients.size(), 2);
        QCOMPARE(dish.Ingredients[0].Grams, 80.0);
        QCOMPARE(dish.Ingredients[0].Nutrients[Recipe::Fibre].value_or(-1), 8.08);
        QCOMPARE(dish.Ingredients[1].Name, QStringLiteral("Milk"));
        QCOMPARE(dish.Ingredients[1].Nutrients[Recipe::Sugar].value_or(-1), 9.6);

        QCOMPARE(form.Meals().Cell(MealList::Kcal, logged), QStringLiteral("276.72"));
        const_cast<MealDay&>(form.Meals()).WaitForWrites();
        QByteArray dayAfter;
        QVERIFY(
            TextFile::ReadBytes(form.Meals().DiaryFolder() + u'/' + Diary::DayFileName(loggedDay), dayAfter));
        QCOMPARE(dayAfter, dayBefore);
        // The edited product is what the table file keeps.
        const QByteArray stored = f.DataFileAfterClosing(QStringLiteral("Fendaro_en.txt"));
        QVERIFY2(stored.contains("\nPorridge;154;6.13;"), stored.constData());
    }

    // A rename in place keeps the link: the recipe opens under the new name and saving
    // changes that row, not a new one.
    void renameKeepsTheLink() {
        FormFixture f;
        TFendaroMainForm& form = Start(f);
        const Saved saved = SavePorridge(f, form);
        QVERIFY(saved.Row >= 0);
        EditProductCell(form, ProductTable::Name, saved.Row, QStringLiteral("Porridge, family"));
        QCOMPARE(form.Products().Extras(saved.Row).Recipe, saved.File);
        RecipeDialog* dialog = OpenEditRecipe(form, saved.Row);
        QVERIFY(dialog);
        QCOMPARE(dialog->NameEdit()->text(), QStringLiteral("Porridge, family"));
        Type(dialog->CookedEdit(), QStringLiteral("310"));
        QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
        QTRY_VERIFY(!form.findChild<RecipeDialog*>());
        QCOMPARE(form.Products().RowCount(), 3);
        QCOMPARE(form.Products().Cell(ProductTable::Name, saved.Row), QStringLiteral("Porridge, family"));
        QCOMPARE(form.Products().Cell(ProductTable::Kcal, saved.Row), QStringLiteral("124.97"));
        QCOMPARE(form.Products().Extras(saved.Row).Recipe, saved.File);
        QVERIFY(QFileInfo::exists(RecipePath(f, saved.File)));
    }

    // A link to a file that is gone is said with the file; a tail that names a path is no
    // link at all, so nothing is read from outside the recipes folder.
    void linksThatLeadNowhere() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=1\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"),
                     {QStringLiteral("Lost soup;40;2;1;5;fx1;recipe=lost.recipe;"),
                      QStringLiteral("Odd soup;40;2;1;5;fx1;recipe=../Fendaro.ini;")});
        TFendaroMainForm& form = f.StartShown();
        QVERIFY(!OpenEditRecipe(form, 1));
        QVERIFY(f.Dlg.Messages.isEmpty());
        QVERIFY(!OpenEditRecipe(form, 0)); // the command runs, the dialog does not open
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages[0].startsWith(
            QStringLiteral("The recipe file of this product cannot be read.\n")));
        QVERIFY(f.Dlg.Messages[0].contains(
            QDir::toNativeSeparators(RecipePath(f, QStringLiteral("lost.recipe")))));
    }

    // Deleting the product asks about its file; No, the default, keeps it.
    void deleteAsksAboutTheFile_data() {
        QTest::addColumn<bool>("deleteFile");
        QTest::newRow("kept") << false;
        QTest::newRow("deleted") << true;
    }
    void deleteAsksAboutTheFile() {
        QFETCH(bool, deleteFile);
        FormFixture f;
        TFendaroMainForm& form = Start(f);
        const Saved saved = SavePorridge(f, form);
        QVERIFY(saved.Row >= 0);
        f.Dlg.ConfirmAnswers = {true, deleteFile};
        StringGrid* grid = form.Controls().ProductStringGrid;
        RightClick(grid, CellPoint(grid, ProductTable::Name, saved.Row));
        QVERIFY(Choose(form.Controls().PopupMenuProductStringGrid,
                       form.Controls().MenuItemDeleteSelectedProduct));
        QCOMPARE(f.Dlg.Questions.size(), 2);
        QCOMPARE(f.Dlg.Questions[1],
                 QStringLiteral("This product was saved as a recipe. Delete its recipe file "
                                "“porridge.recipe” too?"));
        QCOMPARE(RowNamed(form, QStringLiteral("Porridge")), -1);
        QCOMPARE(QFileInfo::exists(RecipePath(f, saved.File)), !deleteFile);
        // A product without a recipe asks only the usual question.
        f.Dlg.Questions.clear();
        f.Dlg.ConfirmAnswers = {true, true};
        RightClick(grid, CellPoint(grid, ProductTable::Name, MilkRow));
        QVERIFY(Choose(form.Controls().PopupMenuProductStringGrid,
                       form.Controls().MenuItemDeleteSelectedProduct));
        QCOMPARE(f.Dlg.Questions.size(), 1);
    }
};

QTEST_MAIN(TestRecipes)
#include "test_recipes.moc"
