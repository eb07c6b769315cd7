#include "ProductTableFile.h"

#include "FileLimits.h"
#include "LargeMemory.h"
#include "ProductExtras.h"
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The lines are kept as they are; only their number is told.
qsizetype CountOutOfBounds(const ProductTable::CompactRows& rows, int columnsPerRow) {
    const int fields = std::min(columnsPerRow, int(ProductTable::FieldCount));
    if (fields <= ProductTable::Kcal)
        return 0;
    const char16_t* const text = reinterpret_cast<const char16_t*>(rows.Text.constData());
    const size_t records = rows.Cells.size() / size_t(columnsPerRow);
    qsizetype count = 0;
    for (size_t r = 0; r < records; ++r) {
        const TextTable::Span* cells = &rows.Cells[r * size_t(columnsPerRow)];
        for (int c = ProductTable::Kcal; c < fields; ++c) {
            if (cells[c].Length != TextTable::ComputedLength &&
                ProductTable::IsOutOfBounds(c, QStringView(text + cells[c].Offset, cells[c].Length))) {
                ++count;
                break;
            }
        }
    }
    return count;
}

} // namespace

bool ProductTableFile::read(const QString& path, int columnsPerRow, const QLocale& locale,
                            int keepOrderFromRows) {
    m_rows = ProductTable::CompactRows();
    m_error.clear();
    m_clean = true;
    m_outOfBoundsLines = 0;
    m_usedKeptOrder = false;
    m_sortedBy.clear();
    // The read itself says why it failed: no such file, a folder, a pipe, a link loop.
    QString text;
    OrderCache::Key key;
    if (!TextFile::ReadText(path, text, &m_error, &m_clean, &key.File,
                            FileLimits::MaxSize(FileLimits::Kind::ProductTable)))
        return false;
    std::vector<quint32> kept;
    if (keepOrderFromRows >= 0) {
        key.Collation = ProductTable::CollationIdentity(locale);
        OrderCache::Load(path, key, kept);
    }
    if (!ProductTable::TextToCompactRows(std::move(text), columnsPerRow, m_rows, locale,
                                         kept.empty() ? nullptr : &kept)) {
        m_error = QStringLiteral("The file is too large");
        m_rows = ProductTable::CompactRows();
        return false;
    }
    m_outOfBoundsLines = CountOutOfBounds(m_rows, columnsPerRow);
    m_usedKeptOrder = m_rows.TookKnownOrder;
    if (m_rows.Sorted || m_rows.TookKnownOrder)
        m_sortedBy = key.Collation.isEmpty() ? ProductTable::CollationIdentity(locale) : key.Collation;
    if (keepOrderFromRows >= 0 && m_rows.Sorted && m_rows.Order.size() >= size_t(keepOrderFromRows))
        OrderCache::Store(path, key, m_rows.Order, m_rows.Order.size());
    return true;
}

namespace {

// UTF-8 of the units [p, end) at out, as QStringEncoder makes it; the caller has room
// for three bytes a unit. Runs of ASCII go eight units at a time. From a surrogate on
// the rest goes to the encoder, which knows its rules for pairs and strays.
char* AppendUtf8(char* out, const char16_t* p, const char16_t* const end, QStringEncoder& encoder,
                 bool& surrogates) {
    while (p < end) {
#if defined(__SSE2__)
        const __m128i high = _mm_set1_epi16(short(0xFF80));
        while (end - p >= 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, high), _mm_setzero_si128())) != 0xFFFF)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
            p += 8;
            out += 8;
        }
        if (p == end)
            break;
#endif
        const char16_t c = *p;
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            surrogates = true;
            return encoder.appendToBuffer(out, QStringView(p, end - p));
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
        ++p;
    }
    return out;
}

// Where a row's line ends in the text, when its five cells lie there side by side as in
// a line of the file, each followed by its ";" (an empty cell has no place of its own),
// and its tail, when the table keeps one, right after them; -1 when they do not. The
// run is then the line, encoded whole.
qsizetype LineRunEnd(const TextTable::Span* cells, int columns, const char16_t* text, qsizetype textSize) {
    qsizetype at = cells[0].Offset;
    for (int c = 0; c < ProductTable::FieldCount; ++c) {
        if (cells[c].Length == TextTable::ComputedLength ||
            (cells[c].Length > 0 && qsizetype(cells[c].Offset) != at))
            return -1;
        at += qsizetype(cells[c].Length);
        if (at >= textSize || text[at] != u';')
            return -1;
        ++at;
    }
    if (columns > ProductTable::TailColumn) {
        const TextTable::Span& tail = cells[ProductTable::TailColumn];
        if (tail.Length == TextTable::ComputedLength || (tail.Length > 0 && qsizetype(tail.Offset) != at))
            return -1;
        at += qsizetype(tail.Length);
    }
    return at;
}

