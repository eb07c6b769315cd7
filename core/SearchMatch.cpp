#include "SearchMatch.h"

#include <QHash>
#include <QStringMatcher>

#include <algorithm>
#include <array>
#include <cstring>

namespace SearchMatch {

namespace {

// Table entries that are not a character of the result.
constexpr char16_t Dropped = 0xFFFF; // folds to nothing (a combining mark)
constexpr char16_t Longer = 0xFFFE;  // folds to more than one character: see Many

struct FoldTable {
    std::array<char16_t, 0x10000> One{};
    QHash<char16_t, QString> Many;
};

// Lower-case letters people write without their stroke or as two letters; they
// have no decomposition that would take care of them.
struct Spelling {
    char16_t From;
    const char16_t* To;
};
constexpr Spelling Spellings[] = {
    {u'\u00DF', u"ss"}, // ß
    {u'\u00E6', u"ae"}, // æ
    {u'\u0153', u"oe"}, // œ
    {u'\u00F8', u"o"},  // ø
    {u'\u0142', u"l"},  // ł
    {u'\u0111', u"d"},  // đ
    {u'\u0127', u"h"},  // ħ
    {u'\u0131', u"i"},  // dotless i
};

// The marks that sit on a letter in Latin, Greek and Cyrillic writing. Marks of
// other scripts (vowel signs and the like) carry meaning and are kept.
bool IsDiacriticalMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// The folded form of one lower-case character.
void FoldLowerCase(char32_t c, QString& out) {
    for (const Spelling& s : Spellings) {
        if (s.From == c) {
            out += QStringView(s.To);
            return;
        }
    }
    if (IsDiacriticalMark(c))
        return;
    // "й" is a letter of its own in Russian, not "и" with a mark; Korean syllables
    // would fall apart into their letters.
    const bool whole = c == U'\u0439' || (c >= 0xAC00 && c <= 0xD7A3);
    const QChar::Decomposition tag = QChar::decompositionTag(c);
    if (!whole && (tag == QChar::Canonical || tag == QChar::NoBreak)) {
        const QString parts = QChar::decomposition(c);
        for (const char32_t part : QStringView(parts).toUcs4())
            FoldLowerCase(QChar::toLower(part), out);
        return;
    }
    out += QStringView(QChar::fromUcs4(c));
}

// Built once, on first use: every character of the basic plane looked up in one step.
const FoldTable& Table() {
    static const FoldTable table = [] {
        FoldTable t;
        QString folded;
        for (char32_t c = 0; c < 0x10000; ++c) {
            if (QChar::isSurrogate(c)) {
                t.One[c] = char16_t(c);
                continue;
            }
            folded.clear();
            FoldLowerCase(QChar::toLower(c), folded);
            if (folded.isEmpty()) {
                t.One[c] = Dropped;
            } else if (folded.size() == 1 && folded.front().unicode() != Dropped &&
                       folded.front().unicode() != Longer) {
                t.One[c] = folded.front().unicode();
            } else {
                t.One[c] = Longer;
                t.Many.insert(char16_t(c), folded);
            }
        }
        return t;
    }();
    return table;
}

} // namespace

void AppendFolded(QStringView text, QString& out) {
    const FoldTable& table = Table();
    const qsizetype length = text.size();
    const char16_t* source = text.utf16();
    qsizetype n = out.size();
    // Almost every character folds to one; the rare longer ones grow the buffer.
    out.resize(n + length);
    char16_t* target = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = source[i];
        if (c < 0x80) {
            target[n++] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < length && QChar::isLowSurrogate(source[i + 1])) {
            const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(c, source[i + 1]));
            ++i;
            if (QChar::requiresSurrogates(lower)) {
                target[n++] = QChar::highSurrogate(lower);
                target[n++] = QChar::lowSurrogate(lower);
            } else {
                target[n++] = char16_t(lower);
            }
            continue;
        }
        const char16_t folded = table.One[c];
        if (folded == Dropped)
            continue;
        if (folded != Longer) {
            target[n++] = folded;
            continue;
        }
        const QString& many = *table.Many.constFind(c);
        const qsizetype needed = n + many.size() + (length - i - 1);
        if (needed > out.size()) {
            out.resize(needed);
            target = reinterpret_cast<char16_t*>(out.data());
        }
        std::memcpy(target + n, many.utf16(), size_t(many.size()) * sizeof(char16_t));
        n += many.size();
    }
    out.resize(n);
}

