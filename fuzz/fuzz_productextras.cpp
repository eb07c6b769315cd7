// The tail of a product line as any file may hold it: what is read is within the bounds,
// and what is written back reads as what was read.
#include "Bounds.h"
#include "FuzzSupport.h"
#include "ProductExtras.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString tail = QString::fromUtf8(FuzzSupport::Bytes(data, size));
    // A line ends at its break: no tail holds one.
    if (tail.contains(u'\n') || tail.contains(u'\r'))
        return 0;
    ProductExtras::Extras extras;
    if (!ProductExtras::Parse(tail, extras)) {
        FUZZ_CHECK(extras == ProductExtras::Extras());
        return 0;
    }
    for (const auto& value : {extras.Fibre, extras.Sugar, extras.SaturatedFat, extras.Salt})
        FUZZ_CHECK(!value || Bounds::Contains(Bounds::Quantity::NutrientPer100g, *value));
    for (const ProductExtras::Portion& portion : std::as_const(extras.Portions))
        FUZZ_CHECK(Bounds::Contains(Bounds::Quantity::PortionGrams, portion.Grams));
    // Written back and read again: the same values, the same pairs kept.
    const QString formatted = ProductExtras::Format(extras);
    ProductExtras::Extras again;
    FUZZ_CHECK(formatted.isEmpty() || ProductExtras::Parse(formatted, again));
    FUZZ_CHECK(again.Others == extras.Others);
    FUZZ_CHECK(again.Portions.size() == extras.Portions.size());
    FUZZ_CHECK(again.Fibre.has_value() == extras.Fibre.has_value());
    FUZZ_CHECK(ProductExtras::Format(again) == formatted);
    return 0;
}
