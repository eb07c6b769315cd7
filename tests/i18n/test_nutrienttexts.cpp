// The count of products without nutrient values, in the form each language gives the number.
#include "NutrientTexts.h"

#include <QtTest>

class TestNutrientTexts : public QObject {
    Q_OBJECT
private slots:
    // Each case becomes three rows, one per language number, so the twelve counts give thirty-six
    // rows; the counts sit on both sides of where the noun's form changes, for example 1, 2, 5,
    // 11, 21 and 111, plus 0.
    void productsWithoutValues_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("noun"); // the word after the number
        // Holds the noun expected after the count in the order of the language numbers 1, 2 and 3
        // that the rows below use.
        const struct {
            int Count;
            const char* En;
            const char* Ru;
            const char* Lt;
        } cases[] = {
            {1, "product", "продукт", "produktas"},     {2, "products", "продукта", "produktai"},
            {4, "products", "продукта", "produktai"},   {5, "products", "продуктов", "produktai"},
            {10, "products", "продуктов", "produktų"},  {11, "products", "продуктов", "produktų"},
            {12, "products", "продуктов", "produktų"},  {19, "products", "продуктов", "produktų"},
            {21, "products", "продукт", "produktas"},   {22, "products", "продукта", "produktai"},
            {111, "products", "продуктов", "produktų"}, {0, "products", "продуктов", "produktų"},
        };
        for (const auto& c : cases) {
            QTest::addRow("en %d", c.Count) << c.Count << 1 << QString::fromUtf8(c.En);
            QTest::addRow("ru %d", c.Count) << c.Count << 2 << QString::fromUtf8(c.Ru);
            QTest::addRow("lt %d", c.Count) << c.Count << 3 << QString::fromUtf8(c.Lt);
        }
    }
    void productsWithoutValues() {
        QFETCH(int, count);
        QFETCH(int, language);
        const QString text = NutrientTexts::ProductsWithoutValues(count, language);
        // Splitting on single spaces makes field 0 the number and field 1 the word after it. For
        // example, count 21 in language 2 must begin "21 продукт".
        QTEST(text.section(u' ', 1, 1), "noun");
        // The number must be written as QString::number gives it, with no grouping or other digit
        // forms.
        QCOMPARE(text.section(u' ', 0, 0), QString::number(count));
    }
};

// Needs no application object, since only text is built and no widget is made.
QTEST_APPLESS_MAIN(TestNutrientTexts)
#include "test_nutrienttexts.moc"
