#include "WeightTexts.h"

#include "BoundsTexts.h"
#include "FileReasonTexts.h"
#include "NumberText.h"

#include <cmath>

namespace WeightTexts {

namespace {

QString Whole(double kcal) {
    return NumberText::FloatToText(NumberText::RoundHalfEven(kcal));
}

} // namespace

QString RefusalMessage(WeightLog::Refusal refusal, const QString& asidePath, const QString& reason,
                       int language) {
    static constexpr LangText Damaged{
        "The weight file of this day cannot be read. Replace it? The old file will be kept as %1.",
        "Файл веса за этот день не читается. Заменить его? Старый файл сохранится как %1.",
        "Šios dienos svorio failo nepavyksta perskaityti. Ar jį pakeisti? Senas failas bus išsaugotas kaip "
        "%1."};
    static constexpr LangText CannotStore{"The weight could not be saved.", "Не удалось сохранить вес.",
                                          "Svorio išsaugoti nepavyko."};
    switch (refusal) {
    case WeightLog::Refusal::None:
        return QString();
    case WeightLog::Refusal::OutOfRange:
        return BoundsTexts::OutOfRangeMessage(Bounds::Quantity::WeightKg, language);
    case WeightLog::Refusal::DamagedFile:
        return Damaged(language).arg(asidePath);
    case WeightLog::Refusal::WriteFailed:
        return CannotStore(language) + u'\n' + FileReasonTexts::Reason(reason, language);
    }
    return QString();
}

QString SlopeText(double kgPerWeek, int language) {
    static constexpr LangText Pattern{"Trend: %1 kg a week", "Тренд: %1 кг в неделю",
                                      "Tendencija: %1 kg per savaitę"};
    // Hundredths of a kilogram: the scale's own precision is a tenth, the trend's a little better.
    const double shown = std::round(kgPerWeek * 100) / 100;
    return Pattern(language).arg(WithDecimalMark(NumberText::FloatToText(shown), language));
}

QString MeasuredNeedText(const EnergyBalance::Balance& balance, int language) {
    static constexpr LangText Measured{
        "Measured need: %1 kcal a day (%2 to %3); the formula gives %4.",
        "Измеренная потребность: %1 ккал в день (от %2 до %3); по формуле — %4.",
        "Išmatuotas poreikis: %1 kcal per dieną (nuo %2 iki %3); pagal formulę – %4."};
    static constexpr LangText NotYet{"Not enough data for a measured need yet. Still needed:",
                                     "Для измеренной потребности пока мало данных. Ещё нужно:",
                                     "Išmatuotam poreikiui kol kas trūksta duomenų. Dar reikia:"};
    // Label and number, so that no noun has to agree with the count.
    static constexpr LangText MoreIntake{"days with logged food between the first and the last weighing: %1",
                                         "дней с записанной едой между первым и последним взвешиванием: %1",
                                         "dienų su įrašytu maistu tarp pirmo ir paskutinio svėrimo: %1"};
    static constexpr LangText MoreWeighed{"weighings: %1", "взвешиваний: %1", "svėrimų: %1"};
    if (balance.Measured)
        return Measured(language).arg(Whole(balance.Expenditure), Whole(balance.Low), Whole(balance.High),
                                      Whole(balance.FormulaNeed));
    QString text = NotYet(language);
    if (balance.MoreIntakeDays > 0)
        text += u'\n' + MoreIntake(language).arg(balance.MoreIntakeDays);
    if (balance.MoreWeighedDays > 0)
        text += u'\n' + MoreWeighed(language).arg(balance.MoreWeighedDays);
    return text;
}

QString IntakeForecastText(const EnergyBalance::Balance& balance, int language) {
    static constexpr LangText Pattern{"Forecast from the food of these days: %1 kg a week",
                                      "Прогноз по еде этих дней: %1 кг в неделю",
                                      "Prognozė pagal šių dienų maistą: %1 kg per savaitę"};
    static constexpr LangText NoFood{"No food logged in these days for a forecast.",
                                     "За эти дни нет записанной еды для прогноза.",
                                     "Šiomis dienomis neįrašyta maisto prognozei."};
    if (!balance.IntakeForecast)
        return NoFood(language);
    const double shown = std::round(EnergyBalance::ForecastKgPerWeek(*balance.IntakeForecast) * 100) / 100;
    return Pattern(language).arg(WithDecimalMark(NumberText::FloatToText(shown), language));
}

const LangText TodayLabel{"Today's weight, kg", "Вес сегодня, кг", "Šiandienos svoris, kg"};
const LangText TodayName{"Today's weight in kilograms", "Вес сегодня в килограммах",
                         "Šiandienos svoris kilogramais"};
const LangText TodayRemoved{"Today's weight removed.", "Вес за сегодня удалён.",
                            "Šiandienos svoris pašalintas."};
const LangText SavedNeedChanged{"Weight saved. The daily need is now %1 kcal (it was %2).",
                                "Вес сохранён. Суточная потребность теперь %1 ккал (была %2).",
                                "Svoris išsaugotas. Paros poreikis dabar %1 kcal (buvo %2)."};
const LangText SavedNeedSame{"Weight saved. The daily need stays %1 kcal.",
                             "Вес сохранён. Суточная потребность остаётся %1 ккал.",
                             "Svoris išsaugotas. Paros poreikis lieka %1 kcal."};
const LangText SavedMeasuredInUse{
    "Weight saved. The formula now gives %1 kcal; the measured need of %2 kcal stays in use.",
    "Вес сохранён. По формуле теперь %1 ккал; по-прежнему используется измеренная потребность %2 ккал.",
    "Svoris išsaugotas. Pagal formulę dabar %1 kcal; toliau naudojamas išmatuotas poreikis – %2 kcal."};
const LangText InUseMeasured{"In use: the measured need, %1 kcal a day.",
                             "Используется измеренная потребность: %1 ккал в день.",
                             "Naudojamas išmatuotas poreikis: %1 kcal per dieną."};
const LangText InUseFormula{"In use: the formula's need, %1 kcal a day.",
                            "Используется потребность по формуле: %1 ккал в день.",
                            "Naudojamas poreikis pagal formulę: %1 kcal per dieną."};

const LangText WeightTab{"Weight", "Вес", "Svoris"};
const LangText ChartTitle{"Weight and its trend", "Вес и его тренд", "Svoris ir jo tendencija"};
const LangText WeightSeries{"Weight", "Вес", "Svoris"};
const LangText TrendSeries{"Trend", "Тренд", "Tendencija"};
const LangText NoWeights{"No weights in this period.", "За этот период нет взвешиваний.",
                         "Šiuo laikotarpiu svėrimų nėra."};
const LangText LeftOutDays{"Days marked as not fully logged, left out: %1",
                           "Дней, отмеченных как записанные не полностью, не учтено: %1",
                           "Neįskaityta dienų, pažymėtų kaip įrašytos nepilnai: %1"};
const LangText UseMeasuredButton{"Use as my daily need", "Использовать как мою суточную потребность",
                                 "Naudoti kaip mano paros poreikį"};
const LangText UseFormulaButton{"Use the formula's need again", "Снова использовать потребность по формуле",
                                "Vėl naudoti poreikį pagal formulę"};
const LangText WeightColumn{"Weight, kg", "Вес, кг", "Svoris, kg"};
const LangText TrendColumn{"Trend, kg", "Тренд, кг", "Tendencija, kg"};
const LangText FoodColumn{"Food, kcal", "Еда, ккал", "Maistas, kcal"};
const LangText PartialColumn{"Not fully logged", "Записан не полностью", "Įrašyta nepilnai"};
const LangText DayWeightLabel{"Weight on %1, kg", "Вес за %1, кг", "Svoris %1, kg"};
const LangText SaveButton{"Save weight", "Сохранить вес", "Išsaugoti svorį"};
const LangText PartialBox{"Food of this day not fully logged", "Еда этого дня записана не полностью",
                          "Šios dienos maistas įrašytas nepilnai"};
const LangText PastSaved{"Weight of %1 saved.", "Вес за %1 сохранён.", "Svoris %1 išsaugotas."};
const LangText MarkNotStored{"The mark of the day could not be saved.", "Не удалось сохранить отметку дня.",
                             "Dienos žymos išsaugoti nepavyko."};
const LangText PastRemoved{"Weight of %1 removed.", "Вес за %1 удалён.", "Svoris %1 pašalintas."};

} // namespace WeightTexts
