#pragma once

#include "LangText.h"

#include <QString>

// The words of the import of a food table: the command, its dialog and its report.
namespace ImportTexts {

extern const LangText ImportItem; // the window's menu

extern const LangText Title;
extern const LangText FileLabel;
extern const LangText ChooseFileButton;
extern const LangText FileFilter; // "Description (*.ext)|*.ext"
extern const LangText SeparatorLabel;
extern const LangText SeparatorDetected;
extern const LangText SeparatorComma;
extern const LangText SeparatorSemicolon;
extern const LangText SeparatorTab;
extern const LangText PresetLabel;
extern const LangText PresetOwnColumns;
extern const LangText PresetOpenFoodFacts;
extern const LangText CountryLabel;
extern const LangText CountryHint;
extern const LangText TableLabel;
extern const LangText NoColumn;
extern const LangText PreviewLabel;
extern const LangText ImportButton;
extern const LangText CancelButton;
extern const LangText CloseButton;
extern const LangText ProgressName;

// The column of the file each product field is read from, in FoodImport::Column's order.
extern const LangText ColumnLabels[13];

// Preview notes.
extern const LangText NoteColumn;
extern const LangText FromKjNote;
extern const LangText SkipReasons[7]; // FoodImport::Skip, None first (unused)

// Messages.
extern const LangText NoFileMessage;
extern const LangText CannotReadMessage; // followed by a line feed and the reason
extern const LangText NoMappingMessage;
extern const LangText CannotWriteMessage; // followed by a line feed, the file, a line feed and the reason
extern const LangText UnsavedTableMessage;

// "Read 12 000 rows, kept 9 000; about 5 s left."
QString ProgressText(int language, qint64 read, qint64 kept, qint64 secondsLeft);
extern const LangText WritingText;
extern const LangText CancelledText;
// The report at the end: products added, rows skipped by reason, energy converted from kJ.
QString ReportText(int language, qint64 added, const qint64* skipped, qint64 fromKj);

} // namespace ImportTexts
