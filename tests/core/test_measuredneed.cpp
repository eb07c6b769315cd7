// The measured need against a simulated person whose daily expenditure is known: the
// diary and the scale are generated with their everyday noise, over many seeds.
#include "EnergyBalance.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

const QDate Day0(2026, 1, 1);
constexpr int Seeds = 1000;

// Uniform in [-1, 1) from the raw engine output: mt19937's sequence is fixed by the
// standard, the library's distributions are not, and the seeds must give the same
// diaries everywhere.
double Symmetric(std::mt19937& engine) {
    return double(engine()) / 4294967296.0 * 2 - 1;
}

struct Person {
    double Expenditure = 2300; // kcal a day, the truth the program is to find
    double Intake = 1800;      // the mean of what is eaten and logged
};

struct Diaries {
    QList<Diary::ChartDay> Chart;
    QList<WeightLog::Entry> Weights;
};

// days days of intake, each within +-10 % of the person's intake, and a morning weight
// each day: the body's weight so far plus a water swing within +-1 kg, shown to 0.1 kg
// as a scale does. The body's weight follows the food: each day's surplus or deficit
// over the expenditure at 7,700 kcal per kg.
Diaries Generate(const Person& person, int days, unsigned seed) {
    std::mt19937 engine(seed);
    Diaries out;
    double body = 80;
    for (int d = 0; d < days; ++d) {
        const double scale = std::round((body + Symmetric(engine)) * 10) / 10;
        out.Weights.append({Day0.addDays(d), scale});
        const double intake = person.Intake * (1 + 0.1 * Symmetric(engine));
        Diary::ChartDay day;
        day.Date = Day0.addDays(d);
        day.HasTotal = true;
        day.Total = intake;
        day.Need = 2000; // the formula's need: not what is measured
        out.Chart.append(day);
        body += (intake - person.Expenditure) / EnergyBalance::KcalPerKg;
    }
    return out;
}

struct Accuracy {
    double Error90 = 0; // kcal: 90 % of the seeds are at most this far from the truth
    double Covered = 0; // the share of seeds whose range holds the truth
    double WorstError = 0;
    double Bias = 0; // the mean of the signed errors
};

Accuracy Measure(const Person& person, int days) {
    QList<double> errors;
    int covered = 0;
    double bias = 0;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        const Diaries d = Generate(person, days, seed);
        // The day after the last: every generated day is over.
        const EnergyBalance::Balance b = EnergyBalance::Compute(d.Chart, d.Weights, Day0.addDays(days));
        if (!b.Measured)
            return {};
        errors.append(std::abs(b.Expenditure - person.Expenditure));
        bias += b.Expenditure - person.Expenditure;
        if (b.Low <= person.Expenditure && person.Expenditure <= b.High)
            ++covered;
    }
    std::sort(errors.begin(), errors.end());
    Accuracy a;
    a.Error90 = errors.at(qsizetype(std::ceil(0.9 * Seeds)) - 1);
    a.WorstError = errors.last();
    a.Covered = double(covered) / Seeds;
    a.Bias = bias / Seeds;
    return a;
}

} // namespace

class TestMeasuredNeed : public QObject {
    Q_OBJECT
private slots:
    void knownExpenditure_data() {
        QTest::addColumn<double>("expenditure");
        QTest::addColumn<double>("intake");
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("error90");
        QTest::addColumn<double>("covered");
        QTest::newRow("losing, 4 weeks") << 2300.0 << 1800.0 << 28 << 200.0 << 0.9;
        QTest::newRow("losing, 8 weeks") << 2300.0 << 1800.0 << 56 << 80.0 << 0.9;
        QTest::newRow("gaining, 8 weeks") << 2300.0 << 2800.0 << 56 << 80.0 << 0.9;
        // Eating what is spent: the weight stays flat but for the water, and the
        // measured need is the intake, 2,000 +- 100 in nine seeds of ten.
        QTest::newRow("flat, 8 weeks") << 2000.0 << 2000.0 << 56 << 100.0 << 0.9;
    }
    void knownExpenditure() {
        QFETCH(double, expenditure);
        QFETCH(double, intake);
        QFETCH(int, days);
        QFETCH(double, error90);
        QFETCH(double, covered);
        const Accuracy a = Measure({expenditure, intake}, days);
        qInfo("%s: 90th percentile of the error %.1f kcal, worst %.1f, mean %+.1f, range holds the truth "
              "in %.1f %%",
              QTest::currentDataTag(), a.Error90, a.WorstError, a.Bias, a.Covered * 100);
        QVERIFY2(a.Error90 > 0, "no measured need");
        QVERIFY(a.Error90 <= error90);
        QVERIFY(a.Covered >= covered);
        // No lean either way: what is left is the noise, not the method.
        QVERIFY(std::abs(a.Bias) <= 10);
    }
};

QTEST_GUILESS_MAIN(TestMeasuredNeed)
#include "test_measuredneed.moc"
