#include "CatalogueTexts.h"

namespace CatalogueTexts {

const LangText DeleteQuestionFirstPart{"Do you really want to delete\n", "Вы действительно хотите удалить\n",
                                       "Ar tikrai norite ištrinti\n"};
const char* const DeleteQuestionEnd = "\n?";
const LangText SelectForDeletionMessage{"Please select the product for deletion.",
                                        "Выберите продукт для удаления.",
                                        "Pasirinkite produktą, kurį norite ištrinti."};

const LangText ZeroGramsMessage{"The amount in grams must be bigger than 0.",
                                "Количество в граммах должно быть больше 0.",
                                "Kiekis gramais turi būti didesnis nei 0."};
const LangText KcalOutOfRangeMessage{"The kcal value is too big for this amount in grams.",
                                     "Значение ккал слишком велико для этого количества грамм.",
                                     "Kcal reikšmė per didelė šiam kiekiui gramais."};
const LangText ForbiddenCharactersMessage{"The product cannot contain \";\" or a line break.",
                                          "Продукт не может содержать «;» или перенос строки.",
                                          "Produkte negali būti „;“ arba eilutės lūžio."};

} // namespace CatalogueTexts
