#include "Catalogue.h"

#include "NumberText.h"

#include <cmath>

namespace Catalogue {

KcalPer100g KcalPer100gOf(const QString& kcalText, const QString& gramsText) {
    KcalPer100g result;
    const double kcal = NumberText::TextToFloat(kcalText, 0);
    const double grams = NumberText::TextToFloat(gramsText, 1);
    if (grams == 0) {
        result.Status = KcalStatus::ZeroGrams;
        return result;
    }
    const double per100 = NumberText::RoundHalfEven(kcal / grams * 100);
    if (!std::isfinite(per100)) {
        result.Status = KcalStatus::OutOfRange;
        return result;
    }
    result.Value = per100 == 0 ? 0 : per100; // no "-0"
    return result;
}

bool IsStorableCellText(const QString& text) {
    for (const QChar c : text)
        if (c == u';' || c == u'\n' || c == u'\r')
            return false;
    return true;
}

} // namespace Catalogue
