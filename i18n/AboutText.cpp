#include "AboutText.h"

#include <QDir>

constexpr char AboutOkText[] = "Ok";

// Each language quotes the menu names with its own marks: “ ” English, « » Russian, „ “ Lithuanian.
constexpr std::array<LangText, AboutLineCount - 1> AboutTextLines{{
    {"Fendaro v. 1.0", "Fendaro в. 1.0", "Fendaro v. 1.0"},
    {"“Fendaro” allows calculating the calories of your food based on your age, gender, height, weight and "
     "physical activity level.",
     "«Fendaro» позволяет рассчитать калории Вашего питания на основе Вашего возраста, пола, роста, веса и "
     "уровня "
     "физической активности.",
     "„Fendaro“ leidžia apskaičiuoti Jūsų maisto kaloringumą remiantis Jūsų amžiumi, lytimi, ūgiu, svoriu ir "
     "fizinio aktyvumo lygmeniu."},
    {"", "", ""},
    {"“Fendaro” allows adding of new products/entries into the product list table.",
     "«Fendaro» позволяет добавлять новые продукты в таблицу списка продуктов.",
     "„Fendaro“ leidžia pridėti naujus produktus į produktų sąrašą."},
    {"You can add new products/entries into the product list table by right clicking with the mouse on the "
     "product list table and then pop-up menu shows the menu: “Edit product”, “Delete selected product”, "
     "“Add new "
     "product”.",
     "Вы можете добавлять новые продукты в таблицу списка продуктов, щелкнув правой кнопкой мыши на таблице "
     "списка "
     "продуктов, а затем во всплывающем меню выбрав меню: «Редактировать продукт», «Удалить выбранный "
     "продукт», "
     "«Добавить новый продукт».",
     "Jūs galite pridėti naujus produktus į produktų sąrašą paspaudami dešinį pelės klavišą ant produktų "
     "sąrašo, ir "
     "tuomet pasirodys iššokantis meniu, kuriame yra meniu punktai: „Redaguoti produktą“, „Ištrinti "
     "pasirinktą "
     "produktą“, „Pridėti naują produktą“."},
    {"The second table which shows the selected products also has pop-up menu which shows up after right "
     "clicking "
     "it with the mouse. This pop-up menu allows to: “Add product list which was saved earlier” (i.e. load "
     "from "
     "file) and “Save current list of selected products” (i.e. save to file).",
     "Вторая таблица, которая показывает выбранные продукты, также имеет всплывающее меню, которое "
     "вызывается "
     "щелком правой кнопкой мыши. Это всплывающее меню позволяет: «Добавить ранее сохраненный список "
     "выбранных "
     "продуктов» (т.е. загрузить из файла) и «Сохранить текущий список выбранных продуктов» (т.е. сохранить "
     "в "
     "файл).",
     "Antroji lentelė, kurioje yra pasirinktų produktų sąrašas, taip pat turi iššokantį meniu, kuris iššoka "
     "paspaudus dešinį pelės klavišą. Šis iššokantis meniu leidžia „Pridėti anksčiau išsaugotą produktų "
     "sąrašą“ "
     "(t.y., pakrauti iš failo) ir „Išsaugoti dabartinį pasirinktų produktų sąrašą“ (t.y., išsaugoti į "
     "failą)."},
    {"", "", ""},
}};

// There is no product web site; the last line tells where the user's own files are.
constexpr LangText DataFolderLine{
    "Your settings and product tables are kept in: ", "Ваши настройки и таблицы продуктов хранятся в папке: ",
    "Jūsų nustatymai ir produktų lentelės saugomi aplanke: "};
constexpr LangText NoDataFolderLine{
    "Your settings and product tables cannot be kept: this folder could not be created: ",
    "Ваши настройки и таблицы продуктов не могут быть сохранены: не удалось создать папку: ",
    "Jūsų nustatymų ir produktų lentelių išsaugoti negalima: nepavyko sukurti aplanko: "};

QStringList AboutLines(int language, const QString& dataFolder, bool dataFolderMade) {
    QStringList lines;
    if (!IsKnownLanguage(language))
        return lines;
    lines.reserve(AboutLineCount);
    for (const LangText& line : AboutTextLines)
        lines.append(line(language));
    lines.append((dataFolderMade ? DataFolderLine : NoDataFolderLine)(language) +
                 QDir::toNativeSeparators(dataFolder));
    return lines;
}
