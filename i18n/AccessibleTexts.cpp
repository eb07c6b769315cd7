#include "AccessibleTexts.h"

namespace AccessibleTexts {

const LangText ProductTable{"Product table", "Таблица продуктов", "Produktų lentelė"};
const LangText MealTable{"Selected products", "Выбранные продукты", "Pasirinkti produktai"};
const LangText DailyShare{"Share of your daily need", "Доля дневной нормы", "Dienos poreikio dalis"};
const LangText TotalColour{"Daily total", "Итог за день", "Dienos suma"};
const LangText ColourGreen{"green, close to your daily need", "зелёный, близко к дневной норме",
                           "žalia, arti dienos poreikio"};
const LangText ColourYellow{"yellow, 500 to 1000 kcal below your daily need",
                            "жёлтый, на 500–1000 ккал ниже дневной нормы",
                            "geltona, 500–1000 kcal mažiau nei dienos poreikis"};
const LangText ColourRedBelow{"red, more than 1000 kcal below your daily need",
                              "красный, более чем на 1000 ккал ниже дневной нормы",
                              "raudona, daugiau kaip 1000 kcal mažiau nei dienos poreikis"};
const LangText ColourRedOver{"red, over your daily need", "красный, больше дневной нормы",
                             "raudona, viršytas dienos poreikis"};
const LangText AboutText{"About Fendaro", "О программе Fendaro", "Apie programą Fendaro"};
const LangText LanguageList{"Interface language", "Язык интерфейса", "Sąsajos kalba"};
const LangText PersonalDataPanel{"Personal data", "Личные данные", "Asmeniniai duomenys"};
const LangText NewProductPanel{"Add new product", "Добавить новый продукт", "Pridėti naują produktą"};
const LangText ChosenProduct{"Chosen product", "Выбранный продукт", "Pasirinktas produktas"};
const LangText MealKilograms{"Weight, kg", "Вес, кг", "Svoris, kg"};
const LangText MealGrams{"Weight, grams", "Вес, грамм", "Svoris, gramai"};
const LangText NewProductKcal{"New product energy, kcal", "Энергия нового продукта, ккал",
                              "Naujo produkto energija, kcal"};
const LangText NewProductGrams{"New product reference amount, grams",
                               "Базовое количество нового продукта, грамм",
                               "Naujo produkto bazinis kiekis, gramai"};

} // namespace AccessibleTexts
