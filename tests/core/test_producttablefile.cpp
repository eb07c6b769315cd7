// The product table file: the order of its lines.
#include "ProductTable.h"

#include <QtTest>

class TestProductTableFile : public QObject {
    Q_OBJECT
private slots:
    void sortFollowsTheLocaleWithoutCase_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("sorted");
        const QStringList fruit = {QStringLiteral("Pear;57;"), QStringLiteral("apple;52;"),
                                   QStringLiteral("Apple;52;"), QStringLiteral("")};
        const QStringList fruitSorted = {QStringLiteral(""), QStringLiteral("apple;52;"),
                                         QStringLiteral("Apple;52;"), QStringLiteral("Pear;57;")};
        QTest::newRow("English") << QLocale(QLocale::English) << fruit << fruitSorted;
        // The C locale would order by code point ("Pear" before "apple").
        QTest::newRow("C locale") << QLocale::c() << fruit << fruitSorted;
        // In Lithuanian "y" sorts as a kind of "i"; "ą" right after "a".
        const QStringList words = {QStringLiteral("Jogurtas;"), QStringLiteral("Yra;"),
                                   QStringLiteral("ilgas;"), QStringLiteral("bananas;"),
                                   QStringLiteral("ąžuolas;")};
        QTest::newRow("Lithuanian") << QLocale(QLocale::Lithuanian) << words
                                    << QStringList{QStringLiteral("ąžuolas;"), QStringLiteral("bananas;"),
                                                   QStringLiteral("ilgas;"), QStringLiteral("Yra;"),
                                                   QStringLiteral("Jogurtas;")};
        // "Ё" sorts with "Е", not after "Я" as its code would.
        QTest::newRow("Russian") << QLocale(QLocale::Russian)
                                 << QStringList{QStringLiteral("яблоко;"), QStringLiteral("Ёж;"),
                                                QStringLiteral("Апельсин;"), QStringLiteral("ежевика;")}
                                 << QStringList{QStringLiteral("Апельсин;"), QStringLiteral("Ёж;"),
                                                QStringLiteral("ежевика;"), QStringLiteral("яблоко;")};
    }

    void sortFollowsTheLocaleWithoutCase() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, sorted);
        ProductTable::SortLines(lines, locale);
        QCOMPARE(lines, sorted);
    }
};

QTEST_GUILESS_MAIN(TestProductTableFile)
#include "test_producttablefile.moc"
