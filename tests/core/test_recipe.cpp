// A dish from its ingredients: per 100 g of the cooked weight, unknown nutrients kept
// unknown, the bounds, and the recipe file read back as written.
#include "Recipe.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Recipe::Ingredient;
using Recipe::Problem;
Q_DECLARE_METATYPE(Recipe::Problem)

namespace {

// An ingredient of grams of a product with kcal and nutrients per 100 g (negative: unknown).
Ingredient Of(const char* name, double grams, double kcalPer100g, double protein, double fat,
              double carbohydrate, double fibre = -1) {
    Ingredient i;
    i.Name = QString::fromUtf8(name);
    i.Weight = QString::number(grams) + QStringLiteral(" g");
    i.KcalPer100g = kcalPer100g;
    i.Grams = grams;
    i.Kcal = kcalPer100g * grams / 100;
    const double per100g[] = {protein, fat, carbohydrate, fibre, -1, -1, -1};
    for (int n = 0; n < Recipe::NutrientCount; ++n)
        if (per100g[n] >= 0)
            i.Nutrients[size_t(n)] = per100g[n] * grams / 100;
    return i;
}

QStringList Lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestRecipe : public QObject {
    Q_OBJECT
private slots:
    // Porridge: 60 g oats (379 kcal, 13.2 g protein) and 250 g milk (64 kcal, 3.3 g) give
    // 387.4 kcal and 16.17 g protein; cooked down to 280 g that is 138.36 kcal and 5.775 g
    // protein per 100 g; left at the 310 g of the ingredients, 124.97 kcal.
    void perHundredGrams_data() {
        QTest::addColumn<double>("cooked"); // 0: not given
        QTest::addColumn<double>("kcal");
        QTest::addColumn<double>("protein");
        QTest::newRow("ingredients' weight") << 0.0 << 387.4 * 100 / 310 << 16.17 * 100 / 310;
        QTest::newRow("water boiled off") << 280.0 << 387.4 * 100 / 280 << 16.17 * 100 / 280;
        QTest::newRow("water taken up") << 600.0 << 387.4 * 100 / 600 << 16.17 * 100 / 600;
    }
    void perHundredGrams() {
        QFETCH(double, cooked);
        QFETCH(double, kcal);
        QFETCH(double, protein);
        Recipe::Dish dish;
        dish.Name = QStringLiteral("Oat porridge, my way");
        dish.Servings = 2;
        if (cooked > 0)
            dish.CookedGrams = cooked;
        dish.Ingredients = {Of("Oats", 60, 379, 13.2, 6.5, 67.7, 10.1), Of("Milk", 250, 64, 3.3, 3.6, 4.8)};
        Recipe::Per100g result;
        QCOMPARE(Recipe::Calculate(dish, result), Problem::None);
        QVERIFY(qAbs(result.Kcal - kcal) < 1e-9);
        QVERIFY(qAbs(*result.Nutrients[Recipe::Protein] - protein) < 1e-9);
        QVERIFY(!result.Nutrients[Recipe::Fibre]); // milk's fibre is unknown: so is the dish's
        QVERIFY(!result.Nutrients[Recipe::Salt]);
        QCOMPARE(result.ServingGrams, (cooked > 0 ? cooked : 310) / 2);
    }

    // Fifty ingredients: per 100 g times the cooked weight gives back the sums.
    void fiftyIngredientsAddUp() {
        QRandomGenerator random(20261213);
        Recipe::Dish dish;
        dish.Name = QStringLiteral("Big stew");
        double kcal = 0;
        double fat = 0;
        for (int n = 0; n < 50; ++n) {
            dish.Ingredients.append(Of("Part", 1 + random.bounded(500), random.bounded(900.0),
                                       random.bounded(30.0), random.bounded(60.0), random.bounded(80.0),
                                       random.bounded(10.0)));
            kcal += dish.Ingredients.last().Kcal;
            fat += *dish.Ingredients.last().Nutrients[Recipe::Fat];
        }
        dish.CookedGrams = 7321;
        Recipe::Per100g result;
        QCOMPARE(Recipe::Calculate(dish, result), Problem::None);
        QVERIFY(qAbs(result.Kcal * 7321 / 100 - kcal) < 0.1);
        QVERIFY(qAbs(*result.Nutrients[Recipe::Fat] * 7321 / 100 - fat) < 0.1);
        QVERIFY(result.Nutrients[Recipe::Fibre]);
    }

    void problems_data() {
        QTest::addColumn<double>("cooked");
        QTest::addColumn<int>("servings");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ingredients");
        QTest::addColumn<Problem>("problem");
        QTest::newRow("no ingredients") << 0.0 << 1 << "Soup" << false << Problem::NoIngredients;
        QTest::newRow("cooked weight too small") << 0.5 << 1 << "Soup" << true << Problem::CookedOutOfRange;
        QTest::newRow("cooked weight too large")
            << 100001.0 << 1 << "Soup" << true << Problem::CookedOutOfRange;
        QTest::newRow("no servings") << 0.0 << 0 << "Soup" << true << Problem::ServingsOutOfRange;
        QTest::newRow("semicolon in the name")
            << 0.0 << 1 << "Soup; thick" << true << Problem::NameNotStorable;
        QTest::newRow("line break in the name")
            << 0.0 << 1 << "Soup\nthick" << true << Problem::NameNotStorable;
        QTest::newRow("more energy than anything") << 1.0 << 1 << "Soup" << true << Problem::KcalOutOfRange;
    }
    void problems() {
        QFETCH(double, cooked);
        QFETCH(int, servings);
        QFETCH(QString, name);
        QFETCH(bool, ingredients);
        QFETCH(Problem, problem);
        Recipe::Dish dish;
        dish.Name = name;
        dish.Servings = servings;
        if (cooked > 0)
            dish.CookedGrams = cooked;
        if (ingredients)
            dish.Ingredients = {Of("Butter", 100, 717, 0.9, 81.1, 0.1)};
        Recipe::Per100g result;
        QCOMPARE(Recipe::Calculate(dish, result), problem);
    }

    void fileReadsBack() {
        Recipe::Dish dish;
        dish.Name = QStringLiteral("Борщ по-домашнему");
        dish.CookedGrams = 2500;
        dish.Servings = 6;
        dish.Ingredients = {Of("Свёкла", 400, 43, 1.6, 0.2, 9.6, 2.8), Of("Говядина", 500, 250, 26, 15, 0)};
        dish.Ingredients[0].Portion = QStringLiteral("штука (средняя)");
        const QString text = Recipe::Text(dish);
        Recipe::Dish read;
        QVERIFY(Recipe::Read(text, read));
        QCOMPARE(read.Name, dish.Name);
        QCOMPARE(read.CookedGrams, dish.CookedGrams);
        QCOMPARE(read.Servings, 6);
        QCOMPARE(read.Ingredients.size(), 2);
        QCOMPARE(read.Ingredients[1].Nutrients, dish.Ingredients[1].Nutrients);
        QCOMPARE(read.Ingredients[0].Portion, dish.Ingredients[0].Portion);
        QCOMPARE(Recipe::Text(read), text);
        QString error;
        QVERIFY(!Recipe::Read(QStringLiteral("Apple;100 g;52;100;52;\n"), read, &error));
        QVERIFY(!error.isEmpty());
    }

    // File names from product names stay inside the folder and never take one in use.
    void fileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Oat porridge, my way"
                               << "oat-porridge-my-way.recipe";
        QTest::newRow("marks dropped") << "Šaltibarščiai"
                                       << "saltibarsciai.recipe";
        QTest::newRow("cyrillic kept") << "Борщ"
                                       << "борщ.recipe";
        QTest::newRow("no way out") << "../../etc/passwd"
                                    << "etc-passwd.recipe";
        QTest::newRow("nothing usable") << "/// .."
                                        << "recipe.recipe";
        QTest::newRow("taken") << "Soup"
                               << "soup-2.recipe";
    }
    void fileNames() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QTemporaryDir dir;
        QFile taken(dir.filePath(QStringLiteral("soup.recipe")));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        QCOMPARE(Recipe::NewFileName(dir.path(), name), file);
    }

    // The shipped rows the source list describes as recipes of USDA records ("recipe from
    // SR24: 12 g 08120 + 88 g 01079[, 85 g when cooked]"; "water" has nothing) come out of
    // the calculation as the English table has them: kcal within 1, protein, fat and
    // carbohydrate within the table's rounding to one decimal.
    void shippedRecipesAgree() {
        QHash<QString, QStringList> records; // number: kcal, protein, fat, carbohydrate, fibre
        for (const QString& line :
             Lines(QStringLiteral(FENDARO_TEST_FIXTURES "/usda-sr24-mapped.tsv")).mid(1)) {
            const QStringList fields = line.split(u'\t');
            QVERIFY2(fields.size() == 9, qPrintable(line));
            records.insert(fields[0], fields.mid(2, 5));
        }
        const QStringList sources = Lines(QStringLiteral(FENDARO_SOURCE_DATA "/Fendaro_sources.tsv")).mid(1);
        const QStringList table = Lines(QStringLiteral(FENDARO_SOURCE_DATA "/Fendaro_en.txt"));
        QCOMPARE(sources.size(), table.size());

        static const QRegularExpression form(QStringLiteral(
            "recipe from SR24: ((?:[0-9.]+ g (?:[0-9]{5}|water))(?: \\+ [0-9.]+ g (?:[0-9]{5}|water))*)"
            "(?:, ([0-9.]+) g when cooked)?$"));
        static const QRegularExpression part(QStringLiteral("([0-9.]+) g ([0-9]{5}|water)"));
        int recipes = 0;
        for (qsizetype i = 0; i < sources.size(); ++i) {
            const QString note = sources[i].section(u'\t', 2);
            if (!note.contains(QStringLiteral("recipe from SR24")))
                continue;
            const QRegularExpressionMatch m = form.match(note);
            QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("a recipe note not understood: ") + note));
            Recipe::Dish dish;
            dish.Name = sources[i].section(u'\t', 0, 0);
            if (!m.captured(2).isEmpty())
                dish.CookedGrams = m.captured(2).toDouble();
            for (const QRegularExpressionMatch& p : part.globalMatch(m.captured(1))) {
                const double grams = p.captured(1).toDouble();
                Ingredient ingredient;
                ingredient.Name = p.captured(2);
                ingredient.Grams = grams;
                std::array<double, 5> per100g{}; // water holds nothing
                if (p.captured(2) != u"water") {
                    QVERIFY2(records.contains(p.captured(2)), qPrintable(p.captured(2) + u' ' + note));
                    for (size_t f = 0; f < per100g.size(); ++f)
                        per100g[f] = records[p.captured(2)][qsizetype(f)].toDouble();
                }
                ingredient.KcalPer100g = per100g[0];
                ingredient.Kcal = per100g[0] * grams / 100;
                for (int n = Recipe::Protein; n <= Recipe::Fibre; ++n)
                    ingredient.Nutrients[size_t(n)] = per100g[size_t(n) + 1] * grams / 100;
                dish.Ingredients.append(ingredient);
            }
            Recipe::Per100g result;
            QCOMPARE(Recipe::Calculate(dish, result), Problem::None);
            const QStringList row = table[i].split(u';');
            const QString where = table[i] + QStringLiteral(" from ") + note;
            QVERIFY2(row[0] == dish.Name, qPrintable(where));
            QVERIFY2(std::abs(result.Kcal - row[1].toDouble()) <= 1, qPrintable(where));
            for (int n = Recipe::Protein; n <= Recipe::Carbohydrate; ++n)
                QVERIFY2(std::abs(*result.Nutrients[size_t(n)] - row[n + 2].toDouble()) <= 0.051,
                         qPrintable(where + QStringLiteral(" (nutrient %1)").arg(n)));
            ++recipes;
        }
        QVERIFY(recipes > 0);
    }
};

QTEST_GUILESS_MAIN(TestRecipe)
#include "test_recipe.moc"
