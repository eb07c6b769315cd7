// The energy computations and their texts, with known results.
#include "Energy.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Energy;

class TestEnergy : public QObject {
    Q_OBJECT
private slots:
    void dailyNeed_data() {
        QTest::addColumn<bool>("male");
        QTest::addColumn<double>("age");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("weight");
        QTest::addColumn<int>("activity");
        QTest::addColumn<double>("previous");
        QTest::addColumn<double>("basal");
        QTest::addColumn<double>("need");
        QTest::newRow("male lightly active") << true << 30.0 << 180.0 << 80.0 << 2 << 0.0 << 1780.0 << 2448.0;
        // 1296.5 lies exactly halfway and goes to the even neighbour.
        QTest::newRow("female basal, half to even")
            << false << 30.0 << 162.0 << 59.5 << 0 << 0.0 << 1296.5 << 1296.0;
        QTest::newRow("female empty fields") << false << 0.0 << 0.0 << 0.0 << 1 << 0.0 << -161.0 << -193.0;
        QTest::newRow("male empty fields") << true << 0.0 << 0.0 << 0.0 << 5 << 0.0 << 5.0 << 10.0;
        QTest::newRow("male need of zero") << true << 1.0 << 0.0 << 0.0 << 3 << 2000.0 << 0.0 << 0.0;
        QTest::newRow("moderately active") << false << 40.0 << 170.0 << 70.0 << 3 << 0.0 << 1401.5 << 2172.0;
        QTest::newRow("very active") << true << 25.0 << 190.0 << 90.0 << 4 << 0.0 << 1967.5 << 3394.0;
        // No activity chosen: the previous need, rounded again.
        QTest::newRow("no activity keeps previous")
            << true << 30.0 << 180.0 << 80.0 << -1 << 2000.5 << 1780.0 << 2000.0;
        QTest::newRow("activity past the list")
            << true << 30.0 << 180.0 << 80.0 << 6 << 2001.5 << 1780.0 << 2002.0;
    }
    void dailyNeed() {
        QFETCH(bool, male);
        QFETCH(double, age);
        QFETCH(double, height);
        QFETCH(double, weight);
        QFETCH(int, activity);
        QFETCH(double, previous);
        QFETCH(double, basal);
        QFETCH(double, need);
        const double bmr = BasalMetabolicRate(weight, height, age, male ? Sex::Male : Sex::Female);
        QCOMPARE(bmr, basal);
        QCOMPARE(DailyNeed(bmr, activity, previous), need);
    }

    void activityFactors() {
        const double expected[] = {1.0, 1.2, 1.375, 1.55, 1.725, 1.9};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(ActivityFactor(i), std::optional<double>(expected[i]));
        QVERIFY(!ActivityFactor(-1));
        QVERIFY(!ActivityFactor(6));
    }

    void targetPercentOfZeroNeedIsNotANumber() {
        QVERIFY(!TargetPercent(0, 500));
        QVERIFY(!TargetPercent(-0.0, 1000));
        QCOMPARE(TargetPercent(2000, 500), std::optional<double>(75));
    }

    // The words are the caller's: nothing of a language is built in.
    void textsAreMadeOfTheGivenWords() {
        QCOMPARE(
            YouNeedCaloriesPerDayText(2448, {QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("!")}),
            QStringLiteral("<2448>\n!"));
        const DailyTargetTexts texts = DailyTargets(
            2000, {QStringLiteral(" M"), QStringLiteral(" ["), QStringLiteral("]"), QStringLiteral(" A")});
        QCOMPARE(texts.MaintainYourWeight, QStringLiteral("2000 M"));
        QCOMPARE(texts.Lose05kgPerWeek, QStringLiteral("1500 [75]"));
        QCOMPARE(DailyTargets(0, {QString(), QString(), QString(), QStringLiteral(" A")}).Lose1kgPerWeek,
                 QStringLiteral("-1000 A"));
        const PerDayWords words{QStringLiteral("none"), QStringLiteral("g"), QStringLiteral("kg+")};
        QCOMPARE(HowMuchPerDayYouCanEatText(2000, 52, words), QStringLiteral("3kg+846g"));
        QCOMPARE(HowMuchPerDayYouCanEatText(2000, 0, words), QStringLiteral("none"));
    }
};

QTEST_APPLESS_MAIN(TestEnergy)
#include "test_energy.moc"
