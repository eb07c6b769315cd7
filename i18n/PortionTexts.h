#pragma once

#include "LangText.h"

// The words of the portion list beside the weight fields, of the portions dialog and of the
// option that shows only the products found.
namespace PortionTexts {

// The list's caption (its key after Alt) and its name for screen readers.
extern const LangText ListLabel;
extern const LangText ListName;
// The list's first entry: the weight is typed in grams.
extern const LangText PlainGrams;

// "1 medium (182 g)": the portion's word and its grams, the number in the language's form.
QString Item(const QString& word, double grams, int language);
// What the meal row and the diary keep: "1 medium", "2 × medium", "1.5 × medium".
QString RowLabel(const QString& word, double count, int language);

// The dialog.
extern const LangText MenuItem;     // the command, in the product table's menu and the window's menu
extern const LangText DialogTitle;  // "%1" is the product's name
extern const LangText PortionsList; // caption of the list of the product's portions
extern const LangText WordLabel;
extern const LangText GramsLabel;
extern const LangText AddButton;
extern const LangText ChangeButton;
extern const LangText RemoveButton;

// Refusals, each said with its field focused.
extern const LangText WordMissingMessage;
extern const LangText WordCharactersMessage;
extern const LangText GramsNotNumberMessage;
// The product's line holds data of a form this version does not write.
extern const LangText TailOfOtherFormMessage;

// The option of the window's menu: the product table shows only the rows that contain the search text.
extern const LangText ShowOnlyMatches;

} // namespace PortionTexts
