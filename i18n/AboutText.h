#pragma once

#include "LangText.h"

#include <QStringList>

#include <array>

// The About text: seven fixed lines (3 and 7 empty) and a last line naming the data folder.
inline constexpr int AboutLineCount = 8;

extern const std::array<LangText, AboutLineCount - 1> AboutTextLines;

// The About button's text while the About text is shown: one word for every language.
extern const char AboutOkText[];

// The lines of a language; empty for an unknown language. The last one names the
// data folder, or says it could not be created.
QStringList AboutLines(int language, const QString& dataFolder, bool dataFolderMade);
