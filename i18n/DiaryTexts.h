#pragma once

#include "LangText.h"

// The words of the food diary: undo, the day change, the history view.
namespace DiaryTexts {

// Entries of the meal list's context menu.
extern const LangText UndoItem;
extern const LangText RedoItem;
extern const LangText HistoryItem;

// The day's protein, fat and carbohydrate beside the total: %1, %2, %3 are grams.
extern const LangText NutrientsShort; // shown
extern const LangText NutrientsLong;  // tooltip and screen reader

// Message boxes.
extern const LangText NewDayMessage;
extern const LangText CannotStoreMessage;      // followed by a line feed, the path, a line feed, the reason
extern const LangText DamagedKeptAsideMessage; // followed by a line feed and the new path
extern const LangText DamagedLeftMessage;      // followed by a line feed and the path
extern const LangText CannotReadTodayMessage;  // followed by a line feed, the path, a line feed, the reason
extern const LangText SaveIntoDataFolderMessage;
extern const LangText AppendTodayQuestion;

// The history view.
extern const LangText HistoryTitle;
extern const LangText PeriodLabel;
// The periods in the order of Diary::Period.
extern const LangText Last30Days;
extern const LangText Last90Days;
extern const LangText Last12Months;
extern const LangText AllDays;
extern const LangText EnergyTab;
// The chart's title per period, also the chart's name for a screen reader.
extern const LangText ChartTitle30Days;
extern const LangText ChartTitle90Days;
extern const LangText ChartTitle12Months;
extern const LangText ChartTitleAllDays;
extern const LangText ChartDescription;
extern const LangText TodaySoFarDescription; // %1 is today's kilocalories so far
extern const LangText TotalSeries;
extern const LangText TodaySeries;
extern const LangText MaintainSeries;
extern const LangText Lose05Series;
extern const LangText Lose1Series;
extern const LangText DaysHeading;
extern const LangText ProductsHeading;
extern const LangText DayColumn;
extern const LangText TotalColumn;
extern const LangText PercentColumn;
extern const LangText ForecastColumn;
extern const LangText ProductColumn;
extern const LangText WeightColumn;
extern const LangText KcalColumn;
extern const LangText DamagedDay;
extern const LangText NoDays;
extern const LangText NoDaysInPeriod;
extern const LangText CopyButton;
extern const LangText CloseButton;

// The locale whose date words the history uses (English, Russian, Lithuanian).
const char* LocaleName(int language);

} // namespace DiaryTexts
