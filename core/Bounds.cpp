#include "Bounds.h"

namespace Bounds {

Range Of(Quantity quantity) {
    switch (quantity) {
    case Quantity::AgeYears:
        return {10, 120}; // the equation is made for adults; older children use it with care
    case Quantity::HeightCm:
        return {100, 250};
    case Quantity::WeightKg:
        return {25, 350};
    case Quantity::DailyNeedKcal:
        // The least and most the ranges above give: a tiny old woman at rest, a huge
        // young man at the hardest activity.
        return {100, 10000};
    case Quantity::KcalPer100g:
        return {0, 1000}; // pure fat has about 900; some oils are listed at 902
    case Quantity::NutrientPer100g:
        return {0, 100};
    case Quantity::Grams:
        return {0, 100000};
    case Quantity::PortionGrams:
        return {0.1, 5000};
    case Quantity::CookedGrams:
        return {1, 100000};
    }
    return {0, 0};
}

} // namespace Bounds
