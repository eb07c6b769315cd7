#include "SizeLimitTexts.h"

#include "LangText.h"

#include <QRegularExpression>

namespace SizeLimitTexts {

namespace {

const LangText TooLargeText{"The file is too large: %1 (the most this file may hold is %2).",
                            "Файл слишком велик: %1 (наибольший допустимый размер этого файла — %2).",
                            "Failas per didelis: %1 (didžiausias leistinas šio failo dydis – %2)."};

struct Unit {
    const char* En;
    const char* Ru;
    const char* Lt;
};
const Unit Units[] = {{"bytes", "Б", "B"}, {"KB", "КБ", "KB"}, {"MB", "МБ", "MB"}, {"GB", "ГБ", "GB"},
                      {"TB", "ТБ", "TB"},  {"PB", "ПБ", "PB"}, {"EB", "ЭБ", "EB"}};

QString Size(const QString& number, const QString& unit, int language) {
    const QString text = WithDecimalMark(number, language);
    for (const Unit& u : Units) {
        if (unit == QLatin1String(u.En))
            return text + u' ' + QString::fromUtf8(language == 2 ? u.Ru : language == 3 ? u.Lt : u.En);
    }
    return text + u' ' + unit;
}

} // namespace

QString TooLarge(const QString& reason, int language) {
    static const QRegularExpression english(QStringLiteral(
        R"(^The file is too large: ([0-9.]+) (\w+) \(the most this file may hold is ([0-9.]+) (\w+)\)\.$)"));
    const QRegularExpressionMatch m = english.match(reason);
    if (!m.hasMatch() || !IsKnownLanguage(language))
        return QString();
    return TooLargeText(language).arg(Size(m.captured(1), m.captured(2), language),
                                      Size(m.captured(3), m.captured(4), language));
}

} // namespace SizeLimitTexts
