// The product table file: read, sorted (or put in the kept order), edited, written and read again.
#include "DataPaths.h"
#include "FuzzSupport.h"
#include "ProductTable.h"
#include "ProductTableFile.h"
#include "TextFile.h"
#include "TextTable.h"

#include <QFile>

#include <vector>

namespace {

// A read into a table as the window keeps it. readsWith: a count of rows from which the
// order is kept beside the file (see ProductTableFile::read), -1 for none.
TextTable Read(const QString& path, const QLocale& locale, int keepOrderFromRows,
               bool* usedKeptOrder = nullptr) {
    ProductTableFile file;
    FUZZ_CHECK(file.read(path, ProductTable::StoredColumnCount, locale, keepOrderFromRows));
    if (usedKeptOrder)
        *usedKeptOrder = file.UsedKeptOrder();
    ProductTable::CompactRows rows = file.TakeRows();
    // Every line is a record, each record is in the order once, and every cell lies in the text.
    const size_t records = rows.Cells.size() / ProductTable::StoredColumnCount;
    FUZZ_CHECK(rows.Cells.size() == records * ProductTable::StoredColumnCount &&
               rows.Order.size() == records);
    std::vector<bool> seen(records);
    for (const quint32 record : rows.Order) {
        FUZZ_CHECK(record < records && !seen[record]);
        seen[record] = true;
    }
    for (size_t i = 0; i < rows.Cells.size(); ++i) {
        const TextTable::Span& cell = rows.Cells[i];
        FUZZ_CHECK(qsizetype(cell.Offset) + qsizetype(cell.Length) <= rows.Text.size());
        if (i % ProductTable::StoredColumnCount == ProductTable::PerDay)
            FUZZ_CHECK(cell.Length == 0);
    }
    TextTable table(ProductTable::StoredColumnCount);
    table.Assign(std::move(rows.Text), std::move(rows.Cells), std::move(rows.Order), file.SortedBy());
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    // The three languages' collations, one per input.
    static const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::Russian, QLocale::Russia),
                                      QLocale(QLocale::Lithuanian, QLocale::Lithuania)};
    const QLocale& locale = locales[TextFile::ContentHash(bytes) % 3];
    const QString path = FuzzSupport::Put(QStringLiteral("Fendaro_en.txt"), bytes);
    QFile::remove(DataPaths::OrderCacheFor(path));

    // A line is a row, none lost; a second read takes the order the first one kept.
    TextTable table = Read(path, locale, 0);
    bool clean = false;
    const QStringList lines = TextFile::SplitLines(TextFile::Decode(bytes, &clean));
    FUZZ_CHECK(table.Rows() == lines.size());
    const QByteArray written = ProductTableFile::Bytes(table);
    bool usedKeptOrder = false;
    FUZZ_CHECK(ProductTableFile::Bytes(Read(path, locale, 0, &usedKeptOrder)) == written);
    FUZZ_CHECK(usedKeptOrder || table.Rows() == 0);

    // A clean table of lines already in the form and order a write gives is written back byte
    // for byte, tails included.
    QStringList sorted;
    for (const QString& line : lines) {
        const ProductTable::LineFields split = ProductTable::SplitLine(line);
        sorted.append(ProductTable::RowToLine(split.Fields[0].toString(), split.Fields[1].toString(),
                                              split.Fields[2].toString(), split.Fields[3].toString(),
                                              split.Fields[4].toString(), split.Tail.toString()));
    }
    if (clean && sorted == lines && bytes.startsWith(TextFile::Utf8ByteOrderMark) && !bytes.contains('\r') &&
        (bytes.endsWith('\n') || lines.isEmpty())) {
        ProductTable::SortLines(sorted, locale);
        if (sorted == lines)
            FUZZ_CHECK(written == bytes);
    }

    // Some rows edited, as the window edits them; the write keeps the order a read would sort
    // the file into, so reading with and without the kept order gives the same table.
    const int rows = table.Rows();
    for (int r = 1; r < rows; r += 3)
        table.SetText(ProductTable::Name, r, table.Text(ProductTable::Name, rows - 1 - r) + QChar(0x00e4));
    if (rows > 0)
        table.SetText(ProductTable::Kcal, rows / 2, QStringLiteral("1.5"));
    const QString second = FuzzSupport::Put(QStringLiteral("Fendaro_ru.txt"), QByteArray());
    QFile::remove(DataPaths::OrderCacheFor(second));
    ProductTableFile file;
    FUZZ_CHECK(file.write(second, table, locale, 0));
    const QByteArray edited = FuzzSupport::FileBytes(second);
    FUZZ_CHECK(edited == ProductTableFile::Bytes(table));
    const QByteArray sortedAgain = ProductTableFile::Bytes(Read(second, locale, -1));
    FUZZ_CHECK(ProductTableFile::Bytes(Read(second, locale, 0)) == sortedAgain);

    // Lines in the form a write gives stay as they are: a second round changes nothing.
    const QString third = FuzzSupport::Put(QStringLiteral("Fendaro_lt.txt"), sortedAgain);
    FUZZ_CHECK(ProductTableFile::Bytes(Read(third, locale, -1)) == sortedAgain);
    return 0;
}