// The bytes of rows [first, end) of the table, one line each. When told to, it also
// notes the rows no longer as they were read (Changed, with their line as a read
// decodes it); the others are kept: the line written is the line read.
class LineWriter {
public:
    // More changed rows than this are not placed one by one: the next read sorts instead.
    static constexpr size_t MaxChangedRows = 2048;
    struct Changed {
        quint32 Row;
        QString Line; // as a read decodes it, without the line break
    };
    std::vector<Changed> ChangedRows; // the first MaxChangedRows of them, in row order
    size_t ChangedCount = 0;

    LineWriter(const TextTable& table, qsizetype reserve, bool track = false)
        : m_table(table), m_track(track) {
        m_bytes.reserve(reserve);
        LargeMemory::PreferLargePages(m_bytes);
        m_bytes.resize(m_bytes.capacity());
        m_out = m_bytes.data();
    }

    void Write(int first, int end) {
        const char16_t* const text = m_table.TextData();
        const qsizetype textSize = m_table.TextSize();
        const int columns = m_table.Columns();
        const int fields = std::min(ProductTable::FieldCount, columns);
        const bool tails = columns > ProductTable::TailColumn;
        for (int r = first; r < end; ++r) {
            Prefetch(r);
            const TextTable::Span* cells = m_table.Record(r);
            if (fields == ProductTable::FieldCount) {
                const qsizetype begin = cells[0].Offset;
                const qsizetype at = LineRunEnd(cells, columns, text, textSize);
                if (at >= 0) {
                    char* out = Room(3 * (at - begin) + 1);
                    const char* const start = out;
                    bool surrogates = false;
                    out = AppendUtf8(out, text + begin, text + at, m_encoder, surrogates);
                    if (m_track) {
                        // Still as read: the whole line, inside the text as read, and written
                        // as it reads (no surrogate). An empty name has no place of its own
                        // to tell a row as read by.
                        const qsizetype read = m_table.AssignedTextSize();
                        const auto breaks = [&](qsizetype i) { return text[i] == u'\n' || text[i] == u'\r'; };
                        if (surrogates || cells[0].Length == 0 || at > read ||
                            (begin > 0 && !breaks(begin - 1)) || (at < read && !breaks(at)))
                            Track(r, start, out);
                    }
                    *out++ = '\n';
                    m_out = out;
                    continue;
                }
            }
            const TextTable::Span tail =
                tails && cells[ProductTable::TailColumn].Length != TextTable::ComputedLength
                    ? cells[ProductTable::TailColumn]
                    : TextTable::Span();
            qsizetype units = qsizetype(tail.Length);
            for (int c = 0; c < fields; ++c)
                if (cells[c].Length != TextTable::ComputedLength)
                    units += qsizetype(cells[c].Length);
            char* out = Room(3 * units + ProductTable::FieldCount + 1);
            const char* const start = out;
            bool surrogates = false;
            for (int c = 0; c < ProductTable::FieldCount; ++c) {
                if (c < fields && cells[c].Length != TextTable::ComputedLength)
                    out = AppendUtf8(out, text + cells[c].Offset, text + cells[c].Offset + cells[c].Length,
                                     m_encoder, surrogates);
                *out++ = ';';
            }
            out =
                AppendUtf8(out, text + tail.Offset, text + tail.Offset + tail.Length, m_encoder, surrogates);
            if (m_track)
                Track(r, start, out);
            *out++ = '\n';
            m_out = out;
        }
    }

    void Append(QByteArrayView bytes) {
        char* out = Room(bytes.size());
        std::memcpy(out, bytes.data(), size_t(bytes.size()));
        m_out = out + bytes.size();
    }

    QByteArray Take() {
        m_bytes.truncate(m_out - m_bytes.constData());
        m_out = nullptr;
        return std::move(m_bytes);
    }

