#pragma once

#include <QStringList>

// The quick search over the lower-cased product names: containment, not prefix.
// Names and search text go through the same lower-casing, so letter case never
// matters in any of the three languages.
namespace SearchMatch {

// Full Unicode lower case (Latin, Cyrillic, Lithuanian letters alike).
QString Lower(const QString& text);

// 1-based position of lowerText in lowerName, 0 when absent. An empty text is never found.
int Position(QStringView lowerName, const QString& lowerText);

struct Hit {
    int Row = -1;      // the matching row, -1 when none
    int Position = 0;  // 1-based position of the text in that row's name, 0 when none
    int WrapCount = 0; // how often a find ran past an end of the table
};

// The scans look at the first rowCount names only (fewer if the list is shorter);
// they allocate nothing per row, so a million names stay quick.

// The first row from the top whose name contains the text.
Hit FindFirst(const QStringList& lowerNames, int rowCount, const QString& lowerText);

// The rows after selectedRow to the end, then once every row from the top: the
// selected row itself is found again when it is the only match.
Hit FindNext(const QStringList& lowerNames, int rowCount, int selectedRow, const QString& lowerText);

// The mirror image of FindNext: upwards, then once every row from the bottom.
Hit FindPrevious(const QStringList& lowerNames, int rowCount, int selectedRow, const QString& lowerText);

} // namespace SearchMatch
