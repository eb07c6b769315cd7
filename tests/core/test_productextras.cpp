// The tail of a product line: what it holds, what it keeps that it does not know, and
// that values outside the bounds table are kept as written but never read as values.
#include "ProductExtras.h"

#include <QtTest>

using ProductExtras::Extras;
using ProductExtras::Portion;

class TestProductExtras : public QObject {
    Q_OBJECT
private slots:
    void shippedTailReadsAndWritesBack() {
        const QString tail = QStringLiteral("fx1;fibre=2.4;sugar=10.4;satfat=0.03;salt=0;"
                                            "portion=штука (средняя):182;portion=штука (маленькая):149;");
        Extras extras;
        QVERIFY(ProductExtras::Parse(tail, extras));
        QCOMPARE(extras.Fibre, std::optional<double>(2.4));
        QCOMPARE(extras.SaturatedFat, std::optional<double>(0.03));
        QCOMPARE(extras.Salt, std::optional<double>(0)); // zero is a value, not unknown
        QCOMPARE(extras.Portions, (QList<Portion>{{QStringLiteral("штука (средняя)"), 182},
                                                  {QStringLiteral("штука (маленькая)"), 149}}));
        QVERIFY(extras.Others.isEmpty());
        QCOMPARE(extras.OutOfRange, 0);
        QCOMPARE(ProductExtras::Format(extras), tail);
    }

    // Keys of a newer version, a second value of a key and values the bounds table
    // refuses are all written back as they were; only the refused ones count as such.
    void whatIsNotUnderstoodIsKept_data() {
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<int>("outOfRange");
        QTest::addColumn<bool>("fibreKnown");
        QTest::newRow("unknown keys in their order") << "fx1;zinc=1.2;fibre=3;flag;colour=red;"
                                                     << "fx1;fibre=3;zinc=1.2;flag;colour=red;" << 0 << true;
        QTest::newRow("value out of range") << "fx1;fibre=1e308;sugar=2;"
                                            << "fx1;sugar=2;fibre=1e308;" << 1 << false;
        QTest::newRow("negative value") << "fx1;fibre=-1;"
                                        << "fx1;fibre=-1;" << 1 << false;
        QTest::newRow("not a number") << "fx1;fibre=lots;"
                                      << "fx1;fibre=lots;" << 1 << false;
        QTest::newRow("empty value is unknown") << "fx1;fibre=;"
                                                << "fx1;fibre=;" << 0 << false;
        QTest::newRow("second value of a key") << "fx1;fibre=1;fibre=2;"
                                               << "fx1;fibre=1;fibre=2;" << 0 << true;
        QTest::newRow("portion beyond 5 kg") << "fx1;portion=sack:50000;"
                                             << "fx1;portion=sack:50000;" << 1 << false;
        QTest::newRow("portion without grams") << "fx1;portion=slice;"
                                               << "fx1;portion=slice;" << 1 << false;
        QTest::newRow("barcode of letters") << "fx1;barcode=ABC;"
                                            << "fx1;barcode=ABC;" << 0 << false;
        QTest::newRow("empty pairs dropped") << "fx1;;fibre=1;;"
                                             << "fx1;fibre=1;" << 0 << true;
    }
    void whatIsNotUnderstoodIsKept() {
        QFETCH(QString, tail);
        QFETCH(QString, formatted);
        QFETCH(int, outOfRange);
        QFETCH(bool, fibreKnown);
        Extras extras;
        QVERIFY(ProductExtras::Parse(tail, extras));
        QCOMPARE(ProductExtras::Format(extras), formatted);
        QCOMPARE(extras.OutOfRange, outOfRange);
        QCOMPARE(extras.Fibre.has_value(), fibreKnown);
        Extras again;
        QVERIFY(ProductExtras::Parse(formatted, again));
        QCOMPARE(again, extras);
    }

