#include "NumberText.h"

#include <QLocale>

#include <cmath>

namespace NumberText {

namespace {

QString StripTrailingZeros(QString text) {
    if (!text.contains(u'.'))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

QString FloatToText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");

    // Round to 15 significant digits first; the exponent of the rounded value
    // decides between fixed and scientific form. QString::number never follows the
    // system locale, so the point stays the separator whatever the user's settings.
    QString scientific = QString::number(value, 'e', 14);
    // Near the largest double, rounding up to 15 digits gives a text that reads back
    // as infinity; cut the digits toward zero instead so the value stays finite.
    bool readsBack = false;
    if (const double back = scientific.toDouble(&readsBack); !readsBack || !std::isfinite(back)) {
        const QString exact = QString::number(value, 'e', 16);
        const qsizetype mark = exact.indexOf(u'e');
        scientific = exact.first(mark - 2) + exact.sliced(mark);
    }
    const qsizetype e = scientific.indexOf(u'e');
    const int exponent = e < 0 ? 0 : scientific.sliced(e + 1).toInt();

    if (exponent >= 15 || exponent < -5)
        return StripTrailingZeros(scientific.first(e)) + u'E' + QString::number(exponent);
    QString text = StripTrailingZeros(QString::number(value, 'f', 14 - exponent));
    if (text == u"-0")
        text = QStringLiteral("0");
    return text;
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value))
        return value;
    // nearbyint follows the default rounding mode, which is to nearest, ties to even.
    return std::nearbyint(value);
}

bool TryTextToFloat(const QString& text, double& value) {
    QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 400)
        return false;
    t.replace(u',', u'.');
    // Only plain decimal notation; "nan", "inf" and hex forms are not numbers here.
    for (QChar c : t) {
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.' && c != u'-' && c != u'+' && c != u'e' &&
            c != u'E')
            return false;
    }
    bool ok = false;
    const double parsed = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

double TextToFloat(const QString& text, double fallback) {
    double value = 0;
    return TryTextToFloat(text, value) ? value : fallback;
}

bool TryTextToInt(const QString& text, int& value) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 40)
        return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        const bool sign = i == 0 && (c == u'-' || c == u'+');
        if (!sign && !(c.isDigit() && c.unicode() < 128))
            return false;
    }
    bool ok = false;
    const int parsed = QLocale::c().toInt(t, &ok);
    if (!ok)
        return false;
    value = parsed;
    return true;
}

int TextToInt(const QString& text, int fallback) {
    int value = 0;
    return TryTextToInt(text, value) ? value : fallback;
}

KilogramsAndGrams SplitKilograms(double kilograms) {
    KilogramsAndGrams split;
    split.Kilograms = std::floor(kilograms);
    split.Grams = RoundHalfEven((kilograms - split.Kilograms) * 1000);
    return split;
}

} // namespace NumberText
