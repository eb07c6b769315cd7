#include "WeightTexts.h"

#include "BoundsTexts.h"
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
        return CannotStore(language) + u'\n' + reason;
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

} // namespace WeightTexts
