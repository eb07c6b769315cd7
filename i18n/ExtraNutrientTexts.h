#pragma once

#include "LangText.h"

// The words of the four nutrients a product line keeps in its tail (fibre, sugar,
// saturated fat, salt): the product table's headings, the add-new-product panel's
// captions and the refusals of an edit.
namespace ExtraNutrientTexts {

// In the order of ExtraNutrients::Nutrient; heading of the column and caption of the field.
extern const LangText Headings[4];

// Shown in a cell whose value is unknown; an unknown value is not zero.
extern const char* const UnknownMark; // "—"
extern const LangText UnknownSpoken;  // what a screen reader says for it

// An edit that is neither empty nor a number.
extern const LangText NotANumberMessage;
// The product's line holds its extras in a form this version cannot rewrite.
extern const LangText OtherFormMessage;

} // namespace ExtraNutrientTexts
