// Recipes: the meal list saved as a product of the table with its recipe file, the recipe
// edited later, and the file's fate when its product is deleted.
#include "Dialogs.h"
#include "Diary.h"
#include "EnergyTexts.h"
#include "FendaroMainForm.h"
#include "FileReasonTexts.h"
#include "InterfaceLanguage.h"
#include "MealDay.h"
#include "MealList.h"
#include "MealTexts.h"
#include "NumberText.h"
#include "PersonalData.h"
#include "ProductCatalogue.h"
#include "ProductExtras.h"
#include "ProductTable.h"
#include "Recipe.h"
#include "RecipeDialog.h"
#include "RecipeTexts.h"
#include "StringGrid.h"
#include "StringGridModel.h"
#include "TextFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

namespace {

// A meal row as an ingredient: its own weight, energy and nutrients, nothing looked up.
Recipe::Ingredient IngredientOf(const Diary::Row& row) {
    // Kcal per 100 g, grams and kcal that do not read as numbers become 0; a nutrient that does
    // not read is left at the Ingredient's own default rather than set to 0.
    Recipe::Ingredient i;
    i.Name = row[MealList::Name];
    i.Weight = row[MealList::Weight];
    i.KcalPer100g = NumberText::TextToFloat(row[MealList::KcalPer100g], 0);
    i.Grams = NumberText::TextToFloat(row[MealList::Grams], 0);
    i.Kcal = NumberText::TextToFloat(row[MealList::Kcal], 0);
    // Nutrient n of the recipe is taken from the meal row's column FirstNutrient + n, so the
    // recipe's nutrient order must follow the meal list's nutrient columns.
    for (int n = 0; n < Recipe::NutrientCount; ++n) {
        double grams = 0;
        if (NumberText::TryTextToFloat(row[size_t(MealList::FirstNutrient + n)], grams))
            i.Nutrients[size_t(n)] = grams;
    }
    // The portion label travels with the ingredient, so a recipe remembers how each weight was
    // chosen.
    i.Portion = row[MealList::PortionLabel];
    return i;
}

// A value of the table: at most two decimals, as the line's tail writes them.
QString TableNumber(std::optional<double> value) {
    // No value gives an empty cell, not "0", so a nutrient the recipe cannot total stays blank in
    // the table.
    return value ? ProductExtras::NumberText(*value) : QString();
}

} // namespace

// Each action is one QAction shared by a grid's popup and the main menu, so enabling or renaming
// it once shows in both; the menus must already exist when this runs.
void TFendaroMainForm::SetUpRecipes() {
    m_saveAsRecipe = new QAction(this);
    m_saveAsRecipe->setObjectName(QStringLiteral("MenuItemSaveAsRecipe"));
    m_editRecipe = new QAction(this);
    m_editRecipe->setObjectName(QStringLiteral("MenuItemEditRecipe"));
    PopupMenuSelectedProductstListStringGrid->addSeparator();
    PopupMenuSelectedProductstListStringGrid->addAction(m_saveAsRecipe);
    PopupMenuProductStringGrid->addAction(m_editRecipe);
    MainMenu->addSeparator();
    MainMenu->addAction(m_saveAsRecipe);
    MainMenu->addAction(m_editRecipe);
    // The product table's menu selects its row before it shows: the state is taken then.
    for (QMenu* menu : {PopupMenuSelectedProductstListStringGrid, PopupMenuProductStringGrid, MainMenu})
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateRecipeActions(); });
    // The action itself is passed as the sender argument; the click handlers ignore it.
    connect(m_saveAsRecipe, &QAction::triggered, this, [this] { MenuItemSaveAsRecipeClick(m_saveAsRecipe); });
    connect(m_editRecipe, &QAction::triggered, this, [this] { MenuItemEditRecipeClick(m_editRecipe); });
    // Texts come from OrEnglish, so the items are named even while the language is unknown.
    ApplyRecipeTexts();
    UpdateRecipeActions();
}

void TFendaroMainForm::ApplyRecipeTexts() {
    const int language = m_language->OrEnglish();
    m_saveAsRecipe->setText(RecipeTexts::SaveAsRecipeItem(language));
    m_editRecipe->setText(RecipeTexts::EditRecipeItem(language));
}

// Saving needs a recipes folder and at least one meal row; editing needs a folder and a chosen
// product row, in range, whose extras name a recipe file.
void TFendaroMainForm::UpdateRecipeActions() {
    const bool folder = !Files.RecipesFolder().isEmpty();
    m_saveAsRecipe->setEnabled(folder && m_meals->RowCount() > 0);
    const int row = ProductStringGrid->Row();
    m_editRecipe->setEnabled(folder && row >= 0 && row < m_products->RowCount() &&
                             !m_products->Extras(row).Recipe.isEmpty());
}

