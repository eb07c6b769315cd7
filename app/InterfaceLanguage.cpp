/*
 * Turns the stored language number into what callers need, with English (1) for a number the
 * program does not know, and emits Changed only when Switch gets a different number.
 */
#include "InterfaceLanguage.h"

#include "Languages.h"

#include "LangText.h"

bool InterfaceLanguage::Known() const {
    return IsKnownLanguage(Language);
}

int InterfaceLanguage::OrEnglish() const {
    return Known() ? Language : 1;
}

int InterfaceLanguage::OfListItem(int index) const {
    // List items 0, 1 and 2 give languages 1, 2 and 3; any other index, such as -1, keeps the
    // current language.
    return index >= 0 && index <= 2 ? index + 1 : Language;
}

void InterfaceLanguage::Switch(int language) {
    if (language == Language)
        return;
    Language = language;
    emit Changed();
}

int InterfaceLanguage::ForSystemLanguages(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages)
        if (const int language = Languages::OfLocaleTag(tag))
            return language;
    return 1;
}
