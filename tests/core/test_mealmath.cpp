// The arithmetic of the meal list: weights, the total against the need, the
// weekly forecast.
#include "MealList.h"

#include <QtTest>

#include <cfloat>
#include <limits>

namespace {

// The five words in order: the loss opening, the gain opening, the separator after whole
// kilograms, the ending after grams, and the ending when only kilograms are shown.
const MealList::ForecastWords English{QStringLiteral("You will lose "), QStringLiteral("You will gain "),
                                      QStringLiteral(" kg "), QStringLiteral(" g per week"),
                                      QStringLiteral(" kg per week")};

} // namespace

// The slots feed `MealList`'s static functions plain numbers and strings, and each compares the
// result with a data row.
class TestMealMath : public QObject {
    Q_OBJECT
private slots:
    void scaleWeight_data() {
        QTest::addColumn<int>("kg");
        QTest::addColumn<int>("g");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("kilograms");
        QTest::addColumn<int>("grams");
        QTest::addColumn<int>("total");
        // Worked: 1 kg 250 g is 1250 g, and 1250 × 1.5 = 1875, split as 1 kg 875 g. Halves round
        // to even: 333 × 1.5 = 499.5 gives 500, and 1997 × 0.5 = 998.5 gives 998.
        QTest::newRow("1 kg 250 g x 1.5") << 1 << 250 << 1.5 << true << 1 << 875 << 1875;
        QTest::newRow("499.5 goes to even 500") << 0 << 333 << 1.5 << true << 0 << 500 << 500;
        QTest::newRow("998.5 goes to even 998") << 0 << 1997 << 0.5 << true << 0 << 998 << 998;
        // 1333 × 1.5 = 1999.5 totals 2000, yet the split reads 1 kg 1000 g. The gram part is not
        // carried into the kilograms.
        QTest::newRow("1999.5 reads 1 kg 1000 g") << 1 << 333 << 1.5 << true << 1 << 1000 << 2000;
        QTest::newRow("quantity 0") << 0 << 1 << 0.0 << true << 0 << 0 << 0;
        // 2147483 kg plus 647 g is 2147483647 g, the largest `int`. One gram more, `int`-max
        // fields or a 1e300 quantity must report `Fits` false.
        QTest::newRow("largest that fits") << 2147483 << 647 << 1.0 << true << 2147483 << 647 << 2147483647;
        QTest::newRow("one gram too many") << 2147483 << 648 << 1.0 << false << 0 << 0 << 0;
        QTest::newRow("both fields at int max") << 2147483647 << 2147483647 << 1.0 << false << 0 << 0 << 0;
        QTest::newRow("huge quantity") << 1 << 0 << 1e300 << false << 0 << 0 << 0;
    }

    void scaleWeight() {
        QFETCH(int, kg);
        QFETCH(int, g);
        QFETCH(double, quantity);
        const MealList::ScaledWeight w = MealList::ScaleWeight(kg, g, quantity);
        // `QTEST` compares with the named column of the current row; the other fields are only
        // checked when the weight fits.
        QTEST(w.Fits, "fits");
        if (w.Fits) {
            QTEST(w.Kilograms, "kilograms");
            QTEST(w.Grams, "grams");
            QTEST(w.TotalGrams, "total");
        }
    }

    void weightText_data() {
        QTest::addColumn<int>("kg");
        QTest::addColumn<int>("g");
        QTest::addColumn<QString>("kgWord");
        QTest::addColumn<QString>("gWord");
        QTest::addColumn<QString>("text");
        const QString kg = QStringLiteral(" kg "), g = QStringLiteral(" g");
        // Zero kilograms drop the kilogram part, zero grams are kept after kilograms, and 1000 g
        // stays unsplit. The unit words come in whole, spaces included.
        QTest::newRow("kilograms and grams") << 1 << 875 << kg << g << QStringLiteral("1 kg 875 g");
        QTest::newRow("zero grams kept") << 2 << 0 << kg << g << QStringLiteral("2 kg 0 g");
        QTest::newRow("grams only") << 0 << 250 << kg << g << QStringLiteral("250 g");
        QTest::newRow("gram part of 1000") << 1 << 1000 << kg << g << QStringLiteral("1 kg 1000 g");
        QTest::newRow("russian") << 1 << 5 << QStringLiteral(" кг ") << QStringLiteral(" г")
                                 << QStringLiteral("1 кг 5 г");
    }

