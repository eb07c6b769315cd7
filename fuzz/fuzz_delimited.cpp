// A delimited table (CSV or TSV, plain or gzip) a user imports: read record by record;
// a table read cleanly, written again with every field quoted, reads back the same.
#include "DelimitedReader.h"
#include "FuzzSupport.h"

#include <QList>

namespace {

QList<QStringList> ReadAll(const QString& path, char separator, DelimitedReader::Quoting quoting, char* found,
                           bool* whole) {
    DelimitedReader reader;
    FUZZ_CHECK(reader.Open(path));
    reader.SetSeparator(separator);
    reader.SetQuoting(quoting);
    QList<QStringList> records;
    QStringList fields;
    qint64 line = 0;
    while (records.size() < 100000 && reader.Next(fields)) {
        records.append(fields);
        FUZZ_CHECK(reader.Record() == records.size() && reader.Line() > line && !fields.isEmpty());
        line = reader.Line();
        FUZZ_CHECK(reader.Compressed() || reader.FileRead() <= reader.FileSize());
        if (quoting == DelimitedReader::Quoting::None)
            for (const QString& field : fields)
                FUZZ_CHECK(!field.contains(QLatin1Char(reader.Separator())) && !field.contains(u'\n'));
    }
    *found = reader.Separator();
    *whole = reader.ErrorString().isEmpty() && reader.ReadCleanly() && !reader.Compressed();
    FUZZ_CHECK(reader.Separator() == ',' || reader.Separator() == ';' || reader.Separator() == '\t');
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte chooses the separator (or finding it) and the quoting; the rest is the file.
    static constexpr char Separators[] = {0, ',', ';', '\t'};
    const char separator = Separators[data[0] % 4];
    const auto quoting = data[0] & 4 ? DelimitedReader::Quoting::None : DelimitedReader::Quoting::Rfc4180;
    const QString path =
        FuzzSupport::Put(QStringLiteral("import.csv"), FuzzSupport::Bytes(data + 1, size - 1));
    char found = 0;
    bool whole = false;
    const QList<QStringList> records = ReadAll(path, separator, quoting, &found, &whole);
    if (!whole || quoting != DelimitedReader::Quoting::Rfc4180 || records.size() >= 100000)
        return 0;

    QByteArray written;
    for (const QStringList& fields : records) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                written += found;
            written += '"' + QString(fields.at(i)).replace(u'"', QStringLiteral("\"\"")).toUtf8() + '"';
        }
        written += '\n';
    }
    char again = 0;
    bool wholeAgain = false;
    const QString copy = FuzzSupport::Put(QStringLiteral("copy.csv"), written);
    FUZZ_CHECK(ReadAll(copy, found, quoting, &again, &wholeAgain) == records);
    FUZZ_CHECK(wholeAgain);
    return 0;
}
