#include "ExtraNutrientTexts.h"

namespace ExtraNutrientTexts {

const LangText Headings[4] = {
    {"Fibre, g", "Клетчатка, г", "Skaidulos, g"},
    {"Sugars, g", "Сахара, г", "Cukrūs, g"},
    {"Saturated fat, g", "Насыщ. жиры, г", "Sot. riebalai, g"},
    {"Salt, g", "Соль, г", "Druska, g"},
};

const char* const UnknownMark = "—";
const LangText UnknownSpoken{"unknown", "неизвестно", "nežinoma"};

const LangText NotANumberMessage{
    "Type a number of grams per 100 g, or leave the field empty when the value is unknown.",
    "Введите число граммов на 100 г или оставьте поле пустым, если значение неизвестно.",
    "Įveskite gramų skaičių 100 g arba palikite lauką tuščią, jei reikšmė nežinoma."};
const LangText OtherFormMessage{
    "This product's line keeps further data in a form this version cannot change, so its fibre, "
    "sugars, saturated fat and salt cannot be edited here. The line is kept as it is.",
    "Строка этого продукта хранит дополнительные данные в виде, который эта версия не может изменить, "
    "поэтому клетчатку, сахара, насыщенные жиры и соль здесь изменить нельзя. Строка сохраняется как есть.",
    "Šio produkto eilutėje papildomi duomenys laikomi pavidalu, kurio ši versija negali pakeisti, todėl "
    "skaidulų, cukrų, sočiųjų riebalų ir druskos čia redaguoti negalima. Eilutė paliekama tokia, kokia yra."};

} // namespace ExtraNutrientTexts
