// The text decoding every reader shares: byte-order marks, invalid sequences, line ends,
// the five fields of a line, and the hash a kept order is checked with.
#include "FuzzSupport.h"
#include "ProductTable.h"
#include "TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    bool clean = false;
    const QString text = TextFile::Decode(bytes, &clean);

    // Text that decoded cleanly is valid Unicode: written as a file is, it reads back the same.
    if (clean) {
        bool again = false;
        FUZZ_CHECK(TextFile::Decode(QByteArray(TextFile::Utf8ByteOrderMark) + text.toUtf8(), &again) == text);
        FUZZ_CHECK(again);
    }

    // No line holds a break, and lines written one after another split into the same lines.
    const QStringList lines = TextFile::SplitLines(text);
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r'));
    if (!lines.isEmpty())
        FUZZ_CHECK(TextFile::SplitLines(lines.join(u'\n') + u'\n') == lines);

    // A line's five fields and tail, written as a line, read back as the same; a line with
    // its five ";" is that line again.
    for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 64); ++i) {
        const ProductTable::LineFields split = ProductTable::SplitLine(lines.at(i));
        const QString line = ProductTable::RowToLine(split.Fields[0].toString(), split.Fields[1].toString(),
                                                     split.Fields[2].toString(), split.Fields[3].toString(),
                                                     split.Fields[4].toString(), split.Tail.toString());
        const ProductTable::LineFields again = ProductTable::SplitLine(line);
        FUZZ_CHECK(again.Fields == split.Fields && again.Tail == split.Tail);
        if (lines.at(i).count(u';') >= ProductTable::FieldCount)
            FUZZ_CHECK(line == lines.at(i));
    }

    // The hash is the same whether the bytes come whole or in pieces of any size.
    TextFile::ContentHasher hasher;
    qsizetype at = 0;
    for (size_t i = 0; at < bytes.size(); ++i) {
        const qsizetype piece = std::min<qsizetype>(bytes.size() - at, 1 + data[i % size] % 67);
        hasher.Add(QByteArrayView(bytes).sliced(at, piece));
        at += piece;
    }
    FUZZ_CHECK(hasher.Result() == TextFile::ContentHash(bytes));

    // Reading the bytes from a file gives what decoding them gives.
    QString read;
    bool readClean = false;
    TextFile::ReadState state;
    FUZZ_CHECK(TextFile::ReadText(FuzzSupport::Put(QStringLiteral("text.txt"), bytes), read, nullptr,
                                  &readClean, &state));
    FUZZ_CHECK(read == text && readClean == clean);
    FUZZ_CHECK(state.Size == bytes.size() && state.Hash == TextFile::ContentHash(bytes));
    return 0;
}