    // Hands the bytes so far over in piece and goes on in piece's old room (two
    // buffers taking turns, so a long write allocates no more).
    void Swap(QByteArray& piece) {
        m_bytes.truncate(m_out - m_bytes.constData());
        m_bytes.swap(piece);
        m_bytes.resize(m_bytes.capacity());
        m_out = m_bytes.data();
    }

private:
    // Rows in table order read records and text from all over memory: ask for a later
    // row's record, and for the text of a nearer one, long before they are needed.
    // (Inlined by force, or the optimiser drops the call; see TextTable::PrefetchAhead.)
    Q_ALWAYS_INLINE void Prefetch(int r) const {
        const int rows = m_table.Rows();
        if (r + RecordAhead < rows)
            __builtin_prefetch(m_table.Record(r + RecordAhead));
        if (r + TextAhead < rows) {
            const TextTable::Span& name = m_table.Record(r + TextAhead)[0];
            const char16_t* const text = m_table.TextData() + name.Offset;
            __builtin_prefetch(text);
            __builtin_prefetch(text + 32);
        }
    }
    static constexpr int RecordAhead = 32, TextAhead = 16;

    void Track(int row, const char* start, const char* end) {
        if (++ChangedCount <= MaxChangedRows)
            ChangedRows.push_back(Changed{quint32(row), QString::fromUtf8(start, end - start)});
    }

    // Where the next bytes go, with room for at least bytes of them.
    char* Room(qsizetype bytes) {
        const qsizetype used = m_out - m_bytes.constData();
        if (m_bytes.size() - used < bytes) {
            m_bytes.truncate(used);
            m_bytes.reserve(std::max(used + bytes, m_bytes.capacity() + m_bytes.capacity() / 2));
            LargeMemory::PreferLargePages(m_bytes);
            m_bytes.resize(m_bytes.capacity());
            m_out = m_bytes.data() + used;
        }
        return m_out;
    }

    const TextTable& m_table;
    const bool m_track;
    QStringEncoder m_encoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
    QByteArray m_bytes;
    char* m_out = nullptr;
};

} // namespace

QByteArray ProductTableFile::Bytes(const TextTable& table) {
    // What ProductTable::RowToLine and TextFile::WriteLines would make, without a line
    // or a list of them in between: a million rows stay one buffer. Room for about twice
    // the text, reserved but untouched beyond what the lines take.
    const int rows = table.Rows();
    LineWriter writer(table, 3 + 2 * table.TextSize() + 8 * qsizetype(rows) + 64);
    writer.Append(TextFile::Utf8ByteOrderMark);
    writer.Write(0, rows);
    return writer.Take();
}

