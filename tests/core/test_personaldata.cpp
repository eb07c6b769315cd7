// The settings values and the daily need, without a window.
#include "PersonalData.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(std::optional<Energy::Sex>)
Q_DECLARE_METATYPE(Bounds::Quantity)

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
        QTest::newRow("the least of each range") << "10"
                                                 << "100"
                                                 << "25" << female << 0 << true << 664.0 << 664.0;
        QTest::newRow("the most of each range") << "120"
                                                << "250"
                                                << "350" << male << 5 << true << 4467.5 << 8488.0;
        QTest::newRow("unknown activity keeps the need") << "30"
                                                         << "180"
                                                         << "80" << male << 9 << true << 1780.0 << 2000.0;
        QTest::newRow("no sex: nothing computed")
            << "30"
            << "180"
            << "80" << std::optional<Energy::Sex>() << 2 << false << 0.0 << 2000.0;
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
        QCOMPARE(data.Values().AgeInYears, age.toDouble());
        QCOMPARE(data.Values().WeightInKg, weight.toDouble());
    }

    // A value outside its range is refused before anything else: nothing computed or kept.
    void outOfRangeIsRefused_data() {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<Bounds::Quantity>("refused");
        QTest::newRow("age typed into twice") << "3516562"
                                              << "165"
                                              << "62" << Bounds::Quantity::AgeYears;
        QTest::newRow("empty age counts as 0") << ""
                                               << "165"
                                               << "62" << Bounds::Quantity::AgeYears;
        QTest::newRow("age just below") << "9.9"
                                        << "165"
                                        << "62" << Bounds::Quantity::AgeYears;
        QTest::newRow("height unreadable") << "35"
                                           << "x"
                                           << "62" << Bounds::Quantity::HeightCm;
        QTest::newRow("height just above") << "35"
                                           << "250.1"
                                           << "62" << Bounds::Quantity::HeightCm;
        QTest::newRow("weight just below") << "35"
                                           << "165"
                                           << "24.9" << Bounds::Quantity::WeightKg;
        QTest::newRow("weight overflowing") << "35"
                                            << "165"
                                            << "1e308" << Bounds::Quantity::WeightKg;
        QTest::newRow("weight not a number") << "35"
                                             << "165"
                                             << "nan" << Bounds::Quantity::WeightKg;
        QTest::newRow("the first refused is named") << "0"
                                                    << "0"
                                                    << "0" << Bounds::Quantity::AgeYears;
    }
    void outOfRangeIsRefused() {
        QFETCH(QString, age);
        QFETCH(QString, height);
        QFETCH(QString, weight);
        QFETCH(Bounds::Quantity, refused);
        PersonalData data;
        const Settings::Values before = data.Values();
        QSignalSpy calculated(&data, &PersonalData::Calculated);
        QCOMPARE(data.Calculate(age, height, weight, Energy::Sex::Female), PersonalData::Outcome::OutOfRange);
        QCOMPARE(data.RefusedQuantity(), refused);
        QCOMPARE(calculated.size(), 0);
        QCOMPARE(data.Values().AgeInYears, before.AgeInYears);
        QCOMPARE(data.Values().HeightInCm, before.HeightInCm);
        QCOMPARE(data.Values().WeightInKg, before.WeightInKg);
        QCOMPARE(data.CaloriesPerDayToMaintainYourWeight(), before.CaloriesPerDayToMaintainYourWeight);
    }

    // Which targets ask for less than the safe minimum of the chosen sex.
    void targetsBelowTheSafeMinimum_data() {
        QTest::addColumn<int>("gender");
        QTest::addColumn<double>("need");
        QTest::addColumn<QString>("below"); // maintain, lose 0.5 kg, lose 1 kg
        QTest::newRow("man, all above") << 1 << 3000.0 << "---";
        QTest::newRow("man, lose 1 kg exactly at the minimum") << 1 << 2500.0 << "---";
        QTest::newRow("man, lose 1 kg below") << 1 << 2448.0 << "--x";
        QTest::newRow("woman, same need") << 2 << 2448.0 << "---";
        QTest::newRow("woman, both reducing below") << 2 << 1699.0 << "-xx";
        QTest::newRow("woman, all below") << 2 << 1199.0 << "xxx";
        QTest::newRow("woman, maintain at the minimum") << 2 << 1200.0 << "-xx";
    }
    void targetsBelowTheSafeMinimum() {
        QFETCH(int, gender);
        QFETCH(double, need);
        QFETCH(QString, below);
        PersonalData data;
        data.SetGender(gender);
        const Energy::TargetsBelowMinimum is = Energy::TargetsBelow(need, data.SafeMinimumIntake());
        const QString got = QString(is.MaintainYourWeight ? u'x' : u'-') +
                            (is.Lose05kgPerWeek ? u'x' : u'-') + (is.Lose1kgPerWeek ? u'x' : u'-');
        QCOMPARE(got, below);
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
        stored.Gender = 1;
        stored.CaloriesPerDayToMaintainYourWeight = 1500;
        PersonalData data;
        QSignalSpy calculated(&data, &PersonalData::Calculated);
        data.SetValues(stored);
        QCOMPARE(calculated.size(), 0);
        QCOMPARE(data.Gender(), 1);
        QCOMPARE(data.CaloriesPerDayToMaintainYourWeight(), 1500.0);
        QCOMPARE(data.PerDayText(300, PerDayWords), QStringLiteral("500 g"));
    }
};

QTEST_MAIN(TestPersonalData)
#include "test_personaldata.moc"
