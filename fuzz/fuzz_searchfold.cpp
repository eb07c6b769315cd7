// The quick search: the folding of names and typed text, the vector search and the
// finds over the folded names, compared with plain searches of the same text.
#include "FuzzSupport.h"
#include "SearchMatch.h"

#include <vector>

namespace {

// The rows from the first whose folded name holds the text, in the order FindNext visits them.
int NextRow(const std::vector<QString>& folded, int selected, const QString& text) {
    const int rows = int(folded.size());
    for (int r = selected + 1; r < rows; ++r)
        if (folded[size_t(r)].contains(text))
            return r;
    for (int r = 0; r < rows; ++r)
        if (folded[size_t(r)].contains(text))
            return r;
    return -1;
}

int PreviousRow(const std::vector<QString>& folded, int selected, const QString& text) {
    const int rows = int(folded.size());
    for (int r = std::min(selected, rows) - 1; r >= 0; --r)
        if (folded[size_t(r)].contains(text))
            return r;
    for (int r = rows - 1; r >= 0; --r)
        if (folded[size_t(r)].contains(text))
            return r;
    return -1;
}

// The best fit of any occurrence of the text in the name.
SearchMatch::Fit BestFit(QStringView name, const QString& text) {
    SearchMatch::Fit best = SearchMatch::Fit::None;
    for (qsizetype at = name.indexOf(text); at >= 0; at = name.indexOf(text, at + 1))
        best = std::max(best, SearchMatch::FitAt(name, at, text.size()));
    return best;
}

void CheckHit(const SearchMatch::FoldedNames& names, const SearchMatch::Hit& hit, int expected,
              const QString& text) {
    FUZZ_CHECK(hit.Row == expected);
    if (hit.Row >= 0)
        FUZZ_CHECK(hit.Position >= 1 && names.View(hit.Row).sliced(hit.Position - 1).startsWith(text));
}

void CheckSearches(const SearchMatch::FoldedNames& names, const std::vector<QString>& folded,
                   const QString& text, int selected) {
    const int rows = int(folded.size());
    FUZZ_CHECK(names.size() == rows);
    for (int r = 0; r < rows; ++r)
        FUZZ_CHECK(names.View(r) == folded[size_t(r)]);
    // The best match fits at least as well as every row, and better than every row before it.
    const SearchMatch::Hit best = SearchMatch::FindBest(names, rows, text);
    const bool any = !text.isEmpty() && NextRow(folded, -1, text) >= 0;
    FUZZ_CHECK((best.Row >= 0) == any);
    if (best.Row >= 0) {
        const SearchMatch::Fit fit = BestFit(names.View(best.Row), text);
        for (int r = 0; r < rows; ++r) {
            const SearchMatch::Fit other = BestFit(names.View(r), text);
            // Of equal fits the shorter name, then the earlier row.
            const qsizetype length = names.View(r).size();
            const qsizetype bestLength = names.View(best.Row).size();
            FUZZ_CHECK(other < fit ||
                       (other == fit && (length > bestLength || (length == bestLength && r >= best.Row))));
        }
        CheckHit(names, best, best.Row, text);
    }
    if (text.isEmpty())
        return;
    CheckHit(names, SearchMatch::FindNext(names, rows, selected, text), NextRow(folded, selected, text),
             text);
    CheckHit(names, SearchMatch::FindPrevious(names, rows, selected, text),
             PreviousRow(folded, selected, text), text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    // UTF-16 units, any of them: the first gives the length of the search text, the rest
    // are names, one a line.
    QString units;
    for (size_t i = 0; i + 1 < size; i += 2)
        units.append(QChar(char16_t(data[i] | data[i + 1] << 8)));
    const qsizetype textSize = std::min<qsizetype>(units.at(0).unicode() % 8, units.size() - 1);
    const QString typed = units.sliced(1, textSize);
    const QString text = SearchMatch::Fold(typed);
    const QStringList lines = units.sliced(1 + textSize).split(u'\n');

    // Each character folds on its own: the folding of a text is that of its pieces, and
    // folding onto a buffer appends exactly that.
    const QString all = units.sliced(1);
    const QString folded = SearchMatch::Fold(all);
    for (qsizetype cut = 0; cut <= all.size(); cut += 1 + all.size() / 5) {
        if (cut > 0 && cut < all.size() && all.at(cut - 1).isHighSurrogate() && all.at(cut).isLowSurrogate())
            continue;
        QString pieces = QStringLiteral("x");
        SearchMatch::AppendFolded(QStringView(all).first(cut), pieces);
        SearchMatch::AppendFolded(QStringView(all).sliced(cut), pieces);
        FUZZ_CHECK(pieces == u'x' + folded);
    }

    // The vector search finds what a plain search finds, from every start.
    if (!text.isEmpty())
        for (qsizetype from = 0; from <= folded.size(); from += 1 + folded.size() / 16)
            FUZZ_CHECK(SearchMatch::IndexOf(folded, from, text) == QStringView(folded).indexOf(text, from));

    // Names are lines of a table: no line break in them.
    QStringList shown = lines;
    for (QString& name : shown)
        name.remove(u'\r');
    SearchMatch::FoldedNames names;
    std::vector<QString> model;
    for (const QString& name : shown) {
        names.AppendName(name);
        model.push_back(SearchMatch::Fold(name));
    }
    const int selected = int(units.at(0).unicode() >> 8) % (int(model.size()) + 1) - 1;
    CheckSearches(names, model, text, selected);

    // Names renamed and removed as the catalogue edits them, then searched again.
    for (size_t r = 0; r < model.size(); r += 2) {
        const QString name = shown.at(qsizetype(model.size() - 1 - r)).left(3);
        names.SetName(int(r), name);
        model[r] = SearchMatch::Fold(name);
    }
    for (int r = int(model.size()) - 1; r >= 0; r -= 3) {
        names.removeAt(r);
        model.erase(model.begin() + r);
    }
    CheckSearches(names, model, text, std::min(selected, int(model.size()) - 1));
    return 0;
}
