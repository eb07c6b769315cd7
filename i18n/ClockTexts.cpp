#include "ClockTexts.h"

#include <QDate>

namespace ClockTexts {

const LangText ClockWentBackMessage{
    "The computer's date has gone back to %2. The list stays with its day, %1, and its changes are saved "
    "in the diary of %1; the diary of %2 is left as it is. A new day starts when the date passes %1.",
    "Дата на компьютере вернулась к %2. Список остаётся за своим днём, %1, и его изменения сохраняются в "
    "дневник за %1; дневник за %2 не изменяется. Новый день начнётся, когда дата станет позже %1.",
    "Kompiuterio data grįžo į %2. Sąrašas lieka priskirtas savo dienai, %1, ir jo pakeitimai išsaugomi "
    "%1 dienoraštyje; %2 dienoraštis lieka nepakeistas. Nauja diena prasidės, kai data bus vėlesnė nei %1."};

QString DateText(const QDate& date) {
    return date.toString(Qt::ISODate);
}

} // namespace ClockTexts
