#pragma once

#include "Bounds.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// A dish cooked from ingredients: what 100 g of it hold, and its file. It owns the
// calculation and the recipe file's form; the product table keeps the product the
// recipe gives, linked to its file by the file's name.
//
// The file (UTF-8, LF, in the data folder's "recipes" folder) is
//   fendaro-recipe 1
//   name=<the product's name when saved>
//   cooked=<grams of the cooked dish, empty: the ingredients' sum>
//   servings=<number of servings>
// then one ingredient a line, in the diary's form: name; weight as written; kcal per
// 100 g; grams; kcal; protein; fat; carbohydrate; fibre; sugar; saturated fat; salt
// (grams of the row, empty when unknown); portion label; each field ";"-terminated.
// So a recipe recomputes without looking its ingredients up in any table.
namespace Recipe {

enum Nutrient { Protein, Fat, Carbohydrate, Fibre, Sugar, SaturatedFat, Salt, NutrientCount };

struct Ingredient {
    QString Name;
    QString Weight; // as written: "150 g", "1 kg 200 g"
    double KcalPer100g = 0;
    double Grams = 0;
    double Kcal = 0;
    std::array<std::optional<double>, NutrientCount> Nutrients{}; // grams in this row; unknown is not zero
    QString Portion;
};

struct Dish {
    QString Name;
    std::optional<double> CookedGrams; // none: the ingredients' own weight
    int Servings = 1;
    QList<Ingredient> Ingredients;
};

// What 100 g of the dish hold: each sum over the ingredients scaled to the cooked weight.
// A nutrient unknown in one ingredient is unknown in the dish.
struct Per100g {
    double Kcal = 0;
    std::array<std::optional<double>, NutrientCount> Nutrients{};
    double CookedGrams = 0; // the weight used
    double ServingGrams = 0;
};

enum class Problem {
    None,
    NoIngredients,
    NameNotStorable,  // a ";" or a line break, refused as in any product name
    NoWeight,         // the ingredients weigh nothing and no cooked weight is given
    CookedOutOfRange, // outside Bounds' cooked weight
    ServingsOutOfRange,
    KcalOutOfRange, // the result lies outside Bounds' kcal per 100 g
};

inline constexpr int MaxServings = 100;

Problem Calculate(const Dish& recipe, Per100g& result);

// The file's text and back; Read is false for a text that is not a recipe file of this
// form (the reason in error), and takes the ingredient lines it can read.
QString Text(const Dish& recipe);
bool Read(const QString& text, Dish& recipe, QString* error = nullptr);

// A name for a new recipe file in the folder: from the product's name, only letters,
// digits and "-", not taken yet, ending in ".recipe". Nothing a name holds can lead
// out of the folder.
QString NewFileName(const QString& folder, const QString& productName);

} // namespace Recipe
