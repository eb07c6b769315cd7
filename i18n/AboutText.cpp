#include "AboutText.h"

#include <QDir>

// One word understood in all three languages.
constexpr char AboutOkText[] = "OK";

// Each language quotes the menu names with its own marks: “ ” English, « » Russian, „ “ Lithuanian.
// A version number keeps its point in every language.
constexpr std::array<LangText, AboutLineCount - 1> AboutTextLines{{
    {"Fendaro, version 1.0", "Fendaro, версия 1.0", "Fendaro, versija 1.0"},
    {"“Fendaro” counts the calories of your food and compares them with your daily energy need, calculated "
     "from your age, gender, height, weight and physical activity level.",
     "«Fendaro» считает калории вашего питания и сравнивает их с дневной потребностью в энергии, "
     "рассчитанной по вашему возрасту, полу, росту, весу и уровню физической активности.",
     "„Fendaro“ skaičiuoja jūsų maisto kalorijas ir lygina jas su dienos energijos poreikiu, apskaičiuotu "
     "pagal jūsų amžių, lytį, ūgį, svorį ir fizinio aktyvumo lygį."},
    {"", "", ""},
    {"“Fendaro” lets you add new products to the product list table.",
     "«Fendaro» позволяет добавлять новые продукты в таблицу продуктов.",
     "„Fendaro“ leidžia pridėti naujus produktus į produktų sąrašą."},
    {"Right-click the product list table to open its pop-up menu: “Edit product”, “Delete selected "
     "product”, “Add new product”.",
     "Щёлкните правой кнопкой мыши по таблице продуктов, чтобы открыть её контекстное меню: "
     "«Редактировать продукт», «Удалить выбранный продукт», «Добавить новый продукт».",
     "Spustelėjus produktų sąrašą dešiniuoju pelės klavišu, atsiveria kontekstinis meniu: „Redaguoti "
     "produktą“, „Ištrinti pasirinktą produktą“, „Pridėti naują produktą“."},
    {"The second table, which shows the selected products, has a pop-up menu of its own, opened the same "
     "way: “Add product list which was saved earlier” (load from a file), “Save current list of selected "
     "products” (save to a file), “Undo”, “Redo” and “History”.",
     "У второй таблицы, в которой показаны выбранные продукты, есть своё контекстное меню, которое "
     "открывается так же: «Добавить ранее сохранённый список выбранных продуктов» (загрузить из файла), "
     "«Сохранить текущий список выбранных продуктов» (сохранить в файл), «Отменить», «Повторить» и "
     "«История».",
     "Antroji lentelė, kurioje yra pasirinktų produktų sąrašas, turi savo kontekstinį meniu, kuris "
     "atveriamas taip pat: „Pridėti anksčiau išsaugotą produktų sąrašą“ (įkelti iš failo), „Išsaugoti "
     "dabartinį pasirinktų produktų sąrašą“ (išsaugoti į failą), „Atšaukti“, „Pakartoti“ ir „Istorija“."},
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
