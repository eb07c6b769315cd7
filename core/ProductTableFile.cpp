#include "ProductTableFile.h"

#include "LargeMemory.h"
#include "TextFile.h"

#include <QStringEncoder>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

bool ProductTableFile::read(const QString& path, int columnsPerRow, const QLocale& locale,
                            int keepOrderFromRows) {
    m_rows = ProductTable::CompactRows();
    m_error.clear();
    m_clean = true;
    m_usedKeptOrder = false;
    if (!TextFile::fexists(path)) {
        m_error = QStringLiteral("No such file");
        return false;
    }
    QString text;
    OrderCache::Key key;
    if (!TextFile::ReadText(path, text, &m_error, &m_clean, &key.File))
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
    m_usedKeptOrder = m_rows.TookKnownOrder;
    if (keepOrderFromRows >= 0 && m_rows.Sorted && m_rows.Order.size() >= size_t(keepOrderFromRows))
        OrderCache::Store(path, key, m_rows.Order, m_rows.Order.size());
    return true;
}

namespace {

// UTF-8 of the units [p, end) at out, as QStringEncoder makes it; the caller has room
// for three bytes a unit. Runs of ASCII go eight units at a time. From a surrogate on
// the rest goes to the encoder, which knows its rules for pairs and strays.
char* AppendUtf8(char* out, const char16_t* p, const char16_t* const end, QStringEncoder& encoder) {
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

// The bytes of rows [first, end) of the table, one line each.
class LineWriter {
public:
    LineWriter(const TextTable& table, qsizetype reserve) : m_table(table) {
        m_bytes.reserve(reserve);
        LargeMemory::PreferLargePages(m_bytes);
        m_bytes.resize(m_bytes.capacity());
        m_out = m_bytes.data();
    }

    void Write(int first, int end) {
        const char16_t* const text = m_table.TextData();
        const qsizetype textSize = m_table.TextSize();
        const int fields = std::min(ProductTable::FieldCount, m_table.Columns());
        for (int r = first; r < end; ++r) {
            Prefetch(r, end);
            const TextTable::Span* cells = m_table.Record(r);
            if (fields == ProductTable::FieldCount) {
                // A line as the file had it: the five cells one after the other in the
                // text, each followed by its ";". Encoding that run is encoding the line.
                const qsizetype begin = cells[0].Offset;
                qsizetype at = begin;
                int c = 0;
                for (; c < ProductTable::FieldCount; ++c) {
                    if (cells[c].Length == TextTable::ComputedLength || qsizetype(cells[c].Offset) != at)
                        break;
                    at += qsizetype(cells[c].Length);
                    if (at >= textSize || text[at] != u';')
                        break;
                    ++at;
                }
                if (c == ProductTable::FieldCount) {
                    char* out = Room(3 * (at - begin) + 1);
                    out = AppendUtf8(out, text + begin, text + at, m_encoder);
                    *out++ = '\n';
                    m_out = out;
                    continue;
                }
            }
            qsizetype units = 0;
            for (int c = 0; c < fields; ++c)
                if (cells[c].Length != TextTable::ComputedLength)
                    units += qsizetype(cells[c].Length);
            char* out = Room(3 * units + ProductTable::FieldCount + 1);
            for (int c = 0; c < ProductTable::FieldCount; ++c) {
                if (c < fields && cells[c].Length != TextTable::ComputedLength)
                    out = AppendUtf8(out, text + cells[c].Offset, text + cells[c].Offset + cells[c].Length,
                                     m_encoder);
                *out++ = ';';
            }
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
    Q_ALWAYS_INLINE void Prefetch(int r, int end) const {
        if (r + RecordAhead < end)
            __builtin_prefetch(m_table.Record(r + RecordAhead));
        if (r + TextAhead < end) {
            const TextTable::Span& name = m_table.Record(r + TextAhead)[0];
            const char16_t* const text = m_table.TextData() + name.Offset;
            __builtin_prefetch(text);
            __builtin_prefetch(text + 32);
        }
    }
    static constexpr int RecordAhead = 32, TextAhead = 16;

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
    QStringEncoder m_encoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
    QByteArray m_bytes;
    char* m_out = nullptr;
};

} // namespace

bool ProductTableFile::write(const QString& path, const TextTable& table) {
    m_error.clear();
    // A piece of lines at a time: the file's bytes are never whole in memory beside the table.
    const int rows = table.Rows();
    constexpr int PieceRows = 8192;
    LineWriter writer(table, 2 * PieceRows * (table.TextSize() / std::max(rows, 1) + 8) + 64);
    writer.Append(TextFile::Utf8ByteOrderMark);
    int next = 0;
    return TextFile::WritePieces(
        path,
        [&](QByteArray& piece) {
            const int end = std::min(rows, next + PieceRows);
            writer.Write(next, end);
            next = end;
            writer.Swap(piece);
            return next < rows;
        },
        &m_error);
}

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
