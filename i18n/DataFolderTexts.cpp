#include "DataFolderTexts.h"

namespace DataFolderTexts {

const LangText MissingFolder{"the option '--data-folder' needs a folder.",
                             "для параметра «--data-folder» нужно указать папку.",
                             "parinkčiai „--data-folder“ reikia nurodyti aplanką."};

const LangText CannotUseFolder{"the data folder %1 cannot be used: %2",
                               "папку данных %1 нельзя использовать: %2",
                               "duomenų aplanko %1 naudoti negalima: %2"};

const LangText NotRemembered{"the data folder could not be remembered for the next starts (%1): %2",
                             "не удалось запомнить папку данных для следующих запусков (%1): %2",
                             "nepavyko įsiminti duomenų aplanko kitiems paleidimams (%1): %2"};

const LangText RememberedFolderGone{
    "The data folder chosen before is not there:\n%1\n"
    "This time Fendaro uses this one:\n%2\n"
    "To choose another, start Fendaro with --data-folder DIR.",
    "Выбранной ранее папки данных нет:\n%1\n"
    "На этот раз Fendaro использует эту:\n%2\n"
    "Чтобы выбрать другую, запустите Fendaro с параметром --data-folder ПАПКА.",
    "Anksčiau pasirinkto duomenų aplanko nėra:\n%1\n"
    "Šį kartą Fendaro naudoja šį:\n%2\n"
    "Norėdami pasirinkti kitą, paleiskite Fendaro su parinktimi --data-folder APLANKAS."};

const LangText OpenOnOtherHostQuestion{
    "This data folder is open in Fendaro on \xE2\x80\x9C%1\xE2\x80\x9D (last noted at %2 UTC):\n%3\n"
    "Two computers working on the same files overwrite each other's changes.\n\n"
    "Open it here anyway? Choose No to quit, then close Fendaro on \xE2\x80\x9C%1\xE2\x80\x9D first.",
    "Эта папка данных открыта в Fendaro на компьютере «%1» (последняя отметка в %2 UTC):\n%3\n"
    "Если два компьютера работают с одними и теми же файлами, они затирают изменения друг друга.\n\n"
    "Всё равно открыть её здесь? Нажмите «Нет», чтобы выйти, и сначала закройте Fendaro на «%1».",
    "Šis duomenų aplankas atidarytas Fendaro kompiuteryje „%1“ (paskutinė žymė %2 UTC):\n%3\n"
    "Kai du kompiuteriai dirba su tais pačiais failais, jie perrašo vienas kito pakeitimus.\n\n"
    "Vis tiek atidaryti jį čia? Pasirinkite „Ne“, kad išeitumėte, ir pirmiau uždarykite Fendaro "
    "kompiuteryje „%1“."};

} // namespace DataFolderTexts
