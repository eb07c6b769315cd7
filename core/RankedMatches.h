#pragma once

#include "SearchMatch.h"

#include <vector>

// Every row whose name contains the typed text, best first, in the order the
// type-ahead chooses by (SearchMatch::FindBest): what the user eats most, then the
// best fit of the text in the name, then the shorter name, then table order. The
// first entry is the row FindBest gives. For a filtered view of the table: one pass
// over the names and a sort that is linear in the matches, however many there are.
namespace RankedMatches {

std::vector<int> Rows(const SearchMatch::FoldedNames& names, int rowCount, const QString& foldedText,
                      const SearchMatch::Usage* usage = nullptr);

} // namespace RankedMatches
