// The default goals from their guidelines, the user's own in their place, and a day's
// sum against a goal.
#include "NutrientGoals.h"

#include <QtTest>

using NutrientGoals::Goal;
using NutrientGoals::Nutrient;
using NutrientGoals::Standing;
Q_DECLARE_METATYPE(Standing)

namespace {

Goal At(const NutrientGoals::Goals& goals, Nutrient nutrient) {
    return goals[size_t(nutrient)];
}

} // namespace

class TestNutrientGoals : public QObject {
    Q_OBJECT
private slots:
    // 2000 kcal and 70 kg: protein 0.83 x 70 = 58.1 g; fat 30 % of 2000 / 9 = 66.7 g;
    // carbohydrate 45-60 % of 2000 / 4 = 225-300 g; fibre 25 g; sugars 10 % / 4 = 50 g;
    // saturated fat 10 % / 9 = 22.2 g; salt 5 g.
    void defaults() {
        const NutrientGoals::Goals goals = NutrientGoals::Defaults(2000, 70);
        QVERIFY(qAbs(*At(goals, Nutrient::Protein).Low - 58.1) < 1e-9);
        QVERIFY(!At(goals, Nutrient::Protein).High);
        QVERIFY(qAbs(*At(goals, Nutrient::Fat).High - 66.667) < 0.001);
        QVERIFY(!At(goals, Nutrient::Fat).Low);
        QCOMPARE(At(goals, Nutrient::Carbohydrate), (Goal{225.0, 300.0}));
        QCOMPARE(At(goals, Nutrient::Fibre), (Goal{25.0, std::nullopt}));
        QCOMPARE(At(goals, Nutrient::Sugar), (Goal{std::nullopt, 50.0}));
        QVERIFY(qAbs(*At(goals, Nutrient::SaturatedFat).High - 22.222) < 0.001);
        QCOMPARE(At(goals, Nutrient::Salt), (Goal{std::nullopt, 5.0}));
    }

    // Own figures keep the kind of bound; protein per kg follows the weight.
    void ownGoals() {
        NutrientGoals::OwnGoals own{};
        own[size_t(Nutrient::Protein)].GramsPerKg = 1.6;
        own[size_t(Nutrient::Fibre)].Grams = 30;
        own[size_t(Nutrient::Salt)].Grams = 3;
        own[size_t(Nutrient::Carbohydrate)].Grams = 130;
        const NutrientGoals::Goals goals = NutrientGoals::WithOwn(NutrientGoals::Defaults(2000, 80), own, 80);
        QCOMPARE(At(goals, Nutrient::Protein), (Goal{128.0, std::nullopt}));
        QCOMPARE(At(goals, Nutrient::Fibre), (Goal{30.0, std::nullopt}));
        QCOMPARE(At(goals, Nutrient::Salt), (Goal{std::nullopt, 3.0}));
        QCOMPARE(At(goals, Nutrient::Carbohydrate), (Goal{std::nullopt, 130.0}));
        QCOMPARE(At(goals, Nutrient::Sugar), At(NutrientGoals::Defaults(2000, 80), Nutrient::Sugar));
    }

    void standing_data() {
        QTest::addColumn<double>("low");  // negative: none
        QTest::addColumn<double>("high"); // negative: none
        QTest::addColumn<double>("sum");  // negative: unknown
        QTest::addColumn<Standing>("standing");
        QTest::newRow("minimum met") << 25.0 << -1.0 << 25.0 << Standing::Within;
        QTest::newRow("under a minimum") << 25.0 << -1.0 << 24.9 << Standing::Below;
        QTest::newRow("maximum kept") << -1.0 << 5.0 << 5.0 << Standing::Within;
        QTest::newRow("over a maximum") << -1.0 << 5.0 << 5.1 << Standing::Above;
        QTest::newRow("range, under") << 225.0 << 300.0 << 200.0 << Standing::Below;
        QTest::newRow("range, over") << 225.0 << 300.0 << 301.0 << Standing::Above;
        QTest::newRow("unknown") << 25.0 << -1.0 << -1.0 << Standing::Unknown;
        QTest::newRow("zero is a value") << 25.0 << -1.0 << 0.0 << Standing::Below;
    }
    void standing() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, sum);
        QFETCH(Standing, standing);
        const Goal goal{low < 0 ? std::nullopt : std::optional<double>(low),
                        high < 0 ? std::nullopt : std::optional<double>(high)};
        QCOMPARE(NutrientGoals::Judge(goal, sum < 0 ? std::nullopt : std::optional<double>(sum)), standing);
    }
};

QTEST_GUILESS_MAIN(TestNutrientGoals)
#include "test_nutrientgoals.moc"
