#include "PortionTexts.h"

#include "NumberText.h"
#include "ProductExtras.h"

namespace PortionTexts {

const LangText ListLabel{"&Portion", "&Порция", "&Porcija"};
const LangText ListName{"Portion", "Порция", "Porcija"};
const LangText PlainGrams{"in grams", "в граммах", "gramais"};

namespace {
const LangText ItemForm{"1 %1 (%2 g)", "1 %1 (%2 г)", "1 %1 (%2 g)"};
const LangText CountForm{"%2 × %1", "%2 × %1", "%2 × %1"};
} // namespace

QString Item(const QString& word, double grams, int language) {
    return ItemForm(language).arg(word, WithDecimalMark(ProductExtras::NumberText(grams), language));
}

QString RowLabel(const QString& word, double count, int language) {
    if (!IsKnownLanguage(language))
        return QString();
    if (count == 1)
        return QStringLiteral("1 ") + word;
    return CountForm(language).arg(word, WithDecimalMark(NumberText::FloatToText(count), language));
}

const LangText MenuItem{"Portions of the product…", "Порции продукта…", "Produkto porcijos…"};
const LangText DialogTitle{"Portions: %1", "Порции: %1", "Porcijos: %1"};
const LangText PortionsList{"Po&rtions", "По&рции", "Po&rcijos"};
const LangText WordLabel{"&Name (after \"1\")", "&Название (после «1»)", "&Pavadinimas (po „1“)"};
const LangText GramsLabel{"&Grams", "&Граммы", "&Gramai"};
const LangText AddButton{"&Add", "&Добавить", "Pri&dėti"};
const LangText ChangeButton{"&Change", "&Изменить", "&Keisti"};
const LangText RemoveButton{"R&emove", "&Удалить", "Pa&šalinti"};

const LangText WordMissingMessage{"Please enter the portion's name.", "Введите название порции.",
                                  "Įveskite porcijos pavadinimą."};
const LangText WordCharactersMessage{"A portion's name cannot contain \";\", \":\", \"=\" or a line break.",
                                     "Название порции не может содержать «;», «:», «=» или перевод строки.",
                                     "Porcijos pavadinime negali būti „;“, „:“, „=“ ar eilutės pabaigos."};
const LangText GramsNotNumberMessage{"Please enter the portion's weight in grams as a number.",
                                     "Введите вес порции в граммах числом.",
                                     "Įveskite porcijos svorį gramais skaičiumi."};
const LangText TailOfOtherFormMessage{
    "This product's line holds data of another form; its portions cannot be changed here.",
    "Строка этого продукта содержит данные другого формата; его порции здесь изменить нельзя.",
    "Šio produkto eilutėje yra kito formato duomenų; jo porcijų čia pakeisti negalima."};

const LangText ShowOnlyMatches{"Show only matches", "Показывать только найденные", "Rodyti tik rastus"};

} // namespace PortionTexts