QString Fold(QStringView text) {
    QString folded;
    AppendFolded(text, folded);
    return folded;
}

int Position(QStringView foldedName, const QString& foldedText) {
    if (foldedText.isEmpty())
        return 0;
    const qsizetype at = foldedName.indexOf(foldedText);
    return at < 0 ? 0 : int(at) + 1;
}

Fit FitOf(QStringView foldedName, const QStringMatcher& foldedText, int* position) {
    Fit fit = Fit::None;
    int found = 0;
    qsizetype at = foldedText.pattern().isEmpty() ? -1 : foldedText.indexIn(foldedName);
    if (at >= 0) {
        fit = Fit::Inside;
        found = int(at) + 1;
    }
    // A later occurrence can start a word where the first one does not ("xmilk milk").
    for (; at >= 0; at = foldedText.indexIn(foldedName, at + 1)) {
        if (at == 0) {
            fit = Fit::NameStart;
            found = 1;
            break;
        }
        const QChar before = foldedName.at(at - 1);
        if (!before.isLetterOrNumber() && !before.isMark()) {
            fit = Fit::WordStart;
            found = int(at) + 1;
            break;
        }
    }
    if (position)
        *position = found;
    return fit;
}

namespace {

int Usable(const QStringList& names, int rowCount) {
    return int(std::min<qsizetype>(std::max(rowCount, 0), names.size()));
}

// One containment test; the matcher is built once per scan.
int Test(const QStringMatcher& matcher, const QString& name) {
    const qsizetype at = matcher.indexIn(name);
    return at < 0 ? 0 : int(at) + 1;
}

} // namespace

Hit FindBest(const QStringList& foldedNames, int rowCount, const QString& foldedText) {
    Hit hit;
    const int count = Usable(foldedNames, rowCount);
    if (foldedText.isEmpty())
        return hit;
    const QStringMatcher matcher(foldedText);
    Fit best = Fit::None;
    for (int r = 0; r < count; ++r) {
        const QString& name = foldedNames.at(r);
        if (best == Fit::WordStart) {
            // Only a name that starts with the text can still do better.
            if (name.startsWith(foldedText)) {
                hit.Row = r;
                hit.Position = 1;
                return hit;
            }
            continue;
        }
        int position = 0;
        const Fit fit = FitOf(name, matcher, &position);
        if (fit > best) {
            best = fit;
            hit.Row = r;
            hit.Position = position;
            if (fit == Fit::NameStart)
                return hit;
        }
    }
    return hit;
}

Hit FindNext(const QStringList& foldedNames, int rowCount, int selectedRow, const QString& foldedText) {
    Hit hit;
    const int count = Usable(foldedNames, rowCount);
    if (count == 0 || foldedText.isEmpty())
        return hit;
    const QStringMatcher matcher(foldedText);
    for (int r = std::max(selectedRow, -1) + 1;; ++r) {
        if (r >= count) {
            if (++hit.WrapCount >= 2)
                return hit;
            r = 0;
        }
        hit.Position = Test(matcher, foldedNames.at(r));
        if (hit.Position > 0) {
            hit.Row = r;
            return hit;
        }
    }
}

Hit FindPrevious(const QStringList& foldedNames, int rowCount, int selectedRow, const QString& foldedText) {
    Hit hit;
    const int count = Usable(foldedNames, rowCount);
    if (count == 0 || foldedText.isEmpty())
        return hit;
    const QStringMatcher matcher(foldedText);
    for (int r = std::min(selectedRow, count) - 1;; --r) {
        if (r < 0) {
            if (++hit.WrapCount >= 2)
                return hit;
            r = count - 1;
        }
        hit.Position = Test(matcher, foldedNames.at(r));
        if (hit.Position > 0) {
            hit.Row = r;
            return hit;
        }
    }
}

} // namespace SearchMatch
