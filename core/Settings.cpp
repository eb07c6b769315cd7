#include "Settings.h"

#include "Languages.h"

#include "Bounds.h"
#include "Energy.h"
#include "FileLimits.h"
#include "Geometry.h"
#include "NumberText.h"
#include "TextFile.h"

#include <QFileInfo>

#include <cmath>
#include <cstring>

namespace Settings {

namespace {

// Blanks around, and a U+FEFF an editor left at the line's start (a second byte-order
// mark is text to the decoder, not to a reader of settings).
QStringView Trimmed(QStringView line) {
    while (line.startsWith(u'\uFEFF'))
        line = line.sliced(1);
    return line.trimmed();
}

bool IsSectionHeader(QStringView line, QStringView& name) {
    const QStringView t = Trimmed(line);
    if (t.size() < 2 || t.front() != u'[' || t.back() != u']')
        return false;
    name = t.sliced(1, t.size() - 2).trimmed();
    return true;
}

bool IsComment(QStringView trimmed) {
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

// A "key=value" line; eq is the position of the first "=".
bool IsEntry(QStringView line, QStringView& key, qsizetype& eq) {
    const QStringView t = Trimmed(line);
    if (t.isEmpty() || IsComment(t))
        return false;
    eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    key = Trimmed(line.first(eq));
    return !key.isEmpty();
}

bool SameName(QStringView a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Walks the lines, telling for each entry whether it lies in the wanted section.
template <typename Visit> void ForEachEntryOf(const QStringList& lines, const QString& section, Visit visit) {
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        QStringView name;
        if (IsSectionHeader(line, name)) {
            inSection = SameName(name, section);
            continue;
        }
        QStringView key;
        qsizetype eq = 0;
        if (inSection && IsEntry(line, key, eq) && !visit(i, key, eq))
            return;
    }
}

// The own goal a key stands for, in values that may be const or not.
template <typename V> auto& OwnOf(V& values, const GoalKey& key) {
    auto& own = values.OwnGoals[size_t(key.Nutrient)];
    return key.PerKg ? own.GramsPerKg : own.Grams;
}

QString TextOf(const Key& key, const Values& values) {
    return key.IntField ? QString::number(values.*key.IntField)
                        : NumberText::FloatToText(values.*key.FloatField);
}

} // namespace

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const {
    std::optional<QString> value;
    ForEachEntryOf(m_lines, section, [&](qsizetype i, QStringView name, qsizetype eq) {
        if (!SameName(name, key))
            return true;
        value = QStringView(m_lines.at(i)).sliced(eq + 1).trimmed().toString();
        return false;
    });
    return value;
}

bool IniDocument::SetValue(const QString& section, const QString& key, const QString& value) {
    qsizetype found = -1;
    qsizetype foundEq = 0;
    ForEachEntryOf(m_lines, section, [&](qsizetype i, QStringView name, qsizetype eq) {
        if (!SameName(name, key))
            return true;
        found = i;
        foundEq = eq;
        return false;
    });
    if (found >= 0) {
        QString& line = m_lines[found];
        const QStringView old = QStringView(line).sliced(foundEq + 1);
        if (old.trimmed() == value)
            return false;
        // Keep the key as spelled and the blanks after "=".
        qsizetype blanks = 0;
        while (blanks < old.size() && old.at(blanks).isSpace())
            ++blanks;
        if (blanks == old.size())
            blanks = 0;
        line = line.left(foundEq + 1 + blanks) + value;
        return true;
    }

    const QString entry = key + u'=' + value;
    // After the last entry of the first occurrence of the section, or right after its header.
    qsizetype insertAt = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        QStringView name;
        if (IsSectionHeader(m_lines.at(i), name)) {
            if (insertAt >= 0)
                break;
            inSection = SameName(name, section);
            if (inSection)
                insertAt = i + 1;
            continue;
        }
        QStringView entryKey;
        qsizetype eq = 0;
        if (inSection && IsEntry(m_lines.at(i), entryKey, eq))
            insertAt = i + 1;
    }
    if (insertAt >= 0) {
        m_lines.insert(insertAt, entry);
        return true;
    }
    if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
        m_lines.append(QString());
    m_lines.append(u'[' + section + u']');
    m_lines.append(entry);
    return true;
}

Values::Values() {
    for (const Key& key : Keys) {
        if (key.IntField)
            this->*key.IntField = int(key.Default);
        else
            this->*key.FloatField = key.Default;
    }
}

const std::array<Key, 13> Keys = {{
    {"first_run_of_program", &Values::FirstRunOfProgram, nullptr, 1},
    {"product_name_list_column_width", &Values::ProductNameListColumnWidth, nullptr, 250},
    {"language", &Values::Language, nullptr, 1},
    {"age_in_years", nullptr, &Values::AgeInYears, 40},
    {"gender", &Values::Gender, nullptr, 1},
    {"height_in_cm", nullptr, &Values::HeightInCm, 170},
    {"weight_in_kg", nullptr, &Values::WeightInKg, 70},
    {"activity_type", &Values::ActivityType, nullptr, 1},
    {"calories_per_day_to_maintain_your_weight", nullptr, &Values::CaloriesPerDayToMaintainYourWeight, 2000},
    {"shipped_tails", &Values::ShippedTails, nullptr, 0},
    {"need_source", &Values::NeedSource, nullptr, 0},
    {"measured_need", nullptr, &Values::MeasuredNeed, 0},
    {"show_only_matches", &Values::ShowOnlyMatches, nullptr, 0},
}};

const std::array<GoalKey, 8> GoalKeys = {{
    {"goal_protein_g", NutrientGoals::Nutrient::Protein, false},
    {"goal_protein_g_per_kg", NutrientGoals::Nutrient::Protein, true},
    {"goal_fat_g", NutrientGoals::Nutrient::Fat, false},
    {"goal_carbohydrate_g", NutrientGoals::Nutrient::Carbohydrate, false},
    {"goal_fibre_g", NutrientGoals::Nutrient::Fibre, false},
    {"goal_sugar_g", NutrientGoals::Nutrient::Sugar, false},
    {"goal_saturated_fat_g", NutrientGoals::Nutrient::SaturatedFat, false},
    {"goal_salt_g", NutrientGoals::Nutrient::Salt, false},
}};

Values Read(const IniDocument& document) {
    Values values;
    const QString section = QString::fromLatin1(SectionName);
    for (const Key& key : Keys) {
        const std::optional<QString> text = document.Value(section, QString::fromLatin1(key.Name));
        if (!text)
            continue;
        if (key.IntField)
            NumberText::TryTextToInt(*text, values.*key.IntField);
        else
            NumberText::TryTextToFloat(*text, values.*key.FloatField);
    }
    values.WindowPlacement =
        document.Value(section, QString::fromLatin1(WindowPlacementKey)).value_or(QString());
    for (const GoalKey& key : GoalKeys) {
        const std::optional<QString> text = document.Value(section, QString::fromLatin1(key.Name));
        double grams = 0;
        if (text && NumberText::TryTextToFloat(*text, grams))
            OwnOf(values, key) = grams;
    }
    return values;
}

namespace {

// The largest size Qt gives a widget (QWIDGETSIZE_MAX); a column is never wider.
constexpr int LargestColumnWidth = (1 << 24) - 1;

bool IsValid(const Key& key, const Values& values) {
    const auto is = [&](const char* name) { return std::strcmp(key.Name, name) == 0; };
    if (key.IntField) {
        const int value = values.*key.IntField;
        if (is("first_run_of_program"))
            return value == 0 || value == 1;
        if (is("product_name_list_column_width"))
            return value > 0 && value <= LargestColumnWidth;
        if (is("language"))
            return Languages::IsKnown(value);
        if (is("gender"))
            return value == 1 || value == 2;
        if (is("activity_type")) // -1: no activity chosen, the need is kept as it is
            return value == -1 || Energy::ActivityFactor(value).has_value();
        if (is("shipped_tails")) // one bit per language there is, none beyond
            return value >= 0 && value < (1 << Languages::Count);
        if (is("need_source") || is("show_only_matches"))
            return value == 0 || value == 1;
        return true;
    }
    const double value = values.*key.FloatField;
    if (is("age_in_years"))
        return Bounds::Contains(Bounds::Quantity::AgeYears, value);
    if (is("height_in_cm"))
        return Bounds::Contains(Bounds::Quantity::HeightCm, value);
    if (is("weight_in_kg"))
        return Bounds::Contains(Bounds::Quantity::WeightKg, value);
    if (is("calories_per_day_to_maintain_your_weight"))
        return Bounds::Contains(Bounds::Quantity::DailyNeedKcal, value);
    if (is("measured_need")) // 0: none chosen
        return value == 0 || Bounds::Contains(Bounds::Quantity::DailyNeedKcal, value);
    return true;
}

} // namespace

bool TookShippedTails(const Values& values, int language) {
    return Languages::IsKnown(language) && (values.ShippedTails & (1 << (language - 1))) != 0;
}

void MarkShippedTails(Values& values, int language) {
    if (Languages::IsKnown(language))
        values.ShippedTails |= 1 << (language - 1);
}

QStringList ResetInvalid(Values& values) {
    const Values defaults;
    QStringList reset;
    for (const Key& key : Keys) {
        if (IsValid(key, values))
            continue;
        if (key.IntField)
            values.*key.IntField = defaults.*key.IntField;
        else
            values.*key.FloatField = defaults.*key.FloatField;
        reset.append(QString::fromLatin1(key.Name));
    }
    // The measured need in use, but none to use: the formula's need takes over.
    if (values.NeedSource == 1 && values.MeasuredNeed == 0) {
        values.NeedSource = defaults.NeedSource;
        reset.append(QStringLiteral("need_source"));
    }
    if (!values.WindowPlacement.isEmpty() && !Geometry::PlacementFromText(values.WindowPlacement)) {
        values.WindowPlacement.clear();
        reset.append(QString::fromLatin1(WindowPlacementKey));
    }
    for (const GoalKey& key : GoalKeys) {
        std::optional<double>& own = OwnOf(values, key);
        if (own && !NutrientGoals::IsPlausibleOwn(*own, key.PerKg)) {
            own.reset();
            reset.append(QString::fromLatin1(key.Name));
        }
    }
    return reset;
}

int WriteChanged(IniDocument& document, const Values& values) {
    const QString section = QString::fromLatin1(SectionName);
    const Values stored = Read(document);
    int changed = 0;
    for (const Key& key : Keys) {
        // A number that is not finite would read back as the default: the stored text stays.
        if (key.FloatField && !std::isfinite(values.*key.FloatField))
            continue;
        const bool differs = key.IntField ? values.*key.IntField != stored.*key.IntField
                                          : values.*key.FloatField != stored.*key.FloatField;
        // A value that differs only beyond the fifteen digits written gives the same
        // text; SetValue then reports no change and the file stays as it is.
        if (differs && document.SetValue(section, QString::fromLatin1(key.Name), TextOf(key, values)))
            ++changed;
    }
    const QString placementKey = QString::fromLatin1(WindowPlacementKey);
    if (!values.WindowPlacement.isEmpty()) {
        if (document.SetValue(section, placementKey, values.WindowPlacement))
            ++changed;
    } else if (!stored.WindowPlacement.isEmpty() && !Geometry::PlacementFromText(stored.WindowPlacement) &&
               document.SetValue(section, placementKey, QString())) {
        // Read as none and told so; the file says the same from now on (a later duplicate
        // of the key stays unread, as always).
        ++changed;
    }
    // An own goal given up is written empty, so the file says the default is back.
    for (const GoalKey& key : GoalKeys) {
        const std::optional<double> own = OwnOf(values, key);
        if (own && !std::isfinite(*own))
            continue;
        if (own != OwnOf(stored, key) && document.SetValue(section, QString::fromLatin1(key.Name),
                                                           own ? NumberText::FloatToText(*own) : QString()))
            ++changed;
    }
    return changed;
}

SaveResult Save(const QString& path, const Values& values, QString* error) {
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("No file name");
        return SaveResult::Failed;
    }
    QStringList lines;
    if (QFileInfo::exists(path) &&
        !TextFile::ReadLines(path, lines, error, nullptr, FileLimits::MaxSize(FileLimits::Kind::Settings)))
        return SaveResult::Failed;
    IniDocument document(lines);
    if (WriteChanged(document, values) == 0)
        return SaveResult::Unchanged;
    // Plain text without a byte-order mark: other INI readers take the first line as it is.
    return TextFile::WriteLines(path, document.Lines(), error, false) ? SaveResult::Saved
                                                                      : SaveResult::Failed;
}

} // namespace Settings
