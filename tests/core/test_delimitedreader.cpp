// Delimited tables as food databases and spreadsheets write them: quoting, separators,
// line ends, compression, and files that are broken.
#include "DelimitedReader.h"

#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

namespace {

using Records = QList<QStringList>;

Records ReadAll(DelimitedReader& reader) {
    Records records;
    QStringList fields;
    while (reader.Next(fields))
        records.append(fields);
    return records;
}

QStringList F(const char* joined) {
    return QString::fromUtf8(joined).split(u'|');
}

// One gzip member holding the bytes.
QByteArray Gzip(const QByteArray& bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("table"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

class TestDelimitedReader : public QObject {
    Q_OBJECT
private slots:
    void records_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("literal"); // quotes taken as they stand
        QTest::addColumn<char>("separator");
        QTest::addColumn<Records>("records");
        QTest::newRow("quoted separators, quotes and line breaks")
            << QByteArray("name,kcal\n\"Bread, rye\",259\n\"Say \"\"cheese\"\"\",402\n\"two\nlines\",1\n")
            << false << ','
            << Records{F("name|kcal"), F("Bread, rye|259"), F("Say \"cheese\"|402"), F("two\nlines|1")};
        QTest::newRow("CRLF, byte-order mark, blank lines, no last line end")
            << QByteArray("\xEF\xBB\xBFname;kcal\r\n\r\nÄpfel;52\r\n\nKiwi;61") << false << ';'
            << Records{F("name|kcal"), F("Äpfel|52"), F("Kiwi|61")};
        QTest::newRow("empty fields are kept") << QByteArray("a\tb\tc\n\t\t\n1\t\t3\t\n") << false << '\t'
                                               << Records{F("a|b|c"), F("||"), F("1||3|")};
        QTest::newRow("tab export with quotes in names")
            << QByteArray("code\tproduct_name\n123\t\"Best\" bar\n456\tTom's 12\" pizza\n") << true << '\t'
            << Records{F("code|product_name"), F("123|\"Best\" bar"), F("456|Tom's 12\" pizza")};
        QTest::newRow("a separator inside quotes does not count")
            << QByteArray("\"a;b;c;d\",e\n") << false << ',' << Records{F("a;b;c;d|e")};
        QTest::newRow("one column") << QByteArray("name\nApple\n") << false << ','
                                    << Records{F("name"), F("Apple")};
        QTest::newRow("quote left open at the end")
            << QByteArray("a,\"b\nc") << false << ',' << Records{F("a|b\nc")};
    }
    void records() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, literal);
        QFETCH(char, separator);
        QFETCH(Records, records);
        DelimitedReader reader;
        reader.OpenBytes(bytes);
        if (literal)
            reader.SetQuoting(DelimitedReader::Quoting::None);
        QCOMPARE(ReadAll(reader), records);
        QCOMPARE(reader.Separator(), separator);
        QVERIFY(reader.ErrorString().isEmpty());
        QVERIFY(reader.ReadCleanly());
        QCOMPARE(reader.Record(), qint64(records.size()));
    }

    // The line a record starts on, for the report of rows that could not be used.
    void linesOfRecords() {
        DelimitedReader reader;
        reader.OpenBytes("a,b\n\n\"x\ny\",1\nz,2\n");
        QStringList fields;
        const QList<qint64> lines{1, 3, 5};
        for (const qint64 line : lines) {
            QVERIFY(reader.Next(fields));
            QCOMPARE(reader.Line(), line);
        }
        QVERIFY(!reader.Next(fields));
    }

    // Fields not wanted come empty, the others as they are, the record as long as it is.
    void wantedFieldsOnly() {
        DelimitedReader reader;
        reader.OpenBytes("a,b,c,d\n1,\"2,x\",3\n");
        reader.SetWantedFields({1, 3, -1});
        const Records records = ReadAll(reader);
        QCOMPARE(records, (Records{F("|b||d"), F("|2,x|")}));
    }

    // A CR that is data, as the last byte of one read of the file, and a U+FEFF that
    // starts a field (only the file's first is a byte-order mark): both kept.
    void bytesAtTheEdges() {
        QByteArray bytes;
        for (int i = 0; i < 87381; ++i) // 262,143 bytes: the CR is the last of the first 256 KiB
            bytes += "yy\n";
        bytes += "\rz,1\na,\xEF\xBB\xBF"
                 "b\n";
        DelimitedReader reader;
        reader.OpenBytes(bytes);
        const Records records = ReadAll(reader);
        QCOMPARE(records.size(), 87383);
        QCOMPARE(records[87381], (QStringList{QStringLiteral("\rz"), QStringLiteral("1")}));
        QCOMPARE(records[87382], (QStringList{QStringLiteral("a"), QStringLiteral("\uFEFFb")}));
    }

    void notUtf8IsNotClean() {
        DelimitedReader reader;
        reader.OpenBytes("Caf\xE9,1\n");
        const Records records = ReadAll(reader);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0][0], QStringLiteral("Caf\uFFFD"));
        QVERIFY(!reader.ReadCleanly());
    }

    // A file larger than any buffer, compressed in two members as `cat a.gz b.gz`
    // makes it, reads record for record as the plain text does.
    void compressedFileReadsAsPlain() {
        QByteArray first = "name,kcal\n";
        for (int i = 0; i < 40000; ++i)
            first += "\"Product " + QByteArray::number(i) + ", brand\"," + QByteArray::number(i % 900) + '\n';
        const QByteArray second = "Last,1\n";
        QTemporaryDir dir;
        DelimitedReader plain;
        QVERIFY(plain.Open(WriteFile(dir, first + second)));
        const Records expected = ReadAll(plain);
        QCOMPARE(expected.size(), 40002);
        QVERIFY(!plain.Compressed());

        DelimitedReader compressed;
        QVERIFY(compressed.Open(WriteFile(dir, Gzip(first) + Gzip(second))));
        QVERIFY(compressed.Compressed());
        QCOMPARE(ReadAll(compressed), expected);
        QVERIFY(compressed.ErrorString().isEmpty());
        QCOMPARE(compressed.FileRead(), compressed.FileSize());
    }

    // Damage stops the reading with a reason; what came before was read.
    void brokenFilesSayWhy_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray table = "name,kcal\nApple,52\n";
        const QByteArray zipped = Gzip(table);
        QByteArray damaged = zipped;
        damaged[12] = char(damaged[12] ^ 0x55);
        QTest::newRow("cut short") << zipped.left(zipped.size() - 10)
                                   << QStringLiteral("The compressed file ends too early");
        QTest::newRow("damaged") << damaged << QStringLiteral("The compressed data are damaged");
        QTest::newRow("quote never closed")
            << "a,\"" + QByteArray(DelimitedReader::MaxRecordBytes + 1, 'x')
            << QStringLiteral("A record is longer than 4 MB: is a quote left open?");
    }
    void brokenFilesSayWhy() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        DelimitedReader reader;
        QVERIFY(reader.Open(WriteFile(dir, bytes)));
        ReadAll(reader);
        QCOMPARE(reader.ErrorString(), reason);
    }

    void missingFile() {
        DelimitedReader reader;
        QVERIFY(!reader.Open(QStringLiteral("/nonexistent/table.csv")));
        QVERIFY(!reader.ErrorString().isEmpty());
        QStringList fields;
        QVERIFY(!reader.Next(fields));
    }
};

QTEST_GUILESS_MAIN(TestDelimitedReader)
#include "test_delimitedreader.moc"