    void weightText() {
        QFETCH(int, kg);
        QFETCH(int, g);
        QFETCH(QString, kgWord);
        QFETCH(QString, gWord);
        QTEST(MealList::WeightText(kg, g, kgWord, gWord), "text");
    }

    void sumCalories_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<double>("sum");
        // 450 + 1025.5 = 1475.5. A cell that does not read as a finite number adds 0, so "nan",
        // "inf" and an empty cell leave only the 5.
        QTest::newRow("plain") << QStringList{QStringLiteral("450"), QStringLiteral("1025.5")} << 1475.5;
        QTest::newRow("not numbers count 0")
            << QStringList{QStringLiteral("abc"), QStringLiteral("nan"), QStringLiteral("inf"), QString(),
                           QStringLiteral("5")}
            << 5.0;
        // A comma is accepted as the decimal separator.
        QTest::newRow("comma as separator") << QStringList{QStringLiteral("0,5")} << 0.5;
        // 1e308 + 1e308 would be infinite; the sum is expected to stop at `DBL_MAX`, and at
        // `-DBL_MAX` in the negative case.
        QTest::newRow("overflow saturates")
            << QStringList{QStringLiteral("1e308"), QStringLiteral("1e308")} << DBL_MAX;
        QTest::newRow("negative overflow saturates")
            << QStringList{QStringLiteral("-1e308"), QStringLiteral("-1e308"), QStringLiteral("-1e308")}
            << -DBL_MAX;
        QTest::newRow("empty list") << QStringList{} << 0.0;
    }

    void sumCalories() {
        QFETCH(QStringList, cells);
        QTEST(MealList::SumCalories(cells), "sum");
    }

    void gradeAgainstNeed_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("need");
        QTest::addColumn<double>("percentage");
        QTest::addColumn<uint>("colour");
        // The percentage is total / need × 100: 1475.5 / 2000 = 0.73775, giving 73.775 %.
        QTest::newRow("1475.5 of 2000") << 1475.5 << 2000.0 << 73.775 << uint(MealList::Yellow);
        // For a need of 2000: red below 1000, yellow from 1000 and green from 1500. Reaching or
        // passing the need turns red again.
        QTest::newRow("empty day") << 0.0 << 2000.0 << 0.0 << uint(MealList::Red);
        QTest::newRow("just below yellow") << 999.0 << 2000.0 << 49.95 << uint(MealList::Red);
        QTest::newRow("yellow from 1000") << 1000.0 << 2000.0 << 50.0 << uint(MealList::Yellow);
        QTest::newRow("green from 1500") << 1500.0 << 2000.0 << 75.0 << uint(MealList::Green);
        QTest::newRow("green below the need") << 1999.0 << 2000.0 << 99.95 << uint(MealList::Green);
        QTest::newRow("need reached is red") << 2000.0 << 2000.0 << 100.0 << uint(MealList::Red);
        QTest::newRow("over the need") << 2600.0 << 2000.0 << 130.0 << uint(MealList::Red);
        // The rows match bands in kcal below the need: within 1000 kcal yellow, within 500 green.
        // So a need of 1000 makes an empty day yellow and a need of 400 makes it green.
        QTest::newRow("need 1000: nothing red below 100") << 0.0 << 1000.0 << 0.0 << uint(MealList::Yellow);
        QTest::newRow("need 800: empty day yellow") << 0.0 << 800.0 << 0.0 << uint(MealList::Yellow);
        QTest::newRow("need 400: empty day green") << 0.0 << 400.0 << 0.0 << uint(MealList::Green);
        QTest::newRow("need 800: 100 % red") << 800.0 << 800.0 << 100.0 << uint(MealList::Red);
        // A negative need gives a negative percentage and red, even on an empty day.
        QTest::newRow("negative need -193") << 250.0 << -193.0 << 250.0 / -193.0 * 100 << uint(MealList::Red);
        QTest::newRow("negative need, empty day") << 0.0 << -193.0 << 0.0 << uint(MealList::Red);
        // With a need of 0, nothing eaten reads 0 % and green, and anything eaten reads 100 % and
        // red.
        QTest::newRow("need 0, nothing eaten") << 0.0 << 0.0 << 0.0 << uint(MealList::Green);
        QTest::newRow("need 0, something eaten") << 5.0 << 0.0 << 100.0 << uint(MealList::Red);
        // `DBL_MAX` / 0.5 would overflow; the percentage is expected to stay at `DBL_MAX`.
        QTest::newRow("saturated total, tiny need") << DBL_MAX << 0.5 << DBL_MAX << uint(MealList::Red);
    }

    void gradeAgainstNeed() {
        QFETCH(double, total);
        QFETCH(double, need);
        QFETCH(double, percentage);
        const double p = MealList::Percentage(total, need);
        // `QCOMPARE` on doubles is fuzzy, so 73.775 matches despite binary rounding.
        QCOMPARE(p, percentage);
        // The colour takes the percentage already computed together with the need, not the total.
        QTEST(uint(MealList::TotalColour(p, need)), "colour");
    }

    void progressValue_data() {
        QTest::addColumn<float>("percentage");
        QTest::addColumn<int>("value");
        // The value is the percentage × 100, clamped to 0..10000: 73.775 gives 7377.5, which
        // rounds to 7378.
        QTest::newRow("73.775 %") << 73.775f << 7378;
        QTest::newRow("zero") << 0.0f << 0;
        QTest::newRow("negative total") << -12.0f << 0;
        QTest::newRow("full") << 100.0f << 10000;
        QTest::newRow("over full") << 250.0f << 10000;
        // Infinity clamps to full and NaN to 0.
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 10000;
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << 0;
    }

    void progressValue() {
        QFETCH(float, percentage);
        QTEST(MealList::ProgressValue(percentage), "value");
    }

    void forecast_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("need");
        QTest::addColumn<QString>("text");
        // The expected grams equal the daily kcal gap: 2000 - 1475.5 = 524.5, and the half goes to
        // even, 524.
        QTest::newRow("1475.5 of 2000, 524.5 to even") << 1475.5 << 2000.0 << "You will lose 524 g per week";
        QTest::newRow("over the need") << 2600.0 << 2000.0 << "You will gain 600 g per week";
        // A zero gap is worded as a gain of 0 g.
        QTest::newRow("equal takes gain") << 2000.0 << 2000.0 << "You will gain 0 g per week";
        // A gap of exactly 1000 gives whole kilograms only, with no gram part.
        QTest::newRow("exactly 1 kg") << 1000.0 << 2000.0 << "You will lose 1 kg per week";
        QTest::newRow("1.25 kg") << 750.0 << 2000.0 << "You will lose 1 kg 250 g per week";
        // A gap of 1999.6 is 1 kg and 999.6 g; the grams round to 1000 without carrying into the
        // kilograms.
        QTest::newRow("999.6 g rounds to 1000") << 0.4 << 2000.0 << "You will lose 1 kg 1000 g per week";
        QTest::newRow("0.4 kcal is 0 g") << 1999.6 << 2000.0 << "You will lose 0 g per week";
        QTest::newRow("gain in kilograms") << 4500.0 << 2000.0 << "You will gain 2 kg 500 g per week";
        QTest::newRow("need 0") << 300.0 << 0.0 << "You will gain 300 g per week";
        // `DBL_MAX` minus 2000 stays near `DBL_MAX`. As kilograms it is about 1.8E305, written in
        // exponent form with no gram part.
        QTest::newRow("saturated total stays finite")
            << DBL_MAX << 2000.0 << "You will gain 1.79769313486232E305 kg per week";
    }

    void forecast() {
        QFETCH(double, total);
        QFETCH(double, need);
        // `WeeklyForecast` does the arithmetic and `ForecastText` words it with the English set
        // above.
        QTEST(MealList::ForecastText(MealList::WeeklyForecast(total, need), English), "text");
    }
};

// Runs without an application object, like the geometry tests.
QTEST_APPLESS_MAIN(TestMealMath)
#include "test_mealmath.moc"
