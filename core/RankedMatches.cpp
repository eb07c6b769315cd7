#include "RankedMatches.h"

#include <algorithm>
#include <array>

namespace RankedMatches {

namespace {

using SearchMatch::Fit;

struct Match {
    int Row;
    Fit BestFit;
    int Length;
};

constexpr int FitCount = int(Fit::NameClosedWord) + 1;

// Stable: equal keys keep their order, which is table order on entry.
void SortByLength(std::vector<Match>& matches) {
    int longest = 0;
    for (const Match& m : matches)
        longest = std::max(longest, m.Length);
    // A counting sort for names of the usual lengths; a pasted page of a name is sorted the usual way.
    if (longest > 1 << 16) {
        std::stable_sort(matches.begin(), matches.end(),
                         [](const Match& a, const Match& b) { return a.Length < b.Length; });
        return;
    }
    std::vector<int> start(size_t(longest) + 2, 0);
    for (const Match& m : matches)
        ++start[size_t(m.Length) + 1];
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    std::vector<Match> sorted(matches.size());
    for (const Match& m : matches)
        sorted[size_t(start[size_t(m.Length)]++)] = m;
    matches.swap(sorted);
}

} // namespace

std::vector<int> Rows(const SearchMatch::FoldedNames& names, int rowCount, const QString& foldedText,
                      const SearchMatch::Usage* usage) {
    std::vector<Match> eaten;
    std::vector<Match> others;
    const qsizetype length = foldedText.size();
    const int endRow = std::min(rowCount, names.size());
    const auto useOf = [usage](int row) {
        return usage && size_t(row) < usage->size() ? (*usage)[size_t(row)] : 0.0f;
    };
    names.Scan(0, endRow, foldedText, [&](int row, int position) {
        const QStringView name = names.View(row);
        const Fit fit = SearchMatch::FitAt(name, position - 1, length);
        std::vector<Match>& list = useOf(row) > 0 ? eaten : others;
        // A row's best occurrence counts.
        if (!list.empty() && list.back().Row == row)
            list.back().BestFit = std::max(list.back().BestFit, fit);
        else
            list.push_back({row, fit, int(name.size())});
        return fit == Fit::NameClosedWord ? SearchMatch::FoldedNames::Next::Row
                                          : SearchMatch::FoldedNames::Next::Occurrence;
    });

    // What the user eats is a short list: sorted the usual way.
    std::stable_sort(eaten.begin(), eaten.end(), [&](const Match& a, const Match& b) {
        const float useA = useOf(a.Row), useB = useOf(b.Row);
        if (useA != useB)
            return useA > useB;
        if (a.BestFit != b.BestFit)
            return a.BestFit > b.BestFit;
        return a.Length < b.Length;
    });
    // The rest by length, then by fit from the best, each pass stable.
    SortByLength(others);
    std::array<size_t, FitCount + 1> start{};
    for (const Match& m : others)
        ++start[size_t(FitCount - int(m.BestFit))];
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];

    std::vector<int> rows(eaten.size() + others.size());
    size_t at = 0;
    for (const Match& m : eaten)
        rows[at++] = m.Row;
    for (const Match& m : others)
        rows[eaten.size() + start[size_t(FitCount - 1 - int(m.BestFit))]++] = m.Row;
    return rows;
}

} // namespace RankedMatches
