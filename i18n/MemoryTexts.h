#pragma once

#include "LangText.h"

// What the user is told when memory runs out, instead of the library's bare word.
namespace MemoryTexts {

// An action of the user could not be finished.
extern const LangText ActionFailedMessage;
// The window could not be built.
extern const LangText StartFailedMessage;

} // namespace MemoryTexts
