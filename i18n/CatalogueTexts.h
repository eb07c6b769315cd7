#pragma once

#include "LangText.h"

// The words of catalogue editing: the delete question and the messages of the
// add-new-product panel and the in-place edit.
namespace CatalogueTexts {

// Followed by the product's name and "\n?".
extern const LangText DeleteQuestionFirstPart;
extern const char* const DeleteQuestionEnd;
extern const LangText SelectForDeletionMessage;

// The add-new-product panel refuses an amount of 0 grams, and a result too big to keep.
extern const LangText ZeroGramsMessage;
extern const LangText KcalOutOfRangeMessage;
// A ";" or a line break would break the product's line in the table file.
extern const LangText ForbiddenCharactersMessage;

} // namespace CatalogueTexts
