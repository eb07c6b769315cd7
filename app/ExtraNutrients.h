#pragma once

#include "ProductExtras.h"

#include <QString>

#include <functional>
#include <optional>

class ProductCatalogue;

// Fibre, sugar, saturated fat and salt per 100 g, as the product table shows them and the
// user types them. The values live in each line's tail (ProductExtras); nothing here keeps a
// copy of them.
namespace ExtraNutrients {

enum Nutrient { Fibre, Sugar, SaturatedFat, Salt, Count };

std::optional<double>& Value(ProductExtras::Extras& extras, Nutrient nutrient);
std::optional<double> Value(const ProductExtras::Extras& extras, Nutrient nutrient);

// A typed value, read as the other nutrients are (point or comma, the nutrient's range);
// an empty text makes the value unknown.
enum class Typed { Unknown, Number, NotANumber, OutOfRange };
Typed Read(const QString& text, std::optional<double>& value);

// The cell of a value: the tail's number, or the unknown mark.
QString CellText(const std::optional<double>& value);

// Adds the four as columns of the catalogue's grid model, after its shown columns: each
// cell is read from the row's tail when a view asks for it, and an edit in place rewrites
// the tail (refused for a tail of another form). language gives the words of the moment.
// Returns the first of the four columns.
int AddColumns(ProductCatalogue& products, std::function<int()> language);

} // namespace ExtraNutrients
