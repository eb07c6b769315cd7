/*
 * Reads and writes the extras a product line carries after its first five ";"-ended fields: a tag,
 * then "key=value" pairs for four nutrients, a barcode, portions and a recipe file name. Parse
 * fills an Extras and counts the values it refused. Format writes them back in a fixed order, with
 * the pairs Parse did not take copied as they were. WithShippedTails copies such tails from the
 * shipped table onto the user's lines that end right after a fifth field matching a shipped line's
 * first five exactly.
 */
#include "ProductExtras.h"

#include "Bounds.h"

#include <QHash>

#include <cmath>

namespace ProductExtras {

namespace {

struct Nutrient {
    QStringView Key;
    // This points to the Extras member that the key fills, so Parse and Format share one loop over
    // the four nutrients.
    std::optional<double> Extras::*Member;
};

const Nutrient Nutrients[] = {
    {u"fibre", &Extras::Fibre},
    {u"sugar", &Extras::Sugar},
    {u"satfat", &Extras::SaturatedFat},
    {u"salt", &Extras::Salt},
};

std::optional<double> ReadNumber(QStringView text) {
    bool ok = false;
    // A value that does not read, or reads as infinite or not a number, is treated as absent.
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool AllDigits(QStringView text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    // An empty text is not all digits, so an empty barcode value stays in Others.
    return !text.isEmpty();
}

} // namespace

bool IsRecipeFileName(QStringView name) {
    // A leading ":" names one of Qt's built-in resources, not a file of the folder.
    if (name.isEmpty() || name.startsWith(u':') || name.contains(u"..") || name.size() > 255)
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u';' || c == u'=' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool Parse(QStringView tail, Extras& extras) {
    extras = Extras();
    // The text up to the first ";" (or all of it when there is none) must be exactly Tag;
    // otherwise false comes back with extras left empty.
    qsizetype at = tail.indexOf(u';');
    if (tail.left(at < 0 ? tail.size() : at) != Tag)
        return false;
    // at is the ";" before the next pair. A trailing ";" ends the loop, and an empty pair from
    // ";;" is skipped and not kept.
    while (at >= 0 && at + 1 < tail.size()) {
        const qsizetype end = tail.indexOf(u';', at + 1);
        const QStringView pair = tail.mid(at + 1, (end < 0 ? tail.size() : end) - at - 1);
        at = end;
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf(u'=');
        const QStringView key = equals < 0 ? pair : pair.left(equals);
        const QStringView value = equals < 0 ? QStringView() : pair.mid(equals + 1);
        bool taken = false;
        for (const Nutrient& nutrient : Nutrients) {
            std::optional<double>& member = extras.*nutrient.Member;
            // Only the first pair of a nutrient that has a value is read. A repeat or a pair
            // without a value goes to Others without being counted; a number out of bounds is both
            // counted and kept in Others.
            if (key != nutrient.Key || member || value.isEmpty())
                continue;
            const std::optional<double> number = ReadNumber(value);
            taken = number && Bounds::Contains(Bounds::Quantity::NutrientPer100g, *number);
            if (taken)
                member = number;
            else
                ++extras.OutOfRange;
        }
        // A second barcode or recipe, a barcode with a non-digit, or an unusable recipe name goes
        // to Others, but not to the OutOfRange count.
        if (key == u"barcode" && extras.Barcode.isEmpty() && AllDigits(value)) {
            taken = true;
            extras.Barcode = value.toString();
        } else if (key == u"recipe" && extras.Recipe.isEmpty() && IsRecipeFileName(value)) {
            taken = true;
            extras.Recipe = value.toString();
        } else if (key == u"portion") {
            // The last ":" splits the label from its grams, so a label may itself hold ":". For
            // example, "2 cups:480" gives "2 cups" and 480 g. Because colon must be above 0, the
            // label cannot be empty; every valid portion is appended, repeats included.
            const qsizetype colon = value.lastIndexOf(u':');
            const std::optional<double> grams = colon > 0 ? ReadNumber(value.mid(colon + 1)) : std::nullopt;
            taken = grams && Bounds::Contains(Bounds::Quantity::PortionGrams, *grams);
            if (taken)
                extras.Portions.append({value.left(colon).toString(), *grams});
            else
                ++extras.OutOfRange;
        }
        // Whatever is not taken stays as it was written.
        if (!taken)
            extras.Others.append(pair.toString());
    }
    return true;
}

QString NumberText(double value) {
    // The value is rounded to two decimals and trailing zeros are cut: 1.50 becomes "1.5", and
    // 0.004 becomes "0". A small negative such as -0.004 prints as "-0" and is also given as "0".
    QString text = QString::number(std::round(value * 100) / 100, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}

QString Format(const Extras& extras) {
    QString tail;
    for (const Nutrient& nutrient : Nutrients)
        if (const std::optional<double>& value = extras.*nutrient.Member)
            tail += nutrient.Key.toString() + u'=' + NumberText(*value) + u';';
    if (!extras.Barcode.isEmpty())
        tail += QStringLiteral("barcode=") + extras.Barcode + u';';
    for (const Portion& portion : extras.Portions)
        tail += QStringLiteral("portion=") + portion.Word + u':' + NumberText(portion.Grams) + u';';
    if (!extras.Recipe.isEmpty())
        tail += QStringLiteral("recipe=") + extras.Recipe + u';';
    for (const QString& pair : extras.Others)
        tail += pair + u';';
    // With nothing to write, the result is empty and carries no tag, so a line without extras
    // keeps exactly five fields.
    return tail.isEmpty() ? QString() : Tag.toString() + u';' + tail;
}

namespace {

// The end of the fifth ";"-terminated field, or -1 when the line has fewer.
qsizetype FiveFieldsEnd(QStringView line) {
    // For "a;1;2;3;4;x" the fifth ";" is at index 9, so 10 comes back.
    qsizetype at = -1;
    for (int field = 0; field < 5; ++field) {
        at = line.indexOf(u';', at + 1);
        if (at < 0)
            return -1;
    }
    return at + 1;
}

QStringView LineAt(QStringView text, qsizetype& at, QStringView& end) {
    // A line ends at "\r", "\n" or "\r\n"; the break is handed back in end so the caller copies it
    // unchanged, and at moves past it.
    qsizetype stop = at;
    while (stop < text.size() && text[stop] != u'\n' && text[stop] != u'\r')
        ++stop;
    const QStringView line = text.mid(at, stop - at);
    qsizetype next = stop;
    if (next < text.size() && text[next] == u'\r')
        ++next;
    if (next < text.size() && text[next] == u'\n')
        ++next;
    end = text.mid(stop, next - stop);
    at = next;
    return line;
}

} // namespace

QString WithShippedTails(const QString& userText, const QString& shippedText, int* changed) {
    QHash<QStringView, QStringView> tails;
    QStringView end;
    for (qsizetype at = 0; at < shippedText.size();) {
        const QStringView line = LineAt(shippedText, at, end);
        const qsizetype five = FiveFieldsEnd(line);
        // Only shipped lines with something after the fifth field give a tail. Keys and values are
        // views into shippedText, which lives for the whole call.
        if (five > 0 && five < line.size())
            tails.insert(line.left(five), line.mid(five)); // a repeated line keeps its first tail
    }
    int count = 0;
    QString result;
    // When tails may be added, room for a quarter more text is reserved, only to spare
    // reallocations.
    result.reserve(userText.size() + (tails.isEmpty() ? 0 : userText.size() / 4));
    for (qsizetype at = 0; at < userText.size();) {
        const QStringView line = LineAt(userText, at, end);
        result += line;
        // Only a user line that ends right after its fifth field can get a tail, so a line with
        // extras of its own is never changed.
        if (FiveFieldsEnd(line) == line.size()) {
            const auto tail = tails.constFind(line);
            if (tail != tails.constEnd()) {
                result += *tail;
                ++count;
            }
        }
        result += end;
    }
    // changed may be null when the caller does not need the count.
    if (changed)
        *changed = count;
    return result;
}

} // namespace ProductExtras
