#pragma once

#include "LangText.h"

// What the program says on the command line, before any window exists.
namespace CommandLineTexts {

extern const LangText Help;           // the whole --help text
extern const LangText NoDisplay;      // no DISPLAY nor WAYLAND_DISPLAY, no platform chosen
extern const LangText NoWindowSystem; // the platform was chosen but could not start
extern const LangText UnknownOption;  // %1: the option's name
extern const LangText StrayArgument;  // %1: the argument
extern const LangText TryHelp;        // follows a usage error

} // namespace CommandLineTexts
