#include "FileTexts.h"

namespace FileTexts {

const LangText AlreadyRunningMessage{"Fendaro is already running with this data folder. Only one window may "
                                     "use it at a time, so this one will "
                                     "not open.",
                                     "Fendaro уже запущена с этой папкой данных. Одновременно ею может "
                                     "пользоваться только одно окно, поэтому это "
                                     "окно не откроется.",
                                     "Fendaro jau veikia su šiuo duomenų aplanku. Vienu metu juo gali "
                                     "naudotis tik vienas langas, todėl šis langas "
                                     "nebus atvertas."};

const LangText SettingsCannotBeStoredMessage{
    "The settings cannot be stored: the data folder could not be created.",
    "Настройки не могут быть сохранены: не удалось создать папку данных.",
    "Nustatymų negalima išsaugoti: nepavyko sukurti duomenų aplanko."};

const LangText NotReadCleanlyMessage{
    "This file is not UTF-8 or UTF-16 text; characters that could not be read are shown as \xEF\xBF\xBD:",
    "Этот файл не является текстом UTF-8 или UTF-16; символы, которые не удалось прочитать, показаны как "
    "\xEF\xBF\xBD:",
    "Šis failas nėra UTF-8 ar UTF-16 tekstas; simboliai, kurių nepavyko perskaityti, rodomi kaip "
    "\xEF\xBF\xBD:"};

const LangText BackupWillBeKept{
    "Before the file is first saved, its original content is kept in:",
    "Перед первой записью в файл его исходное содержимое будет сохранено в:",
    "Prieš pirmą kartą išsaugant failą, jo pradinis turinys bus išsaugotas faile:"};

const LangText TableChangedOnDiskQuestion{
    "The product list table was changed by another program since it was loaded. Replace it with the table "
    "shown "
    "here?",
    "Таблица списка продуктов была изменена другой программой после загрузки. Заменить её таблицей, "
    "показанной "
    "здесь?",
    "Produktų sąrašo lentelę po įkėlimo pakeitė kita programa. Pakeisti ją čia rodoma lentele?"};

const LangText ResultNotFiniteMessage{
    "The entered data give no finite result. Please check age, height and weight. Nothing was stored.",
    "Введённые данные не дают конечного результата. Проверьте возраст, рост и вес. Ничего не сохранено.",
    "Įvesti duomenys neduoda baigtinio rezultato. Patikrinkite amžių, ūgį ir svorį. Nieko neišsaugota."};

QString Text(const LangText& text, int language) {
    return text(IsKnownLanguage(language) ? language : 1);
}

} // namespace FileTexts
