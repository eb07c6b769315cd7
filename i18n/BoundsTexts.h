#pragma once

#include "Bounds.h"

#include <QString>

// The words that go with the plausible ranges: the message that refuses a value and
// the warning on a target below the safe minimum intake.
namespace BoundsTexts {

// "Age must be between 10 and 120 years." in the language; empty for an unknown one.
QString OutOfRangeMessage(Bounds::Quantity quantity, int language);

// Appended to a target's own text when it lies below the safe minimum.
QString BelowMinimumMarker(int language);
// The whole warning, for the target's tooltip and its accessible description.
QString BelowMinimumWarning(double safeMinimum, int language);

} // namespace BoundsTexts
