#pragma once

#include <QString>

// Rules for the products the user adds or edits in the product table.
namespace Catalogue {

enum class KcalStatus {
    Ok,
    ZeroGrams,  // the amount is 0 g: there is no energy per 100 g to speak of
    OutOfRange, // the result does not fit a number (a tiny amount with a huge energy)
};

struct KcalPer100g {
    KcalStatus Status = KcalStatus::Ok;
    double Value = 0; // whole kcal per 100 g, halves to the even neighbour; valid when Ok
};

// The energy of some amount turned into kcal per 100 g. The texts are read as the
// panel reads them: kcal that is not a number counts as 0, grams as 1.
KcalPer100g KcalPer100gOf(const QString& kcalText, const QString& gramsText);

// A cell is stored as one ";"-terminated field of one line of the table file, so a
// ";" or a line break inside it would shift or split the product on the next load.
bool IsStorableCellText(const QString& text);

} // namespace Catalogue
