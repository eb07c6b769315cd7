#include "SearchMatch.h"

#include "LargeMemory.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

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

namespace {

bool IsWordPart(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

Fit FitAt(QStringView foldedName, qsizetype at, qsizetype length) {
    if (at < 0 || length <= 0 || at + length > foldedName.size())
        return Fit::None;
    if (at > 0 && IsWordPart(foldedName[at - 1]))
        return Fit::Inside;
    const qsizetype end = at + length;
    // A text that ends with a space or a comma ends its word itself.
    if (end < foldedName.size() && IsWordPart(foldedName[end - 1]) && IsWordPart(foldedName[end]))
        return at == 0 ? Fit::NameStart : Fit::WordStart;
    qsizetype next = end;
    while (next < foldedName.size() && foldedName[next] == u' ')
        ++next;
    const bool closed = next == foldedName.size() || foldedName[next] == u',' || foldedName[next] == u'(';
    if (at == 0)
        return closed ? Fit::NameClosedWord : Fit::NameWholeWord;
    return closed ? Fit::ClosedWord : Fit::WholeWord;
}

namespace {

constexpr char16_t Separator = u'\n';

// The first occurrence at or after from of a needle of m >= 1 units whose last possible
// start is lastStart: the first and last units compared at many starts at once, the
// rest only where both agree.
qsizetype IndexOfPlain(const char16_t* text, qsizetype from, qsizetype lastStart, const char16_t* needle,
                       qsizetype m) {
    const char16_t first = needle[0];
    for (qsizetype i = from; i <= lastStart; ++i)
        if (text[i] == first && std::memcmp(text + i + 1, needle + 1, size_t(m - 1) * sizeof(char16_t)) == 0)
            return i;
    return -1;
}

#if defined(__GNUC__) && defined(__x86_64__)
bool Middle(const char16_t* at, const char16_t* needle, qsizetype m) {
    return m <= 2 || std::memcmp(at + 1, needle + 1, size_t(m - 2) * sizeof(char16_t)) == 0;
}

__attribute__((target("avx2"))) qsizetype
IndexOfAvx2(const char16_t* text, qsizetype from, qsizetype lastStart, const char16_t* needle, qsizetype m) {
    const __m256i first = _mm256_set1_epi16(short(needle[0]));
    const __m256i last = _mm256_set1_epi16(short(needle[m - 1]));
    qsizetype i = from;
    for (; i + 15 <= lastStart; i += 16) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i + m - 1));
        auto mask = quint32(_mm256_movemask_epi8(
            _mm256_and_si256(_mm256_cmpeq_epi16(a, first), _mm256_cmpeq_epi16(b, last))));
        // Two bits per unit.
        for (; mask != 0; mask &= mask - 1, mask &= mask - 1) {
            const qsizetype at = i + __builtin_ctz(mask) / 2;
            if (Middle(text + at, needle, m))
                return at;
        }
    }
    return IndexOfPlain(text, i, lastStart, needle, m);
}

qsizetype IndexOfSse2(const char16_t* text, qsizetype from, qsizetype lastStart, const char16_t* needle,
                      qsizetype m) {
    const __m128i first = _mm_set1_epi16(short(needle[0]));
    const __m128i last = _mm_set1_epi16(short(needle[m - 1]));
    qsizetype i = from;
    for (; i + 7 <= lastStart; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + m - 1));
        auto mask =
            quint32(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, first), _mm_cmpeq_epi16(b, last))));
        for (; mask != 0; mask &= mask - 1, mask &= mask - 1) {
            const qsizetype at = i + __builtin_ctz(mask) / 2;
            if (Middle(text + at, needle, m))
                return at;
        }
    }
    return IndexOfPlain(text, i, lastStart, needle, m);
}
#endif

} // namespace

