#include "NutrientTexts.h"

namespace NutrientTexts {

const char* const AtLeastMark = "≥";
const char* const UnknownMark = "?";

const LangText IncompleteLong{"Today: protein %1, fat %2, carbohydrate %3 (incomplete: %4)",
                              "Сегодня: белки %1, жиры %2, углеводы %3 (неполные данные: %4)",
                              "Šiandien: baltymai %1, riebalai %2, angliavandeniai %3 (nepilna suma: %4)"};
const LangText AmountGrams{"%1 g", "%1 г", "%1 g"};
const LangText AtLeastGrams{"at least %1 g", "не менее %1 г", "ne mažiau kaip %1 g"};
const LangText UnknownAmount{"unknown", "неизвестно", "nežinoma"};

namespace {

// One, few, many: the forms Russian and Lithuanian nouns take after a number.
enum class Form { One, Few, Many };

Form FormOf(int count, int language) {
    const int units = count % 10;
    const int teens = count % 100;
    if (language == 2) {
        if (units == 1 && teens != 11)
            return Form::One;
        if (units >= 2 && units <= 4 && (teens < 12 || teens > 14))
            return Form::Few;
        return Form::Many;
    }
    if (language == 3) {
        if (teens >= 11 && teens <= 19)
            return Form::Many;
        if (units == 1)
            return Form::One;
        return units == 0 ? Form::Many : Form::Few;
    }
    return count == 1 ? Form::One : Form::Few;
}

const LangText ProductsOne{"%1 product without nutrient values",
                           "%1 продукт без сведений о белках, жирах и углеводах",
                           "%1 produktas be maistinės vertės duomenų"};
const LangText ProductsFew{"%1 products without nutrient values",
                           "%1 продукта без сведений о белках, жирах и углеводах",
                           "%1 produktai be maistinės vertės duomenų"};
const LangText ProductsMany{"%1 products without nutrient values",
                            "%1 продуктов без сведений о белках, жирах и углеводах",
                            "%1 produktų be maistinės vertės duomenų"};

} // namespace

QString ProductsWithoutValues(int count, int language) {
    const Form form = FormOf(count, language);
    const LangText& text = form == Form::One ? ProductsOne : form == Form::Few ? ProductsFew : ProductsMany;
    return text(language).arg(count);
}

} // namespace NutrientTexts
