#include "Recipe.h"

#include "Catalogue.h"
#include "NumberText.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace Recipe {

namespace {

const QString Header = QStringLiteral("fendaro-recipe 1");
constexpr int IngredientFields = 13;

QString Number(std::optional<double> value) {
    return value ? NumberText::FloatToText(*value) : QString();
}

std::optional<double> ReadNumber(const QString& text) {
    double value = 0;
    if (!NumberText::TryTextToFloat(text, value))
        return std::nullopt;
    return value;
}

} // namespace

Problem Calculate(const Dish& recipe, Per100g& result) {
    result = Per100g();
    if (recipe.Ingredients.isEmpty())
        return Problem::NoIngredients;
    if (!Catalogue::IsStorableCellText(recipe.Name))
        return Problem::NameNotStorable;
    if (recipe.Servings < 1 || recipe.Servings > MaxServings)
        return Problem::ServingsOutOfRange;
    double grams = 0;
    double kcal = 0;
    std::array<std::optional<double>, NutrientCount> sums;
    sums.fill(0.0);
    for (const Ingredient& ingredient : recipe.Ingredients) {
        grams += ingredient.Grams;
        kcal += ingredient.Kcal;
        for (int n = 0; n < NutrientCount; ++n) {
            if (!ingredient.Nutrients[size_t(n)])
                sums[size_t(n)].reset();
            else if (sums[size_t(n)])
                *sums[size_t(n)] += *ingredient.Nutrients[size_t(n)];
        }
    }
    const double cooked = recipe.CookedGrams.value_or(grams);
    if (recipe.CookedGrams && !Bounds::Contains(Bounds::Quantity::CookedGrams, cooked))
        return Problem::CookedOutOfRange;
    if (!(cooked > 0))
        return Problem::NoWeight;
    const double scale = 100.0 / cooked;
    result.Kcal = kcal * scale;
    if (!Bounds::Contains(Bounds::Quantity::KcalPer100g, result.Kcal))
        return Problem::KcalOutOfRange;
    for (int n = 0; n < NutrientCount; ++n)
        if (sums[size_t(n)])
            result.Nutrients[size_t(n)] = *sums[size_t(n)] * scale;
    result.CookedGrams = cooked;
    result.ServingGrams = cooked / recipe.Servings;
    return Problem::None;
}

QString Text(const Dish& recipe) {
    QString text = Header + u'\n';
    text += QStringLiteral("name=") + recipe.Name + u'\n';
    text += QStringLiteral("cooked=") + Number(recipe.CookedGrams) + u'\n';
    text += QStringLiteral("servings=") + QString::number(recipe.Servings) + u'\n';
    for (const Ingredient& i : recipe.Ingredients) {
        QStringList fields{i.Name, i.Weight, NumberText::FloatToText(i.KcalPer100g),
                           NumberText::FloatToText(i.Grams), NumberText::FloatToText(i.Kcal)};
        for (const std::optional<double>& nutrient : i.Nutrients)
            fields.append(Number(nutrient));
        fields.append(i.Portion);
        text += fields.join(u';') + QStringLiteral(";\n");
    }
    return text;
}

bool Read(const QString& text, Dish& recipe, QString* error) {
    recipe = Dish();
    const QStringList lines = text.split(u'\n');
    if (lines.isEmpty() || lines.first().trimmed() != Header) {
        if (error)
            *error = QStringLiteral("Not a recipe file");
        return false;
    }
    for (qsizetype l = 1; l < lines.size(); ++l) {
        QString line = lines[l];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line.startsWith(QStringLiteral("name="))) {
            recipe.Name = line.mid(5);
        } else if (line.startsWith(QStringLiteral("cooked="))) {
            recipe.CookedGrams = ReadNumber(line.mid(7));
        } else if (line.startsWith(QStringLiteral("servings="))) {
            recipe.Servings = line.mid(9).toInt();
        } else {
            QStringList fields = line.split(u';');
            if (fields.size() < 6) // a name and at least the five fields of a ".cal" line
                continue;
            fields.resize(IngredientFields);
            Ingredient i;
            i.Name = fields[0];
            i.Weight = fields[1];
            const std::optional<double> kcalPer100g = ReadNumber(fields[2]);
            const std::optional<double> grams = ReadNumber(fields[3]);
            const std::optional<double> kcal = ReadNumber(fields[4]);
            if (!kcalPer100g || !grams || !kcal || !Bounds::Contains(Bounds::Quantity::Grams, *grams) ||
                !Bounds::Contains(Bounds::Quantity::KcalPer100g, *kcalPer100g))
                continue;
            i.KcalPer100g = *kcalPer100g;
            i.Grams = *grams;
            i.Kcal = *kcal;
            for (int n = 0; n < NutrientCount; ++n)
                i.Nutrients[size_t(n)] = ReadNumber(fields[5 + n]);
            i.Portion = fields[12];
            recipe.Ingredients.append(i);
        }
    }
    return true;
}

QString NewFileName(const QString& folder, const QString& productName) {
    QString stem;
    for (const QChar c : productName.normalized(QString::NormalizationForm_KD)) {
        if (c.isLetterOrNumber())
            stem += c.toLower();
        else if (!c.isMark() && !stem.isEmpty() && !stem.endsWith(u'-'))
            stem += u'-';
        if (stem.size() >= 40)
            break;
    }
    while (stem.endsWith(u'-'))
        stem.chop(1);
    if (stem.isEmpty())
        stem = QStringLiteral("recipe");
    const QDir dir(folder);
    QString name = stem + QStringLiteral(".recipe");
    for (int n = 2; QFileInfo::exists(dir.filePath(name)) || QFileInfo(dir.filePath(name)).isSymLink(); ++n)
        name = stem + u'-' + QString::number(n) + QStringLiteral(".recipe");
    return name;
}

} // namespace Recipe
