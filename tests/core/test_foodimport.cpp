// Records of food tables from elsewhere turned into products, and the reasons a record
// gives none.
#include "DelimitedReader.h"
#include "FoodImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using FoodImport::Column;
using FoodImport::Skip;
// Declared as a metatype so that Skip can serve as a QTest column type in addColumn and QFETCH
// below.
Q_DECLARE_METATYPE(FoodImport::Skip)

namespace {

// The seven English column names. Guessed in order, they put Name at 0, kcal at 1, Carbohydrate at
// 4 and Barcode at 6. The records split on ';' in records() line up with these positions.
const QStringList Header = QString::fromUtf8("Name;kcal;Protein;Fat;Carbohydrate;Fibre;Barcode").split(u';');

// The sample export's path joins the FENDARO_TEST_FIXTURES macro and the literal at compile time.
const QString Fixture = QStringLiteral(FENDARO_TEST_FIXTURES "/openfoodfacts-sample.tsv");

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // An unopenable file reads as the text "(missing)". This lets a comparison tell a table never
    // created from an empty one, and the data rows use the same text as their marker.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only if the file opens and every byte is written; a short write counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An import of the small export, products sold in Lithuania, into the table at table.
FoodImport::Job ExportJob(const QString& table) {
    FoodImport::Job job;
    job.Source = Fixture;
    // Quoting is off, as in openFoodFactsExport, so the double quotes inside the kefir name stay
    // part of the name.
    job.Quoted = false;
    // Reads the export's header line with a separate reader, only to build the Open Food Facts
    // mapping. If Open fails, the header stays empty and the mapping is built from no names.
    DelimitedReader reader;
    QStringList header;
    if (reader.Open(Fixture))
        reader.Next(header);
    job.Columns = FoodImport::OpenFoodFacts(header);
    job.Columns.CountryTag = QStringLiteral("en:lithuania");
    job.Table = table;
    return job;
}

// The two table lines the sample should yield. The biscuits carry their fibre, sugar, saturated
// fat, salt and barcode after the fixed fields. The kefir, whose energy came from kJ, carries only
// its barcode.
const QByteArray ImportedLines =
    "Oat biscuits (Sample "
    "Bakery);460;7.2;19;64;fx1;fibre=5.1;sugar=22;satfat=8.5;salt=0.8;barcode=4770000000017;\n"
    "Kefir \"Classic\" 2.5% (Sample Dairy);52.1;3;2.5;4;fx1;barcode=4770000000024;\n";

} // namespace

class TestFoodImport : public QObject {
    Q_OBJECT
private slots:
    void guessedColumns() {
        const FoodImport::Mapping english = FoodImport::Guess(Header);
        QCOMPARE(english[Column::Name], 0);
        QCOMPARE(english[Column::KcalPer100g], 1);
        QCOMPARE(english[Column::Carbohydrate], 4);
        QCOMPARE(english[Column::Barcode], 6);
        QCOMPARE(english[Column::Sugar], -1);
        QVERIFY(english.Usable());
        // A Russian tab-separated header is guessed too: Protein at 1 and kcal at 4.
        const FoodImport::Mapping russian =
            FoodImport::Guess(QString::fromUtf8("Название\tБелки\tЖиры\tУглеводы\tккал").split(u'\t'));
        QCOMPARE(russian[Column::Name], 0);
        QCOMPARE(russian[Column::Protein], 1);
        QCOMPARE(russian[Column::KcalPer100g], 4);
        // A header of only a name and a price gives a mapping that is not usable.
        QVERIFY(!FoodImport::Guess({QStringLiteral("Name"), QStringLiteral("Price")}).Usable());
    }

