#pragma once

#include "LangText.h"

// The words of the meal list, its daily total and its ".cal" files.
namespace MealTexts {

// Unit words written into the weight column when a row is added.
extern const LangText KilogramUnit;
extern const LangText GramUnit;

// Message boxes of adding and deleting.
extern const LangText SelectProductMessage;     // no product chosen
extern const LangText WeightTooSmallMessage;    // typed weight below 1 g
extern const LangText WeightTooLargeMessage;    // total beyond the grams column
extern const LangText EnergyTooLargeMessage;    // the row's kcal would not be a finite number
extern const LangText SelectForDeletionMessage; // no meal row chosen

// The weekly forecast.
extern const LangText LosePrefix;
extern const LangText GainPrefix;
extern const LangText GramsPerWeek;
extern const LangText KilogramsPerWeek;
extern const LangText KilogramsWord;
extern const LangText EmptyListText;

// ".cal" files. The missing-file message is the same in every language.
extern const char* const UnableToFindFile;
// The file dialogs' filter: "Description (*.cal)|*.cal".
extern const LangText FileFilter;
// Followed by a line feed, the path, a line feed and the system's reason.
extern const LangText CannotSaveMessage;
extern const LangText CannotReadMessage;
// Followed by a line feed and the path.
extern const LangText ReplaceFileQuestion;

// The text of the language, English for an unknown one: failures of file
// operations are reported whatever the interface language.
QString Always(const LangText& text, int language);

} // namespace MealTexts
