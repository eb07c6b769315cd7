// The rules for products the user adds or edits: energy per 100 g and storable texts.
#include "Catalogue.h"

#include <QtTest>

class TestCatalogueRules : public QObject {
    Q_OBJECT
private slots:
    void kcalPer100g_data() {
        QTest::addColumn<QString>("kcal");
        QTest::addColumn<QString>("grams");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("value");
        const int ok = int(Catalogue::KcalStatus::Ok);
        const int zero = int(Catalogue::KcalStatus::ZeroGrams);
        QTest::newRow("52 kcal in 40 g") << "52"
                                         << "40" << ok << 130.0;
        QTest::newRow("250 in 100 g") << "250"
                                      << "100" << ok << 250.0;
        QTest::newRow("12.5 goes down to even") << "25"
                                                << "200" << ok << 12.0;
        QTest::newRow("37.5 goes up to even") << "75"
                                              << "200" << ok << 38.0;
        QTest::newRow("empty grams count as 1") << "5"
                                                << "" << ok << 500.0;
        QTest::newRow("a lone point counts as 1") << "5"
                                                  << "." << ok << 500.0;
        QTest::newRow("empty kcal counts as 0") << ""
                                                << "100" << ok << 0.0;
        QTest::newRow("decimal amount") << "30.5"
                                        << "50.5" << ok << 60.0;
        QTest::newRow("0 g refused") << "52"
                                     << "0" << zero << 0.0;
        QTest::newRow("0.0 g refused") << "52"
                                       << "0.0" << zero << 0.0;
        QTest::newRow("too big to keep")
            << QString(308, u'9') << "1" << int(Catalogue::KcalStatus::OutOfRange) << 0.0;
    }

    void kcalPer100g() {
        QFETCH(QString, kcal);
        QFETCH(QString, grams);
        QFETCH(int, status);
        QFETCH(double, value);
        const Catalogue::KcalPer100g result = Catalogue::KcalPer100gOf(kcal, grams);
        QCOMPARE(int(result.Status), status);
        if (result.Status == Catalogue::KcalStatus::Ok)
            QCOMPARE(result.Value, value);
    }

    void storableCellText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("storable");
        QTest::newRow("plain") << QStringLiteral("Apple pie, 1/2") << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("letters of all three") << QString::fromUtf8("Кефир ąčę") << true;
        QTest::newRow("semicolon") << QStringLiteral("Cake;42") << false;
        QTest::newRow("line feed") << QStringLiteral("Cake\nPie") << false;
        QTest::newRow("carriage return") << QStringLiteral("Cake\r") << false;
    }

    void storableCellText() {
        QFETCH(QString, text);
        QFETCH(bool, storable);
        QCOMPARE(Catalogue::IsStorableCellText(text), storable);
    }
};

QTEST_APPLESS_MAIN(TestCatalogueRules)
#include "test_cataloguerules.moc"
