#include "CommandLineTexts.h"

namespace CommandLineTexts {

const LangText Help{
    "Usage: fendaro [options]\n"
    "\n"
    "Fendaro counts the calories of your meals against your daily energy need.\n"
    "\n"
    "Options:\n"
    "  -h, --help           Show this help and exit.\n"
    "  -v, --version        Show the version and exit.\n"
    "  --data-folder DIR    Keep the data in DIR (made if missing), at the next\n"
    "                       starts too.\n"
    "\n"
    "Qt's own options, such as -platform NAME and -style NAME, are also taken.\n",
    "Использование: fendaro [параметры]\n"
    "\n"
    "Fendaro считает калории блюд и сравнивает их с дневной потребностью в энергии.\n"
    "\n"
    "Параметры:\n"
    "  -h, --help             Показать эту справку и выйти.\n"
    "  -v, --version          Показать версию и выйти.\n"
    "  --data-folder ПАПКА    Хранить данные в ПАПКЕ (создаётся, если её нет),\n"
    "                         и при следующих запусках тоже.\n"
    "\n"
    "Принимаются и параметры самой Qt, например -platform ИМЯ и -style ИМЯ.\n",
    "Naudojimas: fendaro [parinktys]\n"
    "\n"
    "Fendaro skaičiuoja valgių kalorijas ir lygina jas su dienos energijos poreikiu.\n"
    "\n"
    "Parinktys:\n"
    "  -h, --help                Parodyti šį aprašą ir baigti.\n"
    "  -v, --version             Parodyti versiją ir baigti.\n"
    "  --data-folder APLANKAS    Laikyti duomenis APLANKE (sukuriamas, jei jo nėra),\n"
    "                            ir kitų paleidimų metu.\n"
    "\n"
    "Priimamos ir pačios Qt parinktys, pavyzdžiui, -platform PAVADINIMAS ir -style PAVADINIMAS.\n"};

const LangText NoDisplay{
    "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
    "Start Fendaro from a desktop session, or choose a Qt platform with -platform NAME or "
    "QT_QPA_PLATFORM.",
    "нет дисплея, на котором можно показать окно (не задана ни DISPLAY, ни WAYLAND_DISPLAY).\n"
    "Запустите Fendaro из сеанса рабочего стола или выберите платформу Qt: -platform ИМЯ или "
    "QT_QPA_PLATFORM.",
    "nėra ekrano, kuriame būtų galima parodyti langą (nenustatytas nei DISPLAY, nei WAYLAND_DISPLAY).\n"
    "Paleiskite Fendaro iš darbalaukio seanso arba pasirinkite Qt platformą: -platform PAVADINIMAS arba "
    "QT_QPA_PLATFORM."};

const LangText NoWindowSystem{"the window system could not be started; the window cannot be shown.",
                              "не удалось запустить оконную систему; окно не может быть показано.",
                              "nepavyko paleisti langų sistemos; lango parodyti negalima."};

const LangText UnknownOption{"Unknown option '%1'.", "Неизвестный параметр «%1».",
                             "Nežinoma parinktis „%1“."};

const LangText StrayArgument{"unexpected argument '%1'.", "лишний аргумент «%1».",
                             "nelauktas argumentas „%1“."};

const LangText TryHelp{"Try 'fendaro --help' for more information.", "Подробнее: «fendaro --help».",
                       "Daugiau informacijos: „fendaro --help“."};

} // namespace CommandLineTexts
