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
     "product”, “Add new product”, “Edit recipe…” (of a product saved as a recipe), “Portions of the "
     "product…”.",
     "Щёлкните правой кнопкой мыши по таблице продуктов, чтобы открыть её контекстное меню: "
     "«Редактировать продукт», «Удалить выбранный продукт», «Добавить новый продукт», «Редактировать "
     "рецепт…» (у продукта, сохранённого как рецепт), «Порции продукта…».",
     "Spustelėjus produktų sąrašą dešiniuoju pelės klavišu, atsiveria kontekstinis meniu: „Redaguoti "
     "produktą“, „Ištrinti pasirinktą produktą“, „Pridėti naują produktą“, „Redaguoti receptą…“ (produkto, "
     "išsaugoto kaip receptas), „Produkto porcijos…“."},
    {"The second table, which shows the selected products, has a pop-up menu of its own, opened the same "
     "way: “Add product list which was saved earlier” (load from a file), “Save current list of selected "
     "products” (save to a file), “Undo”, “Redo”, “History” and “Save as recipe…” (the list as a product of "
     "its own).",
     "У второй таблицы, в которой показаны выбранные продукты, есть своё контекстное меню, которое "
     "открывается так же: «Добавить ранее сохранённый список выбранных продуктов» (загрузить из файла), "
     "«Сохранить текущий список выбранных продуктов» (сохранить в файл), «Отменить», «Повторить», "
     "«История» и «Сохранить как рецепт…» (список как отдельный продукт).",
     "Antroji lentelė, kurioje yra pasirinktų produktų sąrašas, turi savo kontekstinį meniu, kuris "
     "atveriamas taip pat: „Pridėti anksčiau išsaugotą produktų sąrašą“ (įkelti iš failo), „Išsaugoti "
     "dabartinį pasirinktų produktų sąrašą“ (išsaugoti į failą), „Atšaukti“, „Pakartoti“, „Istorija“ ir "
     "„Išsaugoti kaip receptą…“ (sąrašas kaip atskiras produktas)."},
    {"Keys: Ctrl+F quick search; F3 and Shift+F3 next and previous product; Enter goes on to the weight and "
     "adds the product; Ctrl+S saves and Ctrl+O appends a list; Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y "
     "redoes; Delete removes the chosen row of the list; Shift+F10 opens a table’s menu; F10 opens the "
     "window’s menu (☰), Ctrl+H the history; Esc closes a panel.",
     "Клавиши: Ctrl+F — быстрый поиск; F3 и Shift+F3 — следующий и предыдущий продукт; Enter переходит к "
     "весу и добавляет продукт; Ctrl+S сохраняет, Ctrl+O добавляет список; Ctrl+Z отменяет, Ctrl+Shift+Z или "
     "Ctrl+Y повторяет; Delete удаляет выбранную строку списка; Shift+F10 открывает меню таблицы; F10 — меню "
     "окна (☰), Ctrl+H — история; Esc закрывает панель.",
     "Klavišai: Ctrl+F – greita paieška; F3 ir Shift+F3 – kitas ir ankstesnis produktas; Enter pereina prie "
     "svorio ir prideda produktą; Ctrl+S išsaugo, Ctrl+O prideda sąrašą; Ctrl+Z atšaukia, Ctrl+Shift+Z arba "
     "Ctrl+Y pakartoja; Delete pašalina pasirinktą sąrašo eilutę; Shift+F10 atveria lentelės meniu; F10 – "
     "lango meniu (☰), Ctrl+H – istorija; Esc uždaro skydelį."},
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
