/*
 * Maps each extra nutrient to its optional field in a row's extras, turns typed text into such a
 * value, and adds one derived grid column per nutrient. Each column's Data lambda reads the row's
 * extras afresh on every request and picks its text by role. Its SetText lambda parses with Read,
 * writes the one field into a copy of the extras and stores the copy through SetExtras. The
 * lambdas hold the catalogue by reference, so it has to stay alive as long as the model can ask
 * them.
 */
#include "ExtraNutrients.h"

#include "Bounds.h"
#include "ExtraNutrientTexts.h"
#include "NumberText.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "StringGridModel.h"

#include <utility>

namespace ExtraNutrients {

// Any value without a case of its own, Count included, falls to Fibre, so every call names a real
// field.
std::optional<double>& Value(ProductExtras::Extras& extras, Nutrient nutrient) {
    switch (nutrient) {
    case Sugar:
        return extras.Sugar;
    case SaturatedFat:
        return extras.SaturatedFat;
    case Salt:
        return extras.Salt;
    default:
        return extras.Fibre;
    }
}

std::optional<double> Value(const ProductExtras::Extras& extras, Nutrient nutrient) {
    // Only read: the writable overload names the field.
    return Value(const_cast<ProductExtras::Extras&>(extras), nutrient);
}

// The value is cleared first, so it comes back empty on every result but Number; text of spaces
// only counts as empty and gives Unknown.
Typed Read(const QString& text, std::optional<double>& value) {
    value.reset();
    if (text.trimmed().isEmpty())
        return Typed::Unknown;
    double number = 0;
    if (!NumberText::TryTextToFloat(text, number))
        return Typed::NotANumber;
    if (!Bounds::Contains(Bounds::Quantity::NutrientPer100g, number))
        return Typed::OutOfRange;
    value = number;
    return Typed::Number;
}

QString CellText(const std::optional<double>& value) {
    return value ? ProductExtras::NumberText(*value) : QString::fromUtf8(ExtraNutrientTexts::UnknownMark);
}

int AddColumns(ProductCatalogue& products, std::function<int()> language) {
    StringGridModel* model = products.Model();
    int first = -1;
    for (int n = 0; n < Count; ++n) {
        const auto nutrient = Nutrient(n);
        StringGridModel::DerivedColumn column;
        column.SourceColumn = ProductTable::TailColumn;
        // The nutrient is captured by value and language as a callable, so a change of language
        // shows on the next request without rebuilding the column.
        column.Data = [&products, nutrient, language](int row, int role) -> QVariant {
            if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)
                return QVariant();
            const std::optional<double> value = Value(products.Extras(row), nutrient);
            if (value)
                return ProductExtras::NumberText(*value);
            // The editor starts empty for an unknown value; a reader hears a word, not a dash.
            if (role == Qt::EditRole)
                return QString();
            if (role == Qt::AccessibleTextRole && IsKnownLanguage(language()))
                return ExtraNutrientTexts::UnknownSpoken(language());
            // Reached for display, or for the accessible text when the language is not known, and
            // gives the unknown mark.
            return CellText(value);
        };
        column.SetText = [&products, nutrient](int row, const QString& text) {
            std::optional<double> typed;
            const Typed read = Read(text, typed);
            // NotANumber and OutOfRange refuse the edit and leave the row as it was; Unknown goes
            // on and clears the field, since Read left typed empty.
            if (read != Typed::Unknown && read != Typed::Number)
                return false;
            // The whole extras are copied so the other three nutrients are written back unchanged.
            ProductExtras::Extras extras = products.Extras(row);
            Value(extras, nutrient) = typed;
            return products.SetExtras(row, extras);
        };
        const int at = model->AddDerivedColumn(std::move(column));
        // Only the first added column's index is kept and returned.
        if (first < 0)
            first = at;
    }
    return first;
}

} // namespace ExtraNutrients
