#include "InterfaceTexts.h"

#include "MealList.h"
#include "ProductTable.h"

constexpr LangText LoadingProductListMessage{
    "Loading product list table...",
    "Идёт загрузка списка продуктов...",
    "Kraunama produktų sąrašo lentelė...",
};

// The dashes, between the level and its description and in the ranges, are en dashes (U+2013).
// The Russian and Lithuanian levels agree with the masculine "образ жизни" and "gyvenimo būdas".
constexpr std::array<LangText, 6> ActivityItemTexts{{
    {"Basal Metabolic Rate (BMR)", "Основной обмен веществ", "Bazinė medžiagų apykaita"},
    {"Sedentary – little or no exercise", "Сидячий – мало или совсем нет физических упражнений",
     "Sėslus – mažai arba visai nesportuoju"},
    {"Lightly Active – exercise/sports 1–3 times/week",
     "Малоактивный – физические упражнения 1–3 раза в неделю",
     "Mažai aktyvus – sportuoju 1–3 kartus per savaitę"},
    {"Moderately Active – exercise/sports 3–5 times/week",
     "Среднеактивный – физические упражнения 3–5 раз в неделю",
     "Vidutiniškai aktyvus – sportuoju 3–5 kartus per savaitę"},
    {"Very Active – hard exercise/sports 6–7 times/week",
     "Очень активный – интенсивные упражнения 6–7 раз в неделю",
     "Labai aktyvus – intensyviai sportuoju 6–7 kartus per savaitę"},
    {"Extra Active – very hard exercise/sports or physical job",
     "Крайне активный – очень интенсивные упражнения или физическая работа",
     "Ypač aktyvus – labai intensyviai sportuoju arba dirbu fizinį darbą"},
}};

constexpr LangText AboutButtonText{"About", "О программе", "Apie programą"};

namespace {
using K = InterfaceTextKind;

constexpr InterfaceTextRow Control(const char* name, LangText text) {
    return {K::ControlText, name, -1, text};
}
} // namespace

