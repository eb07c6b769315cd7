#include "Barcode.h"

namespace Barcode {

// The GS1 modulo-10 check digit, the same for GTIN-8, -12, -13 and -14
// (https://www.gs1.org/services/how-calculate-check-digit-manually): the digits before
// the check digit are weighted 3, 1, 3, ... starting from the right, and the check digit
// brings their sum up to the next multiple of ten. Weighting the check digit itself by 1
// makes the whole sum a multiple of ten.
bool IsCode(QStringView text) {
    const qsizetype size = text.size();
    if (size != 8 && size != 12 && size != 13 && size != 14)
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[size - 1 - i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        sum += (c - u'0') * (i % 2 == 1 ? 3 : 1);
    }
    return sum % 10 == 0;
}

} // namespace Barcode
