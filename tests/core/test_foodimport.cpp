// Records of food tables from elsewhere turned into products, and the reasons a record
// gives none.
#include "DelimitedReader.h"
#include "FoodImport.h"

#include <QtTest>

using FoodImport::Column;
using FoodImport::Skip;
Q_DECLARE_METATYPE(FoodImport::Skip)

namespace {

const QStringList Header = QString::fromUtf8("Name;kcal;Protein;Fat;Carbohydrate;Fibre;Barcode").split(u';');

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
        const FoodImport::Mapping russian =
            FoodImport::Guess(QString::fromUtf8("Название\tБелки\tЖиры\tУглеводы\tккал").split(u'\t'));
        QCOMPARE(russian[Column::Name], 0);
        QCOMPARE(russian[Column::Protein], 1);
        QCOMPARE(russian[Column::KcalPer100g], 4);
        QVERIFY(!FoodImport::Guess({QStringLiteral("Name"), QStringLiteral("Price")}).Usable());
    }

    void records_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<Skip>("skip");
        QTest::addColumn<double>("kcal");
        QTest::newRow("whole") << "Apple;52;0.3;0.2;13.8;2.4;4770000000017" << false << Skip::None << 52.0;
        QTest::newRow("decimal comma") << "Apple;52,5;0,3;0,2;13,8;2,4;" << true << Skip::None << 52.5;
        QTest::newRow("unknown nutrients stay unknown") << "Water;0;;;;;" << false << Skip::None << 0.0;
        QTest::newRow("no name") << " ;52;0;0;0;;" << false << Skip::NoName << 0.0;
        QTest::newRow("no energy") << "Apple;;0.3;0.2;13.8;;" << false << Skip::NoEnergy << 0.0;
        QTest::newRow("energy not a number")
            << "Apple;lots;0.3;0.2;13.8;;" << false << Skip::NotANumber << 0.0;
        QTest::newRow("nutrient not a number") << "Apple;52;x;0.2;13.8;;" << false << Skip::NotANumber << 0.0;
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
        reader.SetQuoting(DelimitedReader::Quoting::None);
        QStringList fields;
        QVERIFY(reader.Next(fields));
        QCOMPARE(reader.Separator(), '\t');
        FoodImport::Mapping mapping = FoodImport::OpenFoodFacts(fields);
        QVERIFY(mapping.Usable());
        mapping.CountryTag = QStringLiteral("en:lithuania");
        reader.SetWantedFields(mapping.Fields());
        FoodImport::Report report;
        QList<FoodImport::Product> products;
        while (reader.Next(fields)) {
            FoodImport::Product product;
            const Skip skip = FoodImport::Convert(fields, mapping, product);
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
        QVERIFY(qAbs(kefir.Kcal - 218 / 4.184) < 1e-9); // 52.1 kcal
        QVERIFY(!kefir.Fibre);
    }
};

QTEST_GUILESS_MAIN(TestFoodImport)
#include "test_foodimport.moc"
