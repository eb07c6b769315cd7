#include "FileReasonTexts.h"

#include "SizeLimitTexts.h"

#include <cerrno>

namespace FileReasonTexts {

const LangText CannotReadTableMessage{
    "Error: The product list file cannot be read:", "Ошибка: не удалось прочитать файл списка продуктов:",
    "Klaida: nepavyko perskaityti produktų sąrašo failo:"};

const LangText NoHomeFolderMessage{
    "no home folder to keep the data in: the HOME variable is not set and the account has no home folder.",
    "нет домашней папки для хранения данных: переменная HOME не задана, и у учётной записи нет домашней "
    "папки.",
    "nėra namų aplanko duomenims laikyti: kintamasis HOME nenustatytas, o paskyra namų aplanko neturi."};

QString NoHomeFolder(int language) {
    return NoHomeFolderMessage(IsKnownLanguage(language) ? language : 1);
}

namespace {

struct KnownReason {
    int Error; // 0: the file functions' own reason, not the system's
    LangText Text;
};

const KnownReason KnownReasons[] = {
    {0, {"Not a regular file", "Это не обычный файл", "Tai ne įprastas failas"}},
    {ENOENT, {"No such file or folder", "Нет такого файла или папки", "Tokio failo ar aplanko nėra"}},
    {EACCES, {"Permission denied", "Нет доступа", "Prieiga uždrausta"}},
    {EPERM, {"Operation not permitted", "Операция не разрешена", "Veiksmas neleidžiamas"}},
    {ENOTDIR, {"Not a folder", "Это не папка", "Tai ne aplankas"}},
    {EISDIR, {"Is a folder", "Это папка", "Tai aplankas"}},
    {ELOOP,
     {"Too many levels of symbolic links", "Слишком много уровней символических ссылок",
      "Per daug simbolinių nuorodų lygių"}},
    {ENOSPC, {"No space left on device", "На устройстве не осталось места", "Įrenginyje nebėra vietos"}},
    {EDQUOT, {"Disk quota exceeded", "Превышена дисковая квота", "Viršyta disko kvota"}},
    {EROFS, {"Read-only file system", "Файловая система только для чтения", "Failų sistema tik skaitymui"}},
    {EFBIG, {"File too large", "Файл слишком велик", "Failas per didelis"}},
    {ENAMETOOLONG, {"File name too long", "Слишком длинное имя файла", "Failo vardas per ilgas"}},
    {EIO, {"Input/output error", "Ошибка ввода-вывода", "Įvesties / išvesties klaida"}},
    {ENOMEM, {"Cannot allocate memory", "Недостаточно памяти", "Nepakanka atminties"}},
    {0,
     {"It could not be read, so it is not written over",
      "Его не удалось прочитать, поэтому он не перезаписывается",
      "Jo nepavyko perskaityti, todėl jis neperrašomas"}},
};

} // namespace

QString Reason(const QString& systemReason, int language) {
    // In English the system's own words stand.
    if (!IsKnownLanguage(language) || language == 1)
        return systemReason;
    if (const QString tooLarge = SizeLimitTexts::TooLarge(systemReason, language); !tooLarge.isEmpty())
        return tooLarge;
    for (const KnownReason& known : KnownReasons) {
        const QString system = known.Error ? qt_error_string(known.Error) : QString::fromUtf8(known.Text.En);
        if (systemReason == system)
            return known.Text(language);
    }
    return systemReason;
}

} // namespace FileReasonTexts
