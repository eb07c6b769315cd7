#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

// The languages of the interface and of the product tables: the one list a new language
// is added to (besides the text tables). A language's number is its place in this list
// from 1; the settings file stores it, so the order never changes.
namespace Languages {

struct Language {
    int Number;
    // ISO 639-1, as system locales and translation catalogues name it; the product
    // table's file name carries it too ("Fendaro_<code>.txt").
    QLatin1StringView Code;
    // As its speakers write it, for the language list.
    const char* NativeName;
};

inline constexpr std::array<Language, 3> All{{
    {1, QLatin1StringView("en"), "English"},
    {2, QLatin1StringView("ru"), "Русский"},
    {3, QLatin1StringView("lt"), "Lietuvių"},
}};

inline constexpr int Count = int(All.size());

constexpr bool IsKnown(int number) {
    return number >= 1 && number <= Count;
}

// Empty for a number not in the list.
inline QLatin1StringView Code(int number) {
    return IsKnown(number) ? All[size_t(number - 1)].Code : QLatin1StringView();
}

// The number of the language a locale tag ("ru-RU", "lt_LT", "en") speaks; 0 for none of ours.
inline int OfLocaleTag(QStringView tag) {
    qsizetype end = 0;
    while (end < tag.size() && tag.at(end).isLetter())
        ++end;
    for (const Language& language : All)
        if (tag.left(end).compare(language.Code, Qt::CaseInsensitive) == 0)
            return language.Number;
    return 0;
}

} // namespace Languages
