#include "GoalTexts.h"

#include "NumberText.h"

namespace GoalTexts {

namespace {

using NutrientGoals::Nutrient;

const LangText Names[NutrientGoals::Count] = {
    {"Protein", "Белки", "Baltymai"},
    {"Fat", "Жиры", "Riebalai"},
    {"Carbohydrate", "Углеводы", "Angliavandeniai"},
    {"Fibre", "Клетчатка", "Skaidulos"},
    {"Sugar", "Сахара", "Cukrūs"},
    {"Saturated fat", "Насыщенные жиры", "Sotieji riebalai"},
    {"Salt", "Соль", "Druska"},
};

const LangText ShortNames[NutrientGoals::Count] = {
    {"P", "Б", "B"},
    {"F", "Ж", "R"},
    {"C", "У", "A"},
    {"fibre", "клетч.", "skaid."},
    {"sugar", "сахар", "cukr."},
    {"sat. fat", "нас. жир", "sot. rieb."},
    {"salt", "соль", "druska"},
};

// The guidelines named in NutrientGoals.h, with their figures.
const LangText Guidelines[NutrientGoals::Count] = {
    {"EFSA 2012: at least 0.83 g per kg of body weight", "EFSA 2012: не менее 0.83 г на кг массы тела",
     "EFSA 2012: ne mažiau kaip 0.83 g kūno masės kilogramui"},
    {"WHO 2018: at most 30 % of the energy", "ВОЗ 2018: не более 30 % энергии",
     "PSO 2018: ne daugiau kaip 30 % energijos"},
    {"EFSA 2010: 45–60 % of the energy", "EFSA 2010: 45–60 % энергии", "EFSA 2010: 45–60 % energijos"},
    {"WHO 2023: at least 25 g", "ВОЗ 2023: не менее 25 г", "PSO 2023: ne mažiau kaip 25 g"},
    {"WHO 2018: free sugars under 10 % of the energy; compared here with all sugars",
     "ВОЗ 2018: свободные сахара менее 10 % энергии; здесь сравниваются все сахара",
     "PSO 2018: laisvieji cukrūs mažiau nei 10 % energijos; čia lyginami visi cukrūs"},
    {"WHO 2018: under 10 % of the energy", "ВОЗ 2018: менее 10 % энергии",
     "PSO 2018: mažiau nei 10 % energijos"},
    {"WHO 2018: under 5 g", "ВОЗ 2018: менее 5 г", "PSO 2018: mažiau nei 5 g"},
};

const LangText AtLeast{"at least %1 g", "не менее %1 г", "ne mažiau kaip %1 g"};
const LangText AtMost{"at most %1 g", "не более %1 г", "ne daugiau kaip %1 g"};
const LangText Between{"%1–%2 g", "%1–%2 г", "%1–%2 g"};
const LangText NoGoal{"no goal", "без цели", "be tikslo"};

const LangText Within{"within the goal", "в пределах цели", "tikslo ribose"};
const LangText Below{"below the goal", "ниже цели", "žemiau tikslo"};
const LangText Above{"above the goal", "выше цели", "viršija tikslą"};
const LangText NotKnown{"not known", "неизвестно", "nežinoma"};

// Whole grams from 10 up; one decimal below, where salt and the like live.
QString GoalGrams(double grams, int language) {
    const double rounded =
        grams >= 10 ? NumberText::RoundHalfEven(grams) : NumberText::RoundHalfEven(grams * 10) / 10;
    return WithDecimalMark(NumberText::FloatToText(rounded), language);
}

} // namespace

QString Name(Nutrient nutrient, int language) {
    return Names[int(nutrient)](language);
}

QString ShortName(Nutrient nutrient, int language) {
    return ShortNames[int(nutrient)](language);
}

QString Sign(NutrientGoals::Standing standing) {
    switch (standing) {
    case NutrientGoals::Standing::Within:
        return QStringLiteral("✓");
    case NutrientGoals::Standing::Below:
        return QStringLiteral("↓");
    case NutrientGoals::Standing::Above:
        return QStringLiteral("↑");
    case NutrientGoals::Standing::Unknown:
        break;
    }
    return QString();
}

QString StandingWords(NutrientGoals::Standing standing, int language) {
    switch (standing) {
    case NutrientGoals::Standing::Within:
        return Within(language);
    case NutrientGoals::Standing::Below:
        return Below(language);
    case NutrientGoals::Standing::Above:
        return Above(language);
    case NutrientGoals::Standing::Unknown:
        break;
    }
    return NotKnown(language);
}

QString GoalText(const NutrientGoals::Goal& goal, int language) {
    if (goal.Low && goal.High)
        return Between(language).arg(GoalGrams(*goal.Low, language), GoalGrams(*goal.High, language));
    if (goal.Low)
        return AtLeast(language).arg(GoalGrams(*goal.Low, language));
    if (goal.High)
        return AtMost(language).arg(GoalGrams(*goal.High, language));
    return NoGoal(language);
}

QString Guideline(Nutrient nutrient, int language) {
    return WithDecimalMark(Guidelines[int(nutrient)](language), language);
}

const LangText LineLead{"Goals:", "Цели:", "Tikslai:"};
const LangText LongLead{"Today against the daily goals:", "Сегодня по сравнению с дневными целями:",
                        "Šiandien, palyginti su dienos tikslais:"};
const LangText LongEntry{"%1 %2, %3 (goal %4)", "%1 %2, %3 (цель %4)", "%1 %2, %3 (tikslas %4)"};
const LangText Incomplete{" (incomplete)", " (неполные данные)", " (nepilna suma)"};

const LangText MenuItem{"Nutrient goals…", "Цели по нутриентам…", "Maistinių medžiagų tikslai…"};
const LangText DialogTitle{"Nutrient goals", "Цели по нутриентам", "Maistinių medžiagų tikslai"};
const LangText DialogIntro{
    "Your own daily goal replaces the default. Leave a field empty to keep the default.",
    "Ваша собственная дневная цель заменяет цель по умолчанию. Оставьте поле пустым, чтобы сохранить цель по "
    "умолчанию.",
    "Jūsų dienos tikslas pakeičia numatytąjį. Palikite lauką tuščią, kad liktų numatytasis."};
const LangText OwnColumn{"Own goal", "Своя цель", "Savas tikslas"};
const LangText Grams{"g", "г", "g"};
const LangText GramsPerKg{"g per kg of body weight", "г на кг массы тела", "g kūno masės kilogramui"};
const LangText UnitName{"Unit of the protein goal", "Единица цели по белкам", "Baltymų tikslo vienetas"};
const LangText DefaultIs{"Default: %1", "По умолчанию: %1", "Numatytasis: %1"};
const LangText ResetButton{"Default", "По умолчанию", "Numatytasis"};
const LangText ResetAllButton{"&Reset all to default", "&Сбросить все", "&Atkurti visus numatytuosius"};
const LangText OkButton{"OK", "ОК", "Gerai"};
const LangText CancelButton{"Cancel", "Отмена", "Atšaukti"};
const LangText OwnFieldName{"Own goal for %1", "Своя цель: %1", "Savas tikslas: %1"};
const LangText OutOfRangeMessage{
    "%1: enter a number from 0 to %2, or leave the field empty for the default.",
    "%1: введите число от 0 до %2 или оставьте поле пустым для цели по умолчанию.",
    "%1: įveskite skaičių nuo 0 iki %2 arba palikite lauką tuščią numatytajam tikslui."};

const LangText HistoryTab{"Nutrients", "Нутриенты", "Maistinės medžiagos"};
const LangText HistoryHeading{"&Days against the goals, grams", "&Дни по сравнению с целями, граммы",
                              "&Dienos, palyginti su tikslais, gramais"};
const LangText HistoryDayColumn{"Day", "День", "Diena"};

} // namespace GoalTexts
