// The energy texts in the three interface languages, with known results.
#include "EnergyTexts.h"

#include <QtTest>

using namespace EnergyTexts;

// Each row gives a daily need, a language index and the full two-line text; indexes 1, 2 and 3
// produce the English, Russian and Lithuanian wording. The need is printed with no decimals, and a
// negative need is passed through unchanged rather than refused.
class TestEnergyTexts : public QObject {
    Q_OBJECT
private slots:
    void youNeedText_data() {
        QTest::addColumn<double>("need");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << 2448.0 << 1
                            << QStringLiteral("You need 2448 kilocalories per day to maintain your weight\n"
                                              "(calculated with the Mifflin–St Jeor equation)");
        QTest::newRow("ru") << 2448.0 << 2
                            << QStringLiteral("Вам нужно 2448 ккал в день для поддержания текущего веса\n"
                                              "(рассчитано по формуле Миффлина–Сан Жеора)");
        QTest::newRow("lt") << 1296.0 << 3
                            << QStringLiteral(
                                   "Jums reikia 1296 kcal per dieną, kad išlaikytumėte esamą svorį\n"
                                   "(apskaičiuota pagal Mifflin–St Jeor formulę)");
        QTest::newRow("negative") << -193.0 << 1
                                  << QStringLiteral(
                                         "You need -193 kilocalories per day to maintain your weight\n"
                                         "(calculated with the Mifflin–St Jeor equation)");
    }
    // The function returns an optional, so the expected text is wrapped in one to check presence
    // and content together; an empty result for a known language fails here.
    void youNeedText() {
        QFETCH(double, need);
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(YouNeedCaloriesPerDayText(need, language), std::optional<QString>(text));
    }

    // The expected amounts are the need minus 500 kcal and minus 1000 kcal. Each percentage is
    // that amount divided by the need, rounded to a whole number, and the maintain line is always
    // 100 %. In row "2000 en", 1500 / 2000 gives 75 % and 1000 / 2000 gives 50 %.
    void targets_data() {
        QTest::addColumn<double>("need");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("maintain");
        QTest::addColumn<QString>("lose05");
        QTest::addColumn<QString>("lose1");
        QTest::newRow("2000 en") << 2000.0 << 1 << QStringLiteral("2000 kcal (100 %)")
                                 << QStringLiteral("1500 kcal (75 %)") << QStringLiteral("1000 kcal (50 %)");
        // Unrounded 79.6 and 59.2.
        QTest::newRow("2448 ru") << 2448.0 << 2 << QStringLiteral("2448 ккал (100 %)")
                                 << QStringLiteral("1948 ккал (80 %)") << QStringLiteral("1448 ккал (59 %)");
        QTest::newRow("2000 lt") << 2000.0 << 3 << QStringLiteral("2000 kcal (100 %)")
                                 << QStringLiteral("1500 kcal (75 %)") << QStringLiteral("1000 kcal (50 %)");
        // 37.5 is exactly halfway and goes to 38.
        QTest::newRow("800") << 800.0 << 1 << QStringLiteral("800 kcal (100 %)")
                             << QStringLiteral("300 kcal (38 %)") << QStringLiteral("-200 kcal (-25 %)");
        // 500 of 1000 gives 50 %, and the 1 kg target lands exactly on 0 kcal and 0 %.
        QTest::newRow("1000") << 1000.0 << 1 << QStringLiteral("1000 kcal (100 %)")
                              << QStringLiteral("500 kcal (50 %)") << QStringLiteral("0 kcal (0 %)");
        // With a negative need the ratios come out positive: -693 / -193 ≈ 3.59 gives 359 %, and
        // -1193 / -193 ≈ 6.18 gives 618 %.
        QTest::newRow("negative") << -193.0 << 1 << QStringLiteral("-193 kcal (100 %)")
                                  << QStringLiteral("-693 kcal (359 %)")
                                  << QStringLiteral("-1193 kcal (618 %)");
        // Amounts keep their fraction as written, while the percentages still round: 1500.5 /
        // 2000.5 ≈ 0.750 gives 75 %.
        QTest::newRow("fraction from a hand-edited file")
            << 2000.5 << 1 << QStringLiteral("2000.5 kcal (100 %)") << QStringLiteral("1500.5 kcal (75 %)")
            << QStringLiteral("1000.5 kcal (50 %)");
        // No percentage of nothing: the amounts alone.
        QTest::newRow("zero en") << 0.0 << 1 << QStringLiteral("0 kcal (100 %)")
                                 << QStringLiteral("-500 kcal") << QStringLiteral("-1000 kcal");
        QTest::newRow("zero ru") << 0.0 << 2 << QStringLiteral("0 ккал (100 %)")
                                 << QStringLiteral("-500 ккал") << QStringLiteral("-1000 ккал");
    }
    // QVERIFY ends the row before the dereferences below if DailyTargets returns no value.
    void targets() {
        QFETCH(double, need);
        QFETCH(int, language);
        QFETCH(QString, maintain);
        QFETCH(QString, lose05);
        QFETCH(QString, lose1);
        const auto texts = DailyTargets(need, language);
        QVERIFY(texts);
        QCOMPARE(texts->MaintainYourWeight, maintain);
        QCOMPARE(texts->Lose05kgPerWeek, lose05);
        QCOMPARE(texts->Lose1kgPerWeek, lose1);
    }

