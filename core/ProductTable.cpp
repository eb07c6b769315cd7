#include "ProductTable.h"

#include "Languages.h"

#include "Bounds.h"
#include "LargeMemory.h"
#include "NumberText.h"
#include "SearchMatch.h"
#include "TextFile.h"

#include <QCollator>

#include <unicode/ucol.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

namespace ProductTable {

namespace {

std::optional<Bounds::Range> RangeOf(int column) {
    switch (column) {
    case Kcal:
        return Bounds::Of(Bounds::Quantity::KcalPer100g);
    case Protein:
    case Fat:
    case Carbohydrate:
        return Bounds::Of(Bounds::Quantity::NutrientPer100g);
    default:
        return std::nullopt;
    }
}

// Nearly every cell is a few digits with perhaps one decimal mark: judged here without
// making a number of it, so that a table of a million lines is checked in a moment.
// None when the text is of another form.
std::optional<bool> PlainIsOutOfBounds(QStringView text, const Bounds::Range& range) {
    constexpr qsizetype Longest = 9; // the whole part then fits an int
    if (text.isEmpty() || text.size() > Longest || range.Min > 0)
        return std::nullopt;
    int whole = 0;
    int digits = 0;
    bool mark = false;
    bool fraction = false; // a fraction digit other than 0
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            ++digits;
            if (mark)
                fraction = fraction || u != u'0';
            else
                whole = whole * 10 + (u - u'0');
        } else if ((u == u'.' || u == u',') && !mark) {
            mark = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return whole > range.Max || (whole == range.Max && fraction);
}

} // namespace

bool IsOutOfBounds(int column, QStringView text) {
    const std::optional<Bounds::Range> range = RangeOf(column);
    if (!range)
        return false;
    if (const std::optional<bool> plain = PlainIsOutOfBounds(text, *range))
        return *plain;
    double value = 0;
    return NumberText::TryTextToFloat(text.toString(), value) && !range->Contains(value);
}

std::optional<double> NumberOf(int column, QStringView text) {
    double value = 0;
    if (!NumberText::TryTextToFloat(text.toString(), value))
        return std::nullopt;
    const std::optional<Bounds::Range> range = RangeOf(column);
    if (range && !range->Contains(value))
        return std::nullopt;
    return value;
}

QString FileName(int language) {
    if (!Languages::IsKnown(language))
        return QString();
    return QStringLiteral("Fendaro_") + Languages::Code(language) + QStringLiteral(".txt");
}

namespace {

// A line's name is the text before its first ";", as the name cell reads it (empty for
// a line without one); the rest of the line follows that ";" (the whole of such a line).
std::pair<QStringView, QStringView> NameAndRest(QStringView line) {
    const qsizetype separator = line.indexOf(u';');
    if (separator < 0)
        return {QStringView(), line};
    return {line.first(separator), line.sliced(separator + 1)};
}

} // namespace

void SortLines(QStringList& lines, const QLocale& locale) {
    if (lines.size() < 2)
        return;
    // The C locale collates by code point, which puts "Pear" before "apple";
    // without a real locale the language-neutral order is the sensible one.
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sort keys per line instead of a collation call per comparison: with a
    // million lines that is the difference between a second and a minute.
    struct Keys {
        QCollatorSortKey Name;
        QCollatorSortKey Rest;
        qsizetype Line;
    };
    std::vector<Keys> keys;
    keys.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto [name, rest] = NameAndRest(lines.at(i));
        keys.push_back(Keys{collator.sortKey(name.toString()), collator.sortKey(rest.toString()), i});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Keys& a, const Keys& b) {
        const int name = a.Name.compare(b.Name);
        return name != 0 ? name < 0 : a.Rest.compare(b.Rest) < 0;
    });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const Keys& key : keys)
        sorted.append(std::move(lines[key.Line]));
    lines = std::move(sorted);
}

LineFields SplitLine(QStringView line) {
    LineFields split;
    const char16_t* const begin = line.utf16();
    const qsizetype size = line.size();
    qsizetype at = 0;
    for (QStringView& field : split.Fields) {
        qsizetype separator = at;
        while (separator < size && begin[separator] != u';')
            ++separator;
        if (separator >= size)
            return split; // this field and every later one stay empty, and there is no tail
        field = QStringView(begin + at, separator - at);
        at = separator + 1;
    }
    split.Tail = QStringView(begin + at, size - at);
    return split;
}

