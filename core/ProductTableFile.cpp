#include "ProductTableFile.h"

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

QByteArray ProductTableFile::Bytes(const TextTable& table) {
    // What ProductTable::RowToLine and TextFile::WriteLines would make, without a
    // line or a list of them in between: a million rows stay one buffer.
    const int rows = table.Rows();
    const int fields = std::min(ProductTable::FieldCount, table.Columns());
    QByteArray bytes(TextFile::Utf8ByteOrderMark);
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    for (int r = 0; r < rows; ++r) {
        qsizetype room = 1 + (ProductTable::FieldCount - fields);
        for (int c = 0; c < fields; ++c)
            room += encoder.requiredSpace(table.View(c, r).size()) + 1;
        if (bytes.capacity() - bytes.size() < room)
            bytes.reserve(std::max(bytes.capacity() * 3 / 2, bytes.size() + room));
        const qsizetype start = bytes.size();
        bytes.resize(start + room);
        char* out = bytes.data() + start;
        for (int c = 0; c < ProductTable::FieldCount; ++c) {
            if (c < fields)
                out = encoder.appendToBuffer(out, table.View(c, r));
            *out++ = ';';
        }
        *out++ = '\n';
        bytes.resize(out - bytes.constData());
    }
    return bytes;
}
