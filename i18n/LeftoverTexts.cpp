#include "LeftoverTexts.h"

namespace LeftoverTexts {

const LangText CannotRemove{
    "Could not remove temporary files left by interrupted saves; you can delete them yourself:",
    "Не удалось удалить временные файлы, оставшиеся от прерванных сохранений; вы можете удалить их сами:",
    "Nepavyko pašalinti laikinųjų failų, likusių po nutrauktų įrašymų; galite juos ištrinti patys:"};

} // namespace LeftoverTexts