namespace {

// The order a read of the bytes would sort their lines into (see TextToCompactRows),
// from the rows kept in their sorted order and the few changed ones placed among them
// by their keys; empty when that cannot be told cheaply.
std::vector<quint32> SortedOrder(const TextTable& table, const LineWriter& lines, const QLocale& locale) {
    const size_t rows = size_t(table.Rows());
    const size_t changedRows = lines.ChangedRows.size();
    if (lines.ChangedCount > changedRows)
        return {};
    std::vector<quint32> order;
    if (changedRows == 0) {
        order.resize(rows);
        std::iota(order.begin(), order.end(), quint32(0));
        return order;
    }
    const ProductTable::LineKeys keys(locale);
    if (!keys.IsValid())
        return {};
    // The kept rows are all the others, in their sorted order: kept row k is row k plus
    // the changed rows before it (changed row j has j changed and row - j kept rows before it).
    std::vector<size_t> keptBefore(changedRows);
    for (size_t j = 0; j < changedRows; ++j)
        keptBefore[j] = lines.ChangedRows[j].Row - j;
    const size_t keptRows = rows - changedRows;
    const auto keptRow = [&](size_t k) {
        return quint32(
            k + size_t(std::upper_bound(keptBefore.begin(), keptBefore.end(), k) - keptBefore.begin()));
    };
    struct Placed {
        QByteArray Key;
        quint32 Row;
        size_t Before = 0; // the kept row it goes before
    };
    const auto less = [](const QByteArray& a, quint32 rowA, const QByteArray& b, quint32 rowB) {
        const int compared = std::strcmp(a.constData(), b.constData());
        return compared != 0 ? compared < 0 : rowA < rowB;
    };
    std::vector<Placed> changed;
    changed.reserve(changedRows);
    for (const LineWriter::Changed& row : lines.ChangedRows) {
        if (row.Line.contains(u'\n') || row.Line.contains(u'\r'))
            return {}; // one row, several lines: the read sorts them
        changed.push_back(Placed{keys.Key(row.Line), row.Row});
    }
    std::sort(changed.begin(), changed.end(),
              [&](const Placed& a, const Placed& b) { return less(a.Key, a.Row, b.Key, b.Row); });
    // The kept rows' keys only where the search looks; the first looks repeat.
    const char16_t* const text = table.TextData();
    QHash<quint32, QByteArray> keptKeys;
    const auto keptKey = [&](quint32 row) -> const QByteArray& {
        auto found = keptKeys.find(row);
        if (found == keptKeys.end()) {
            const TextTable::Span* cells = table.Record(int(row));
            const qsizetype begin = cells[0].Offset;
            const qsizetype end = LineRunEnd(cells, table.Columns(), text, table.TextSize());
            found = keptKeys.insert(row, keys.Key(QStringView(text + begin, std::max(end, begin) - begin)));
        }
        return *found;
    };
    size_t kept = 0;
    for (Placed& row : changed) {
        // The first kept row after this one; the changed rows come in order, so it only moves on.
        size_t low = kept, high = keptRows;
        while (low < high) {
            const size_t middle = low + (high - low) / 2;
            const quint32 candidate = keptRow(middle);
            if (less(keptKey(candidate), candidate, row.Key, row.Row))
                low = middle + 1;
            else
                high = middle;
        }
        row.Before = kept = low;
    }
    order.reserve(rows);
    auto next = changed.begin();
    size_t k = 0;
    for (size_t r = 0, j = 0; r < rows; ++r) {
        if (j < changedRows && lines.ChangedRows[j].Row == r) {
            ++j;
            continue;
        }
        for (; next != changed.end() && next->Before == k; ++next)
            order.push_back(next->Row);
        order.push_back(quint32(r));
        ++k;
    }
    for (; next != changed.end(); ++next)
        order.push_back(next->Row);
    return order;
}

} // namespace

namespace {

// Finds whether a line of a file's bytes has something after its fifth ";", piece by
// piece. UTF-8 is looked at as it stands (";" and the line breaks are never part of
// another character there); other encodings are decoded once they are whole.
class TailFinder {
public:
    // Looks at the bytes added since the last call; true once a tail was seen.
    bool Find(const QByteArray& bytes) {
        if (m_found)
            return true;
        if (m_at == 0 && bytes.size() < 4)
            return false; // the mark is not whole yet
        if (m_at == 0)
            m_decode = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                       bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
        if (m_decode)
            return false;
        for (; m_at < bytes.size() && !m_found; ++m_at) {
            const char c = bytes[m_at];
            if (c == '\n' || c == '\r')
                m_separators = 0;
            else if (m_separators == ProductTable::FieldCount)
                m_found = true;
            else if (c == ';')
                ++m_separators;
        }
        return m_found;
    }
    // The same once the bytes are whole.
    bool FindInWhole(const QByteArray& bytes) {
        if (Find(bytes))
            return true;
        if (!m_decode && bytes.size() >= 4)
            return false;
        for (const QString& line : TextFile::SplitLines(TextFile::Decode(bytes)))
            if (!ProductTable::SplitLine(line).Tail.isEmpty())
                return true;
        return false;
    }

private:
    qsizetype m_at = 0;
    int m_separators = 0;
    bool m_decode = false;
    bool m_found = false;
};

// Whether the regular file at path has a line with a tail, read only as far as the first
// such line: a file already of the new form costs a save little. False when it cannot tell.
bool HasTail(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 Piece = qint64(1) << 16;
    QByteArray bytes;
    TailFinder finder;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(Piece);
        if (piece.isEmpty())
            return false;
        bytes += piece;
        if (finder.Find(bytes))
            return true;
    }
    return finder.FindInWhole(bytes);
}

// "<name>.bak" beside the file (beside the file a link leads to), or the first free
// "<name>.bakN": the name a backup takes without replacing another.
QString FreeBackupPath(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString resolved = canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
    QString candidate = resolved + QStringLiteral(".bak");
    for (int n = 2; QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink(); ++n)
        candidate = resolved + QStringLiteral(".bak") + QString::number(n);
    return candidate;
}