Rows LinesToRows(const QStringList& lines, int columnsPerRow) {
    Rows rows;
    const size_t columns = size_t(std::max(columnsPerRow, 0));
    rows.Cells.resize(size_t(lines.size()) * columns);
    rows.FoldedNames.reserve(lines.size());
    for (qsizetype r = 0; r < lines.size(); ++r) {
        const LineFields split = SplitLine(lines.at(r));
        QString* const row = rows.Cells.data() + size_t(r) * columns;
        for (size_t c = 0; c < split.Fields.size() && c < columns; ++c)
            row[c] = split.Fields[c].toString();
        if (columns > size_t(TailColumn))
            row[TailColumn] = split.Tail.toString();
        rows.FoldedNames.append(SearchMatch::Fold(split.Fields[Name]));
    }
    return rows;
}

namespace {

struct LineSpan {
    quint32 Offset;
    quint32 Length;
};

// One line's place in the sort: the first eight bytes of its collation key inline
// (most comparisons end there without touching the key) and the line's number.
struct SortEntry {
    quint64 Prefix;
    quint64 KeyOffset;
    quint32 Line;
};

// The sort keys of a run of lines in one buffer, NUL-terminated as ICU makes them.
class KeyArena {
public:
    KeyArena() = default;
    KeyArena(const KeyArena&) = delete;
    KeyArena& operator=(const KeyArena&) = delete;
    ~KeyArena() { std::free(m_data); }

    bool Reserve(size_t size) {
        if (size <= m_capacity)
            return true;
        const size_t capacity = std::max(size, m_capacity + m_capacity / 2);
        auto* data = static_cast<uint8_t*>(std::realloc(m_data, capacity));
        if (!data)
            return false;
        m_data = data;
        m_capacity = capacity;
        LargeMemory::PreferLargePages(m_data, m_capacity);
        return true;
    }
    uint8_t* Data() const { return m_data; }
    size_t Capacity() const { return m_capacity; }
    size_t Used = 0;

private:
    uint8_t* m_data = nullptr;
    size_t m_capacity = 0;
};

// The collator QCollator makes for the locale with case-insensitive comparison, so
// that the keys order lines exactly as QCollatorSortKey does.
UCollator* OpenCollator(const QByteArray& name) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(name.constData(), &status);
    if (U_FAILURE(status))
        return nullptr;
    status = U_ZERO_ERROR;
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    status = U_ZERO_ERROR;
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    status = U_ZERO_ERROR;
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    status = U_ZERO_ERROR;
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    return collator;
}

// The key a line sorts by: the name's key, then the rest's key, with the name's closing
// zero turned into 1. A key's own bytes are above 1 once past its one level separator,
// so names compare first and a name that begins another sorts before it, whatever
// follows either name. Returns the size with the closing zero, as ucol_getSortKey does
// (more than room when it did not fit; then out holds nothing usable), or 0.
int32_t LineSortKey(const UCollator* collator, const char16_t* line, int32_t length, uint8_t* out,
                    int32_t room) {
    int32_t nameLength = 0;
    while (nameLength < length && line[nameLength] != u';')
        ++nameLength;
    const auto* name = reinterpret_cast<const UChar*>(line);
    const UChar* rest = name + std::min(nameLength + 1, length);
    int32_t restLength = length - int32_t(rest - name);
    if (nameLength == length) { // no ";": no name, all of it the rest
        nameLength = 0;
        rest = name;
        restLength = length;
    }
    const int32_t nameSize = ucol_getSortKey(collator, name, nameLength, out, room);
    if (nameSize <= 0)
        return 0;
    if (nameSize > room)
        return nameSize + ucol_getSortKey(collator, rest, restLength, nullptr, 0);
    out[nameSize - 1] = 1;
    const int32_t restSize = ucol_getSortKey(collator, rest, restLength, out + nameSize, room - nameSize);
    return restSize <= 0 ? 0 : nameSize + restSize;
}

QByteArray CollatorName(const QLocale& locale) {
    // The C locale collates by code point, which puts "Pear" before "apple";
    // without a real locale the language-neutral order is the sensible one.
    const QLocale used = locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
    return used.bcp47Name().replace(u'-', u'_').toLatin1();
}

