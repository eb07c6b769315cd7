// The key rules of the numeric entry fields as plain functions.
#include "KeyRules.h"

#include <QtTest>

using KeyRules::DecimalVerdict;

namespace {

// 62 characters, different at both ends.
const QString FullText = QStringLiteral("1") + QString(60, u'0') + QStringLiteral("9");

} // namespace

// The checks call the key rules directly with a key code, the typed character and the field's
// present text, so no widget or event is involved.
class TestKeyRules : public QObject {
    Q_OBJECT
private slots:
    void decimalRule_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("keyChar");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasEnterAction");
        // Each row's expected outcome is one of the `DecimalVerdict` values: `Enter`, `LetThrough`
        // or `Swallow`.
        QTest::addColumn<DecimalVerdict>("verdict");

        // `text61` holds 61 characters, one less than `FullText`'s 62. A digit is therefore let
        // through at 61 and swallowed at 62.
        const QString text61(61, u'1');
        // The lambda builds a row in column order: key code, character (0 for none), present text,
        // whether an Enter action exists, and the expected verdict.
        auto row = [](const char* name, int key, int keyChar, const QString& text, bool enter,
                      DecimalVerdict v) { QTest::newRow(name) << key << keyChar << text << enter << v; };
        // Key 13 gives the `Enter` verdict only when an action exists, even on a full field.
        // Without an action the key is let through.
        row("Enter with an action", 13, 0, QStringLiteral("12"), true, DecimalVerdict::Enter);
        row("Enter with an action, full", 13, 0, FullText, true, DecimalVerdict::Enter);
        row("Enter without an action", 13, 0, QStringLiteral("12"), false, DecimalVerdict::LetThrough);
        // Editing and moving keys all pass on a full field, so the length cap stops only typed
        // characters.
        row("Backspace, full", 8, 8, FullText, false, DecimalVerdict::LetThrough);
        row("Delete, full", 46, 0, FullText, false, DecimalVerdict::LetThrough);
        row("Left, full", 37, 0, FullText, false, DecimalVerdict::LetThrough);
        row("Right, full", 39, 0, FullText, false, DecimalVerdict::LetThrough);
        row("Home, full", 36, 0, FullText, false, DecimalVerdict::LetThrough);
        row("End, full", 35, 0, FullText, false, DecimalVerdict::LetThrough);
        // Key code 0 with a character stands for plain typing.
        row("digit at 61", 0, '5', text61, false, DecimalVerdict::LetThrough);
        row("digit at 62", 0, '5', FullText, false, DecimalVerdict::Swallow);
        // Point and comma count as the same separator: once either is in the text, a second one of
        // either kind is swallowed.
        row("point after point", 0, '.', QStringLiteral("12.5"), true, DecimalVerdict::Swallow);
        row("comma after point", 0, ',', QStringLiteral("12.5"), true, DecimalVerdict::Swallow);
        row("point after comma", 0, '.', QStringLiteral("12,5"), true, DecimalVerdict::Swallow);
        row("first point", 0, '.', QStringLiteral("12"), true, DecimalVerdict::LetThrough);
        // A first comma on empty text passes here; the row name leaves whether it is kept to the
        // field's own character set.
        row("first comma (the set decides)", 0, ',', QString(), true, DecimalVerdict::LetThrough);
        // Character 8 arriving with key code 0 is let through, like the Backspace key.
        row("backspace character alone", 0, 8, FullText.left(10), true, DecimalVerdict::LetThrough);
        row("Tab, full", 9, 0, FullText, true, DecimalVerdict::LetThrough);
        row("Escape, full", 27, 0, FullText, true, DecimalVerdict::LetThrough);
        row("Up, full", 38, 0, FullText, true, DecimalVerdict::LetThrough);
        // A letter and a minus sign are swallowed, while key 75 with no character (Ctrl+K) passes.
        row("letter", 0, 'e', QStringLiteral("1"), true, DecimalVerdict::Swallow);
        row("minus", 0, '-', QString(), true, DecimalVerdict::Swallow);
        row("Ctrl+K", 75, 0, QStringLiteral("1"), true, DecimalVerdict::LetThrough);
    }

    void decimalRule() {
        QFETCH(int, key);
        QFETCH(int, keyChar);
        QFETCH(QString, text);
        QFETCH(bool, hasEnterAction);
        QFETCH(DecimalVerdict, verdict);
        // The key code is narrowed to `quint16`; a `keyChar` of 0 becomes a null `QChar`, meaning
        // no character.
        QCOMPARE(KeyRules::DecimalRule(quint16(key), QChar(keyChar), text, hasEnterAction), verdict);
    }

    void gramsRule_data() {
        QTest::addColumn<int>("keyChar");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clears");
        // In the set: with "25" the third digit leaves the text alone, while "250" or longer text
        // gives `true` for a fourth digit.
        QTest::newRow("third digit") << int('0') << QStringLiteral("25") << false;
        QTest::newRow("fourth digit") << int('1') << QStringLiteral("250") << true;
        QTest::newRow("longer text set by code") << int('1') << QStringLiteral("1000") << true;
        // Characters outside the set, Backspace (8) and no character never clear, whatever the
        // length.
        QTest::newRow("outside the set") << int('a') << QStringLiteral("250") << false;
        QTest::newRow("Backspace") << 8 << QStringLiteral("250") << false;
        QTest::newRow("no character") << 0 << QStringLiteral("250") << false;
    }

    void gramsRule() {
        QFETCH(int, keyChar);
        QFETCH(QString, text);
        QFETCH(bool, clears);
        // The allowed set is passed as the ten ASCII digits.
        QCOMPARE(KeyRules::GramsRuleClearsChar(QChar(keyChar), u"0123456789", text), clears);
    }
};

QTEST_APPLESS_MAIN(TestKeyRules)
#include "test_keyrules.moc"
