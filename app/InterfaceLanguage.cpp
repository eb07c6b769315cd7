#include "InterfaceLanguage.h"

#include "LangText.h"

bool InterfaceLanguage::Known() const {
    return IsKnownLanguage(Language);
}

int InterfaceLanguage::OrEnglish() const {
    return Known() ? Language : 1;
}

int InterfaceLanguage::OfListItem(int index) const {
    return index >= 0 && index <= 2 ? index + 1 : Language;
}

void InterfaceLanguage::Switch(int language) {
    if (language == Language)
        return;
    Language = language;
    emit Changed();
}

int InterfaceLanguage::ForSystemLanguages(const QStringList& uiLanguages) {
    static const char* const Codes[] = {"en", "ru", "lt"}; // by language id, from 1
    for (const QString& tag : uiLanguages) {
        const QString code = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        for (int id = 1; id <= 3; ++id)
            if (code == QLatin1String(Codes[id - 1]))
                return id;
    }
    return 1;
}
