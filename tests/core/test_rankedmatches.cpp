// The ranked list of matches the filtered product table shows: every containing row once,
// the eaten first, then by fit, then the shorter name, then table order; its first row is
// the one the type-ahead chooses.
#include "RankedMatches.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

SearchMatch::FoldedNames Folded(const QStringList& names) {
    SearchMatch::FoldedNames folded;
    for (const QString& name : names)
        folded.AppendName(name);
    return folded;
}

} // namespace

class TestRankedMatches : public QObject {
    Q_OBJECT
private slots:
    void order_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<float>>("usage"); // empty: nothing eaten
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("rows");
        const QStringList apples = {QStringLiteral("Apple cider vinegar"), QStringLiteral("Apple, baked"),
                                    QStringLiteral("Apple, raw"),          QStringLiteral("Applesauce"),
                                    QStringLiteral("Pineapple"),           QStringLiteral("Grapes")};
        // Closed word at the start (the shorter first), whole word, word start, inside; no grapes.
        QTest::newRow("new user") << apples << QList<float>{} << QStringLiteral("apple")
                                  << QList<int>{2, 1, 0, 3, 4};
        QTest::newRow("eats the vinegar most, the sauce too")
            << apples << QList<float>{5, 0, 0, 1, 0, 0} << QStringLiteral("apple")
            << QList<int>{0, 3, 2, 1, 4};
        QTest::newRow("nothing") << apples << QList<float>{} << QStringLiteral("kiwi") << QList<int>{};
        // A row with two occurrences counts once, by its best one: the closed word at the end of
        // the shake beats its start, but not a whole word at the name's start.
        QTest::newRow("best occurrence")
            << QStringList{QStringLiteral("Milkshake with milk"), QStringLiteral("Buttermilk"),
                           QStringLiteral("Milk chocolate")}
            << QList<float>{} << QStringLiteral("milk") << QList<int>{2, 0, 1};
        QTest::newRow("equal keys keep table order")
            << QStringList{QStringLiteral("Tea, black"), QStringLiteral("Tea, green"),
                           QStringLiteral("Tea, mint"), QStringLiteral("Tea, lemon")}
            << QList<float>{} << QStringLiteral("tea") << QList<int>{2, 0, 1, 3};
    }
    void order() {
        QFETCH(QStringList, names);
        QFETCH(QList<float>, usage);
        QFETCH(QString, typed);
        QFETCH(QList<int>, rows);
        const SearchMatch::FoldedNames folded = Folded(names);
        const SearchMatch::Usage use(usage.begin(), usage.end());
        const std::vector<int> ranked = RankedMatches::Rows(
            folded, int(names.size()), SearchMatch::Fold(typed), usage.isEmpty() ? nullptr : &use);
        QCOMPARE(QList<int>(ranked.begin(), ranked.end()), rows);
    }

    // On random tables: every containing row exactly once, and the first one is the type-ahead's.
    void agreesWithTheTypeAhead() {
        QRandomGenerator random(25);
        const QStringList words = {QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral("b"),
                                   QStringLiteral(", "), QStringLiteral(" "),   QStringLiteral("(x)"),
                                   QStringLiteral("ca")};
        for (int round = 0; round < 300; ++round) {
            QStringList names;
            SearchMatch::Usage use;
            const int count = random.bounded(1, 40);
            for (int r = 0; r < count; ++r) {
                QString name;
                for (int w = random.bounded(1, 5); w > 0; --w)
                    name += words.at(random.bounded(int(words.size())));
                names << name;
                use.push_back(random.bounded(4) == 0 ? float(random.bounded(3)) : 0.0f);
            }
            const SearchMatch::FoldedNames folded = Folded(names);
            const QString typed = words.at(random.bounded(3));
            for (const SearchMatch::Usage* usage : {static_cast<const SearchMatch::Usage*>(nullptr),
                                                    static_cast<const SearchMatch::Usage*>(&use)}) {
                const std::vector<int> ranked = RankedMatches::Rows(folded, count, typed, usage);
                QList<int> expected;
                for (int r = 0; r < count; ++r)
                    if (names.at(r).contains(typed))
                        expected << r;
                QList<int> sorted(ranked.begin(), ranked.end());
                std::sort(sorted.begin(), sorted.end());
                QCOMPARE(sorted, expected);
                QCOMPARE(ranked.empty() ? -1 : ranked.front(),
                         SearchMatch::FindBest(folded, count, typed, usage).Row);
            }
        }
    }
};

QTEST_MAIN(TestRankedMatches)
#include "test_rankedmatches.moc"
