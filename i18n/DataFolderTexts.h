#pragma once

#include "LangText.h"

// The choice of the data folder and the note of the host that has it open.
namespace DataFolderTexts {

// Command line: "--data-folder" without a folder.
extern const LangText MissingFolder;
// Command line: %1 the folder, %2 the reason.
extern const LangText CannotUseFolder;
// Command line, the start goes on: %1 the file the choice is kept in, %2 the reason.
extern const LangText NotRemembered;
// %1 the remembered folder that is not there, %2 the folder used instead.
extern const LangText RememberedFolderGone;
// A Yes/No question: %1 the other host, %2 when its note was written (UTC), %3 the folder.
extern const LangText OpenOnOtherHostQuestion;

} // namespace DataFolderTexts
