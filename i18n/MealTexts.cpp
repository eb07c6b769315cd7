#include "MealTexts.h"

namespace MealTexts {

const LangText KilogramUnit{" kg ", " кг ", " kg "};
const LangText GramUnit{" g", " г", " g"};

const LangText SelectProductMessage{"Please select and add the product from the list.",
                                    "Выберите и добавьте продукты из списка.",
                                    "Pasirinkite ir pridėkite produktus iš sąrašo."};
const LangText WeightTooSmallMessage{"The weight of the product must be bigger than 0 grams.",
                                     "Масса продукта должна быть больше 0 грамм.",
                                     "Produkto masė turi būti didesnė nei 0 gramų."};
const LangText WeightTooLargeMessage{
    "The total weight of the product must not be more than 2147483647 grams.",
    "Общая масса продукта не должна превышать 2147483647 грамм.",
    "Bendra produkto masė negali viršyti 2147483647 gramų."};
const LangText EnergyTooLargeMessage{
    "The energy of this amount of the product is too large to count.",
    "Энергия такого количества продукта слишком велика для подсчёта.",
    "Tokio produkto kiekio energija per didelė, kad būtų galima ją suskaičiuoti."};
const LangText SelectForDeletionMessage{"Please select the product for deletion.",
                                        "Выберите продукт для удаления.",
                                        "Pasirinkite produktą, kurį norite ištrinti."};

const LangText LosePrefix{"You will lose ", "Вы потеряете ", "Numesite "};
const LangText GainPrefix{"You will gain ", "Вы наберёте ", "Priaugsite "};
const LangText GramsPerWeek{" g per week", " г в неделю", " g per savaitę"};
const LangText KilogramsPerWeek{" kg per week", " кг в неделю", " kg per savaitę"};
const LangText KilogramsWord{" kg ", " кг ", " kg "};
const LangText EmptyListText{"Please select and add products", "Выберите и добавьте продукты",
                             "Pasirinkite ir pridėkite produktus"};

const char* const UnableToFindFile = "Error: Unable to find file";
const LangText FileFilter{"Product list files (*.cal)|*.cal", "Файлы списков продуктов (*.cal)|*.cal",
                          "Produktų sąrašų failai (*.cal)|*.cal"};
const LangText CannotSaveMessage{"Error: Unable to save file", "Ошибка: не удалось сохранить файл",
                                 "Klaida: nepavyko išsaugoti failo"};
const LangText CannotReadMessage{"Error: Unable to read file", "Ошибка: не удалось прочитать файл",
                                 "Klaida: nepavyko perskaityti failo"};
const LangText ReplaceFileQuestion{"This file already exists. Replace it?",
                                   "Этот файл уже существует. Заменить его?",
                                   "Šis failas jau yra. Ar jį pakeisti?"};

QString Always(const LangText& text, int language) {
    return IsKnownLanguage(language) ? text(language) : text(1);
}

} // namespace MealTexts
