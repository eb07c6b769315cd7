#pragma once

#include "Diary.h"
#include "MealList.h"
#include "WeightLog.h"

#include <QDate>
#include <QList>
#include <QSet>

#include <optional>

// What the weights and the intake of a period say together: the weights with their
// trend, the trend's slope, the forecast the intake implies, and the daily expenditure
// the two imply (the measured need) beside the formula's need.
//
// The trend is a local linear regression: at each weighed day, the least-squares line
// through the weights of the days at most TrendHalfWindowDays away, read at that day.
// A week either side spans a whole weekly rhythm of eating and water, so the ±1 kg
// swings of single days average out; unlike an exponentially smoothed average, a line
// follows a steady loss without lag, at the period's ends too. The period's slope is
// the least-squares line through all of its weights, whose standard error gives the
// measured need its range.
namespace EnergyBalance {

// The energy of a kilogram of body weight lost or gained: 3,500 kcal per pound, or
// 32.2 MJ/kg (K. D. Hall, "What is the required energy deficit per unit weight loss?",
// Int J Obes 2008; 32: 573-576, doi:10.1038/sj.ijo.0803720); 32,200 / 4.184 ≈ 7,700 kcal.
inline constexpr double KcalPerKg = 7700;

inline constexpr int TrendHalfWindowDays = 7;

// The measured need asks for this many days with a logged intake between the first
// and the last weighing (today, not over yet, does not count), and this many weighings.
inline constexpr int MinIntakeDays = 14;
inline constexpr int MinWeighedDays = 7;

// A weighed day and the trend there. Days without a weight have no point.
struct TrendPoint {
    QDate Date;
    double Weight = 0;
    double Trend = 0;
};
QList<TrendPoint> Trend(const QList<WeightLog::Entry>& weights);

// The least-squares slope of the weights against their dates.
struct Slope {
    bool Known = false; // at least two weighed days
    double KgPerWeek = 0;
    double StandardError = -1; // kg per week; negative when unknown (fewer than three days)
};
Slope PeriodSlope(const QList<WeightLog::Entry>& weights);

// The weekly change the forecast gives, in kg (negative for a loss).
double ForecastKgPerWeek(const MealList::Forecast& forecast);

struct Balance {
    QList<TrendPoint> Points;
    Slope Trend;

    // The period's days with a logged intake, before today, not marked as not fully logged.
    int IntakeDays = 0;
    int LeftOut = 0;       // days with food that were marked as not fully logged
    double MeanIntake = 0; // kcal per day
    double MeanNeed = 0;   // the formula's need of those days (their own need, or the fallback)
    // The meal list's weekly forecast for the mean intake at the mean need; none without intake.
    std::optional<MealList::Forecast> IntakeForecast;

    // The measured need: the expenditure over the days from the first to the last weighing.
    bool Measured = false;
    double Expenditure = 0; // kcal per day
    double Low = 0;         // two standard errors either side
    double High = 0;
    double FormulaNeed = 0; // the formula's need over the same days
    // Without a measured need: how many more of each are needed.
    int MoreIntakeDays = 0;
    int MoreWeighedDays = 0;
};

// chart: the period's days (Diary::ChartDays); weights: the period's weights (WeightLog::Load);
// partial: the days marked as not fully logged (WeightLog::PartialDays), whose intake would
// understate the truth: they count as days without a logged intake.
// Today's intake is left out: the day is not over.
Balance Compute(const QList<Diary::ChartDay>& chart, const QList<WeightLog::Entry>& weights,
                const QDate& today, const QSet<QDate>& partial = {});

} // namespace EnergyBalance
