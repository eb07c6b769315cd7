#pragma once

#include "LangText.h"

// The words of choosing a product by its barcode.
namespace BarcodeTexts {

// No product has the code: "%1" the code, "%2" the chosen product it may be attached to.
extern const LangText AttachQuestion;
// As AttachQuestion, for a product that has another code already: "%3" that code.
extern const LangText ReplaceQuestion;
// No product has the code and none is chosen to attach it to: "%1" the code.
extern const LangText NoProductHasCode;
// The chosen product's line holds data of another form: "%1" the product.
extern const LangText CannotAttach;

} // namespace BarcodeTexts