// Makes the keys of lines [begin, end) and sorts their entries; false when memory ran out.
bool MakeAndSortKeys(UCollator* collator, const QChar* text, const std::vector<LineSpan>& lines, size_t begin,
                     size_t end, KeyArena& arena, SortEntry* entries) {
    size_t estimate = 0;
    for (size_t i = begin; i < end; ++i)
        estimate += 16 + 2 * size_t(lines[i].Length);
    if (!arena.Reserve(estimate + 64))
        return false;
    for (size_t i = begin; i < end; ++i) {
        const LineSpan line = lines[i];
        const auto* source = reinterpret_cast<const char16_t*>(text + line.Offset);
        size_t room = arena.Capacity() - arena.Used;
        int32_t size = LineSortKey(collator, source, int32_t(line.Length), arena.Data() + arena.Used,
                                   int32_t(std::min<size_t>(room, INT32_MAX)));
        if (size_t(size) > room) {
            if (!arena.Reserve(arena.Used + size_t(size) + (end - i) * 32))
                return false;
            room = arena.Capacity() - arena.Used;
            size = LineSortKey(collator, source, int32_t(line.Length), arena.Data() + arena.Used,
                               int32_t(std::min<size_t>(room, INT32_MAX)));
        }
        if (size <= 0) { // no key: the empty key, which sorts first like an empty line
            arena.Data()[arena.Used] = 0;
            size = 1;
        }
        const uint8_t* key = arena.Data() + arena.Used;
        quint64 prefix = 0;
        for (int b = 0; b < 8; ++b)
            prefix = (prefix << 8) | (b < size ? key[b] : 0);
        entries[i - begin] = SortEntry{prefix, arena.Used, quint32(i)};
        arena.Used += size_t(size);
    }
    return true;
}

// Key order, then file order: the sort needs no stability of its own.
struct EntryLess {
    const uint8_t* const* Keys; // per run of lines, the arena holding their keys
    size_t LinesPerRun;

    bool operator()(const SortEntry& a, const SortEntry& b) const {
        if (a.Prefix != b.Prefix)
            return a.Prefix < b.Prefix;
        // A key ends with its only zero byte, so a zero in the last prefix byte means
        // both keys ended inside the prefix and are equal.
        if ((a.Prefix & 0xFF) != 0) {
            const auto* ka = reinterpret_cast<const char*>(Keys[a.Line / LinesPerRun] + a.KeyOffset + 8);
            const auto* kb = reinterpret_cast<const char*>(Keys[b.Line / LinesPerRun] + b.KeyOffset + 8);
            const int order = std::strcmp(ka, kb);
            if (order != 0)
                return order < 0;
        }
        return a.Line < b.Line;
    }
};

// Whether order names each of lines lines exactly once.
bool IsPermutation(const std::vector<quint32>& order, size_t lines) {
    if (order.size() != lines)
        return false;
    std::vector<bool> seen(lines, false);
    for (const quint32 line : order) {
        if (line >= lines || seen[line])
            return false;
        seen[line] = true;
    }
    return true;
}

} // namespace

QByteArray CollationIdentity(const QLocale& locale) {
    const QByteArray name = CollatorName(locale);
    char icu[U_MAX_VERSION_STRING_LENGTH] = {};
    UVersionInfo version{};
    u_getVersion(version);
    u_versionToString(version, icu);
    char rules[U_MAX_VERSION_STRING_LENGTH] = {};
    if (UCollator* collator = OpenCollator(name)) {
        ucol_getVersion(collator, version);
        u_versionToString(version, rules);
        ucol_close(collator);
    }
    // The last parts name the settings OpenCollator gives and the rule LineSortKey
    // follows: change them with them, and every order kept by the old ones is made again.
    return name + " icu " + icu + " collator " + rules + " secondary-normalized-1 name-then-rest-2";
}

