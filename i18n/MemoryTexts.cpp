#include "MemoryTexts.h"

namespace MemoryTexts {

// Files are only ever replaced once the new one is written whole, so a failure half
// way leaves every file as it was: the texts can promise that.
const LangText ActionFailedMessage{
    "There was not enough memory to finish the last action. Your files are as they were. Close other "
    "programs and try again.",
    "Не хватило памяти, чтобы завершить последнее действие. Ваши файлы не изменены. Закройте другие "
    "программы и попробуйте снова.",
    "Nepakako atminties paskutiniam veiksmui užbaigti. Jūsų failai nepakeisti. Uždarykite kitas programas "
    "ir bandykite dar kartą."};

const LangText StartFailedMessage{
    "There is not enough memory to start Fendaro. Your files are as they were. Close other programs and "
    "start it again.",
    "Не хватает памяти, чтобы запустить Fendaro. Ваши файлы не изменены. Закройте другие программы и "
    "запустите его снова.",
    "Nepakanka atminties Fendaro paleisti. Jūsų failai nepakeisti. Uždarykite kitas programas ir "
    "paleiskite jį dar kartą."};

} // namespace MemoryTexts
