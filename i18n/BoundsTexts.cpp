#include "BoundsTexts.h"

#include "LangText.h"
#include "NumberText.h"

namespace BoundsTexts {

namespace {

struct QuantityWords {
    LangText Name;
    LangText Unit;
};

QuantityWords WordsOf(Bounds::Quantity quantity) {
    switch (quantity) {
    case Bounds::Quantity::AgeYears:
        return {{"Age", "Возраст", "Amžius"}, {"years", "лет", "metų"}};
    case Bounds::Quantity::HeightCm:
        return {{"Height", "Рост", "Ūgis"}, {"cm", "см", "cm"}};
    case Bounds::Quantity::WeightKg:
        return {{"Weight", "Вес", "Svoris"}, {"kg", "кг", "kg"}};
    case Bounds::Quantity::DailyNeedKcal:
        return {{"The daily need", "Суточная потребность", "Dienos poreikis"}, {"kcal", "ккал", "kcal"}};
    case Bounds::Quantity::KcalPer100g:
        return {{"The energy per 100 g", "Энергия на 100 г", "Energija 100 g produkto"},
                {"kcal", "ккал", "kcal"}};
    case Bounds::Quantity::NutrientPer100g:
        return {{"A nutrient per 100 g", "Нутриент на 100 г", "Maistinė medžiaga 100 g produkto"},
                {"g", "г", "g"}};
    case Bounds::Quantity::Grams:
        return {{"The weight", "Вес", "Svoris"}, {"g", "г", "g"}};
    case Bounds::Quantity::PortionGrams:
        return {{"A portion", "Порция", "Porcija"}, {"g", "г", "g"}};
    case Bounds::Quantity::CookedGrams:
        return {{"The weight of the cooked dish", "Вес готового блюда", "Pagaminto patiekalo svoris"},
                {"g", "г", "g"}};
    }
    return {{"", "", ""}, {"", "", ""}};
}

} // namespace

QString OutOfRangeMessage(Bounds::Quantity quantity, int language) {
    if (!IsKnownLanguage(language))
        return QString();
    const QuantityWords words = WordsOf(quantity);
    const Bounds::Range range = Bounds::Of(quantity);
    // Russian and Lithuanian say it without a verb that would have to agree with the name.
    static constexpr LangText Pattern{"%1 must be between %2 and %3 %4.", "%1: допустимо от %2 до %3 %4.",
                                      "%1: leidžiama nuo %2 iki %3 %4."};
    return Pattern(language).arg(
        words.Name(language), WithDecimalMark(NumberText::FloatToText(range.Min), language),
        WithDecimalMark(NumberText::FloatToText(range.Max), language), words.Unit(language));
}

QString BelowMinimumMarker(int language) {
    static constexpr LangText Marker{" ⚠ low", " ⚠ мало", " ⚠ mažai"};
    return Marker(language);
}

QString BelowMinimumWarning(double safeMinimum, int language) {
    static constexpr LangText Warning{
        "Below the safe minimum of %1 kcal a day: eat this little only under a health professional's "
        "supervision.",
        "Меньше безопасного минимума в %1 ккал в день: питайтесь так только под наблюдением врача.",
        "Mažiau nei saugus minimumas – %1 kcal per dieną: taip maitinkitės tik prižiūrint gydytojui."};
    return Warning(language).arg(WithDecimalMark(NumberText::FloatToText(safeMinimum), language));
}

} // namespace BoundsTexts
