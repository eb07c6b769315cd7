#include "ExportTexts.h"

namespace ExportTexts {

namespace {

const LangText Foods[] = {
    {"Date", "Дата", "Data"},
    {"Product", "Продукт", "Produktas"},
    {"Weight", "Вес", "Svoris"},
    {"Grams", "Граммы", "Gramai"},
    {"kcal", "ккал", "kcal"},
    {"Protein, g", "Белки, г", "Baltymai, g"},
    {"Fat, g", "Жиры, г", "Riebalai, g"},
    {"Carbohydrate, g", "Углеводы, г", "Angliavandeniai, g"},
    {"Fibre, g", "Клетчатка, г", "Skaidulos, g"},
    {"Sugar, g", "Сахара, г", "Cukrūs, g"},
    {"Saturated fat, g", "Насыщенные жиры, г", "Sotieji riebalai, g"},
    {"Salt, g", "Соль, г", "Druska, g"},
};

const LangText Days[] = {
    {"Date", "Дата", "Data"},
    {"Total kcal", "Всего ккал", "Iš viso kcal"},
    {"Daily need, kcal", "Суточная потребность, ккал", "Dienos poreikis, kcal"},
    {"To maintain your weight, kcal", "Для сохранения веса, ккал", "Svoriui išlaikyti, kcal"},
    {"To lose 0.5 kg per week, kcal", "Для потери 0,5 кг в неделю, ккал", "Numesti 0,5 kg per savaitę, kcal"},
    {"To lose 1 kg per week, kcal", "Для потери 1 кг в неделю, ккал", "Numesti 1 kg per savaitę, kcal"},
    {"Protein, g", "Белки, г", "Baltymai, g"},
    {"Fat, g", "Жиры, г", "Riebalai, g"},
    {"Carbohydrate, g", "Углеводы, г", "Angliavandeniai, g"},
    {"Fibre, g", "Клетчатка, г", "Skaidulos, g"},
    {"Sugar, g", "Сахара, г", "Cukrūs, g"},
    {"Saturated fat, g", "Насыщенные жиры, г", "Sotieji riebalai, g"},
    {"Salt, g", "Соль, г", "Druska, g"},
    {"Incomplete sums", "Неполные суммы", "Nepilnos sumos"},
    {"Weight, kg", "Вес, кг", "Svoris, kg"},
};

template <size_t N> QStringList Words(const LangText (&texts)[N], int language) {
    QStringList words;
    for (const LangText& text : texts)
        words.append(text(language));
    return words;
}

} // namespace

const LangText MenuItem{"Export diary as CSV…", "Экспорт дневника в CSV…", "Eksportuoti dienyną į CSV…"};
const LangText FileFilter{"CSV files (*.csv)|*.csv", "Файлы CSV (*.csv)|*.csv", "CSV failai (*.csv)|*.csv"};

QStringList FoodHeaders(int language) {
    return Words(Foods, language);
}

QStringList DayHeaders(int language) {
    return Words(Days, language);
}

const LangText IncompleteMark{"incomplete", "неполные", "nepilnos"};

const LangText DoneMessage{
    "The diary from %1 to %2 (%3) is exported to:", "Дневник с %1 по %2 (%3) экспортирован в файлы:",
    "Dienynas nuo %1 iki %2 (%3) eksportuotas į:"};
const LangText DefaultPeriodNote{"History is not open, so its first period was exported.",
                                 "История не открыта, поэтому экспортирован её первый период.",
                                 "Istorija neatverta, todėl eksportuotas jos pirmasis laikotarpis."};
const LangText CountsMessage{"%1 days, %2 foods.", "Дней: %1, продуктов: %2.", "Dienų: %1, produktų: %2."};
const LangText ReplaceQuestion{"These files exist already. Replace them?",
                               "Эти файлы уже существуют. Заменить их?",
                               "Šie failai jau yra. Pakeisti juos?"};
const LangText FailedMessage{"The diary could not be exported:", "Не удалось экспортировать дневник:",
                             "Dienyno eksportuoti nepavyko:"};

} // namespace ExportTexts