    // Each row holds the record, whether commas are decimal marks, the expected Skip, and the kcal
    // expected afterwards. Every refused record must leave kcal at 0.
    void records_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<Skip>("skip");
        QTest::addColumn<double>("kcal");
        QTest::newRow("whole") << "Apple;52;0.3;0.2;13.8;2.4;4770000000017" << false << Skip::None << 52.0;
        QTest::newRow("decimal comma") << "Apple;52,5;0,3;0,2;13,8;2,4;" << true << Skip::None << 52.5;
        // Empty nutrient fields stay unset optionals rather than zeros; the Water check in
        // records() verifies this.
        QTest::newRow("unknown nutrients stay unknown") << "Water;0;;;;;" << false << Skip::None << 0.0;
        QTest::newRow("no name") << " ;52;0;0;0;;" << false << Skip::NoName << 0.0;
        QTest::newRow("no energy") << "Apple;;0.3;0.2;13.8;;" << false << Skip::NoEnergy << 0.0;
        QTest::newRow("energy not a number")
            << "Apple;lots;0.3;0.2;13.8;;" << false << Skip::NotANumber << 0.0;
        QTest::newRow("nutrient not a number") << "Apple;52;x;0.2;13.8;;" << false << Skip::NotANumber << 0.0;
        // 1e308 parses as a finite number, so it is refused as out of bounds. "nan" below is
        // refused as not a number instead.
        QTest::newRow("kcal above range") << "Apple;1e308;0;0;0;;" << false << Skip::OutOfBounds << 0.0;
        QTest::newRow("negative nutrient") << "Apple;52;-1;0;0;;" << false << Skip::OutOfBounds << 0.0;
        QTest::newRow("nutrient above 100 g") << "Apple;52;0;0;101;;" << false << Skip::OutOfBounds << 0.0;
        QTest::newRow("not a finite number") << "Apple;nan;0;0;0;;" << false << Skip::NotANumber << 0.0;
    }
    void records() {
        QFETCH(QString, record);
        QFETCH(bool, decimalComma);
        QFETCH(Skip, skip);
        QFETCH(double, kcal);
        FoodImport::Mapping mapping = FoodImport::Guess(Header);
        mapping.DecimalComma = decimalComma;
        FoodImport::Product product;
        QCOMPARE(FoodImport::Convert(record.split(u';'), mapping, product), skip);
        QCOMPARE(product.Kcal, kcal);
        // A name is present exactly when the record is accepted, so a refused record must leave no
        // partial product behind.
        QCOMPARE(product.Name.isEmpty(), skip != Skip::None);
        if (record.startsWith(u"Water")) {
            QVERIFY(!product.Protein && !product.Fat && !product.Carbohydrate && !product.Fibre);
        }
    }

    // The small export in the layout of Open Food Facts: the preset finds its columns,
    // the country filter keeps what is sold in Lithuania, kJ become kcal, and every
    // record not used is counted under its reason.
    void openFoodFactsExport() {
        DelimitedReader reader;
        QVERIFY(reader.Open(QStringLiteral(FENDARO_TEST_FIXTURES "/openfoodfacts-sample.tsv")));
        // The reader must not treat quotes as field delimiters, or the kefir name would lose its
        // quotes.
        reader.SetQuoting(DelimitedReader::Quoting::None);
        QStringList fields;
        QVERIFY(reader.Next(fields));
        // The separator is detected from the header line; this export uses tabs.
        QCOMPARE(reader.Separator(), '\t');
        FoodImport::Mapping mapping = FoodImport::OpenFoodFacts(fields);
        QVERIFY(mapping.Usable());
        mapping.CountryTag = QStringLiteral("en:lithuania");
        // Tells the reader which fields the mapping uses.
        reader.SetWantedFields(mapping.Fields());
        FoodImport::Report report;
        QList<FoodImport::Product> products;
        while (reader.Next(fields)) {
            FoodImport::Product product;
            const Skip skip = FoodImport::Convert(fields, mapping, product);
            // Count records each outcome: one Added for None, otherwise one under Skipped for that
            // reason.
            report.Count(skip);
            if (skip == Skip::None)
                products.append(product);
        }
        QVERIFY(reader.ErrorString().isEmpty());
        QCOMPARE(report.Added, 2);
        QCOMPARE(report.Skipped[size_t(Skip::NoName)], 1);
        QCOMPARE(report.Skipped[size_t(Skip::NoEnergy)], 1);
        QCOMPARE(report.Skipped[size_t(Skip::OutOfBounds)], 1);
        QCOMPARE(report.Skipped[size_t(Skip::OtherCountry)], 1);
        QCOMPARE(report.Skipped[size_t(Skip::NameNotStorable)], 1);
        // Two kept and five skipped make the seven records that appendsToTable later expects in
        // progress.Read.
        QCOMPARE(report.SkippedTotal(), 5);

        const FoodImport::Product& biscuits = products[0];
        QCOMPARE(biscuits.Name, QStringLiteral("Oat biscuits (Sample Bakery)"));
        QCOMPARE(biscuits.Kcal, 460.0);
        QVERIFY(!biscuits.FromKj);
        QCOMPARE(biscuits.SaturatedFat, std::optional<double>(8.5));
        QCOMPARE(biscuits.Salt, std::optional<double>(0.8));
        QCOMPARE(biscuits.Barcode, QStringLiteral("4770000000017"));

        const FoodImport::Product& kefir = products[1];
        QCOMPARE(kefir.Name, QStringLiteral("Kefir \"Classic\" 2.5% (Sample Dairy)"));
        QVERIFY(kefir.FromKj);
        // 218 kJ / 4.184 = 52.103… kcal, which the table line shows as 52.1.
        QVERIFY(qAbs(kefir.Kcal - 218 / 4.184) < 1e-9); // 52.1 kcal
        QVERIFY(!kefir.Fibre);
    }

    // The products are appended after the table's bytes, which stay as they were; a
    // last line without its line end gets one, a new table starts with the mark.
    void appendsToTable_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // The UTF-8 byte order mark. A new table must begin with it.
        const QByteArray bom = "\xEF\xBB\xBF";
        const QByteArray lines = bom + "Apple;52;0.3;0.2;13.8;fx1;fibre=2.4;\r\n";
        // A CRLF table that already has tails gets the imported lines appended after its unchanged
        // bytes.
        QTest::newRow("table with tails") << lines << lines + ImportedLines;
        QTest::newRow("no line end at the end")
            << lines.chopped(2) << lines.chopped(2) + '\n' + ImportedLines;
        // Both a missing table and an empty one end up as the mark followed by the imported lines.
        QTest::newRow("no table yet") << QByteArray("(missing)") << bom + ImportedLines;
        QTest::newRow("empty table") << QByteArray() << bom + ImportedLines;
    }
    void appendsToTable() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("Fendaro_eng.txt"));
        if (before != "(missing)")
            QVERIFY(WriteAll(table, before));
        FoodImport::Progress progress;
        const FoodImport::Result result = FoodImport::Run(ExportJob(table), progress);
        QCOMPARE(result.Ended, FoodImport::Result::Outcome::Done);
        QCOMPARE(result.Counts.Added, 2);
        QCOMPARE(result.Counts.SkippedTotal(), 5);
        QCOMPARE(result.FromKj, 1);
        QCOMPARE(ReadAll(table), after);
        QCOMPARE(progress.Read.load(), 7);
        QCOMPARE(progress.Kept.load(), 2);
        // No backup is made, since each "before" table is either empty or already in the form with
        // tails.
        QVERIFY(result.Backup.isEmpty());
    }

    // Decimal commas are read where they cannot be thousands marks: not in a comma-separated file.
    void decimalCommaBySeparator_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("table");
        QTest::newRow("semicolons") << QByteArray("Name;kcal\nApple;52,5\n")
                                    << QByteArray("\xEF\xBB\xBF"
                                                  "Apple;52.5;;;;\n");
        QTest::newRow("tabs") << QByteArray("Name\tkcal\nApple\t52,5\n")
                              << QByteArray("\xEF\xBB\xBF"
                                            "Apple;52.5;;;;\n");
        // In a comma-separated file, "1,250" could be a thousands mark, so it is refused as not a
        // number. No product is kept, and the table is never created, so it reads as "(missing)".
        QTest::newRow("commas") << QByteArray("Name,kcal\nApple,\"1,250\"\n") << QByteArray();
    }
    void decimalCommaBySeparator() {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, table);
        QTemporaryDir dir;
        FoodImport::Job job;
        job.Source = dir.filePath(QStringLiteral("foods.csv"));
        QVERIFY(WriteAll(job.Source, source));
        job.Table = dir.filePath(QStringLiteral("Fendaro_en.txt"));
        job.Columns = FoodImport::Guess({QStringLiteral("Name"), QStringLiteral("kcal")});
        job.Columns.DecimalComma = true;
        FoodImport::Progress progress;
        const FoodImport::Result result = FoodImport::Run(job, progress);
        QCOMPARE(result.Ended, FoodImport::Result::Outcome::Done);
        // A NotANumber count of 1 is expected exactly when the row expects no table.
        QCOMPARE(result.Counts.Skipped[size_t(Skip::NotANumber)], table.isEmpty() ? 1 : 0);
        QCOMPARE(ReadAll(job.Table), table.isEmpty() ? QByteArray("(missing)") : table);
    }

    // A table of the form before tails is kept beside it before its first tail.
    void keepsOldFormTable() {
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("Fendaro_eng.txt"));
        // A line without tail fields is the old form. The import copies such a table to ".bak"
        // with its original bytes, then appends.
        const QByteArray before = "\xEF\xBB\xBF"
                                  "Apple;52;0.3;0.2;13.8;\n";
        QVERIFY(WriteAll(table, before));
        FoodImport::Progress progress;
        const FoodImport::Result result = FoodImport::Run(ExportJob(table), progress);
        QCOMPARE(result.Ended, FoodImport::Result::Outcome::Done);
        QCOMPARE(result.Backup, table + QStringLiteral(".bak"));
        QCOMPARE(ReadAll(result.Backup), before);
        QCOMPARE(ReadAll(table), before + ImportedLines);
    }

    // Whatever stops an import leaves the table byte for byte, and no file beside it.
    void stoppedImportLeavesTable_data() {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("tableError");
        const QByteArray good = "\xEF\xBB\xBF"
                                "Apple;52;0.3;0.2;13.8;fx1;fibre=2.4;\n";
        using Outcome = FoodImport::Result::Outcome;
        QTest::newRow("cancelled") << "cancel" << good << int(Outcome::Cancelled) << false;
        QTest::newRow("source missing") << "no source" << good << int(Outcome::Failed) << false;
        // For the table rows, stop is empty, so only the table's bytes cause the failure, and
        // TableError is expected.
        QTest::newRow("table not UTF-8")
            << "" << QByteArray("Apple;52;0;0;0;\xC0\xC1;\n") << int(Outcome::Failed) << true;
        // Built with an explicit length of 8 because the literal contains NUL bytes, which would
        // otherwise end it early.
        QTest::newRow("table in UTF-16") << ""
                                         << QByteArray("\xFF\xFE"
                                                       "A\0;\0\n\0",
                                                       8)
                                         << int(Outcome::Failed) << true;
        QTest::newRow("unclosed quote") << "unclosed" << good << int(Outcome::Failed) << false;
    }
    void stoppedImportLeavesTable() {
        QFETCH(QString, stop);
        QFETCH(QByteArray, before);
        QFETCH(int, outcome);
        QFETCH(bool, tableError);
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("Fendaro_eng.txt"));
        QVERIFY(WriteAll(table, before));
        FoodImport::Job job = ExportJob(table);
        FoodImport::Progress progress;
        if (stop == u"cancel")
            progress.Cancel = true;
        if (stop == u"no source")
            job.Source = dir.filePath(QStringLiteral("none.csv"));
        if (stop == u"unclosed") {
            // The reader gives up on a record longer than it takes: an unclosed quote.
            job.Source = dir.filePath(QStringLiteral("broken.csv"));
            // The quote opened before Pear is never closed. Together with more than MaxRecordBytes
            // of filler, the pending record grows past the reader's limit.
            QVERIFY(WriteAll(job.Source, "Name,kcal\nApple,52\n\"Pear,57\n" +
                                             QByteArray(DelimitedReader::MaxRecordBytes + 10, 'x')));
            job.Columns = FoodImport::Guess({QStringLiteral("Name"), QStringLiteral("kcal")});
            job.Quoted = true;
        }
        const FoodImport::Result result = FoodImport::Run(job, progress);
        QCOMPARE(int(result.Ended), outcome);
        QCOMPARE(result.TableError, tableError);
        // An error text is expected exactly when the outcome is Failed; cancelling gives none.
        QCOMPARE(result.Error.isEmpty(), outcome != int(FoodImport::Result::Outcome::Failed));
        QCOMPARE(ReadAll(table), before);
        // Only the table remains, plus broken.csv in the unclosed case because that source was
        // written into the same directory. No temporary or backup file is left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), stop == u"unclosed" ? 2 : 1);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestFoodImport)
#include "test_foodimport.moc"
