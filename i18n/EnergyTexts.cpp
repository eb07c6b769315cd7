#include "EnergyTexts.h"

namespace EnergyTexts {

namespace {

constexpr LangText SettingsNotSaved{"Unable to save the settings file", "Не удалось сохранить файл настроек",
                                    "Nepavyko išsaugoti nustatymų failo"};

} // namespace

QString SettingsNotSavedMessage(int language, const QString& path, const QString& reason) {
    // An error must never show an empty box: an unknown language gets English.
    const QString text = SettingsNotSaved(IsKnownLanguage(language) ? language : 1);
    return text + u'\n' + path + u'\n' + reason;
}

} // namespace EnergyTexts