// The empty list is checked again here because the actions' enabled state is refreshed only when a
// menu shows.
void TFendaroMainForm::MenuItemSaveAsRecipeClick(QObject*) {
    const int language = m_language->OrEnglish();
    if (m_meals->RowCount() == 0) {
        Dlg().Message(RecipeTexts::EmptyMealListMessage(language));
        return;
    }
    Recipe::Dish dish;
    for (const Diary::Row& row : m_meals->Rows())
        dish.Ingredients.append(IngredientOf(row));
    // An empty recipe file name marks a new recipe: StoreRecipe will append a product instead of
    // changing one.
    OpenRecipeDialog(dish, QString());
}

void TFendaroMainForm::MenuItemEditRecipeClick(QObject*) {
    const int language = m_language->OrEnglish();
    const int row = ProductStringGrid->Row();
    if (row < 0 || row >= m_products->RowCount())
        return;
    const QString file = m_products->Extras(row).Recipe;
    const QString folder = Files.RecipesFolder();
    if (file.isEmpty() || folder.isEmpty())
        return;
    const QString path = QDir(folder).filePath(file);
    QString text;
    QString error;
    Recipe::Dish dish;
    // A file that cannot be read and a text that does not parse both fill error, and both are
    // reported with the path in one message.
    if (!TextFile::ReadText(path, text, &error) || !Recipe::Read(text, dish, &error)) {
        Dlg().Message(RecipeTexts::CannotReadMessage(language) + u'\n' + QDir::toNativeSeparators(path) +
                      u'\n' + FileReasonTexts::Reason(error, language));
        return;
    }
    // The product may have been renamed since: the table's name is the one to keep.
    dish.Name = m_products->Cell(ProductTable::Name, row);
    OpenRecipeDialog(dish, file);
}

// The dialog gets every product name, and a lookup that turns a product and a weight into an
// ingredient through the same meal row and IngredientOf used for the meal list, so both paths
// convert values alike.
void TFendaroMainForm::OpenRecipeDialog(const Recipe::Dish& dish, const QString& recipeFile) {
    QStringList names;
    names.reserve(m_products->RowCount());
    for (int row = 0; row < m_products->RowCount(); ++row)
        names.append(m_products->Cell(ProductTable::Name, row));
    // The dialog keeps the window's input, so the table cannot change under it.
    auto lookup = [this](const QString& name, double grams) -> std::optional<Recipe::Ingredient> {
        // The first row whose name matches exactly is taken; a later row with the same name is
        // never reached, and no match gives nullopt.
        for (int row = 0; row < m_products->RowCount(); ++row) {
            if (m_products->Cell(ProductTable::Name, row) != name)
                continue;
            Diary::Row meal;
            meal[MealList::Name] = name;
            meal[MealList::KcalPer100g] = m_products->Cell(ProductTable::Kcal, row);
            meal[MealList::Grams] = NumberText::FloatToText(grams);
            // For example, 250 grams gives Grams "250" and a Weight of "250", a space and the unit
            // word.
            meal[MealList::Weight] =
                meal[MealList::Grams] + u' ' + MealTexts::GramUnit(m_language->OrEnglish());
            // Kcal is derived from kcal per 100 g and grams by MealList::RowCalories, as for a
            // meal row.
            meal[MealList::Kcal] = NumberText::FloatToText(
                MealList::RowCalories(meal[MealList::KcalPer100g], meal[MealList::Grams]));
            QStringList fields = Diary::FieldsOf(meal);
            Diary::FillMissingNutrients(
                fields, Diary::NutrientsOfProduct([&](int column) { return m_products->Cell(column, row); }));
            return IngredientOf(Diary::RowOf(fields));
        }
        return std::nullopt;
    };
    auto* dialog =
        new RecipeDialog(dish, !recipeFile.isEmpty(), m_language->OrEnglish(), Dlg(), names, lookup, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Window modality blocks the main window, which is what keeps the product table from changing
    // while the lookup reads it.
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog, recipeFile] { StoreRecipe(*dialog, recipeFile); });
    dialog->open();
}

