#include "InterfaceTexts.h"

#include "MealList.h"
#include "ProductTable.h"

constexpr LangText LoadingProductListMessage{
    "Loading product list table...",
    "Идёт загрузка списка продуктов...",
    "Kraunama produktų sąrašo lentelė...",
};

// The dashes in the activity texts are en dashes (U+2013). The leading space of
// the fourth Russian item and the trailing space of the fifth are part of the text.
constexpr std::array<LangText, 6> ActivityItemTexts{{
    {"Basal Metabolic Rate (BMR)", "Базовая скорость метаболизма (БСМ)",
     "Bazinės Metabolinės Sąnaudos (BMS)"},
    {"Sedentary – little or no exercise", "Сидячий – малоподвижный или без физических упражнений",
     "Sėslus – mažai arba jokių fizinių užsiėmimų"},
    {"Lightly Active – exercise/sports 1-3 times/week",
     "Малоактивный – физические упражнения 1-3 раза в неделю",
     "Mažai aktyvus – sportuoju 1-3 kartus per savaitę"},
    {"Moderatetely Active – exercise/sports 3-5 times/week",
     " Среднеактивный – физические упражнения 3-5 раза в неделю",
     "Vidutiniškai aktyvus – sportuoju 3-5 kartus per savaitę"},
    {"Very Active – hard exercise/sports 6-7 times/week",
     "Очень активный – физические упражнения 6-7 раз в неделю ",
     "Labai aktyvus – sunkiai sportuoju 6-7 kartus per savaitę"},
    {"Extra Active – very hard exercise/sports or physical job",
     "Экстраактивный – очень тяжелые упражнения (спорт) или физическая работа",
     "Extra aktyvus – labai sunkiai sportuoju arba fiziškai darbu"},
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
     {"You can eat per day", "В день можете съесть", "Gali suvalgyt per dieną"}},
    {K::MealHeader, nullptr, MealList::Name, {"Product", "Продукт", "Produktas"}},
    {K::MealHeader, nullptr, MealList::Weight, {"Weigth", "Вес", "Svoris"}},
    {K::MealHeader, nullptr, MealList::KcalPer100g, {"kcal/100 g", "ккал/100 г", "kcal/100 g"}},
    // The hidden total-grams column still gets its header.
    {K::MealHeader, nullptr, MealList::Grams, {"Weigth", "Вес", "Svoris"}},
    {K::MealHeader, nullptr, MealList::Kcal, {"Final kcal", "Всего килокалорий", "Galutinės kcal"}},
    Control("OutputText", {"Please select and add products", "Выберите и добавьте продукты",
                           "Pasirink ir pridėk produktus"}),
    Control("AddProductButton", {"Add product", "Добавить продукт", "Pridėti produktą"}),
    Control("MaintainYourWeightLabel",
            {"to maintain your weight", "поддержишь свой вес", "išlaikysi savo svorį"}),
    Control("Lose05kgPerWeekLabel",
            {"to lose 0.5 kg per week", "потеряешь 0.5 кг в неделю", "prarasi 0.5 kg per savaitę"}),
    Control("Lose1kgPerWeekLabel",
            {"to lose 1 kg per week", "потеряешь 1 кг в неделю", "prarasi 1 kg per savaitę"}),
    Control("TotalCaloriesLabel", {"Total kiloCalories", "Всего килокалорий", "Iš viso kiloKalorijų"}),
    Control("DeleteProductButton", {"Delete product", "Удалить продукт", "Ištrinti produktą"}),
    Control("ProductGLabel", {"grams", "грамм", "gramai"}),
    Control("ProductKgLabel", {"kg", "кг", "kg"}),
    Control("ClearButton", {"Clear all", "Очистить все", "Išvalyti viską"}),
    Control("FullDetailsLabel", {"Full details", "Детально", "Detaliai"}),
    Control("HowMuchPerDayLabel", {"You can eat per day", "В день можете съесть", "Gali suvalgyt per dieną"}),
    Control("kcalLabel", {"kcal", "ккал", "kcal"}),
    Control("GramsLabel", {"grams", "грамм", "gramai"}),
    Control("AddNewProductNameLabel", {"Product name", "Имя продукта", "Produkto pavadinimas"}),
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
    Control("FindNextButton", {"Find next", "Найти следующий", "Surasti sekantį"}),
    Control("FindPreviousButton", {"Find previous", "Найти предыдущий", "Surasti ankstesnį"}),
    Control("AgeLabel", {"Age (years)", "Возраст (годы)", "Amžius (metais)"}),
    Control("HeightLabel", {"Height (cm)", "Рост (см)", "Ūgis (cm)"}),
    Control("WeightLabel", {"Weight (kg)", "Вес (кг)", "Svoris (kg)"}),
    Control("ActivityLabel", {"Activity", "Образ жизни", "Gyvenimo būdas"}),
    Control("GenderGroupBox", {"Gender", "Пол", "Lytis"}),
    Control("MaleRadioButton", {"Male", "Мужчина", "Vyras"}),
    Control("FemaleRadioButton", {"Female", "Женщина", "Moteris"}),
    Control("CalculateBMRButton", {"Calculate", "Посчитать", "Apskaičiuoti"}),
    Control("CloseBMRButton", {"Close", "Закрыть", "Uždaryti"}),
    Control("YouNeedCaloriesPerDayText",
            {"Please enter your personal data", "Пожалуйста, введите ваши личные данные",
             "Prašom įvesti savo asmeninius duomenis"}),
    Control("MenuItemLoadSelectedProductsList", {"Add product list which was saved earlier",
                                                 "Добавить ранее сохраненный список выбранных продуктов",
                                                 "Pridėti anksčiau išsaugotą produktų sąrašą"}),
    Control("MenuItemSaveSelectedProductsList",
            {"Save current list of selected products", "Сохранить текущий список выбранных продуктов",
             "Išsaugoti dabartinį pasirinktų produktų sąrašą"}),
}};
