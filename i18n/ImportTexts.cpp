#include "ImportTexts.h"

#include <QStringList>

namespace ImportTexts {

const LangText ImportItem{"Import products…", "Импорт продуктов…", "Importuoti produktus…"};

const LangText Title{"Import products", "Импорт продуктов", "Produktų importas"};
const LangText FileLabel{"File:", "Файл:", "Failas:"};
const LangText ChooseFileButton{"Choose…", "Выбрать…", "Pasirinkti…"};
const LangText FileFilter{"Tables (*.csv *.tsv *.txt *.gz)|*.csv *.tsv *.txt *.gz",
                          "Таблицы (*.csv *.tsv *.txt *.gz)|*.csv *.tsv *.txt *.gz",
                          "Lentelės (*.csv *.tsv *.txt *.gz)|*.csv *.tsv *.txt *.gz"};
const LangText SeparatorLabel{"Separator:", "Разделитель:", "Skirtukas:"};
const LangText SeparatorDetected{"Detect", "Определить", "Nustatyti"};
const LangText SeparatorComma{"Comma", "Запятая", "Kablelis"};
const LangText SeparatorSemicolon{"Semicolon", "Точка с запятой", "Kabliataškis"};
const LangText SeparatorTab{"Tab", "Табуляция", "Tabuliacija"};
const LangText PresetLabel{"Layout:", "Формат:", "Formatas:"};
const LangText PresetOwnColumns{"Columns chosen below", "Столбцы, выбранные ниже",
                                "Žemiau pasirinkti stulpeliai"};
const LangText PresetOpenFoodFacts{"Open Food Facts export", "Выгрузка Open Food Facts",
                                   "Open Food Facts eksportas"};
const LangText CountryLabel{"Only the country tag:", "Только с тегом страны:", "Tik su šalies žyma:"};
const LangText CountryHint{"e.g. en:lithuania; empty: all", "напр. en:russia; пусто — все",
                           "pvz. en:lithuania; tuščia – visi"};
const LangText TableLabel{"Add to the table of:", "Добавить в таблицу языка:", "Pridėti į kalbos lentelę:"};
const LangText NoColumn{"(none)", "(нет)", "(nėra)"};
const LangText PreviewLabel{
    "The first rows as they will be added:", "Первые строки в том виде, как их добавят:",
    "Pirmosios eilutės taip, kaip bus pridėtos:"};
const LangText ImportButton{"Import", "Импортировать", "Importuoti"};
const LangText CancelButton{"Cancel", "Отмена", "Atšaukti"};
const LangText CloseButton{"Close", "Закрыть", "Uždaryti"};
const LangText ProgressName{"Import progress", "Ход импорта", "Importo eiga"};

const LangText ColumnLabels[13] = {
    {"Name:", "Название:", "Pavadinimas:"},
    {"Brand:", "Марка:", "Prekės ženklas:"},
    {"kcal per 100 g:", "ккал на 100 г:", "kcal 100 g:"},
    {"kJ per 100 g:", "кДж на 100 г:", "kJ 100 g:"},
    {"Protein:", "Белки:", "Baltymai:"},
    {"Fat:", "Жиры:", "Riebalai:"},
    {"Carbohydrate:", "Углеводы:", "Angliavandeniai:"},
    {"Fibre:", "Клетчатка:", "Skaidulos:"},
    {"Sugar:", "Сахар:", "Cukrūs:"},
    {"Saturated fat:", "Насыщенные жиры:", "Sočiieji riebalai:"},
    {"Salt:", "Соль:", "Druska:"},
    {"Barcode:", "Штрихкод:", "Brūkšninis kodas:"},
    {"Country tags:", "Теги стран:", "Šalių žymos:"},
};

const LangText NoteColumn{"Note", "Примечание", "Pastaba"};
const LangText FromKjNote{"kcal from kJ", "ккал из кДж", "kcal iš kJ"};
const LangText SkipReasons[7] = {
    {"", "", ""},
    {"no name", "нет названия", "nėra pavadinimo"},
    {"name with \";\" or a line break", "название с \";\" или переводом строки",
     "pavadinimas su \";\" arba eilutės lūžiu"},
    {"no energy", "нет энергии", "nėra energijos"},
    {"not a number", "не число", "ne skaičius"},
    {"value out of range", "значение вне пределов", "reikšmė už ribų"},
    {"other country", "другая страна", "kita šalis"},
};

const LangText NoFileMessage{"Please choose the file to import.", "Выберите файл для импорта.",
                             "Pasirinkite importuojamą failą."};
const LangText CannotReadMessage{
    "Cannot read the file:", "Не удаётся прочитать файл:", "Nepavyksta perskaityti failo:"};
const LangText NoMappingMessage{"Please choose the columns of the name and of the energy (kcal or kJ).",
                                "Выберите столбцы названия и энергии (ккал или кДж).",
                                "Pasirinkite pavadinimo ir energijos (kcal arba kJ) stulpelius."};
const LangText CannotWriteMessage{"Nothing was imported: the product table cannot be written.",
                                  "Ничего не импортировано: не удаётся записать таблицу продуктов.",
                                  "Nieko neimportuota: nepavyksta įrašyti produktų lentelės."};
const LangText UnsavedTableMessage{
    "Nothing was imported: the changes of the product table could not be saved first.",
    "Ничего не импортировано: не удалось сначала сохранить изменения таблицы продуктов.",
    "Nieko neimportuota: nepavyko pirma išsaugoti produktų lentelės pakeitimų."};

const LangText WritingText{"Writing the product table…", "Запись таблицы продуктов…",
                           "Rašoma produktų lentelė…"};
const LangText CancelledText{"Cancelled: the product table is as it was.",
                             "Отменено: таблица продуктов осталась прежней.",
                             "Atšaukta: produktų lentelė liko tokia, kokia buvo."};

QString ProgressText(int language, qint64 read, qint64 kept, qint64 secondsLeft) {
    static const LangText progress{"Rows read: %1, kept: %2", "Прочитано строк: %1, оставлено: %2",
                                   "Perskaityta eilučių: %1, paliekama: %2"};
    static const LangText left{"; about %1 s left", "; осталось около %1 с", "; liko apie %1 s"};
    QString text = progress(language).arg(read).arg(kept);
    if (secondsLeft >= 0)
        text += left(language).arg(secondsLeft);
    return text;
}

QString ReportText(int language, qint64 added, const qint64* skipped, qint64 fromKj) {
    static const LangText addedText{"Products added: %1.", "Добавлено продуктов: %1.",
                                    "Pridėta produktų: %1."};
    static const LangText skippedText{"Rows skipped: %1", "Пропущено строк: %1", "Praleista eilučių: %1"};
    static const LangText kjText{"Energy converted from kJ (4.184 kJ = 1 kcal) for %1 of them.",
                                 "Энергия пересчитана из кДж (4,184 кДж = 1 ккал) для %1 из них.",
                                 "Energija perskaičiuota iš kJ (4,184 kJ = 1 kcal) %1 iš jų."};
    QString text = addedText(language).arg(added);
    if (fromKj > 0)
        text += u' ' + kjText(language).arg(fromKj);
    qint64 total = 0;
    QStringList reasons;
    for (int i = 1; i < 7; ++i)
        if (skipped[i] > 0) {
            total += skipped[i];
            reasons.append(SkipReasons[i](language) + QStringLiteral(": ") + QString::number(skipped[i]));
        }
    if (total > 0)
        text += u'\n' + skippedText(language).arg(total) + QStringLiteral(" (") +
                reasons.join(QStringLiteral("; ")) + QStringLiteral(").");
    return text;
}

} // namespace ImportTexts