    // The link names a file in the recipes folder and nothing else: a name that could lead
    // out of it is not a link, and is kept as written like any pair not understood.
    void recipeLink_data() {
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("a file name") << "fx1;recipe=borscht.recipe;portion=serving:350;"
                                     << "borscht.recipe"
                                     << "fx1;portion=serving:350;recipe=borscht.recipe;";
        QTest::newRow("letters of any script") << "fx1;recipe=борщ-2.recipe;"
                                               << "борщ-2.recipe"
                                               << "fx1;recipe=борщ-2.recipe;";
        QTest::newRow("a path") << "fx1;recipe=/etc/passwd;"
                                << ""
                                << "fx1;recipe=/etc/passwd;";
        QTest::newRow("a folder inside") << "fx1;recipe=a/b.recipe;"
                                         << ""
                                         << "fx1;recipe=a/b.recipe;";
        QTest::newRow("a backslash") << "fx1;recipe=a\\b.recipe;"
                                     << ""
                                     << "fx1;recipe=a\\b.recipe;";
        QTest::newRow("a built-in resource") << "fx1;recipe=:borscht.recipe;"
                                             << ""
                                             << "fx1;recipe=:borscht.recipe;";
        QTest::newRow("up a folder") << "fx1;recipe=..;"
                                     << ""
                                     << "fx1;recipe=..;";
        QTest::newRow("dots inside") << "fx1;recipe=x..recipe;"
                                     << ""
                                     << "fx1;recipe=x..recipe;";
        QTest::newRow("empty") << "fx1;recipe=;"
                               << ""
                               << "fx1;recipe=;";
        QTest::newRow("second link kept aside") << "fx1;recipe=a.recipe;recipe=b.recipe;"
                                                << "a.recipe"
                                                << "fx1;recipe=a.recipe;recipe=b.recipe;";
    }
    void recipeLink() {
        QFETCH(QString, tail);
        QFETCH(QString, recipe);
        QFETCH(QString, formatted);
        Extras extras;
        QVERIFY(ProductExtras::Parse(tail, extras));
        QCOMPARE(extras.Recipe, recipe);
        QCOMPARE(extras.OutOfRange, 0);
        QCOMPARE(ProductExtras::Format(extras), formatted);
    }

    void tailsOfOtherFormsAreNotRead() {
        Extras extras;
        extras.Fibre = 1;
        QVERIFY(!ProductExtras::Parse(u"note;fibre=2;", extras));
        QCOMPARE(extras, Extras());
        QVERIFY(!ProductExtras::Parse(u"fx10;fibre=2;", extras));
        QVERIFY(!ProductExtras::Parse(u"", extras));
        QVERIFY(ProductExtras::Parse(u"fx1", extras));
        QCOMPARE(ProductExtras::Format(Extras()), QString());
    }

    // Lines that still equal a shipped line take its tail; edited and own lines, lines
    // that have a tail already and the line ends stay as they were.
    void shippedTailsReachUnchangedLines() {
        const QString shipped = QStringLiteral("Apple;52;0.3;0.2;13.8;fx1;fibre=2.4;\n"
                                               "Bread;259;8.5;3.3;48.3;fx1;portion=slice:32;\n"
                                               "Kiwi;61;1.1;0.5;14.7;\n"
                                               "Milk;64;3.3;3.6;4.8;fx1;sugar=5;\n");
        const QString user = QStringLiteral("\uFEFFApple;52;0.3;0.2;13.8;\r\n" // the mark is part of the name
                                            "Apple;52;0.3;0.2;13.8;\r\n"
                                            "Bread;260;8.5;3.3;48.3;\n"            // edited: kept
                                            "Kiwi;61;1.1;0.5;14.7;\n"              // no shipped tail
                                            "Milk;64;3.3;3.6;4.8;fx1;sugar=4.9;\n" // a tail of its own
                                            "My soup;40;2;1;5;\n"
                                            "Apple;52;0.3;0.2;13.8;");
        int changed = -1;
        const QString result = ProductExtras::WithShippedTails(user, shipped, &changed);
        QCOMPARE(changed, 2);
        QCOMPARE(result, QStringLiteral("\uFEFFApple;52;0.3;0.2;13.8;\r\n"
                                        "Apple;52;0.3;0.2;13.8;fx1;fibre=2.4;\r\n"
                                        "Bread;260;8.5;3.3;48.3;\n"
                                        "Kiwi;61;1.1;0.5;14.7;\n"
                                        "Milk;64;3.3;3.6;4.8;fx1;sugar=4.9;\n"
                                        "My soup;40;2;1;5;\n"
                                        "Apple;52;0.3;0.2;13.8;fx1;fibre=2.4;"));
        // Once is enough: a second pass changes nothing.
        QCOMPARE(ProductExtras::WithShippedTails(result, shipped, &changed), result);
        QCOMPARE(changed, 0);
    }

    void numbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 182.0 << "182";
        QTest::newRow("decimals") << 0.03 << "0.03";
        QTest::newRow("rounded") << 2.456 << "2.46";
        QTest::newRow("trailing zero") << 10.40 << "10.4";
        QTest::newRow("tiny") << 0.001 << "0";
        QTest::newRow("large, no exponent") << 123456789.0 << "123456789";
    }
    void numbers() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ProductExtras::NumberText(value), text);
    }
};

QTEST_GUILESS_MAIN(TestProductExtras)
#include "test_productextras.moc"