// An edited recipe finds its product by recipe file name, not by row, since rows may have moved;
// the first product linked to the file is the one changed.
void TFendaroMainForm::StoreRecipe(const RecipeDialog& dialog, const QString& recipeFile) {
    const int language = m_language->OrEnglish();
    const Recipe::Dish& dish = dialog.Result();
    const Recipe::Per100g& values = dialog.Values();
    int row = -1;
    if (!recipeFile.isEmpty()) {
        for (int r = 0; r < m_products->RowCount() && row < 0; ++r)
            if (m_products->Extras(r).Recipe == recipeFile)
                row = r;
        if (row < 0) {
            Dlg().Message(RecipeTexts::ProductGoneMessage(language));
            return;
        }
    }
    // The file first: a product whose recipe could not be kept is not added or changed.
    const QString folder = Files.RecipesFolder();
    QString error;
    // mkpath creates the recipes folder if needed; an empty folder path or a failed creation stops
    // before anything is written.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        Dlg().Message(RecipeTexts::CannotWriteMessage(language) + u'\n' + QDir::toNativeSeparators(folder));
        return;
    }
    // A new recipe gets a file name made from the folder and dish name; an edited one is written
    // over its own file.
    const QString file = recipeFile.isEmpty() ? Recipe::NewFileName(folder, dish.Name) : recipeFile;
    if (!TextFile::WriteBytes(QDir(folder).filePath(file), Recipe::Text(dish).toUtf8(), &error)) {
        Dlg().Message(RecipeTexts::CannotWriteMessage(language) + u'\n' +
                      FileReasonTexts::Reason(error, language));
        return;
    }

    // An edited product keeps its other extras, such as its other portions; a new one starts from
    // default extras.
    ProductExtras::Extras extras = row >= 0 ? m_products->Extras(row) : ProductExtras::Extras();
    extras.Fibre = values.Nutrients[Recipe::Fibre];
    extras.Sugar = values.Nutrients[Recipe::Sugar];
    extras.SaturatedFat = values.Nutrients[Recipe::SaturatedFat];
    extras.Salt = values.Nutrients[Recipe::Salt];
    // One serving, first among the portions; a serving word of another language is the user's own.
    const QString serving = RecipeTexts::ServingWord(language);
    // Removing the old serving before prepending keeps exactly one: portions [serving 300, slice
    // 50] saved with 250 serving grams become [serving 250, slice 50].
    extras.Portions.removeIf([&](const ProductExtras::Portion& p) { return p.Word == serving; });
    extras.Portions.prepend({serving, values.ServingGrams});
    extras.Recipe = file;

    // Cells not set below stay empty; Kcal is always written, while protein, fat and carbohydrate
    // may be blank.
    QStringList cells(ProductTable::ColumnCount);
    cells[ProductTable::Name] = dish.Name;
    cells[ProductTable::Kcal] = ProductExtras::NumberText(values.Kcal);
    cells[ProductTable::Protein] = TableNumber(values.Nutrients[Recipe::Protein]);
    cells[ProductTable::Fat] = TableNumber(values.Nutrients[Recipe::Fat]);
    cells[ProductTable::Carbohydrate] = TableNumber(values.Nutrients[Recipe::Carbohydrate]);
    // Only the cells from Name to Carbohydrate that differ are set, so unchanged cells are left
    // untouched.
    if (row >= 0) {
        // Days already in the diary keep their own values; only the product changes.
        for (int column = ProductTable::Name; column <= ProductTable::Carbohydrate; ++column)
            if (m_products->Cell(column, row) != cells[column])
                m_products->Model()->SetCell(column, row, cells[column]);
        m_products->SetExtras(row, extras);
        // The shown product name is updated only while the selection handler is connected, that
        // is, while the row is a confirmed choice.
        if (row == ProductStringGrid->Row() && ProductStringGridSelectCellConnected())
            CurrentProductText->setText(dish.Name);
        return;
    }
    // Without per-day words for the language the PerDay cell stays empty.
    if (const auto words = EnergyTexts::PerDayWordsFor(language))
        cells[ProductTable::PerDay] = m_personal->PerDayText(values.Kcal, *words);
    row = m_products->Append(cells);
    m_products->SetExtras(row, extras);
    // Chosen as the added product of the panel is, ready to be weighed.
    SelectProductRowQuietly(row);
    // The select handler is called as a click on the name would call it, confirming the new
    // product; its canSelect answer is not used.
    bool canSelect = true;
    ProductStringGridSelectCell(ProductStringGrid, ProductTable::Name, row, canSelect);
}

// Asks whether to delete a product's recipe file, and does nothing when there is no file, no
// recipes folder or no known language.
void TFendaroMainForm::AskAboutRecipeFile(int row) {
    const QString file = m_products->Extras(row).Recipe;
    const QString folder = Files.RecipesFolder();
    if (file.isEmpty() || folder.isEmpty() || !m_language->Known())
        return;
    // Another product linked to the same file still needs it.
    for (int r = 0; r < m_products->RowCount(); ++r)
        if (r != row && m_products->Extras(r).Recipe == file)
            return;
    const QString path = QDir(folder).filePath(file);
    // A dangling link still counts as present, so it can be offered for deletion.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return;
    if (!Dlg().Confirm(RecipeTexts::DeleteFileQuestion(Language()).arg(file)))
        return;
    QFile recipe(path);
    // A failed removal is reported with QFile's own error text.
    if (!recipe.remove())
        Dlg().Message(RecipeTexts::CannotDeleteMessage(Language()) + u'\n' +
                      FileReasonTexts::Reason(recipe.errorString(), Language()));
}
