#include "EnergyTexts.h"

namespace EnergyTexts {

namespace {

constexpr LangText SettingsNotSaved{"Unable to save the settings file", "Не удалось сохранить файл настроек",
                                    "Nepavyko išsaugoti nustatymų failo"};

} // namespace

std::optional<Energy::YouNeedWords> YouNeedWordsFor(int language) {
    if (!IsKnownLanguage(language))
        return std::nullopt;
    return Energy::YouNeedWords{YouNeed.Prefix(language), YouNeed.SuffixFirstLine(language),
                                YouNeed.SuffixSecondLine(language)};
}

std::optional<Energy::TargetWords> TargetWordsFor(int language) {
    if (!IsKnownLanguage(language))
        return std::nullopt;
    return Energy::TargetWords{Targets.MaintainSuffix(language), Targets.PercentOpen(language),
                               Targets.PercentClose(language), Targets.AmountOnlySuffix(language)};
}

std::optional<Energy::PerDayWords> PerDayWordsFor(int language) {
    if (!IsKnownLanguage(language))
        return std::nullopt;
    return Energy::PerDayWords{PerDay.NoLimit(language), PerDay.GramUnit(language),
                               PerDay.KilogramUnit(language)};
}

std::optional<QString> YouNeedCaloriesPerDayText(double caloriesPerDay, int language) {
    const auto words = YouNeedWordsFor(language);
    if (!words)
        return std::nullopt;
    return Energy::YouNeedCaloriesPerDayText(caloriesPerDay, *words);
}

std::optional<Energy::DailyTargetTexts> DailyTargets(double caloriesPerDay, int language) {
    const auto words = TargetWordsFor(language);
    if (!words)
        return std::nullopt;
    return Energy::DailyTargets(caloriesPerDay, *words);
}

std::optional<QString> HowMuchPerDayYouCanEatText(double caloriesPerDay, double kcalPer100g, int language) {
    const auto words = PerDayWordsFor(language);
    if (!words)
        return std::nullopt;
    return Energy::HowMuchPerDayYouCanEatText(caloriesPerDay, kcalPer100g, *words);
}

QString SettingsNotSavedMessage(int language, const QString& path, const QString& reason) {
    // An error must never show an empty box: an unknown language gets English.
    const QString text = SettingsNotSaved(IsKnownLanguage(language) ? language : 1);
    return text + u'\n' + path + u'\n' + reason;
}

} // namespace EnergyTexts