// Keeps the old file's bytes beside it when it is of the old form (it has lines, none
// with a tail), before it is replaced by one with tails. True with backup empty when
// there is nothing to keep; false with the reason when the file cannot be read or kept.
bool KeepOldForm(const QString& path, const QByteArray& bytes, QString& backup, QString& error) {
    backup.clear();
    if (TailFinder().FindInWhole(bytes) || TextFile::Decode(bytes).isEmpty())
        return true;
    const QString target = FreeBackupPath(path);
    if (!TextFile::WriteBytes(target, bytes, &error))
        return false;
    backup = target;
    return true;
}

} // namespace

bool ProductTableFile::write(const QString& path, const TextTable& table, const QLocale& locale,
                             int keepOrderFromRows) {
    m_error.clear();
    m_backupPath.clear();
    // The first save with a tail keeps an old-form file for an older version's sake.
    if (table.MayHoldText(ProductTable::TailColumn) && QFileInfo::exists(path) && !HasTail(path)) {
        QByteArray old;
        if (!TextFile::ReadBytes(path, old, &m_error, nullptr,
                                 FileLimits::MaxSize(FileLimits::Kind::ProductTable)) ||
            !KeepOldForm(path, old, m_backupPath, m_error))
            return false;
    }
    const int rows = table.Rows();
    // The order is worth keeping only for a table that was sorted in this very collation.
    const QByteArray collation =
        keepOrderFromRows >= 0 && rows >= keepOrderFromRows && !table.SortedBy().isEmpty()
            ? ProductTable::CollationIdentity(locale)
            : QByteArray();
    const bool keepOrder = !collation.isEmpty() && collation == table.SortedBy();
    // A piece of lines at a time: the file's bytes are never whole in memory beside the table.
    constexpr int PieceRows = 8192;
    // Room for a piece of average lines, but never more than the whole table needs: one
    // long line in a small table would otherwise ask for gigabytes.
    const qsizetype averagePiece = 2 * qsizetype(PieceRows) * (table.TextSize() / std::max(rows, 1) + 8);
    const qsizetype wholeTable = 3 + 2 * table.TextSize() + 8 * qsizetype(rows);
    LineWriter writer(table, std::min(averagePiece, wholeTable) + 64, keepOrder);
    writer.Append(TextFile::Utf8ByteOrderMark);
    TextFile::ContentHasher hasher;
    int next = 0;
    const bool written = TextFile::WritePieces(
        path,
        [&](QByteArray& piece) {
            const int end = std::min(rows, next + PieceRows);
            writer.Write(next, end);
            next = end;
            writer.Swap(piece);
            if (keepOrder)
                hasher.Add(piece);
            return next < rows;
        },
        &m_error);
    if (!written)
        return false;
    if (keepOrder) {
        const std::vector<quint32> order = SortedOrder(table, writer, locale);
        OrderCache::Key key;
        key.Collation = collation;
        if (!order.empty() && TextFile::CurrentState(path, key.File)) {
            key.File.Hash = hasher.Result();
            OrderCache::Store(path, key, order, order.size());
        }
    }
    return true;
}

bool ProductTableFile::KeepOldForm(const QString& path, const QByteArray& bytes, QString& backup,
                                   QString& error) {
    return ::KeepOldForm(path, bytes, backup, error);
}

bool ProductTableFile::addShippedTails(const QString& path, const QString& shippedText, int* changed) {
    m_error.clear();
    m_backupPath.clear();
    if (changed)
        *changed = 0;
    QByteArray bytes;
    if (!TextFile::ReadBytes(path, bytes, &m_error, nullptr,
                             FileLimits::MaxSize(FileLimits::Kind::ProductTable)))
        return false;
    bool clean = true;
    const QString text = TextFile::Decode(bytes, &clean);
    if (!clean) {
        m_error = QStringLiteral("The file is not valid text");
        return false;
    }
    int count = 0;
    const QString result = ProductExtras::WithShippedTails(text, shippedText, &count);
    if (count == 0)
        return true;
    if (!KeepOldForm(path, bytes, m_backupPath, m_error))
        return false;
    if (!TextFile::WriteBytes(path, QByteArray(TextFile::Utf8ByteOrderMark) + result.toUtf8(), &m_error)) {
        // Nothing changed: no backup of it either.
        if (!m_backupPath.isEmpty())
            QFile::remove(m_backupPath);
        m_backupPath.clear();
        return false;
    }
    if (changed)
        *changed = count;
    return true;
}
