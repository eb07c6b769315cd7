#pragma once

#include <QStringList>

class QStringMatcher;

// The quick search over the folded product names: containment, not prefix.
// Names and search text go through the same folding, so letter case and the
// marks people leave out when they type ("мед" for "мёд", "varske" for "varškė",
// "creme" for "crème") never matter.
namespace SearchMatch {

// Full Unicode lower case with the diacritical marks taken off: "Ё" and "ё" become
// "е", "Š" becomes "s", "ß" becomes "ss". "й" stays a letter of its own. Each
// character folds on its own, so a text found in a lower-cased name is found in
// the folded name too.
QString Fold(QStringView text);
// The same, appended to a buffer: no allocation beyond the buffer's growth.
void AppendFolded(QStringView text, QString& out);

// 1-based position of foldedText in foldedName, 0 when absent. An empty text is never found.
int Position(QStringView foldedName, const QString& foldedText);

// How well a name fits the text, from worst to best.
enum class Fit { None, Inside, WordStart, NameStart };

// The fit of one folded name, with the 1-based position of the occurrence that gives it
// (0 for none). A word starts after anything that is neither a letter nor a digit.
Fit FitOf(QStringView foldedName, const QStringMatcher& foldedText, int* position = nullptr);

struct Hit {
    int Row = -1;      // the matching row, -1 when none
    int Position = 0;  // 1-based position of the text in that row's name, 0 when none
    int WrapCount = 0; // how often a find ran past an end of the table
};

// The scans look at the first rowCount names only (fewer if the list is shorter);
// they allocate nothing per row, so a million names stay quick.

// The best match for the type-ahead: the first row whose name starts with the text,
// else the first with a word that starts with it, else the first that contains it.
Hit FindBest(const QStringList& foldedNames, int rowCount, const QString& foldedText);

// The rows after selectedRow to the end, then once every row from the top: the
// selected row itself is found again when it is the only match.
Hit FindNext(const QStringList& foldedNames, int rowCount, int selectedRow, const QString& foldedText);

// The mirror image of FindNext: upwards, then once every row from the bottom.
Hit FindPrevious(const QStringList& foldedNames, int rowCount, int selectedRow, const QString& foldedText);

} // namespace SearchMatch
