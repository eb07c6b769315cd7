#include "ProductTableFile.h"

#include "LargeMemory.h"
#include "TextFile.h"

#include <QStringEncoder>

#include <algorithm>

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

bool ProductTableFile::write(const QString& path, const TextTable& table) {
    m_error.clear();
    return TextFile::WriteBytes(path, Bytes(table), &m_error);
}

namespace {

// UTF-8 of text at out, as QStringEncoder makes it; the caller has room for three
// bytes a unit. Text with surrogates goes to the encoder, which knows its rules for
// pairs and strays.
char* AppendUtf8(char* out, QStringView text, QStringEncoder& encoder) {
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    for (; p < end; ++p) {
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
    }
    return out;
}

} // namespace

QByteArray ProductTableFile::Bytes(const TextTable& table) {
    // What ProductTable::RowToLine and TextFile::WriteLines would make, without a
    // line or a list of them in between: a million rows stay one buffer.
    const int rows = table.Rows();
    const int fields = std::min(ProductTable::FieldCount, table.Columns());
    QByteArray bytes(TextFile::Utf8ByteOrderMark);
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    for (int r = 0; r < rows; ++r) {
        table.PrefetchAhead(r, 0);
        qsizetype room = 1 + ProductTable::FieldCount;
        for (int c = 0; c < fields; ++c)
            room += 3 * table.View(c, r).size();
        if (bytes.capacity() - bytes.size() < room) {
            // Lines of about this size for the rest of the table.
            const qsizetype perRow = (bytes.size() + room) / (r + 1) + 8;
            bytes.reserve(std::max(bytes.capacity() * 5 / 4, bytes.size() + room + perRow * (rows - r)));
            LargeMemory::PreferLargePages(bytes);
        }
        const qsizetype start = bytes.size();
        bytes.resize(start + room);
        char* out = bytes.data() + start;
        for (int c = 0; c < ProductTable::FieldCount; ++c) {
            if (c < fields)
                out = AppendUtf8(out, table.View(c, r), encoder);
            *out++ = ';';
        }
        *out++ = '\n';
        bytes.resize(out - bytes.constData());
    }
    return bytes;
}
