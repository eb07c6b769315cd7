#pragma once

#include "LangText.h"

// Messages about the program's files and its data folder.
namespace FileTexts {

// A second start on a data folder in use.
extern const LangText AlreadyRunningMessage;

// The settings have nowhere to go; followed by a line feed and the folder.
extern const LangText SettingsCannotBeStoredMessage;

// A file that was not clean UTF-8, UTF-16 or UTF-32 text: followed by a line feed and
// the file, then BackupWillBeKept, a line feed and the backup's name.
extern const LangText NotReadCleanlyMessage;
extern const LangText BackupWillBeKept;

// The product table was changed by another program since it was loaded; followed by
// a line feed and the file.
extern const LangText TableChangedOnDiskQuestion;

// A calculation that gave no finite number.
extern const LangText ResultNotFiniteMessage;

// The message of the language, English for an unknown one: a message is never empty.
QString Text(const LangText& text, int language);

} // namespace FileTexts
