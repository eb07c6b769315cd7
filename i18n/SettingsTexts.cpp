#include "SettingsTexts.h"

#include <QDir>

namespace SettingsTexts {

namespace {

const LangText ValuesReset{
    "Some values in the settings file were outside their valid range and have been reset to their "
    "defaults:",
    "Некоторые значения в файле настроек были вне допустимых пределов и заменены значениями по "
    "умолчанию:",
    "Kai kurios nustatymų failo reikšmės buvo už leistinų ribų, todėl joms grąžintos numatytosios "
    "reikšmės:"};

} // namespace

QString ResetMessage(int language, const QString& file, const QStringList& keys) {
    const int shown = IsKnownLanguage(language) ? language : 1;
    return ValuesReset(shown) + u'\n' + QDir::toNativeSeparators(file) + u'\n' +
           keys.join(QStringLiteral(", "));
}

} // namespace SettingsTexts
