#pragma once

#include "Languages.h"

#include <QString>

// One text in the three interface languages, chosen by the language id
// (1 English, 2 Russian, 3 Lithuanian). Literals are UTF-8.
struct LangText {
    const char* En;
    const char* Ru;
    const char* Lt;

    // The text of the language; an empty string for any other id.
    QString operator()(int language) const {
        switch (language) {
        case 1:
            return QString::fromUtf8(En);
        case 2:
            return QString::fromUtf8(Ru);
        case 3:
            return QString::fromUtf8(Lt);
        default:
            return QString();
        }
    }
};

inline bool IsKnownLanguage(int language) {
    return Languages::IsKnown(language);
}

// Numbers written inside the fixed texts of Russian and Lithuanian take the decimal comma;
// typed and computed numbers and the files keep the point.
inline QString WithDecimalMark(QString number, int language) {
    if (language == 2 || language == 3)
        number.replace(u'.', u',');
    return number;
}