    // The expected weights follow grams = need × 100 / kcal, split into whole kilograms and
    // rounded grams. In row "52", 2000 × 100 / 52 ≈ 3846.15 g gives 3 kg 846 g; in row "2500",
    // 2000 × 100 / 2500 = 80 g.
    void perDay_data() {
        QTest::addColumn<double>("need");
        QTest::addColumn<double>("kcal");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        // Exactly 1 kg: no gram part, and the unit keeps its trailing space.
        QTest::newRow("200") << 2000.0 << 200.0 << 1 << QStringLiteral("1 kg ");
        QTest::newRow("52") << 2000.0 << 52.0 << 1 << QStringLiteral("3 kg 846 g");
        // 2000 × 100 / 900 ≈ 222.2 g stays below a kilogram, so only the gram part appears.
        QTest::newRow("900") << 2000.0 << 900.0 << 1 << QStringLiteral("222 g");
        QTest::newRow("2500") << 2000.0 << 2500.0 << 1 << QStringLiteral("80 g");
        QTest::newRow("20") << 2000.0 << 20.0 << 1 << QStringLiteral("10 kg ");
        QTest::newRow("0 kcal") << 2000.0 << 0.0 << 1 << QStringLiteral("unlimited");
        // 2000 / 1e-310 exceeds the largest double, so the quotient is infinite and reads as
        // unlimited, the same as a zero kcal value.
        QTest::newRow("vanishing kcal") << 2000.0 << 1e-310 << 1 << QStringLiteral("unlimited");
        // 999.6 g round up to a full kilogram but stay in the gram part.
        QTest::newRow("100.02") << 2000.0 << 100.02 << 1 << QStringLiteral("1 kg 1000 g");
        QTest::newRow("ru 2448/52") << 2448.0 << 52.0 << 2 << QStringLiteral("4 кг 708 г");
        QTest::newRow("lt 2448/52") << 2448.0 << 52.0 << 3 << QStringLiteral("4 kg 708 g");
        // kg is about -0.37: floor -1 and a positive remainder.
        QTest::newRow("negative need") << -193.0 << 52.0 << 1 << QStringLiteral("-1 kg 629 g");
        // A zero need gives the no-limit word in each language even though the kcal value is
        // nonzero.
        QTest::newRow("need 0 en") << 0.0 << 52.0 << 1 << QStringLiteral("unlimited");
        QTest::newRow("need 0 ru") << 0.0 << 52.0 << 2 << QStringLiteral("неограниченно");
        QTest::newRow("need 0 lt") << 0.0 << 52.0 << 3 << QStringLiteral("neribotai");
        QTest::newRow("0 kcal ru") << 2000.0 << 0.0 << 2 << QStringLiteral("неограниченно");
        // 2000 × 100 / 1e7 = 0.02 g rounds to 0 and is still printed with its gram unit.
        QTest::newRow("under half a gram") << 2000.0 << 1e7 << 1 << QStringLiteral("0 g");
    }
    void perDay() {
        QFETCH(double, need);
        QFETCH(double, kcal);
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(HowMuchPerDayYouCanEatText(need, kcal, language), std::optional<QString>(text));
    }

    // Indexes outside 1 to 3 make every text function, and PerDayWordsFor, return an empty
    // optional instead of any fallback language.
    void unknownLanguageLeavesTextsAlone() {
        for (int language : {0, 4, -1}) {
            QVERIFY(!YouNeedCaloriesPerDayText(2000, language));
            QVERIFY(!DailyTargets(2000, language));
            QVERIFY(!HowMuchPerDayYouCanEatText(2000, 52, language));
            QVERIFY(!PerDayWordsFor(language));
        }
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object, so these text
// functions are exercised with no GUI.
QTEST_APPLESS_MAIN(TestEnergyTexts)
#include "test_energytexts.moc"
