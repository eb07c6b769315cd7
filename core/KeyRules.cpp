#include "KeyRules.h"

namespace KeyRules {

namespace {

bool IsSeparator(QChar c) {
    return c == u'.' || c == u',';
}

} // namespace

DecimalVerdict DecimalRule(quint16 key, QChar keyChar, QStringView text, bool hasEnterAction) {
    if (key == KeyEnter && hasEnterAction)
        return DecimalVerdict::Enter;
    switch (key) {
    case KeyBackspace:
    case KeyDelete:
    case KeyLeft:
    case KeyRight:
    case KeyHome:
    case KeyEnd:
        return DecimalVerdict::LetThrough;
    default:
        break;
    }
    // Keys that type nothing (Tab, Escape, the arrows, Enter where it has no action,
    // shortcuts) cannot put a wrong character into the field: they keep their usual
    // meaning, so the keyboard can always leave the field.
    if (keyChar.isNull())
        return DecimalVerdict::LetThrough;
    if (text.size() > DecimalFieldMaxLength - 1)
        return DecimalVerdict::Swallow;
    const char16_t c = keyChar.unicode();
    const bool digit = c >= u'0' && c <= u'9';
    if (!digit && c != 8 && !IsSeparator(keyChar))
        return DecimalVerdict::Swallow;
    // A comma already in the text (pasted or set by code) counts as the separator too.
    if (IsSeparator(keyChar) && (text.contains(u'.') || text.contains(u',')))
        return DecimalVerdict::Swallow;
    return DecimalVerdict::LetThrough;
}

bool GramsRuleClearsChar(QChar keyChar, QStringView filterChar, QStringView text) {
    return !keyChar.isNull() && filterChar.contains(keyChar) && text.size() > GramsFieldMaxLength - 1;
}

} // namespace KeyRules