qsizetype IndexOf(QStringView text, qsizetype from, QStringView needle) {
    const qsizetype m = needle.size();
    from = std::max<qsizetype>(from, 0);
    if (m == 0 || from > text.size() - m)
        return -1;
    const qsizetype lastStart = text.size() - m;
#if defined(__GNUC__) && defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 ? IndexOfAvx2(text.utf16(), from, lastStart, needle.utf16(), m)
                : IndexOfSse2(text.utf16(), from, lastStart, needle.utf16(), m);
#else
    return IndexOfPlain(text.utf16(), from, lastStart, needle.utf16(), m);
#endif
}

void FoldedNames::clear() {
    m_text = QString();
    m_start = {};
    m_length = {};
    m_waste = 0;
}

void FoldedNames::reserve(int rows, qsizetype units) {
    m_start.reserve(size_t(std::max(rows, 0)));
    m_length.reserve(size_t(std::max(rows, 0)));
    m_text.reserve(units + std::max(rows, 0));
    LargeMemory::PreferLargePages(m_start);
    LargeMemory::PreferLargePages(m_length);
    LargeMemory::PreferLargePages(m_text);
}

QStringView FoldedNames::View(int row) const {
    if (row < 0 || row >= size())
        return {};
    return QStringView(m_text).sliced(m_start[size_t(row)], m_length[size_t(row)]);
}

QStringList FoldedNames::toList() const {
    QStringList list;
    list.reserve(size());
    for (int r = 0; r < size(); ++r)
        list.append(at(r));
    return list;
}

void FoldedNames::AppendName(QStringView name) {
    const qsizetype start = m_text.size();
    AppendFolded(name, m_text);
    m_start.push_back(start);
    m_length.push_back(int(m_text.size() - start));
    m_text.append(Separator);
}

void FoldedNames::SetName(int row, QStringView name) {
    if (row < 0 || row >= size())
        return;
    const QString folded = Fold(name);
    const qsizetype start = m_start[size_t(row)];
    const qsizetype room = RegionEnd(row) - start - 1; // one line break stays after the name
    const qsizetype length = folded.size();
    if (length > room) {
        // Only this name's region grows; the later names move along.
        const qsizetype grow = length - room;
        m_text.insert(RegionEnd(row), QString(grow, Separator));
        m_waste += grow;
        for (size_t r = size_t(row) + 1; r < m_start.size(); ++r)
            m_start[r] += grow;
    }
    Forget(row);
    char16_t* data = reinterpret_cast<char16_t*>(m_text.data());
    std::copy(folded.utf16(), folded.utf16() + length, data + start);
    m_length[size_t(row)] = int(length);
    m_waste -= length;
    CompactIfWasteful();
}

void FoldedNames::removeAt(int row) {
    if (row < 0 || row >= size())
        return;
    Forget(row);
    m_waste += 1; // its line break
    m_start.erase(m_start.begin() + row);
    m_length.erase(m_length.begin() + row);
    CompactIfWasteful();
}

void FoldedNames::resize(int rows) {
    rows = std::max(rows, 0);
    if (rows >= size()) {
        while (size() < rows)
            AppendName({});
        return;
    }
    m_text.truncate(m_start[size_t(rows)]);
    m_start.resize(size_t(rows));
    m_length.resize(size_t(rows));
    // What is left after the last name is its line break; recount the waste.
    qsizetype live = 0;
    for (const int length : m_length)
        live += length + 1;
    m_waste = m_text.size() - live;
}

qsizetype FoldedNames::MemoryBytes() const {
    return m_text.capacity() * qsizetype(sizeof(char16_t)) +
           qsizetype(m_start.capacity() * sizeof(qsizetype) + m_length.capacity() * sizeof(int));
}

// The name's characters become line breaks: no search finds anything there.
void FoldedNames::Forget(int row) {
    const qsizetype start = m_start[size_t(row)];
    const int length = m_length[size_t(row)];
    char16_t* data = reinterpret_cast<char16_t*>(m_text.data());
    std::fill(data + start, data + start + length, Separator);
    m_length[size_t(row)] = 0;
    m_waste += length;
}

