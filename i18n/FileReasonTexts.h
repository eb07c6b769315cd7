#pragma once

#include "LangText.h"

#include <QString>

// Why a file or folder could not be read, written or made, in the interface language.
namespace FileReasonTexts {

// The product table at its name cannot be read (a folder, a pipe, a link loop, no
// permission); followed by a line feed, the file, a line feed and the reason.
extern const LangText CannotReadTableMessage;

// No home folder: HOME is unset or empty and the account has none either.
extern const LangText NoHomeFolderMessage;
QString NoHomeFolder(int language);

// The system's reason as the file functions give it ("Permission denied", "Not a
// regular file") in the language; a reason it does not know stays as it is.
QString Reason(const QString& systemReason, int language);

} // namespace FileReasonTexts
