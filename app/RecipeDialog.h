#pragma once

#include "Recipe.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class Dialogs;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The recipe as the user sets it before it is saved, or after it is opened for editing:
// name, weight of the cooked dish (empty: the ingredients' own), servings and the
// ingredients, whose grams can be changed, which can be removed, and to which a product
// of the table can be added by name. Save refuses, with its field focused, whatever the
// calculation or the table would not take, and accepts the dialog only with a dish that
// computes; the window stores it.
class RecipeDialog : public QDialog {
    Q_OBJECT
public:
    // An ingredient of grams of the table's product of exactly this name; none when the
    // table has no such product.
    using ProductLookup = std::function<std::optional<Recipe::Ingredient>(const QString& name, double grams)>;

    RecipeDialog(const Recipe::Dish& dish, bool editing, int language, Dialogs& dialogs,
                 const QStringList& productNames, ProductLookup lookup, QWidget* parent);

    // After accepted(): the dish as the user left it, and what 100 g of it hold.
    const Recipe::Dish& Result() const { return m_result; }
    const Recipe::Per100g& Values() const { return m_values; }

    // The controls, to drive them as a user does.
    QLineEdit* NameEdit() const { return m_name; }
    QLineEdit* CookedEdit() const { return m_cooked; }
    QSpinBox* ServingsBox() const { return m_servings; }
    QTableWidget* IngredientTable() const { return m_table; }
    QPushButton* RemoveButton() const { return m_remove; }
    QLineEdit* ProductEdit() const { return m_product; }
    QLineEdit* ProductGramsEdit() const { return m_productGrams; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* SaveButton() const { return m_save; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An ingredient as loaded or added, and what 100 g of it hold, so new grams scale it.
    struct Line {
        Recipe::Ingredient Original;
        std::array<std::optional<double>, Recipe::NutrientCount> Per100g{};
    };
    void AppendLine(const Recipe::Ingredient& ingredient);
    void GramsEdited(int row);
    void RemoveIngredient();
    void AddIngredient();
    void Save();
    // The ingredient of a row at the grams its cell holds; none when they are no number in range.
    std::optional<Recipe::Ingredient> IngredientAt(int row) const;
    void Refuse(const QString& message, QWidget* field);

    int m_language;
    Dialogs& m_dialogs;
    ProductLookup m_lookup;
    QList<Line> m_lines;
    Recipe::Dish m_result;
    Recipe::Per100g m_values;

    QLineEdit* m_name;
    QLineEdit* m_cooked;
    QSpinBox* m_servings;
    QTableWidget* m_table;
    QPushButton* m_remove;
    QLineEdit* m_product;
    QLineEdit* m_productGrams;
    QPushButton* m_add;
    QPushButton* m_save;
};