constexpr std::array<InterfaceTextRow, InterfaceTextRowCount> InterfaceTextTable{{
    {K::Caption, nullptr, -1, {"Fendaro", "Fendaro", "Fendaro"}},
    {K::ActivityItem, nullptr, 0, ActivityItemTexts[0]},
    {K::ActivityItem, nullptr, 1, ActivityItemTexts[1]},
    {K::ActivityItem, nullptr, 2, ActivityItemTexts[2]},
    {K::ActivityItem, nullptr, 3, ActivityItemTexts[3]},
    {K::ActivityItem, nullptr, 4, ActivityItemTexts[4]},
    {K::ActivityItem, nullptr, 5, ActivityItemTexts[5]},
    {K::ProductHeader, nullptr, ProductTable::Name, {"Product", "Продукт", "Produktas"}},
    // Latin "kcal/100 g" in every language here, unlike the meal table's Russian header.
    {K::ProductHeader, nullptr, ProductTable::Kcal, {"kcal/100 g", "kcal/100 g", "kcal/100 g"}},
    {K::ProductHeader, nullptr, ProductTable::Protein, {"Protein, g", "Белки, г", "Baltymai, g"}},
    {K::ProductHeader, nullptr, ProductTable::Fat, {"Fat, g", "Жиры, г", "Riebalai, g"}},
    {K::ProductHeader,
     nullptr,
     ProductTable::Carbohydrate,
     {"Carbohydrate, g", "Углеводы, г", "Angliavandeniai, g"}},
    {K::ProductHeader,
     nullptr,
     ProductTable::PerDay,
     {"You can eat per day", "В день можете съесть", "Dienos norma"}},
    {K::MealHeader, nullptr, MealList::Name, {"Product", "Продукт", "Produktas"}},
    {K::MealHeader, nullptr, MealList::Weight, {"Weight", "Вес", "Svoris"}},
    {K::MealHeader, nullptr, MealList::KcalPer100g, {"kcal/100 g", "ккал/100 г", "kcal/100 g"}},
    // The hidden total-grams column still gets its header.
    {K::MealHeader, nullptr, MealList::Grams, {"Weight", "Вес", "Svoris"}},
    {K::MealHeader, nullptr, MealList::Kcal, {"Final kcal", "Всего килокалорий", "Iš viso kcal"}},
    Control("OutputText", {"Please select and add products", "Выберите и добавьте продукты",
                           "Pasirinkite ir pridėkite produktus"}),
    Control("AddProductButton", {"Add product", "Добавить продукт", "Pridėti produktą"}),
    Control("MaintainYourWeightLabel", {"to maintain your weight", "для сохранения веса", "išlaikyti svorį"}),
    Control("Lose05kgPerWeekLabel",
            {"to lose 0.5 kg per week", "для потери 0,5 кг в неделю", "numesti 0,5 kg per savaitę"}),
    Control("Lose1kgPerWeekLabel",
            {"to lose 1 kg per week", "для потери 1 кг в неделю", "numesti 1 kg per savaitę"}),
    Control("TotalCaloriesLabel", {"Total kilocalories", "Всего килокалорий", "Iš viso kilokalorijų"}),
    Control("DeleteProductButton", {"Delete product", "Удалить продукт", "Ištrinti produktą"}),
    Control("ProductGLabel", {"grams", "грамм", "gramai"}),
    Control("ProductKgLabel", {"kg", "кг", "kg"}),
    Control("ClearButton", {"Clear all", "Очистить всё", "Išvalyti viską"}),
    Control("FullDetailsLabel", {"Full details", "Детально", "Detaliai"}),
    Control("HowMuchPerDayLabel", {"You can eat per day", "В день можете съесть", "Dienos norma"}),
    Control("kcalLabel", {"kcal", "ккал", "kcal"}),
    Control("GramsLabel", {"grams", "грамм", "gramai"}),
    Control("AddNewProductNameLabel", {"Product name", "Название продукта", "Produkto pavadinimas"}),
    Control("AddNewProductButton", {"Add new product", "Добавить новый продукт", "Pridėti naują produktą"}),
    Control("ProteinLabel", {"Protein, g", "Белки, г", "Baltymai, g"}),
    Control("FatLabel", {"Fat, g", "Жиры, г", "Riebalai, g"}),
    Control("CarbohydrateLabel", {"Carbohydrate, g", "Углеводы, г", "Angliavandeniai, g"}),
    Control("CancelAddProductButton", {"Cancel", "Отменить", "Atšaukti"}),
    Control("CaloriesPerDayLabel", {"Calories per day to", "Калорий в день", "Kalorijos per dieną"}),
    Control("AboutButton", AboutButtonText),
    Control("MenuItemEditProduct", {"Edit product", "Редактировать продукт", "Redaguoti produktą"}),
    Control("MenuItemDeleteSelectedProduct",
            {"Delete selected product", "Удалить выбранный продукт", "Ištrinti pasirinktą produktą"}),
    Control("MenuItemAddNewProduct", {"Add new product", "Добавить новый продукт", "Pridėti naują produktą"}),
    Control("CalculateCaloriesButton",
            {"Enter your personal data", "Введите ваши личные данные", "Įveskite savo duomenis"}),
    Control("SearchLabel", {"Quick search", "Быстрый поиск", "Greita paieška"}),
    Control("QuantityLabel", {"Quantity", "Кол-во", "Kiekis"}),
    Control("FindNextButton", {"Find next", "Найти следующий", "Rasti kitą"}),
    Control("FindPreviousButton", {"Find previous", "Найти предыдущий", "Rasti ankstesnį"}),
    Control("AgeLabel", {"Age (years)", "Возраст (лет)", "Amžius (metais)"}),
    Control("HeightLabel", {"Height (cm)", "Рост (см)", "Ūgis (cm)"}),
    Control("WeightLabel", {"Weight (kg)", "Вес (кг)", "Svoris (kg)"}),
    Control("ActivityLabel", {"Activity", "Образ жизни", "Gyvenimo būdas"}),
    Control("GenderGroupBox", {"Gender", "Пол", "Lytis"}),
    Control("MaleRadioButton", {"Male", "Мужчина", "Vyras"}),
    Control("FemaleRadioButton", {"Female", "Женщина", "Moteris"}),
    Control("CalculateBMRButton", {"Calculate", "Рассчитать", "Apskaičiuoti"}),
    Control("CloseBMRButton", {"Close", "Закрыть", "Uždaryti"}),
    Control("YouNeedCaloriesPerDayText",
            {"Please enter your personal data", "Пожалуйста, введите ваши личные данные",
             "Prašom įvesti savo asmeninius duomenis"}),
    Control("MenuItemLoadSelectedProductsList", {"Add product list which was saved earlier",
                                                 "Добавить ранее сохранённый список выбранных продуктов",
                                                 "Pridėti anksčiau išsaugotą produktų sąrašą"}),
    Control("MenuItemSaveSelectedProductsList",
            {"Save current list of selected products", "Сохранить текущий список выбранных продуктов",
             "Išsaugoti dabartinį pasirinktų produktų sąrašą"}),
}};
