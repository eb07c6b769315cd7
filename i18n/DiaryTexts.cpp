#include "DiaryTexts.h"

namespace DiaryTexts {

const LangText UndoItem{"Undo", "Отменить", "Atšaukti"};
const LangText RedoItem{"Redo", "Повторить", "Pakartoti"};
const LangText HistoryItem{"History", "История", "Istorija"};

const LangText NutrientsShort{"P %1 · F %2 · C %3 g", "Б %1 · Ж %2 · У %3 г", "B %1 · R %2 · A %3 g"};
const LangText NutrientsLong{"Today: protein %1 g, fat %2 g, carbohydrate %3 g",
                             "Сегодня: белки %1 г, жиры %2 г, углеводы %3 г",
                             "Šiandien: baltymai %1 g, riebalai %2 g, angliavandeniai %3 g"};

const LangText NewDayMessage{
    "A new day has begun. Yesterday's products stay in yesterday's diary; today's list starts empty.",
    "Начался новый день. Вчерашние продукты остались во вчерашнем дневнике; сегодняшний список начат заново.",
    "Prasidėjo nauja diena. Vakarykščiai produktai liko vakarykščiame dienoraštyje; šiandienos sąrašas "
    "pradedamas iš naujo."};
const LangText CannotStoreMessage{
    "Error: Unable to save today's diary. The list stays in the window and is saved again at its next "
    "change.",
    "Ошибка: не удалось сохранить дневник за сегодня. Список остаётся в окне и будет сохранён при следующем "
    "изменении.",
    "Klaida: nepavyko išsaugoti šiandienos dienoraščio. Sąrašas lieka lange ir bus išsaugotas kitą kartą jį "
    "pakeitus."};
const LangText DamagedKeptAsideMessage{
    "Today's diary file is damaged and was not loaded. It was kept aside, unchanged, as:",
    "Файл дневника за сегодня повреждён и не загружен. Он сохранён без изменений под именем:",
    "Šiandienos dienoraščio failas sugadintas ir neįkeltas. Nepakeistas jis išsaugotas atskiru pavadinimu:"};
const LangText DamagedLeftMessage{
    "Today's diary file is damaged and was not loaded. It could not be moved aside, so today's list is not "
    "saved over it until it is moved away:",
    "Файл дневника за сегодня повреждён и не загружен. Его не удалось переместить, поэтому сегодняшний "
    "список "
    "не "
    "будет записан поверх него, пока его не уберут:",
    "Šiandienos dienoraščio failas sugadintas ir neįkeltas. Jo nepavyko perkelti į šalį, todėl šiandienos "
    "sąrašas jo neperrašys, kol failas nebus perkeltas kitur:"};
const LangText CannotReadTodayMessage{
    "Error: Unable to read today's diary. Today's list is not saved over it:",
    "Ошибка: не удалось прочитать дневник за сегодня. Сегодняшний список не будет записан поверх него:",
    "Klaida: nepavyko perskaityti šiandienos dienoraščio. Šiandienos sąrašas jo neperrašys:"};
const LangText SaveIntoDataFolderMessage{
    "Please choose another folder: the program keeps its data folder and the diary in it by itself.",
    "Выберите другую папку: папку данных и дневник в ней программа ведёт сама.",
    "Pasirinkite kitą aplanką: duomenų aplanką ir jame esantį dienoraštį programa tvarko pati."};
const LangText AppendTodayQuestion{
    "This is today's diary file: its products are already in the list. Add them once more?",
    "Это файл дневника за сегодня: его продукты уже в списке. Добавить их ещё раз?",
    "Tai šiandienos dienoraščio failas: jo produktai jau yra sąraše. Pridėti juos dar kartą?"};

const LangText HistoryTitle{"History", "История", "Istorija"};
const LangText PeriodLabel{"P&eriod:", "Пери&од:", "&Laikotarpis:"};
const LangText Last30Days{"Last 30 days", "Последние 30 дней", "Paskutinės 30 dienų"};
const LangText Last90Days{"Last 90 days", "Последние 90 дней", "Paskutinės 90 dienų"};
const LangText Last12Months{"Last 12 months", "Последние 12 месяцев", "Paskutiniai 12 mėnesių"};
const LangText AllDays{"All days", "Все дни", "Visos dienos"};
const LangText EnergyTab{"E&nergy", "&Калории", "&Kalorijos"};
const LangText ChartTitle30Days{"Daily totals of the last 30 days", "Калории за последние 30 дней",
                                "Paskutinių 30 dienų kalorijos"};
const LangText ChartTitle90Days{"Daily totals of the last 90 days", "Калории за последние 90 дней",
                                "Paskutinių 90 dienų kalorijos"};
const LangText ChartTitle12Months{"Daily totals of the last 12 months", "Калории за последние 12 месяцев",
                                  "Paskutinių 12 mėnesių kalorijos"};
const LangText ChartTitleAllDays{"Daily totals of all days", "Калории за все дни", "Visų dienų kalorijos"};
const LangText ChartDescription{
    "Chart of the daily kilocalories against the three daily targets. A day without a diary file is left "
    "as a gap; today's point, hollow and joined by a dashed line, is today so far. The list of days below "
    "holds the same totals.",
    "График килокалорий по дням и трёх дневных целей. День без файла дневника остаётся пропуском; "
    "сегодняшняя точка, полая и соединённая пунктиром, показывает сегодняшний день на данный момент. Те же "
    "итоги есть в списке дней ниже.",
    "Dienos kilokalorijų ir trijų dienos tikslų grafikas. Diena be dienoraščio failo paliekama kaip tarpas; "
    "šiandienos taškas, tuščiaviduris ir sujungtas punktyrine linija, rodo šiandieną iki šiol. Tos pačios "
    "sumos yra dienų sąraše žemiau."};
const LangText TodaySoFarDescription{"Today so far: %1 kcal.", "Сегодня на данный момент: %1 ккал.",
                                     "Šiandien iki šiol: %1 kcal."};
const LangText TotalSeries{"Total kcal", "Всего ккал", "Iš viso kcal"};
const LangText TodaySeries{"Today so far", "Сегодня на данный момент", "Šiandien iki šiol"};
const LangText MaintainSeries{"to maintain your weight", "для сохранения веса", "išlaikyti svorį"};
const LangText Lose05Series{"to lose 0.5 kg per week", "для потери 0,5 кг в неделю",
                            "numesti 0,5 kg per savaitę"};
const LangText Lose1Series{"to lose 1 kg per week", "для потери 1 кг в неделю", "numesti 1 kg per savaitę"};
const LangText DaysHeading{"&Days", "&Дни", "&Dienos"};
const LangText ProductsHeading{"&Products of the chosen day", "&Продукты выбранного дня",
                               "&Pasirinktos dienos produktai"};
const LangText DayColumn{"Day", "День", "Diena"};
const LangText TotalColumn{"Total kcal", "Всего ккал", "Iš viso kcal"};
const LangText PercentColumn{"%", "%", "%"};
const LangText ForecastColumn{"Forecast", "Прогноз", "Prognozė"};
const LangText ProductColumn{"Product", "Продукт", "Produktas"};
const LangText WeightColumn{"Weight", "Вес", "Svoris"};
const LangText KcalColumn{"kcal", "ккал", "kcal"};
const LangText DamagedDay{"The diary file of this day is damaged", "Файл дневника за этот день повреждён",
                          "Šios dienos dienoraščio failas sugadintas"};
const LangText NoDays{"No days in the diary yet", "В дневнике пока нет дней", "Dienoraštyje dar nėra dienų"};
const LangText NoDaysInPeriod{"No days in this period", "В этом периоде нет дней",
                              "Šiuo laikotarpiu dienų nėra"};
const LangText CopyButton{"&Add these products to today's list",
                          "Доб&авить эти продукты в сегодняшний список",
                          "P&ridėti šiuos produktus į šiandienos sąrašą"};
const LangText CloseButton{"&Close", "&Закрыть", "&Uždaryti"};

const char* LocaleName(int language) {
    switch (language) {
    case 2:
        return "ru_RU";
    case 3:
        return "lt_LT";
    default:
        return "en_GB";
    }
}

} // namespace DiaryTexts
