#pragma once

#include <QChar>
#include <QStringView>

// The key-down rules of the numeric entry fields, on plain key codes and
// characters so they can be checked without a window.
namespace KeyRules {

// Key codes as the key-down handlers see them (0: the event carries only a character).
constexpr quint16 KeyBackspace = 8;
constexpr quint16 KeyTab = 9;
constexpr quint16 KeyEnter = 13;
constexpr quint16 KeyShift = 16;
constexpr quint16 KeyControl = 17;
constexpr quint16 KeyAlt = 18;
constexpr quint16 KeyEscape = 27;
constexpr quint16 KeyPageUp = 33;
constexpr quint16 KeyPageDown = 34;
constexpr quint16 KeyEnd = 35;
constexpr quint16 KeyHome = 36;
constexpr quint16 KeyLeft = 37;
constexpr quint16 KeyUp = 38;
constexpr quint16 KeyRight = 39;
constexpr quint16 KeyDown = 40;
constexpr quint16 KeyInsert = 45;
constexpr quint16 KeyDelete = 46;
constexpr quint16 KeyF1 = 112;

// The most characters typing may leave in a field under the decimal rule.
constexpr int DecimalFieldMaxLength = 62;
// The most characters typing may leave in the grams field.
constexpr int GramsFieldMaxLength = 3;

enum class DecimalVerdict {
    Enter,      // the field's Enter action runs; the key is left alone
    LetThrough, // the key goes to the field (its character set still applies)
    Swallow,    // key code and character are both cleared
};

// One key in a field holding `text` (the text before the key takes effect).
// The rule judges characters only: keys that type nothing go through.
DecimalVerdict DecimalRule(quint16 key, QChar keyChar, QStringView text, bool hasEnterAction);

// True when the grams field's rule clears the character (the key code stays):
// one of the field's own characters while it already holds three or more.
bool GramsRuleClearsChar(QChar keyChar, QStringView filterChar, QStringView text);

} // namespace KeyRules
