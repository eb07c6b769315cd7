// The settings values and the daily need, without a window.
#include "PersonalData.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(std::optional<Energy::Sex>)

namespace {
// Words of one language, as the interface hands them in.
const Energy::YouNeedWords NeedWords{QStringLiteral("You need "), QStringLiteral(" kilocalories per day"),
                                     QStringLiteral("(Mifflin - St Jeor)")};
const Energy::TargetWords TargetWords{QStringLiteral(" kcalc (100 %)"), QStringLiteral(" kcalc ("),
                                      QStringLiteral("%)"), QStringLiteral(" kcalc")};
const Energy::PerDayWords PerDayWords{QStringLiteral("unlimited"), QStringLiteral(" g"),
                                      QStringLiteral(" kg ")};
} // namespace

class TestPersonalData : public QObject {
    Q_OBJECT
private slots:
    void calculate_data() {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<std::optional<Energy::Sex>>("sex");
        QTest::addColumn<int>("activity");
        QTest::addColumn<bool>("computed");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("need");
        const std::optional<Energy::Sex> male = Energy::Sex::Male;
        const std::optional<Energy::Sex> female = Energy::Sex::Female;
        QTest::newRow("male, lightly active") << "30"
                                              << "180"
                                              << "80" << male << 2 << true << 1780.0 << 2448.0;
        QTest::newRow("female rounds half to even") << "30"
                                                    << "162"
                                                    << "59.5" << female << 0 << true << 1296.5 << 1296.0;
        QTest::newRow("unreadable fields count as 0") << ""
                                                      << "x"
                                                      << "" << female << 1 << true << -161.0 << -193.0;
        QTest::newRow("unknown activity keeps the need") << "30"
                                                         << "180"
                                                         << "80" << male << 9 << true << 1780.0 << 2000.0;
        QTest::newRow("no sex: nothing computed")
            << "30"
            << "180"
            << "80" << std::optional<Energy::Sex>() << 2 << false << 0.0 << 2000.0;
        QTest::newRow("overflow: nothing computed") << "1e308"
                                                    << "1e308"
                                                    << "1e308" << male << 2 << false << 0.0 << 2000.0;
    }
    void calculate() {
        QFETCH(QString, age);
        QFETCH(QString, height);
        QFETCH(QString, weight);
        QFETCH(std::optional<Energy::Sex>, sex);
        QFETCH(int, activity);
        QFETCH(bool, computed);
        QFETCH(double, rate);
        QFETCH(double, need);

        PersonalData data; // the defaults: a need of 2000
        data.SetActivityType(activity);
        QSignalSpy calculated(&data, &PersonalData::Calculated);
        const PersonalData::Outcome outcome = data.Calculate(age, height, weight, sex);
        QCOMPARE(outcome == PersonalData::Outcome::Computed, computed);
        QCOMPARE(calculated.size(), computed ? 1 : 0);
        QCOMPARE(data.BasalMetabolicRate(), rate);
        QCOMPARE(data.CaloriesPerDayToMaintainYourWeight(), need);
        // The fields are taken even when nothing is computed; they are what gets stored.
        QCOMPARE(data.Values().AgeInYears, age == QLatin1String("") ? 0.0 : age.toDouble());
        QCOMPARE(data.Values().WeightInKg, weight.isEmpty() ? 0.0 : weight.toDouble());
    }

    void textsFollowTheNeed() {
        PersonalData data;
        data.SetActivityType(0); // factor 1: the need is the basal rate
        QVERIFY(data.Calculate(QStringLiteral("30"), QStringLiteral("180"), QStringLiteral("80"),
                               Energy::Sex::Male) == PersonalData::Outcome::Computed); // 1780
        QCOMPARE(data.NeedText(NeedWords).left(25), QStringLiteral("You need 1780 kilocalorie"));
        QCOMPARE(data.Targets(TargetWords).Lose05kgPerWeek, QStringLiteral("1280 kcalc (72%)"));
        QCOMPARE(data.PerDayText(250, PerDayWords), QStringLiteral("712 g"));
    }

    // The column's rule is made for the need at the time: a later calculation does not
    // change the texts of a rule already handed out, and a repeated kcal value reads the same.
    void perDayRuleKeepsItsNeed() {
        PersonalData data;
        const auto rule = data.PerDayRule(PerDayWords);
        QCOMPARE(rule(u"250"), QStringLiteral("800 g"));
        QCOMPARE(rule(u"0"), QStringLiteral("unlimited"));
        data.SetActivityType(0);
        QVERIFY(data.Calculate(QStringLiteral("30"), QStringLiteral("180"), QStringLiteral("80"),
                               Energy::Sex::Male) == PersonalData::Outcome::Computed);
        QCOMPARE(rule(u"250"), QStringLiteral("800 g"));
        QCOMPARE(data.PerDayRule(PerDayWords)(u"250"), QStringLiteral("712 g"));
    }

    void valuesAsRead() {
        Settings::Values stored;
        stored.Language = 3;
        stored.Gender = 1;
        stored.CaloriesPerDayToMaintainYourWeight = 1500;
        PersonalData data;
        QSignalSpy calculated(&data, &PersonalData::Calculated);
        data.SetValues(stored);
        QCOMPARE(calculated.size(), 0);
        QCOMPARE(data.Language(), 3);
        QCOMPARE(data.Gender(), 1);
        QCOMPARE(data.CaloriesPerDayToMaintainYourWeight(), 1500.0);
        QCOMPARE(data.PerDayText(300, PerDayWords), QStringLiteral("500 g"));
    }
};

QTEST_MAIN(TestPersonalData)
#include "test_personaldata.moc"
