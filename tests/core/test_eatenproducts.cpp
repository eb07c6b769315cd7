// How often and how recently the diary holds a product, and which table row it is.
#include "Diary.h"
#include "EatenProducts.h"
#include "ProductTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDate Today(2026, 12, 13);

Diary::Row Row(const char* line) {
    return Diary::SplitLine(QString::fromUtf8(line));
}

} // namespace

class TestEatenProducts : public QObject {
    Q_OBJECT
private slots:
    void scores() {
        QTemporaryDir dir;
        // Apples every other day of the last 20 days, twice on the last of them.
        for (int age = 0; age < 20; age += 2)
            QVERIFY(Diary::WriteDay(
                dir.path(), Today.addDays(-age),
                {Row("Apple, raw;100 g;52;100;52;;;;"), Row("Apple, raw;50 g;52.0;50;26;;;;")}, 2000));
        QVERIFY(Diary::WriteDay(dir.path(), Today.addDays(-1), {Row("Apple cider vinegar;15 g;21;15;3;;;;")},
                                2000));
        // A year and more ago, and a day the clock wrote ahead.
        QVERIFY(
            Diary::WriteDay(dir.path(), Today.addDays(-400), {Row("Old food;100 g;10;100;10;;;;")}, 2000));
        QVERIFY(Diary::WriteDay(dir.path(), Today.addDays(3), {Row("Kiwi;100 g;61;100;61;;;;")}, 2000));
        // A damaged day counts for nothing.
        QFile damaged(QDir(dir.path()).filePath(Diary::DayFileName(Today.addDays(-5))));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("Melon;not grams;30;x;y;\n");
        damaged.close();

        const QHash<QString, float> scores = EatenProducts::Read(dir.path(), Today);
        QCOMPARE(scores.size(), 3);
        // Sum over ages 0, 2, ..., 18 of 0.5^(age / 30): one per day, however often that day.
        double apples = 0;
        for (int age = 0; age < 20; age += 2)
            apples += std::pow(0.5, age / 30.0);
        QVERIFY(qAbs(scores.value(EatenProducts::Key(QStringLiteral("Apple, raw"), QStringLiteral("52"))) -
                     apples) < 1e-4);
        QVERIFY(qAbs(scores.value(
                         EatenProducts::Key(QStringLiteral("Apple cider vinegar"), QStringLiteral("21"))) -
                     std::pow(0.5, 1 / 30.0)) < 1e-4);
        QCOMPARE(scores.value(EatenProducts::Key(QStringLiteral("Kiwi"), QStringLiteral("61"))), 1.0f);
        QVERIFY(!scores.contains(EatenProducts::Key(QStringLiteral("Old food"), QStringLiteral("10"))));

        // Rows match by exact name and kcal; a repeated product counts on its first row.
        const QList<QStringList> table{
            {QStringLiteral("Apple cider vinegar"), QStringLiteral("21")},
            {QStringLiteral("Apple, raw"), QStringLiteral("52.00")},
            {QStringLiteral("Apple, raw"), QStringLiteral("52")},
            {QStringLiteral("Apple, raw"), QStringLiteral("53")},
            {QStringLiteral("apple, raw"), QStringLiteral("52")},
        };
        const SearchMatch::Usage usage = EatenProducts::ForRows(
            scores, int(table.size()), [&](int column, int row) { return table[row][column]; });
        QCOMPARE(usage.size(), size_t(5));
        QVERIFY(usage[0] > 0.9f && usage[0] < 1.0f);
        QVERIFY(qAbs(usage[1] - apples) < 1e-4);
        QCOMPARE(usage[2], 0.0f);
        QCOMPARE(usage[3], 0.0f);
        QCOMPARE(usage[4], 0.0f);
    }

    void emptyDiaryRanksNothing() {
        QTemporaryDir dir;
        const QHash<QString, float> scores = EatenProducts::Read(dir.filePath(QStringLiteral("none")), Today);
        QVERIFY(scores.isEmpty());
        QVERIFY(EatenProducts::ForRows(scores, 10, [](int, int) { return QString(); }).empty());
    }
};

QTEST_GUILESS_MAIN(TestEatenProducts)
#include "test_eatenproducts.moc"
