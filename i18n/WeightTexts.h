#pragma once

#include "EnergyBalance.h"
#include "LangText.h"
#include "WeightLog.h"

#include <QString>

// The words of the weight log and of the measured need.
namespace WeightTexts {

// Why a weight was not stored; empty for Refusal::None. A failed write is followed by
// a line feed and the system's reason.
QString RefusalMessage(WeightLog::Refusal refusal, const QString& asidePath, const QString& reason,
                       int language);

// "Trend: -0.45 kg a week".
QString SlopeText(double kgPerWeek, int language);

// The measured need beside the formula's, or what is still missing for it.
QString MeasuredNeedText(const EnergyBalance::Balance& balance, int language);

// "Forecast from the food of these days: -0.45 kg a week", or that there was no food.
QString IntakeForecastText(const EnergyBalance::Balance& balance, int language);

// Today's weight in the main window.
extern const LangText TodayLabel;
extern const LangText TodayName;
extern const LangText TodayRemoved;
// After today's weight was stored: %1 the need now, %2 before.
extern const LangText SavedNeedChanged;
extern const LangText SavedNeedSame;
// %1 the formula's need now, %2 the measured need that stays in use.
extern const LangText SavedMeasuredInUse;
// The need in use, %1 kcal.
extern const LangText InUseMeasured;
extern const LangText InUseFormula;

// History's weight tab.
extern const LangText WeightTab;
extern const LangText ChartTitle;
extern const LangText WeightSeries;
extern const LangText TrendSeries;
extern const LangText NoWeights;
extern const LangText LeftOutDays; // %1 days
extern const LangText UseMeasuredButton;
extern const LangText UseFormulaButton;
extern const LangText WeightColumn;
extern const LangText TrendColumn;
extern const LangText FoodColumn;
extern const LangText PartialColumn;
extern const LangText DayWeightLabel; // %1 the date
extern const LangText SaveButton;
extern const LangText PartialBox;
extern const LangText PastSaved; // %1 the date
extern const LangText MarkNotStored;
extern const LangText PastRemoved; // %1 the date

} // namespace WeightTexts
