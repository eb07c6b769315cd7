// A food table from elsewhere, record by record as the import reads it: every product it
// gives is within the bounds and can be stored in a table line.
#include "Bounds.h"
#include "Catalogue.h"
#include "DelimitedReader.h"
#include "FoodImport.h"
#include "FuzzSupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    DelimitedReader reader;
    // The first byte chooses the quoting and the decimal comma; the rest is the file.
    reader.OpenBytes(FuzzSupport::Bytes(data + 1, size - 1));
    reader.SetQuoting(data[0] & 1 ? DelimitedReader::Quoting::None : DelimitedReader::Quoting::Rfc4180);
    QStringList fields;
    if (!reader.Next(fields))
        return 0;
    FoodImport::Mapping mapping = data[0] & 2 ? FoodImport::OpenFoodFacts(fields) : FoodImport::Guess(fields);
    mapping.DecimalComma = (data[0] & 4) && reader.Separator() != ',';
    if (data[0] & 8)
        mapping.CountryTag = QStringLiteral("en:lithuania");
    FoodImport::Report report;
    while (reader.Next(fields)) {
        FoodImport::Product product;
        const FoodImport::Skip skip = FoodImport::Convert(fields, mapping, product);
        report.Count(skip);
        if (skip != FoodImport::Skip::None) {
            FUZZ_CHECK(product.Name.isEmpty());
            continue;
        }
        FUZZ_CHECK(!product.Name.isEmpty() && Catalogue::IsStorableCellText(product.Name));
        FUZZ_CHECK(Bounds::Contains(Bounds::Quantity::KcalPer100g, product.Kcal));
        for (const auto& value : {product.Protein, product.Fat, product.Carbohydrate, product.Fibre,
                                  product.Sugar, product.SaturatedFat, product.Salt})
            FUZZ_CHECK(!value || Bounds::Contains(Bounds::Quantity::NutrientPer100g, *value));
        for (const QChar c : std::as_const(product.Barcode))
            FUZZ_CHECK(c >= u'0' && c <= u'9');
    }
    FUZZ_CHECK(report.Added + report.SkippedTotal() == reader.Record() - 1);
    return 0;
}
