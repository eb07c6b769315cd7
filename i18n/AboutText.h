#pragma once

#include "LangText.h"

#include <QStringList>

#include <array>

// The maker's web site, the last line of the About text in every language.
extern const char MakerWebSite[];

inline constexpr int AboutLineCount = 9;

// The About text, line by line; lines 3 and 7 are empty.
extern const std::array<LangText, AboutLineCount> AboutTextLines;

// The About button's text while the About text is shown: one word for every language.
extern const char AboutOkText[];

// The nine lines of a language; empty for an unknown language.
QStringList AboutLines(int language);