bool TextToCompactRows(QString text, int columnsPerRow, CompactRows& rows, const QLocale& locale,
                       const std::vector<quint32>* knownOrder) {
    if (text.size() > TextTable::MaxTextSize)
        return false;
    const size_t columns = size_t(std::max(columnsPerRow, 0));
    const QChar* const data = text.constData();
    const qsizetype n = text.size();

    // Lines end at CR, LF or CR LF; a break at the very end adds no empty line.
    std::vector<LineSpan> lines;
    lines.reserve(size_t(n / 32 + 16));
    LargeMemory::PreferLargePages(lines);
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        lines.push_back({quint32(start), quint32(i - start)});
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.push_back({quint32(start), quint32(n - start)});
    if (lines.size() > size_t(INT_MAX))
        return false;

    // The fields and the tail of each line (SplitLine), as spans of the text; an empty
    // cell has no place of its own. Room for the first added rows is kept, so that
    // adding a product does not move the whole table.
    const size_t spare = 1024;
    std::vector<TextTable::Span> cells;
    cells.reserve((lines.size() + spare) * columns);
    LargeMemory::PreferLargePages(cells);
    cells.resize(lines.size() * columns);
    const size_t fields = std::min<size_t>(FieldCount, columns);
    const auto spanOf = [data](QStringView cell) {
        return cell.isEmpty() ? TextTable::Span()
                              : TextTable::Span{quint32(cell.data() - data), quint32(cell.size())};
    };
    for (size_t r = 0; r < lines.size(); ++r) {
        TextTable::Span* row = cells.data() + r * columns;
        const LineFields split = SplitLine(QStringView(data + lines[r].Offset, qsizetype(lines[r].Length)));
        for (size_t c = 0; c < fields; ++c)
            row[c] = spanOf(split.Fields[c]);
        if (columns > size_t(TailColumn))
            row[TailColumn] = spanOf(split.Tail);
    }

    std::vector<quint32> order;
    order.reserve(lines.size() + spare);
    LargeMemory::PreferLargePages(order);
    if (knownOrder && IsPermutation(*knownOrder, lines.size())) {
        order.assign(knownOrder->begin(), knownOrder->end());
        rows.Text = std::move(text);
        rows.Cells = std::move(cells);
        rows.Order = std::move(order);
        rows.Sorted = false;
        rows.TookKnownOrder = true;
        return true;
    }
    // Sort keys and sorting, a run of lines per worker thread, then the runs merged.
    order.resize(lines.size());
    const QByteArray collatorName = CollatorName(locale);
    const size_t threads =
        lines.size() < 20000 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    const size_t perRun = (lines.size() + threads - 1) / std::max<size_t>(threads, 1);
    std::vector<SortEntry> entries;
    entries.reserve(lines.size());
    LargeMemory::PreferLargePages(entries);
    entries.resize(lines.size());
    std::vector<KeyArena> arenas(threads);
    std::vector<const uint8_t*> keys(threads, nullptr);
    std::vector<char> ok(threads, 1);
    bool sorted = !lines.empty();
    {
        std::vector<UCollator*> collators(threads, nullptr);
        for (size_t t = 0; t < threads; ++t)
            collators[t] = OpenCollator(collatorName);
        for (UCollator* collator : collators)
            sorted = sorted && collator;
        if (sorted) {
            auto work = [&](size_t t) {
                const size_t begin = t * perRun;
                const size_t end = std::min(lines.size(), begin + perRun);
                if (begin >= end)
                    return;
                ok[t] =
                    MakeAndSortKeys(collators[t], data, lines, begin, end, arenas[t], entries.data() + begin);
                if (!ok[t])
                    return;
                keys[t] = arenas[t].Data();
                std::sort(entries.begin() + std::ptrdiff_t(begin), entries.begin() + std::ptrdiff_t(end),
                          EntryLess{keys.data(), perRun});
            };
            std::vector<std::thread> workers;
            for (size_t t = 1; t < threads; ++t)
                workers.emplace_back(work, t);
            work(0);
            for (std::thread& worker : workers)
                worker.join();
            for (char good : ok)
                sorted = sorted && good;
        }
        for (UCollator* collator : collators)
            if (collator)
                ucol_close(collator);
    }
    if (sorted) {
        const EntryLess less{keys.data(), perRun};
        for (size_t width = perRun; width < lines.size(); width *= 2)
            for (size_t begin = 0; begin + width < lines.size(); begin += 2 * width)
                std::inplace_merge(
                    entries.begin() + std::ptrdiff_t(begin), entries.begin() + std::ptrdiff_t(begin + width),
                    entries.begin() + std::ptrdiff_t(std::min(lines.size(), begin + 2 * width)), less);
        for (size_t i = 0; i < entries.size(); ++i)
            order[i] = entries[i].Line;
    } else {
        // Without a collator every key is empty, as with QCollator: the file order stays.
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = quint32(i);
    }
    rows.Text = std::move(text);
    rows.Cells = std::move(cells);
    rows.Order = std::move(order);
    rows.Sorted = sorted;
    rows.TookKnownOrder = false;
    return true;
}

LineKeys::LineKeys(const QLocale& locale) : m_collator(OpenCollator(CollatorName(locale))) {}

LineKeys::~LineKeys() {
    if (m_collator)
        ucol_close(m_collator);
}

QByteArray LineKeys::Key(QStringView line) const {
    if (!m_collator)
        return QByteArray();
    const char16_t* const source = line.utf16();
    QByteArray key(qsizetype(64 + 4 * line.size()), Qt::Uninitialized);
    int32_t size = LineSortKey(m_collator, source, int32_t(line.size()),
                               reinterpret_cast<uint8_t*>(key.data()), int32_t(key.size()));
    if (size > key.size()) {
        key.resize(size);
        size = LineSortKey(m_collator, source, int32_t(line.size()), reinterpret_cast<uint8_t*>(key.data()),
                           int32_t(key.size()));
    }
    // Without its closing zero; no key at all is the empty key, as in the sort.
    key.truncate(std::max(size - 1, 0));
    return key;
}

QString RowToLine(const QString& name, const QString& kcal, const QString& protein, const QString& fat,
                  const QString& carbohydrate, const QString& tail) {
    return TextFile::JoinFields({name, kcal, protein, fat, carbohydrate}) + tail;
}

} // namespace ProductTable
