// The sort order kept beside a product table: a file of the user's folder, so any bytes.
#include "DataPaths.h"
#include "FuzzSupport.h"
#include "OrderCache.h"
#include "ProductTable.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    const QString table = FuzzSupport::OrderTablePath();
    const QString path = DataPaths::OrderCacheFor(table);
    FuzzSupport::Put(QFileInfo(path).fileName(), bytes);
    const OrderCache::Key key = FuzzSupport::OrderKey();
    std::vector<quint32> order{7};
    if (OrderCache::Load(table, key, order)) {
        // An order that loads is one the writer makes from it, byte for byte.
        FUZZ_CHECK(OrderCache::Store(table, key, order, order.size()));
        QFile stored(path);
        FUZZ_CHECK(stored.open(QIODevice::ReadOnly) && stored.readAll() == bytes);
        // Another table or collation never takes it.
        OrderCache::Key other = key;
        other.File.Hash ^= 1;
        FUZZ_CHECK(!OrderCache::Load(table, other, order) && order.empty());
        other = key;
        other.Collation += 'x';
        FUZZ_CHECK(!OrderCache::Load(table, other, order) && order.empty());
    } else {
        FUZZ_CHECK(order.empty());
    }

    // The table reader checks the order it is given, here the input's 32-bit words, against
    // a text of about as many lines: it takes the order only when it names every line once,
    // and the rows are in some order of all the lines either way.
    std::vector<quint32> known(std::min<size_t>(size / 4, 2048));
    for (size_t i = 0; i < known.size(); ++i)
        known[i] = quint32(data[4 * i]) | quint32(data[4 * i + 1]) << 8 | quint32(data[4 * i + 2]) << 16 |
                   quint32(data[4 * i + 3]) << 24;
    const size_t lines = known.size() + (size % 4 == 3 ? 1 : 0) - (size % 4 == 2 && !known.empty() ? 1 : 0);
    QString text;
    for (size_t i = 0; i < lines; ++i)
        text += QString::number(qulonglong(i) * 7919 % 1000) + QStringLiteral(";1;2;3;4;\n");
    ProductTable::CompactRows rows;
    FUZZ_CHECK(ProductTable::TextToCompactRows(text, ProductTable::ColumnCount, rows, QLocale::c(), &known));
    std::vector<quint32> sorted = rows.Order;
    std::sort(sorted.begin(), sorted.end());
    FUZZ_CHECK(sorted.size() == lines);
    for (size_t i = 0; i < sorted.size(); ++i)
        FUZZ_CHECK(sorted[i] == i);
    if (rows.TookKnownOrder)
        FUZZ_CHECK(rows.Order == known);
    return 0;
}
