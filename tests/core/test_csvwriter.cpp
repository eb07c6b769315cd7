// Cells as spreadsheets of each language read them back.
#include "CsvWriter.h"
#include "DelimitedReader.h"

#include <QtTest>

class TestCsvWriter : public QObject {
    Q_OBJECT
private slots:
    void cells_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("en") << 1
                            << QByteArray("\xEF\xBB\xBF"
                                          "\"Bread, rye\",\"Say \"\"cheese\"\"\",259.5,,0\r\n"
                                          "a;b,'=HYPERLINK(1),\"two\nlines\",-2.25,12,'-x\r\n");
        QTest::newRow("ru") << 2
                            << QByteArray("\xEF\xBB\xBF"
                                          "Bread, rye;\"Say \"\"cheese\"\"\";259,5;;0\r\n"
                                          "\"a;b\";'=HYPERLINK(1);\"two\nlines\";-2,25;12;'-x\r\n");
    }
    void cells() {
        QFETCH(int, language);
        QFETCH(QByteArray, bytes);
        CsvWriter writer(CsvWriter::ForLanguage(language));
        writer.Text(QStringLiteral("Bread, rye"));
        writer.Text(QStringLiteral("Say \"cheese\""));
        writer.Number(259.5, 1);
        writer.Number(std::nullopt, 1); // unknown: an empty cell
        writer.Number(-0.001, 1);
        writer.EndRow();
        writer.Text(QStringLiteral("a;b"));
        writer.Text(QStringLiteral("=HYPERLINK(1)"));
        writer.Text(QStringLiteral("two\nlines"));
        writer.Number(-2.25, 2);
        writer.Number(12.0, 1);
        writer.Text(QStringLiteral("-x"));
        writer.EndRow();
        QCOMPARE(writer.Bytes(), bytes);
    }

    // What is written reads back cell for cell with the project's own reader.
    void readsBack() {
        for (const int language : {1, 2, 3}) {
            CsvWriter writer(CsvWriter::ForLanguage(language));
            const QStringList cells{QStringLiteral("Щи; \"суточные\""), QStringLiteral("Šaltibarščiai, 1\n2"),
                                    QString()};
            for (const QString& cell : cells)
                writer.Text(cell);
            writer.EndRow();
            DelimitedReader reader;
            reader.OpenBytes(writer.Bytes());
            reader.SetSeparator(char(CsvWriter::ForLanguage(language).Separator.unicode()));
            QStringList fields;
            QVERIFY(reader.Next(fields));
            QCOMPARE(fields, cells);
        }
    }
};

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "test_csvwriter.moc"
