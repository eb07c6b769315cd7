#include "ConflictTexts.h"

namespace ConflictTexts {

const LangText Found{
    "A sync tool has kept conflict copies beside Fendaro's files: two computers changed the same file. "
    "Fendaro uses the files themselves and has merged or deleted nothing; compare each copy with its "
    "file and keep what you want.",
    "Программа синхронизации оставила копии конфликта рядом с файлами Fendaro: два компьютера изменили "
    "один и тот же файл. Fendaro работает с самими файлами и ничего не объединял и не удалял; сравните "
    "каждую копию с её файлом и оставьте то, что вам нужно.",
    "Sinchronizavimo programa paliko konflikto kopijas šalia Fendaro failų: du kompiuteriai pakeitė tą "
    "patį failą. Fendaro naudoja pačius failus ir nieko nesujungė ir neištrynė; palyginkite kiekvieną "
    "kopiją su jos failu ir palikite tai, ko jums reikia."};
const LangText DayLine{"Diary day %1: the day file has %2, the copy %3.",
                       "День дневника %1: в файле дня %2, в копии %3.",
                       "Dienyno diena %1: dienos faile %2, kopijoje %3."};
const LangText TableLine{"Product table %1: lines only in the table: %2, only in the copy: %3.",
                         "Таблица продуктов %1: строк только в таблице: %2, только в копии: %3.",
                         "Produktų lentelė %1: eilučių tik lentelėje: %2, tik kopijoje: %3."};
const LangText Kcal{"%1 kcal", "%1 ккал", "%1 kcal"};
const LangText Unreadable{"cannot be read", "не читается", "neperskaitoma"};
const LangText Missing{"no file", "файла нет", "failo nėra"};
const LangText CopyPlace{"The copy: %1", "Копия: %1", "Kopija: %1"};
const LangText More{"%1 more copies are listed at the next start.",
                    "Ещё копий: %1, они будут названы при следующем запуске.",
                    "Dar kopijų: %1, jos bus išvardytos kito paleidimo metu."};
const LangText HistoryMark{"conflict copy", "копия конфликта", "konflikto kopija"};
const LangText HistoryTip{"A sync tool kept a conflict copy of this day:\n%1",
                          "Программа синхронизации оставила копию конфликта этого дня:\n%1",
                          "Sinchronizavimo programa paliko šios dienos konflikto kopiją:\n%1"};

} // namespace ConflictTexts
