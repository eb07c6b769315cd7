// The weight of the day in the diary folder, what weights and intake say together, and their words.
#include "EnergyBalance.h"
#include "FileLimits.h"
#include "WeightLog.h"
#include "WeightTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

const QDate Day0(2026, 12, 1);

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A steady loss of 1/14 kg a day (0.5 kg a week) from 80 kg: at 7,700 kcal per kg,
// a deficit of 7,700 / 14 = 550 kcal a day.
double SteadyWeight(int day) {
    return 80.0 - day / 14.0;
}

} // namespace

class TestWeightLog : public QObject {
    Q_OBJECT
private slots:
    void writeReadReplace() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("diary"));
        const QDate day(2026, 12, 13);
        QCOMPARE(WeightLog::ReadDay(folder, day).Status, WeightLog::State::None);

        QCOMPARE(WeightLog::WriteDay(folder, day, 72.4), WeightLog::Refusal::None);
        const QString path = QDir(folder).filePath(QStringLiteral("2026-12-13.weight"));
        QCOMPARE(ReadAll(path), QByteArray("72.4\n"));
        const WeightLog::Reading read = WeightLog::ReadDay(folder, day);
        QCOMPARE(read.Status, WeightLog::State::Weight);
        QCOMPARE(read.Kilograms, 72.4);

        // A new entry replaces the day's: still one file, holding the new value.
        QCOMPARE(WeightLog::WriteDay(folder, day, 71.9), WeightLog::Refusal::None);
        QCOMPARE(ReadAll(path), QByteArray("71.9\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("2026-12-13.weight")});

        QVERIFY(WeightLog::RemoveDay(folder, day));
        QCOMPARE(WeightLog::ReadDay(folder, day).Status, WeightLog::State::None);
        QVERIFY(WeightLog::RemoveDay(folder, day)); // nothing to remove is no failure
    }

    void outOfRangeRefused_data() {
        QTest::addColumn<double>("kilograms");
        QTest::addColumn<bool>("accepted");
        // Bounds' weight range is 25 to 350 kg, both included.
        QTest::newRow("least") << 25.0 << true;
        QTest::newRow("most") << 350.0 << true;
        QTest::newRow("below") << 24.9 << false;
        QTest::newRow("above") << 350.1 << false;
        QTest::newRow("zero") << 0.0 << false;
        QTest::newRow("negative") << -70.0 << false;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false;
    }
    void outOfRangeRefused() {
        QFETCH(double, kilograms);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        const QDate day(2026, 12, 13);
        QCOMPARE(WeightLog::WriteDay(dir.path(), day, kilograms),
                 accepted ? WeightLog::Refusal::None : WeightLog::Refusal::OutOfRange);
        QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("2026-12-13.weight"))), accepted);
        // An earlier weight stays when a new one is refused.
        QCOMPARE(WeightLog::WriteDay(dir.path(), day, 70), WeightLog::Refusal::None);
        WeightLog::WriteDay(dir.path(), day, kilograms);
        QCOMPARE(WeightLog::ReadDay(dir.path(), day).Kilograms, accepted ? kilograms : 70.0);
    }

    void damagedFileKept_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("words") << QByteArray("seventy\n");
        QTest::newRow("with a unit") << QByteArray("72.4 kg\n");
        QTest::newRow("two numbers") << QByteArray("72.4\n71.9\n");
        QTest::newRow("out of range") << QByteArray("1000\n");
        QTest::newRow("nul") << QByteArray("72\0.4\n", 6);
        // 72.4 and 100 blanks: over the 64 bytes a one-number file may hold.
        QTest::newRow("too large") << QByteArray("72.4") + QByteArray(100, ' ');
    }
    void damagedFileKept() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QDate day(2026, 12, 13);
        const QString path = dir.filePath(QStringLiteral("2026-12-13.weight"));
        WriteAll(path, bytes);
        QCOMPARE(WeightLog::ReadDay(dir.path(), day).Status, WeightLog::State::Damaged);
        QVERIFY(WeightLog::Load(dir.path(), day, day).isEmpty());

        // Neither a new weight nor a removal touches it without the user's consent.
        QCOMPARE(WeightLog::WriteDay(dir.path(), day, 72), WeightLog::Refusal::DamagedFile);
        QVERIFY(!WeightLog::RemoveDay(dir.path(), day));
        QCOMPARE(ReadAll(path), bytes);

        // With it, the damaged bytes move aside first.
        const QString aside = WeightLog::AsidePath(dir.path(), day);
        QCOMPARE(QFileInfo(aside).fileName(), QStringLiteral("2026-12-13.damaged-1.weight"));
        QCOMPARE(WeightLog::WriteDay(dir.path(), day, 72, true), WeightLog::Refusal::None);
        QCOMPARE(ReadAll(aside), bytes);
        QCOMPARE(ReadAll(path), QByteArray("72\n"));
        // The one aside is never taken for a day.
        QCOMPARE(WeightLog::Load(dir.path(), day.addDays(-1), day.addDays(1)),
                 (QList<WeightLog::Entry>{{day, 72}}));
    }

    void loadRange() {
        QTemporaryDir dir;
        for (int d : {0, 3, 1, 9})
            QCOMPARE(WeightLog::WriteDay(dir.path(), Day0.addDays(d), 70 + d), WeightLog::Refusal::None);
        WriteAll(dir.filePath(QStringLiteral("2026-12-05.weight")), "x\n");  // damaged: skipped
        WriteAll(dir.filePath(QStringLiteral("2026-02-30.weight")), "70\n"); // no such day
        WriteAll(dir.filePath(QStringLiteral("note.weight")), "70\n");
        // Days 1 to 8, oldest first; day 9 lies outside.
        const QList<WeightLog::Entry> expected{{Day0.addDays(1), 71}, {Day0.addDays(3), 73}};
        QCOMPARE(WeightLog::Load(dir.path(), Day0.addDays(1), Day0.addDays(8)), expected);
        QVERIFY(WeightLog::Load(dir.path(), Day0.addDays(8), Day0).isEmpty());
    }

    void balance_data() {
        QTest::addColumn<QList<int>>("intakeDays");
        QTest::addColumn<bool>("alternatingIntake");
        QTest::addColumn<QList<int>>("weighDays");
        QTest::addColumn<bool>("waterSwings");
        QTest::addColumn<int>("typoDay");
        QTest::addColumn<int>("todayOffset");
        QTest::addColumn<double>("expenditure");
        QTest::addColumn<double>("half");
        QTest::addColumn<int>("moreIntake");
        QTest::addColumn<int>("moreWeighed");
        QTest::addColumn<double>("earlyIntake"); // days 0 to 13 unless alternating
        QTest::addColumn<double>("forecast");    // kg a week

        QList<int> all;
        for (int d = 0; d < 28; ++d)
            all.append(d);
        // Unless told: days 0 to 27, a need of 2,500 kcal, a mean intake of 2,000 kcal. The
        // forecast of the meal list is then a loss of 500 g a week; the weights lose 0.5 kg
        // a week, which at 7,700 kcal per kg is 550 kcal a day: an expenditure of 2,550.

        // An exact line: slope -0.5 kg a week with no error, every day logged: no range.
        QTest::newRow("steady loss") << all << false << all << false << -1 << 31 << 2550.0 << 0.0 << 0 << 0
                                     << 2000.0 << -0.5;

        // +1 kg on even days, -1 on odd ones. x = 0..27, mean 13.5, Sxx = 28 * (28^2 - 1) / 12
        // = 1827; sum (x - 13.5) e = -14, so the slope is off by -14 / 1827 kg a day:
        // expenditure 2550 + 7700 * 14 / 1827 = 2609.0038. Residuals: 28 - 14^2 / 1827 =
        // 27.89272; s^2 = 27.89272 / 26; SE = sqrt(s^2 / 1827) = 0.0242320 kg a day,
        // 186.5865 kcal; the range is +-2 SE = +-373.1730, which holds the true 2,550.
        QTest::newRow("water swings")
            << all << false << all << true << -1 << 31 << 2609.0038 << 373.1730 << 0 << 0 << 2000.0 << -0.5;

        // No weights on days 10 to 16: the line and the figure are the same.
        QList<int> gapped;
        for (int d : all)
            if (d < 10 || d > 16)
                gapped.append(d);
        QTest::newRow("a week without weights")
            << all << false << gapped << false << -1 << 31 << 2550.0 << 0.0 << 0 << 0 << 2000.0 << -0.5;

        // Weighed every fourth day: 7 weighings over days 0 to 24, all 25 days logged.
        const QList<int> fourth{0, 4, 8, 12, 16, 20, 24};
        QTest::newRow("intake without weight")
            << all << false << fourth << false << -1 << 31 << 2550.0 << 0.0 << 0 << 0 << 2000.0 << -0.5;

        // 4 weighings: 3 more needed.
        QTest::newRow("few weighings") << all << false << QList<int>{0, 9, 18, 27} << false << -1 << 31 << 0.0
                                       << 0.0 << 0 << 3 << 2000.0 << -0.5;

        // 13 days logged: one more needed.
        QList<int> thirteen = all.mid(0, 13);
        QTest::newRow("13 days") << thirteen << false << all << false << -1 << 31 << 0.0 << 0.0 << 1 << 0
                                 << 2000.0 << -0.5;

        // 14 days logged, but the 14th is today, not over yet.
        QList<int> fourteen = all.mid(0, 14);
        QTest::newRow("today left out")
            << fourteen << false << all << false << -1 << 13 << 0.0 << 0.0 << 1 << 0 << 2000.0 << -0.5;

        // 1,800 and 2,200 in turn on days 0 to 19, nothing on days 20 to 27: n = 20, m = 8,
        // N = 28. sd = sqrt(20 * 200^2 / 19) = 205.1957; the unlogged days' error is
        // 8 / 28 * 205.1957 * sqrt(1/8 + 1/20) = 24.5256; the range +-49.0511.
        QTest::newRow("days without intake") << all.mid(0, 20) << true << all << false << -1 << 31 << 2550.0
                                             << 49.0511 << 0 << 0 << 2000.0 << -0.5;

        // 3,000 kcal on days 0 to 13, 2,000 from day 14, weighed from day 14 only: the measured
        // need looks at the weighed days alone, 2,000 + 550. The period's mean, 2,500, meets
        // the need: the forecast is no change.
        QTest::newRow("weighed from day 14")
            << all << false << all.mid(14) << false << -1 << 31 << 2550.0 << 0.0 << 0 << 0 << 3000.0 << 0.0;

        // Day 5 first logged as 90 kg, then corrected: only the correction counts.
        QTest::newRow("weight replaced")
            << all << false << all << false << 5 << 31 << 2550.0 << 0.0 << 0 << 0 << 2000.0 << -0.5;
    }
    void balance() {
        QFETCH(QList<int>, intakeDays);
        QFETCH(bool, alternatingIntake);
        QFETCH(QList<int>, weighDays);
        QFETCH(bool, waterSwings);
        QFETCH(int, typoDay);
        QFETCH(int, todayOffset);
        QFETCH(double, expenditure);
        QFETCH(double, half);
        QFETCH(int, moreIntake);
        QFETCH(int, moreWeighed);
        QFETCH(double, earlyIntake);
        QFETCH(double, forecast);

        QTemporaryDir dir;
        if (typoDay >= 0)
            QCOMPARE(WeightLog::WriteDay(dir.path(), Day0.addDays(typoDay), 90), WeightLog::Refusal::None);
        for (int d : weighDays) {
            const double swing = waterSwings ? (d % 2 == 0 ? 1 : -1) : 0;
            QCOMPARE(WeightLog::WriteDay(dir.path(), Day0.addDays(d), SteadyWeight(d) + swing),
                     WeightLog::Refusal::None);
        }
        const QList<WeightLog::Entry> weights = WeightLog::Load(dir.path(), Day0, Day0.addDays(27));
        QCOMPARE(weights.size(), weighDays.size());

        QList<Diary::ChartDay> chart;
        for (int d = 0; d < 28; ++d) {
            Diary::ChartDay day;
            day.Date = Day0.addDays(d);
            day.Need = 2500;
            day.HasTotal = intakeDays.contains(d);
            const double plain = d < 14 ? earlyIntake : 2000;
            day.Total = day.HasTotal ? (alternatingIntake ? (d % 2 == 0 ? 1800 : 2200) : plain) : 0;
            chart.append(day);
        }
        const EnergyBalance::Balance b = EnergyBalance::Compute(chart, weights, Day0.addDays(todayOffset));

        // A point on every weighed day and on no other.
        QCOMPARE(b.Points.size(), weighDays.size());
        for (qsizetype i = 0; i < b.Points.size(); ++i)
            QCOMPARE(b.Points.at(i).Date, Day0.addDays(weighDays.at(i)));
        QVERIFY(b.Trend.Known);

        QVERIFY(b.IntakeForecast.has_value());
        QCOMPARE(EnergyBalance::ForecastKgPerWeek(*b.IntakeForecast), forecast);

        QCOMPARE(b.MoreIntakeDays, moreIntake);
        QCOMPARE(b.MoreWeighedDays, moreWeighed);
        QCOMPARE(b.Measured, moreIntake == 0 && moreWeighed == 0);
        if (!b.Measured)
            return;
        QVERIFY2(std::abs(b.Expenditure - expenditure) < 1e-3, qPrintable(QString::number(b.Expenditure)));
        QVERIFY2(std::abs((b.High - b.Low) / 2 - half) < 1e-3, qPrintable(QString::number(b.High - b.Low)));
        QVERIFY(b.Low <= 2550 && 2550 <= b.High);
        QCOMPARE(b.FormulaNeed, 2500.0);
    }

    void trendSmoothsSwings() {
        // Day 14 of the swinging series: the window holds days 7 to 21, centred, so the
        // line there is the true 79 plus the mean swing of its 15 days, -1 / 15.
        QList<WeightLog::Entry> weights;
        for (int d = 0; d < 28; ++d)
            weights.append({Day0.addDays(d), SteadyWeight(d) + (d % 2 == 0 ? 1 : -1)});
        const QList<EnergyBalance::TrendPoint> points = EnergyBalance::Trend(weights);
        QCOMPARE(points.at(14).Weight, 80.0);
        QVERIFY(std::abs(points.at(14).Trend - (79.0 - 1.0 / 15)) < 1e-9);
        // At the ends too, the trend stays far nearer the true line than the swings.
        for (const EnergyBalance::TrendPoint& p : points)
            QVERIFY2(std::abs(p.Trend - SteadyWeight(int(Day0.daysTo(p.Date)))) < 0.35,
                     qPrintable(p.Date.toString()));

        // Two weighings alone in their window (a month apart): their mean, not a copy.
        const QList<WeightLog::Entry> lone{{Day0, 80}, {Day0.addDays(2), 79}, {Day0.addDays(40), 75}};
        const QList<EnergyBalance::TrendPoint> sparse = EnergyBalance::Trend(lone);
        QCOMPARE(sparse.at(0).Trend, 79.5);
        QCOMPARE(sparse.at(2).Trend, 75.0);
    }

    // Day 5 was logged by half (500 of 2,000 kcal) and marked: it counts as a day without
    // food, and the steady loss gives 2,550 again; unmarked it would pull the mean down
    // to 1,946.4 and the need with it. The mark is a file of its own beside the day's.
    void dayNotFullyLogged() {
        QTemporaryDir dir;
        const QDate day5 = Day0.addDays(5);
        QVERIFY(WeightLog::SetPartial(dir.path(), day5, true));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("2026-12-06.partial"))));
        QVERIFY(WeightLog::SetPartial(dir.path(), Day0.addDays(40), true)); // outside the period
        QCOMPARE(WeightLog::PartialDays(dir.path(), Day0, Day0.addDays(27)), QSet<QDate>{day5});

        QList<Diary::ChartDay> chart;
        QList<WeightLog::Entry> weights;
        for (int d = 0; d < 28; ++d) {
            chart.append({Day0.addDays(d), true, d == 5 ? 500.0 : 2000.0, 2500});
            weights.append({Day0.addDays(d), SteadyWeight(d)});
        }
        const QDate today = Day0.addDays(28);
        const EnergyBalance::Balance marked =
            EnergyBalance::Compute(chart, weights, today, WeightLog::PartialDays(dir.path(), Day0, today));
        QVERIFY(marked.Measured);
        QVERIFY(std::abs(marked.Expenditure - 2550) < 1e-6);
        QCOMPARE(marked.IntakeDays, 27);
        QCOMPARE(marked.LeftOut, 1);
        QCOMPARE(EnergyBalance::ForecastKgPerWeek(*marked.IntakeForecast), -0.5);

        // The mark undone: the day's food counts again.
        QVERIFY(WeightLog::SetPartial(dir.path(), day5, false));
        QVERIFY(!WeightLog::IsPartial(dir.path(), day5));
        const EnergyBalance::Balance unmarked =
            EnergyBalance::Compute(chart, weights, today, WeightLog::PartialDays(dir.path(), Day0, today));
        QVERIFY(std::abs(unmarked.Expenditure - (2550 - 1500.0 / 28)) < 1e-6);
        QCOMPARE(unmarked.LeftOut, 0);
    }

    // No weight, one weight: no trend to speak of and no measured need, never a crash or a 0 kg
    // point; what is missing is counted.
    void fewWeights_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }
    void fewWeights() {
        QFETCH(int, count);
        QList<Diary::ChartDay> chart;
        QList<WeightLog::Entry> weights;
        for (int d = 0; d < 28; ++d)
            chart.append({Day0.addDays(d), true, 2000, 2500});
        for (int i = 0; i < count; ++i)
            weights.append({Day0.addDays(i * 20), 80.0 - i});
        const EnergyBalance::Balance b = EnergyBalance::Compute(chart, weights, Day0.addDays(28));
        QCOMPARE(b.Points.size(), count);
        for (const EnergyBalance::TrendPoint& p : b.Points)
            QCOMPARE(p.Trend, p.Weight); // alone in its window
        QCOMPARE(b.Trend.Known, count == 2);
        QVERIFY(!b.Measured);
        QCOMPARE(b.MoreWeighedDays, EnergyBalance::MinWeighedDays - count);
        // The intake still gives its forecast.
        QCOMPARE(b.IntakeDays, 28);
        QVERIFY(b.IntakeForecast.has_value());
    }

    // The formula's need changed in the middle (a new weight in the panel): the formula
    // side averages the days' own needs, the measured need does not depend on them.
    void needChangedInTheMiddle() {
        QList<Diary::ChartDay> chart;
        QList<WeightLog::Entry> weights;
        for (int d = 0; d < 28; ++d) {
            chart.append({Day0.addDays(d), true, 2000, d < 14 ? 2500.0 : 2000.0});
            weights.append({Day0.addDays(d), SteadyWeight(d)});
        }
        const EnergyBalance::Balance b = EnergyBalance::Compute(chart, weights, Day0.addDays(28));
        QVERIFY(b.Measured);
        QCOMPARE(b.FormulaNeed, 2250.0);
        QCOMPARE(b.MeanNeed, 2250.0);
        QVERIFY(std::abs(b.Expenditure - 2550) < 1e-6);
    }

    void texts() {
        using WeightLog::Refusal;
        QCOMPARE(WeightTexts::RefusalMessage(Refusal::OutOfRange, {}, {}, 1),
                 QStringLiteral("Weight must be between 25 and 350 kg."));
        QCOMPARE(WeightTexts::RefusalMessage(Refusal::WriteFailed, {}, QStringLiteral("Disk full"), 1),
                 QStringLiteral("The weight could not be saved.\nDisk full"));
        QVERIFY(WeightTexts::RefusalMessage(Refusal::DamagedFile, QStringLiteral("/d/x.weight"), {}, 3)
                    .contains(QStringLiteral("/d/x.weight")));
        // Hundredths, the decimal comma in Russian, and no "-0" for a flat trend.
        QCOMPARE(WeightTexts::SlopeText(-0.454, 2), QStringLiteral("Тренд: -0,45 кг в неделю"));
        QCOMPARE(WeightTexts::SlopeText(-0.004, 1), QStringLiteral("Trend: 0 kg a week"));

        EnergyBalance::Balance b;
        b.MoreWeighedDays = 3;
        QCOMPARE(WeightTexts::MeasuredNeedText(b, 1),
                 QStringLiteral("Not enough data for a measured need yet. Still needed:\nweighings: 3"));
        b = {};
        b.Measured = true;
        b.Expenditure = 2609.0038;
        b.Low = 2235.8308;
        b.High = 2982.1768;
        b.FormulaNeed = 2500;
        QCOMPARE(WeightTexts::MeasuredNeedText(b, 3),
                 QStringLiteral(
                     "Išmatuotas poreikis: 2609 kcal per dieną (nuo 2236 iki 2982); pagal formulę – 2500."));
    }
};

QTEST_GUILESS_MAIN(TestWeightLog)
#include "test_weightlog.moc"
