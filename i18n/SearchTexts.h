#pragma once

#include "LangText.h"

// The words of the quick search.
namespace SearchTexts {

// Shown in the details line when the typed text is in no product's name; "%1" is the text.
extern const LangText NoProductContainsMessage;

// The message with the typed text in it, a long text cut short; empty for an unknown language.
QString NoProductContains(int language, const QString& typed);

} // namespace SearchTexts
