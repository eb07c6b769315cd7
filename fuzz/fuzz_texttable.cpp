// The compact table the product table lives in, driven by edits the input spells out and
// compared after each with a plain table of strings; then written as a product table file.
#include "FuzzSupport.h"
#include "ProductTable.h"
#include "ProductTableFile.h"
#include "TextFile.h"
#include "TextTable.h"

#include <QStringEncoder>

#include <vector>

namespace {

using Model = std::vector<std::vector<QString>>;

// Reads the input a piece at a time; zeros once it runs out.
struct Input {
    const uint8_t* Data;
    size_t Size;
    size_t At = 0;
    bool Empty() const { return At >= Size; }
    uint8_t Byte() { return At < Size ? Data[At++] : 0; }
    QString Text() {
        // A length, then that many UTF-16 units: any unit, surrogates and breaks included.
        const size_t units = std::min<size_t>(Byte() % 24, (Size - std::min(At, Size)) / 2);
        QString text;
        for (size_t i = 0; i < units; ++i) {
            const char16_t unit = char16_t(Data[At] | (Data[At + 1] << 8));
            At += 2;
            text.append(QChar(unit));
        }
        return text;
    }
};

void Compare(const TextTable& table, const Model& model, int columns) {
    FUZZ_CHECK(table.Rows() == int(model.size()) && table.Columns() == columns);
    for (int r = 0; r < table.Rows(); ++r)
        for (int c = 0; c < columns; ++c)
            FUZZ_CHECK(table.Text(c, r) == model[size_t(r)][size_t(c)]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in{data, size};
    int columns = 1 + in.Byte() % 7;
    TextTable table(columns);
    Model model;
    for (int step = 0; !in.Empty() && step < 4096; ++step) {
        const uint8_t op = in.Byte() % 8;
        const int rows = int(model.size());
        if (op <= 2) {
            const int column = in.Byte() % (columns + 1); // now and then outside the table
            const int row = rows > 0 ? in.Byte() % (rows + 1) : in.Byte() % 2;
            const QString text = in.Text();
            table.SetText(column, row, text);
            if (column < columns && row < rows)
                model[size_t(row)][size_t(column)] = text;
        } else if (op <= 4) {
            const int row = in.Byte() % (rows + 2);
            const int count = int(in.Byte()) * (in.Byte() % 8 == 0 ? 8 : 1) - 8;
            if (rows + count > 5000)
                continue; // large enough to reach the rewrite, small enough to stay fast
            table.InsertRows(row, count);
            if (count > 0 && row <= rows)
                model.insert(model.begin() + row, size_t(count), std::vector<QString>(size_t(columns)));
        } else if (op <= 6) {
            const int row = in.Byte() % (rows + 2);
            const int count = int(in.Byte()) * (in.Byte() % 8 == 0 ? 8 : 1) - 8;
            table.RemoveRows(row, count);
            if (count > 0 && row + count <= rows)
                model.erase(model.begin() + row, model.begin() + row + count);
        } else if (columns < 12) {
            table.AddColumn();
            ++columns;
            for (std::vector<QString>& row : model)
                row.emplace_back();
        }
        if (step % 16 == 0)
            Compare(table, model, columns);
    }
    Compare(table, model, columns);

    // The file's bytes made straight from the cells are those of the lines the cells make.
    QByteArray expected(TextFile::Utf8ByteOrderMark);
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    for (const std::vector<QString>& row : model) {
        QStringList cells;
        for (int c = 0; c < ProductTable::FieldCount; ++c)
            cells.append(c < columns ? row[size_t(c)] : QString());
        expected += encoder.encode(TextFile::JoinFields(cells));
        if (columns > ProductTable::TailColumn)
            expected += encoder.encode(row[size_t(ProductTable::TailColumn)]);
        expected += '\n';
    }
    FUZZ_CHECK(ProductTableFile::Bytes(table) == expected);
    return 0;
}
