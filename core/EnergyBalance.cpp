#include "EnergyBalance.h"

#include <algorithm>
#include <cmath>

namespace EnergyBalance {

namespace {

struct Line {
    int Count = 0;
    double Slope = 0;     // kg per day
    double Intercept = 0; // kg at day 0
    double Sxx = 0;
    double Ssr = 0; // sum of squared residuals
};

// Least squares through (day, kg), days counted from origin; the sums are centred
// so that long periods lose no precision.
Line Fit(const QList<WeightLog::Entry>& weights, qsizetype from, qsizetype to, const QDate& origin) {
    Line line;
    line.Count = int(to - from);
    if (line.Count == 0)
        return line;
    double meanX = 0;
    double meanY = 0;
    for (qsizetype i = from; i < to; ++i) {
        meanX += double(origin.daysTo(weights.at(i).Date));
        meanY += weights.at(i).Kilograms;
    }
    meanX /= line.Count;
    meanY /= line.Count;
    double sxy = 0;
    for (qsizetype i = from; i < to; ++i) {
        const double dx = double(origin.daysTo(weights.at(i).Date)) - meanX;
        line.Sxx += dx * dx;
        sxy += dx * (weights.at(i).Kilograms - meanY);
    }
    line.Slope = line.Sxx > 0 ? sxy / line.Sxx : 0;
    line.Intercept = meanY - line.Slope * meanX;
    for (qsizetype i = from; i < to; ++i) {
        const double r = weights.at(i).Kilograms -
                         (line.Intercept + line.Slope * double(origin.daysTo(weights.at(i).Date)));
        line.Ssr += r * r;
    }
    return line;
}

// The weights sorted by date, one per day (the file format allows no more).
QList<WeightLog::Entry> Sorted(QList<WeightLog::Entry> weights) {
    std::stable_sort(weights.begin(), weights.end(),
                     [](const WeightLog::Entry& a, const WeightLog::Entry& b) { return a.Date < b.Date; });
    return weights;
}

} // namespace

QList<TrendPoint> Trend(const QList<WeightLog::Entry>& unsorted) {
    const QList<WeightLog::Entry> weights = Sorted(unsorted);
    QList<TrendPoint> points;
    points.reserve(weights.size());
    qsizetype from = 0;
    qsizetype to = 0;
    for (const WeightLog::Entry& entry : weights) {
        while (entry.Date.daysTo(weights.at(from).Date) < -TrendHalfWindowDays)
            ++from;
        while (to < weights.size() && entry.Date.daysTo(weights.at(to).Date) <= TrendHalfWindowDays)
            ++to;
        const Line line = Fit(weights, from, to, entry.Date);
        double trend = line.Intercept;
        // Two points make a line through both, which smooths nothing: their mean does.
        if (line.Count < 3) {
            trend = 0;
            for (qsizetype i = from; i < to; ++i)
                trend += weights.at(i).Kilograms;
            trend /= double(to - from);
        }
        points.append({entry.Date, entry.Kilograms, trend});
    }
    return points;
}

Slope PeriodSlope(const QList<WeightLog::Entry>& unsorted) {
    const QList<WeightLog::Entry> weights = Sorted(unsorted);
    Slope slope;
    if (weights.size() < 2)
        return slope;
    const Line line = Fit(weights, 0, weights.size(), weights.first().Date);
    slope.Known = line.Sxx > 0;
    slope.KgPerWeek = line.Slope * 7;
    if (slope.Known && line.Count >= 3)
        slope.StandardError = std::sqrt(line.Ssr / (line.Count - 2) / line.Sxx) * 7;
    return slope;
}

double ForecastKgPerWeek(const MealList::Forecast& forecast) {
    const double kg = forecast.Kilograms + forecast.Grams * 0.001;
    return forecast.Lose ? -kg : kg;
}

Balance Compute(const QList<Diary::ChartDay>& chart, const QList<WeightLog::Entry>& unsorted,
                const QDate& today, const QSet<QDate>& partial) {
    const QList<WeightLog::Entry> weights = Sorted(unsorted);
    Balance balance;
    balance.Points = Trend(weights);
    balance.Trend = PeriodSlope(weights);

    // The period's intake against its own needs, as the meal list would forecast it.
    double intakeSum = 0;
    double needSum = 0;
    for (const Diary::ChartDay& day : chart) {
        if (!day.HasTotal || day.Date >= today)
            continue;
        if (partial.contains(day.Date)) {
            ++balance.LeftOut;
            continue;
        }
        ++balance.IntakeDays;
        intakeSum += day.Total;
        needSum += day.Need;
    }
    if (balance.IntakeDays > 0) {
        balance.MeanIntake = intakeSum / balance.IntakeDays;
        balance.MeanNeed = needSum / balance.IntakeDays;
        balance.IntakeForecast = MealList::WeeklyForecast(balance.MeanIntake, balance.MeanNeed);
    }

    // The measured need looks at the days the weights span.
    const QDate first = weights.isEmpty() ? QDate() : weights.first().Date;
    const QDate last = weights.isEmpty() ? QDate() : weights.last().Date;
    QList<double> intakes;
    double spanNeedSum = 0;
    for (const Diary::ChartDay& day : chart) {
        if (!day.HasTotal || day.Date >= today || !first.isValid() || day.Date < first || day.Date > last ||
            partial.contains(day.Date))
            continue;
        intakes.append(day.Total);
        spanNeedSum += day.Need;
    }
    const int n = int(intakes.size());
    balance.MoreIntakeDays = std::max(0, MinIntakeDays - n);
    balance.MoreWeighedDays = std::max(0, MinWeighedDays - int(weights.size()));
    if (balance.MoreIntakeDays > 0 || balance.MoreWeighedDays > 0 || balance.Trend.StandardError < 0)
        return balance;

    double mean = 0;
    for (const double kcal : intakes)
        mean += kcal;
    mean /= n;
    double squares = 0;
    for (const double kcal : intakes)
        squares += (kcal - mean) * (kcal - mean);
    const double sd = std::sqrt(squares / (n - 1));

    // Expenditure = intake - stored energy: mean intake minus the daily weight change
    // times the energy of a kilogram of body weight.
    balance.Expenditure = mean - balance.Trend.KgPerWeek / 7 * KcalPerKg;
    // The range is two standard errors of two independent parts: the slope's,
    // and that of the days without an intake, which the mean of the logged days stands
    // for. Of N days, m unlogged: the span's true mean differs from the logged mean by
    // m/N times the difference of two means, whose error is sd * sqrt(1/m + 1/n).
    const int spanDays = int(first.daysTo(last)) + 1;
    const int m = spanDays - n;
    const double slopeError = balance.Trend.StandardError / 7 * KcalPerKg;
    const double intakeError = m > 0 ? double(m) / spanDays * sd * std::sqrt(1.0 / m + 1.0 / n) : 0;
    const double half = 2 * std::hypot(slopeError, intakeError);
    balance.Low = balance.Expenditure - half;
    balance.High = balance.Expenditure + half;
    balance.FormulaNeed = spanNeedSum / n;
    balance.Measured = true;
    return balance;
}

} // namespace EnergyBalance
