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

} // namespace WeightTexts
