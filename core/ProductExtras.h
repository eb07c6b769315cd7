#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// What a product line holds beyond its five fields: a tagged tail after the fifth ";",
// `fx1;key=value;key=value;`. It owns the tail's grammar and nothing else: the table
// keeps each line's tail as text, so a line nobody edits is written back byte for byte,
// and this part reads or rewrites it when a value is wanted or changed.
//
// Keys: fibre, sugar, satfat, salt (grams per 100 g), barcode (digits), portion
// (`<word>:<grams>`, several), recipe (the name of the product's recipe file in the data
// folder's recipes folder: a name only, never a path). Keys it does not know are kept, in their order, so a
// newer version's data survive an edit here.
namespace ProductExtras {

inline constexpr QStringView Tag = u"fx1";

struct Portion {
    QString Word; // in the table's language, as shown after "1 "
    double Grams = 0;
    bool operator==(const Portion&) const = default;
};

struct Extras {
    // Unknown is not zero: a key that is absent, empty or out of range is unknown.
    std::optional<double> Fibre, Sugar, SaturatedFat, Salt;
    QString Barcode;
    QList<Portion> Portions;
    QString Recipe; // a file name that passed IsRecipeFileName; empty: no recipe
    // Pairs not understood here, as written: other keys, a second value of a key, and
    // values that are no number or outside the bounds table (those also count in OutOfRange).
    QStringList Others;
    int OutOfRange = 0;
    bool operator==(const Extras&) const = default;
};

// A name a recipe link may hold: not empty, no folder separator, no "..", no control
// character, so a table line can never point a read or a removal outside the folder.
bool IsRecipeFileName(QStringView name);

// The tail as the table file holds it, the text after the fifth ";" up to the line end.
// False for a tail that is not of this form (no tag): it is then kept as it stands and
// nothing is read from it.
bool Parse(QStringView tail, Extras& extras);

// The tail for the values: empty when there is nothing to keep, else the tag, the known
// keys in a fixed order and the others in theirs, each followed by ";".
QString Format(const Extras& extras);

// A number as the tail writes it: the point, no exponent, at most two decimals, no
// trailing zeros.
QString NumberText(double value);

// Shipped data reach a user's table once: every line of the user's text that still
// equals a shipped line's five fields and has no tail takes that line's tail; edited
// lines, the user's own and those with a tail stay as they are. Line ends are kept.
// Returns the new text and how many lines changed.
QString WithShippedTails(const QString& userText, const QString& shippedText, int* changed = nullptr);

} // namespace ProductExtras
