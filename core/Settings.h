#pragma once

#include "NutrientGoals.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The settings file: a small INI reader/writer that keeps the file as the user
// left it (comments, blank lines, other sections and keys, line order) and only
// touches the lines of the keys it writes.
namespace Settings {

// An INI file in memory, line by line.
//
// Section and key names compare case-insensitively, surrounding blanks ignored.
// Lines starting with ";" or "#" are comments. When a section or key occurs
// more than once, the first occurrence wins, for reading and for writing alike,
// so what is written is what is read back; later duplicates are left alone.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(QStringList lines) : m_lines(std::move(lines)) {}

    const QStringList& Lines() const { return m_lines; }

    // The trimmed value of the first occurrence of the key; nullopt when absent.
    std::optional<QString> Value(const QString& section, const QString& key) const;
    // Replaces the value of the key's first occurrence in place, or adds "key=value"
    // after the last entry of the section (the section is appended when missing).
    // Returns false when the document already held exactly that value.
    bool SetValue(const QString& section, const QString& key, const QString& value);

private:
    QStringList m_lines;
};

// The values the settings file keeps. A default-constructed set holds the defaults.
struct Values {
    Values();

    int FirstRunOfProgram;
    int ProductNameListColumnWidth;
    int Language;
    double AgeInYears;
    int Gender;
    double HeightInCm;
    double WeightInKg;
    int ActivityType;
    double CaloriesPerDayToMaintainYourWeight;
    // Which languages' product tables already took the shipped tails: bit (number - 1)
    // per language (Languages.h), so each table takes them once.
    int ShippedTails;
    // The daily need in use: 0 the formula's (CaloriesPerDayToMaintainYourWeight), 1 the
    // one measured from the weights and the diary (MeasuredNeed, 0 when none was chosen).
    // A new formula calculation leaves them alone.
    int NeedSource;
    double MeasuredNeed;
    // The product table shows only the rows that contain the typed search text: 0 or 1.
    int ShowOnlyMatches;
    // The window's place and size as stored text (see Geometry::PlacementToText),
    // kept apart from the keys above; empty when none is stored or to be stored.
    QString WindowPlacement;
    // The user's own daily nutrient goals; none for a nutrient: its default goal.
    NutrientGoals::OwnGoals OwnGoals{};
};

// One key of section [Calories]: an integer or a float field of Values.
struct Key {
    const char* Name;
    int Values::*IntField;      // set for integer keys
    double Values::*FloatField; // set for float keys
    double Default;
};

inline constexpr const char* SectionName = "Calories";

// The keys in the order they are read and written, with their defaults.
extern const std::array<Key, 13> Keys;
// The key of the window's place and size, written after the others.
inline constexpr const char* WindowPlacementKey = "window_placement";

// The keys of the own nutrient goals, written after the window's place: grams a day, and
// protein also per kg of body weight. An empty or absent value is no own goal.
struct GoalKey {
    const char* Name;
    NutrientGoals::Nutrient Nutrient;
    bool PerKg;
};
extern const std::array<GoalKey, 8> GoalKeys;

// Reads every key; an absent key, an integer that is not a 32-bit decimal
// integer and a float that is empty or not a finite number give the default.
Values Read(const IniDocument& document);

// Sets every value outside its valid set or range (a hand-edited language=7, an age
// outside Bounds, a window place that is no place) to its default and returns the
// names of the keys so reset, in the order of the keys. Read itself makes no range
// test: a caller that only peeks at one key judges it on its own.
QStringList ResetInvalid(Values& values);

// Writes each key whose value differs from what the document yields (floats
// compare exactly), then the window's place when one is given; a stored place that
// is no place is emptied when none is given. A float that is
// not finite is never written: it would read back as the default. Returns the
// number of lines that actually changed.
int WriteChanged(IniDocument& document, const Values& values);

// Whether the product table of the language took the shipped tails; false for an
// unknown language.
bool TookShippedTails(const Values& values, int language);
// Notes that the product table of the language took the shipped tails; an unknown
// language changes nothing.
void MarkShippedTails(Values& values, int language);

enum class SaveResult {
    Unchanged, // every key already held its value: the file was not touched
    Saved,
    Failed,
};

// Stores the values that differ from the file atomically. A file that exists
// but cannot be read is not overwritten (its other content would be lost).
SaveResult Save(const QString& path, const Values& values, QString* error = nullptr);

} // namespace Settings
