#pragma once

#include "LangText.h"

// The words of the product table files.
namespace ProductTableTexts {

// The edited table could not be stored; followed by a line feed, the path, a line
// feed and the system's reason.
extern const LangText CannotSaveMessage;
// The reason given when there is no data folder to save into.
extern const LangText NoDataFolderReason;

// The table was saved for the first time with portions, nutrients or barcodes; followed by
// a line feed and where the file as it was before is kept.
extern const LangText EarlierFormKeptMessage;

// Shipped portions and nutrients were added to the user's table; %1 is how many products
// took them, %2 the table's file.
extern const LangText ShippedTailsAddedMessage;

// Asked when the window closes with edits that could not be stored.
extern const LangText CloseWithoutSavingQuestion;

} // namespace ProductTableTexts
