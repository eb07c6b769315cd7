#include "ValueTexts.h"

#include <QDir>

namespace ValueTexts {

namespace {

const LangText MealLinesRefused{
    "Lines of this file with values outside their valid range were not added to the list. Lines left out:",
    "Строки этого файла со значениями вне допустимых пределов не добавлены в список. Пропущено строк:",
    "Šio failo eilutės su reikšmėmis už leistinų ribų į sąrašą neįtrauktos. Praleista eilučių:"};

const LangText TableLinesUnknown{
    "Lines of this product list table have values outside their valid range. They are kept as they are, "
    "but these values are not counted. Lines:",
    "В строках этой таблицы продуктов есть значения вне допустимых пределов. Строки сохранены как есть, "
    "но эти значения не учитываются. Строк:",
    "Šios produktų lentelės eilutėse yra reikšmių už leistinų ribų. Eilutės paliekamos kaip yra, bet šios "
    "reikšmės neskaičiuojamos. Eilučių:"};

const LangText ProductEnergyOutOfRange{
    "The energy of this product in the table is outside its valid range. Correct it in the table first.",
    "Энергетическая ценность этого продукта в таблице вне допустимых пределов. Сначала исправьте её в "
    "таблице.",
    "Šio produkto energinė vertė lentelėje yra už leistinų ribų. Pirmiausia pataisykite ją lentelėje."};

QString Shown(const LangText& text, int language) {
    return text(IsKnownLanguage(language) ? language : 1);
}

} // namespace

QString MealLinesRefusedMessage(int language, const QString& file, qsizetype lines) {
    return Shown(MealLinesRefused, language) + u'\n' + QDir::toNativeSeparators(file) + u'\n' +
           QString::number(lines);
}

QString TableLinesUnknownMessage(int language, const QString& file, qsizetype lines) {
    return Shown(TableLinesUnknown, language) + u'\n' + QDir::toNativeSeparators(file) + u'\n' +
           QString::number(lines);
}

QString ProductEnergyOutOfRangeMessage(int language) {
    return Shown(ProductEnergyOutOfRange, language);
}

} // namespace ValueTexts