void FoldedNames::CompactIfWasteful() {
    if (m_waste <= 4096 || m_waste * 2 <= m_text.size())
        return;
    QString text;
    text.reserve(m_text.size() - m_waste);
    for (size_t r = 0; r < m_start.size(); ++r) {
        const qsizetype start = text.size();
        text.append(QStringView(m_text).sliced(m_start[r], m_length[r]));
        text.append(Separator);
        m_start[r] = start;
    }
    m_text = std::move(text);
    m_waste = 0;
}

namespace {

int Usable(const FoldedNames& names, int rowCount) {
    return std::min(std::max(rowCount, 0), names.size());
}

using Next = FoldedNames::Next;

// The first row of [first, end) whose name holds the text.
bool FirstIn(const FoldedNames& names, int first, int end, const QString& text, Hit& hit) {
    names.Scan(first, end, text, [&](int row, int position) {
        hit.Row = row;
        hit.Position = position;
        return Next::Stop;
    });
    return hit.Row >= 0;
}

// The last row of [first, end) whose name holds the text, looked for in ever longer
// stretches upwards from end.
bool LastIn(const FoldedNames& names, int first, int end, const QString& text, Hit& hit) {
    for (int stretch = 4096; end > first; stretch = stretch > (1 << 29) ? stretch : stretch * 2) {
        const int begin = std::max(first, end - stretch);
        names.Scan(begin, end, text, [&](int row, int position) {
            hit.Row = row;
            hit.Position = position;
            return Next::Row;
        });
        if (hit.Row >= 0)
            return true;
        end = begin;
    }
    return false;
}

} // namespace

Hit FindBest(const FoldedNames& names, int rowCount, const QString& foldedText, const Usage* usage) {
    Hit hit;
    Fit bestFit = Fit::None;
    float bestUse = 0;
    qsizetype bestLength = 0;
    const qsizetype length = foldedText.size();
    const auto useOf = [usage](int row) {
        return usage && size_t(row) < usage->size() ? (*usage)[size_t(row)] : 0.0f;
    };
    names.Scan(0, Usable(names, rowCount), foldedText, [&](int row, int position) {
        const QStringView name = names.View(row);
        const Fit fit = FitAt(name, position - 1, length);
        const float use = useOf(row);
        // Of equal fits the shorter name, the plainer food: "Apple, raw" before "Apple,
        // baked". Rows come in table order, so only a strictly better one replaces the best.
        if (use > bestUse ||
            (use == bestUse && (fit > bestFit || (fit == bestFit && name.size() < bestLength)))) {
            bestUse = use;
            bestFit = fit;
            bestLength = name.size();
            hit.Row = row;
            hit.Position = position;
        }
        // The name that is the text itself cannot be beaten but by what the user eats.
        if (fit == Fit::NameClosedWord && name.size() == length && !usage)
            return Next::Stop;
        return fit == Fit::NameClosedWord ? Next::Row : Next::Occurrence;
    });
    return hit;
}

Hit FindNext(const FoldedNames& names, int rowCount, int selectedRow, const QString& foldedText) {
    Hit hit;
    const int count = Usable(names, rowCount);
    if (count == 0 || foldedText.isEmpty())
        return hit;
    if (FirstIn(names, std::max(selectedRow, -1) + 1, count, foldedText, hit))
        return hit;
    hit.WrapCount = 1;
    if (FirstIn(names, 0, count, foldedText, hit))
        return hit;
    hit.WrapCount = 2;
    return hit;
}

Hit FindPrevious(const FoldedNames& names, int rowCount, int selectedRow, const QString& foldedText) {
    Hit hit;
    const int count = Usable(names, rowCount);
    if (count == 0 || foldedText.isEmpty())
        return hit;
    if (LastIn(names, 0, std::min(selectedRow, count), foldedText, hit))
        return hit;
    hit.WrapCount = 1;
    if (LastIn(names, 0, count, foldedText, hit))
        return hit;
    hit.WrapCount = 2;
    return hit;
}

} // namespace SearchMatch
