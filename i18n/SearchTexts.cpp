#include "SearchTexts.h"

namespace SearchTexts {

const LangText NoProductContainsMessage{"No product contains \"%1\".", "Ни один продукт не содержит «%1».",
                                        "Nė vieno produkto pavadinime nėra „%1“."};

QString NoProductContains(int language, const QString& typed) {
    if (!IsKnownLanguage(language))
        return QString();
    // A pasted page of text would push the sentence out of the line.
    constexpr qsizetype Longest = 40;
    QString shown = typed;
    if (shown.size() > Longest) {
        qsizetype cut = Longest;
        if (shown.at(cut - 1).isHighSurrogate())
            --cut;
        shown = shown.left(cut) + QChar(0x2026);
    }
    return NoProductContainsMessage(language).arg(shown);
}

} // namespace SearchTexts
