// Number texts: the general float form, half-to-even rounding, reading numbers
// with their fallbacks, and the kilogram/gram split.
#include "NumberText.h"

#include <QtTest>

#include <clocale>
#include <cmath>
#include <limits>

// Each slot checks one number-text function against its table. One slot switches the C numeric
// locale and puts it back before comparing.
class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    // Fixed notation up to 15 significant digits: 0.1 + 0.2 shows as 0.3 and a third shows fifteen
    // 3s. Negative zero shows as "0".
    void floatToText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 70.0 << QStringLiteral("70");
        QTest::newRow("fraction") << 82.25 << QStringLiteral("82.25");
        QTest::newRow("binary noise hidden") << 0.1 + 0.2 << QStringLiteral("0.3");
        QTest::newRow("negative") << -2.5 << QStringLiteral("-2.5");
        QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
        QTest::newRow("third") << 1.0 / 3 << QStringLiteral("0.333333333333333");
        QTest::newRow("15 digits") << 123456789012345.0 << QStringLiteral("123456789012345");
        // Sixteen integer digits switch to an E form with 15 significant digits and no plus sign.
        // 999999999999999.9 rounds up to 1E15.
        QTest::newRow("16 digits") << 1234567890123456.0 << QStringLiteral("1.23456789012346E15");
        QTest::newRow("rounds up into an exponent") << 999999999999999.9 << QStringLiteral("1E15");
        // 0.00001 is the smallest value still written fixed; 0.0000015 already uses E-6.
        QTest::newRow("smallest fixed") << 0.00001 << QStringLiteral("0.00001");
        QTest::newRow("small") << 0.0000015 << QStringLiteral("1.5E-6");
        // Rounded up, the largest values would read back as infinity: they are cut toward zero.
        QTest::newRow("largest") << std::numeric_limits<double>::max()
                                 << QStringLiteral("1.79769313486231E308");
        // `DBL_MAX` and its neighbours all give 1.79769313486231E308, never ...232E308, which
        // would read back as infinite.
        QTest::newRow("just below the largest")
            << 1.797693134862315e308 << QStringLiteral("1.79769313486231E308");
        QTest::newRow("negative largest")
            << -std::numeric_limits<double>::max() << QStringLiteral("-1.79769313486231E308");
        QTest::newRow("largest that rounds up")
            << 1.79769313486231e308 << QStringLiteral("1.79769313486231E308");
        // Non-finite values give the upper-case words NAN, INF and -INF.
        QTest::newRow("not a number") << std::nan("") << QStringLiteral("NAN");
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QStringLiteral("INF");
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << QStringLiteral("-INF");
    }
    void floatToText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::FloatToText(value), text);
        // Every finite value reads back as a finite number.
        double back = 0;
        // Reading the text back must succeed exactly when the value was finite. So the E308 texts
        // must parse, and NAN and INF must not.
        QCOMPARE(NumberText::TryTextToFloat(text, back), std::isfinite(value));
    }

    // The program runs under the user's locale; a comma there must not reach the texts.
    void floatToTextIgnoresTheSystemLocale() {
        // `setlocale`'s returned string may be overwritten by the next call, so the old name is
        // copied out first.
        const QByteArray previous = std::setlocale(LC_NUMERIC, nullptr);
        bool comma = false;
        // The first locale from the list that is installed is kept; each writes numbers with a
        // decimal comma.
        for (const char* name : {"ru_RU.UTF-8", "lt_LT.UTF-8", "de_DE.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name)) {
                comma = true;
                break;
            }
        if (!comma)
            QSKIP("no locale with a decimal comma is installed (the test script installs ru_RU.UTF-8)");
        const QString half = NumberText::FloatToText(82.5);
        const QString big = NumberText::FloatToText(1234567890123456.0);
        double read = 0;
        const bool ok = NumberText::TryTextToFloat(QStringLiteral("72.5"), read);
        // The locale is restored before any `QCOMPARE`, because a failing compare leaves the slot
        // at once and would leave the comma locale for the tests that follow.
        std::setlocale(LC_NUMERIC, previous.constData());
        QCOMPARE(half, QStringLiteral("82.5"));
        QCOMPARE(big, QStringLiteral("1.23456789012346E15"));
        QVERIFY(ok);
        QCOMPARE(read, 72.5);
    }

    // Ties go to the even neighbour in both signs: 0.5 gives 0, 2.5 gives 2 and -2.5 gives -2.
    // Anything just past the half, like 2.5000001, rounds away.
    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.5") << 1.5 << 2.0;
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("2.5000001") << 2.5000001 << 3.0;
        QTest::newRow("-1.5") << -1.5 << -2.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("2.4999") << 2.4999 << 2.0;
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(NumberText::RoundHalfEven(value), rounded);
    }

    // Accepted: point or comma, surrounding blanks, a leading point, and exponents up to the
    // double range. Rejected: nan, inf, hex, non-ASCII digits and a blank inside the number.
    void textToFloat_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << QStringLiteral("0.5") << true << 0.5;
        QTest::newRow("comma") << QStringLiteral("0,5") << true << 0.5;
        QTest::newRow("blanks around") << QStringLiteral(" 12 ") << true << 12.0;
        QTest::newRow("leading point") << QStringLiteral(".5") << true << 0.5;
        QTest::newRow("exponent") << QStringLiteral("1e3") << true << 1000.0;
        QTest::newRow("largest") << QStringLiteral("1e308") << true << 1e308;
        QTest::newRow("negative") << QStringLiteral("-3.25") << true << -3.25;
        QTest::newRow("empty") << QString() << false << 7.0;
        QTest::newRow("only a point") << QStringLiteral(".") << false << 7.0;
        QTest::newRow("letters") << QStringLiteral("abc") << false << 7.0;
        QTest::newRow("two points") << QStringLiteral("1.2.3") << false << 7.0;
        // 1e309 is beyond the double range and fails instead of becoming infinity.
        QTest::newRow("overflow") << QStringLiteral("1e309") << false << 7.0;
        QTest::newRow("nan") << QStringLiteral("nan") << false << 7.0;
        QTest::newRow("inf") << QStringLiteral("inf") << false << 7.0;
        QTest::newRow("hex") << QStringLiteral("0x10") << false << 7.0;
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662") << false << 7.0;
        QTest::newRow("blank inside") << QStringLiteral("1 000") << false << 7.0;
    }
    void textToFloat() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // Starting at 7, the same fallback given to `TextToFloat`, a failing row expects 7 from
        // both calls. The output is left alone on failure, and the fallback is returned.
        double parsed = 7;
        QCOMPARE(NumberText::TryTextToFloat(text, parsed), ok);
        QCOMPARE(parsed, value); // unchanged on failure
        QCOMPARE(NumberText::TextToFloat(text, 7), value);
    }

    // The whole `int` range with an optional leading sign is accepted. One past the maximum,
    // fractions, a lone or trailing sign, and hex are refused.
    void textToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QStringLiteral("250") << true << 250;
        QTest::newRow("signs") << QStringLiteral("+5") << true << 5;
        QTest::newRow("largest") << QStringLiteral("2147483647") << true << 2147483647;
        // -2147483648 is written through a `long long` literal, since 2147483648 does not fit an
        // `int` before negation.
        QTest::newRow("smallest") << QStringLiteral("-2147483648") << true << int(-2147483648LL);
        QTest::newRow("too large") << QStringLiteral("2147483648") << false << -1;
        QTest::newRow("fraction") << QStringLiteral("5.0") << false << -1;
        QTest::newRow("empty") << QString() << false << -1;
        QTest::newRow("sign alone") << QStringLiteral("-") << false << -1;
        QTest::newRow("sign inside") << QStringLiteral("5-") << false << -1;
        QTest::newRow("hex") << QStringLiteral("0x10") << false << -1;
    }
    void textToInt() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // -1 is both the starting value and the fallback, so failing rows expect it unchanged from
        // both calls.
        int parsed = -1;
        QCOMPARE(NumberText::TryTextToInt(text, parsed), ok);
        QCOMPARE(parsed, value);
        QCOMPARE(NumberText::TextToInt(text, -1), value);
    }

    // Whole kilograms are cut down, and the rest × 1000 rounds half to even. 1.0625 leaves 62.5 g,
    // which gives 62, and 1.9999 leaves 999.9 g, which gives 1000 g with no carry.
    void splitKilograms_data() {
        QTest::addColumn<double>("kilograms");
        QTest::addColumn<double>("wholeKilograms");
        QTest::addColumn<double>("grams");
        QTest::newRow("1.5 kg") << 1.5 << 1.0 << 500.0;
        QTest::newRow("below a kilogram") << 0.25 << 0.0 << 250.0;
        QTest::newRow("exact half gram goes even") << 1.0625 << 1.0 << 62.0;
        QTest::newRow("1000 g beside the kilograms") << 1.9999 << 1.0 << 1000.0;
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0;
    }
    void splitKilograms() {
        QFETCH(double, kilograms);
        QFETCH(double, wholeKilograms);
        QFETCH(double, grams);
        const auto split = NumberText::SplitKilograms(kilograms);
        QCOMPARE(split.Kilograms, wholeKilograms);
        QCOMPARE(split.Grams, grams);
    }
};

// `QTEST_GUILESS_MAIN` creates only a `QCoreApplication`, which is enough for string and number
// work.
QTEST_GUILESS_MAIN(TestNumberText)
#include "test_numbertext.moc"
