#pragma once

#include "LangText.h"

// What the start-up says about temporary files left by interrupted saves.
namespace LeftoverTexts {

extern const LangText CannotRemove; // followed by each file and the system's reason

} // namespace LeftoverTexts
