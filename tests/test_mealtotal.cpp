// The daily total of the meal list against the daily need, and the weekly forecast.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "MealDay.h"
#include "MealList.h"
#include "PersonalData.h"
#include "SmallWidgets.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// 100 g of each gives its kcal exactly.
const QStringList Products = {
    QStringLiteral("Big;512.75;0;0;0;"),
    QStringLiteral("Small;450;0;0;0;"),
    QStringLiteral("Ten;10;0;0;0;"),
};

// Marks the program as already run in the settings, writes the three products and shows the form.
// No need is set in the settings, yet the tests expect a daily need of 2000 kcal, as the first
// test checks before anything is added.
TFendaroMainForm& StartWithProducts(FormFixture& f) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
    f.WriteTables(Products);
    return f.StartShown();
}

// Selects the catalogue row first, then types kilograms and grams and presses Add. The amount is
// kg × 1000 + g, so "11" and "245" on Ten (10 kcal per 100 g) add 11245 g, which is 1124.5 kcal.
void AddGrams(TFendaroMainForm& form, int productRow, const QString& kg, const QString& g) {
    ClickRow(form.Controls().ProductStringGrid, productRow);
    TypeInto(form.Controls().ProductKgEdit, kg);
    TypeInto(form.Controls().ProductGEdit, g);
    QTest::mouseClick(form.Controls().AddProductButton, Qt::LeftButton);
}

// What the total area shows.
struct Look {
    // The total as the edit box shows it, rounded: 1475.5 kcal reads "1476".
    QString Total;
    QString Percent;
    // The progress bar's value on its own scale, where 73.775 % reads 7378 and 22.5 % reads 2250.
    int Bar = 0;
    // The colour of the box as ARGB with full alpha, such as 0xFF008000 for the green of an empty
    // list.
    QRgb Colour = 0;
    // The weekly forecast, or the prompt to add products when the list is empty.
    QString Forecast;
    QString Nutrients;
    // Memberwise equality, so one QCOMPARE checks all six values of the total area at once.
    bool operator==(const Look&) const = default;
};

// Reads the six widgets at the moment of the call, so a Look taken before a change stays as it was
// and can be compared afterwards.
Look LookOf(const TFendaroMainForm& form) {
    const auto& c = form.Controls();
    return {c.TotalCaloriesEdit->text(),
            c.TotalCaloriesPercentLabel->text(),
            c.TotalCaloriesProgressBar->value(),
            c.TotalCaloriesColorBox->Color().rgba(),
            c.OutputText->text(),
            c.DayNutrientsLabel->text()};
}

// How QCOMPARE shows a look that differs.
char* toString(const Look& look) {
    // QTest calls this overload to print both sides when two Looks differ, and frees the qstrdup
    // buffer with delete[]. The first arg fills %1 and %2, and each later call fills the lowest
    // number left; the colour is printed as eight hex digits.
    return qstrdup(QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6")
                       .arg(look.Total, look.Percent)
                       .arg(look.Bar)
                       .arg(look.Colour, 8, 16)
                       .arg(look.Forecast, look.Nutrients)
                       .toUtf8()
                       .constData());
}

} // namespace

// Each slot builds its own FormFixture, so no test sees the files or window of another.
class TestMealTotal : public QObject {
    Q_OBJECT
private slots:
    // Adds 100 g of Small (450) and 200 g of Big (1025.5): 1475.5 of 2000 kcal is 73.775 %, shown
    // as "74 %" and as 7378 on the bar. The expected 524 g a week matches the daily shortfall of
    // 524.5 kcal, just as each forecast in these tests matches the daily difference in kcal.
    void lunchOfTwoRowsInWindow() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 2000.0);
        AddGrams(form, 1, QStringLiteral("0"), QStringLiteral("100")); // 450
        AddGrams(form, 0, QStringLiteral("0"), QStringLiteral("200")); // 1025.5
        QCOMPARE(form.Meals().TotalCalories(), 1475.5);
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("1476"));
        QCOMPARE(form.Controls().TotalCaloriesPercentLabel->text(), QStringLiteral("74 %"));
        QCOMPARE(form.Controls().TotalCaloriesColorBox->Color(), QColor::fromRgba(0xFFFFFF00));
        QCOMPARE(form.Controls().TotalCaloriesProgressBar->value(), 7378);
        QCOMPARE(form.Controls().TotalCaloriesProgressBar->maximum(), MealList::ProgressScale);
        QCOMPARE(form.Controls().OutputText->text(), QStringLiteral("You will lose 524 g per week"));
        // The form's state keeps the forecast split into whole kilograms and leftover grams; below
        // one kilogram the kilogram part is 0.
        QCOMPARE(form.State().KilogramsPart, 0.0);
        QCOMPARE(form.State().GramsPart, 524.0);

        // 2600 kcal: 1025.5 + 450 + 1124.5 (Ten, 11 kg 245 g).
        AddGrams(form, 2, QStringLiteral("11"), QStringLiteral("245"));
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("2600"));
        QCOMPARE(form.Controls().TotalCaloriesPercentLabel->text(), QStringLiteral("130 %"));
        QCOMPARE(form.Controls().TotalCaloriesColorBox->Color(), QColor::fromRgba(0xFFFF0000));
        // At 130 % the bar stops at its maximum rather than going past it.
        QCOMPARE(form.Controls().TotalCaloriesProgressBar->value(),
                 form.Controls().TotalCaloriesProgressBar->maximum());
        QCOMPARE(form.Controls().OutputText->text(), QStringLiteral("You will gain 600 g per week"));

        // Deleting every row ends with the empty text, 0 and green, as at start-up.
        for (int i = 0; i < 3; ++i) {
            // Row 0 each time, since deleting it moves the next row up; three passes empty the
            // three rows.
            ClickRow(form.Controls().SelectedProductstListStringGrid, 0);
            QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
        }
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 0);
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().TotalCaloriesPercentLabel->text(), QStringLiteral("0 %"));
        QCOMPARE(form.Controls().TotalCaloriesProgressBar->value(), 0);
        // Once no row is left, the colour and prompt go back to those of start-up.
        QCOMPARE(form.Controls().TotalCaloriesColorBox->Color(), QColor::fromRgba(0xFF008000));
        QCOMPARE(form.Controls().OutputText->text(), QStringLiteral("Please select and add products"));
    }

    // However the list became empty, it looks as at start-up.
    void emptyListLooksAsAtStartUp_data() {
        // The three ways to empty the list, each run as its own row of the test.
        QTest::addColumn<QString>("how");
        QTest::newRow("delete") << QStringLiteral("delete");
        QTest::newRow("clear all") << QStringLiteral("clear");
        QTest::newRow("undo") << QStringLiteral("undo");
    }
    void emptyListLooksAsAtStartUp() {
        QFETCH(QString, how);
        FormFixture f;
        auto& form = StartWithProducts(f);
        // Taken before any add and also pinned to literal values below, so a wrong start-up look
        // cannot pass by matching itself.
        const Look start = LookOf(form);
        QCOMPARE(start, (Look{QStringLiteral("0"), QStringLiteral("0 %"), 0, 0xFF008000,
                              QStringLiteral("Please select and add products"),
                              QStringLiteral("P 0 · F 0 · C 0 g")}));

        AddGrams(form, 1, QStringLiteral("0"), QStringLiteral("100"));
        AddGrams(form, 2, QStringLiteral("0"), QStringLiteral("100"));
        // Guards the final comparison: the two adds must have changed the look, or equality at the
        // end would prove nothing.
        QVERIFY(LookOf(form) != start);
        if (how == QLatin1String("delete")) {
            for (int i = 0; i < 2; ++i) {
                ClickRow(form.Controls().SelectedProductstListStringGrid, 0);
                QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
            }
        } else if (how == QLatin1String("clear")) {
            QTest::mouseClick(form.Controls().ClearButton, Qt::LeftButton);
        } else {
            // Ctrl+Z goes to whichever widget has the focus, as a user's key would, once for each
            // of the two added rows.
            for (int i = 0; i < 2; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 0);
        // Whatever emptied the list, all six values must match the start exactly, the nutrients
        // line included.
        QCOMPARE(LookOf(form), start);
    }

    // A new daily need redraws what depends on it at once, without a change of the list.
    void newNeedRedrawsTheTotalAtOnce() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        AddGrams(form, 1, QStringLiteral("0"), QStringLiteral("100")); // 450 kcal
        // 450 of 2000 kcal is 22.5 %, shown as "22 %" with 2250 on the bar, and the daily
        // shortfall of 1550 kcal gives the forecast of 1 kg 550 g.
        QCOMPARE(LookOf(form), (Look{QStringLiteral("450"), QStringLiteral("22 %"), 2250, 0xFFFF0000,
                                     QStringLiteral("You will lose 1 kg 550 g per week"),
                                     QStringLiteral("P 0 · F 0 · C 0 g")}));

        // Enters age, height, weight and sex, then computes the need anew; the meal list is not
        // touched after this.
        QTest::mouseClick(form.Controls().CalculateCaloriesButton, Qt::LeftButton);
        TypeInto(form.Controls().AgeEdit, QStringLiteral("80"));
        TypeInto(form.Controls().HeightEdit, QStringLiteral("150"));
        TypeInto(form.Controls().WeightEdit, QStringLiteral("30"));
        QTest::mouseClick(form.Controls().FemaleRadioButton, Qt::LeftButton);
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 812.0);
        // 450 of 812 kcal: 55.4 %, above the need less 500 kcal.
        QCOMPARE(LookOf(form),
                 (Look{QStringLiteral("450"), QStringLiteral("55 %"), 5542, 0xFF008000,
                       QStringLiteral("You will lose 362 g per week"), QStringLiteral("P 0 · F 0 · C 0 g")}));
        // The bar's accessible name must carry the new percent as well, so assistive tools report
        // the redrawn value and not the old 22 %.
        QVERIFY(form.Controls().TotalCaloriesProgressBar->accessibleName().endsWith(QStringLiteral("55 %")));
    }

    void forecastTextsPerLanguage_data() {
        // Language numbers 1 to 3 as the program counts them; the test passes language − 1 to
        // ChooseLanguage.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("kg");
        QTest::addColumn<QString>("g");
        QTest::addColumn<QString>("forecast");
        QTest::addColumn<QString>("empty");
        // Against 2000 kcal: Small 100 g is 450, Ten 10 kg is 1000, Small 600 g is 2700.
        QTest::newRow("ru") << 2 << 1 << "0"
                            << "100"
                            << "Вы потеряете 1 кг 550 г в неделю"
                            << "Выберите и добавьте продукты";
        QTest::newRow("lt") << 3 << 1 << "0"
                            << "100"
                            << "Numesite 1 kg 550 g per savaitę"
                            << "Pasirinkite ir pridėkite produktus";
        // 10 kg of Ten is 1000 kcal, 1000 under the need, so the forecast has whole kilograms and
        // no grams part.
        QTest::newRow("ru kilograms only") << 2 << 2 << "10"
                                           << "0"
                                           << "Вы потеряете 1 кг в неделю"
                                           << "Выберите и добавьте продукты";
        QTest::newRow("lt kilograms only") << 3 << 2 << "10"
                                           << "0"
                                           << "Numesite 1 kg per savaitę"
                                           << "Pasirinkite ir pridėkite produktus";
        // 600 g of Small is 2700 kcal, 700 over the need, so the text turns to a gain of 700 g.
        QTest::newRow("ru gain") << 2 << 1 << "0"
                                 << "600"
                                 << "Вы наберёте 700 г в неделю"
                                 << "Выберите и добавьте продукты";
        QTest::newRow("lt gain") << 3 << 1 << "0"
                                 << "600"
                                 << "Priaugsite 700 g per savaitę"
                                 << "Pasirinkite ir pridėkite produktus";
    }
    void forecastTextsPerLanguage() {
        QFETCH(int, language);
        QFETCH(int, product);
        QFETCH(QString, kg);
        QFETCH(QString, g);
        FormFixture f;
        auto& form = StartWithProducts(f);
        // Language 1 needs no switch, as the form starts in the English seen in the other tests.
        if (language > 1)
            QVERIFY(ChooseLanguage(form, language - 1));
        AddGrams(form, product, kg, g);
        QTEST(form.Controls().OutputText->text(), "forecast");
        // Deleting the only row must bring back the prompt in the chosen language, not in English.
        ClickRow(form.Controls().SelectedProductstListStringGrid, 0);
        QTest::mouseClick(form.Controls().DeleteProductButton, Qt::LeftButton);
        QTEST(form.Controls().OutputText->text(), "empty");
    }
};

// Generates main(), which builds the QApplication the widgets need and runs every private slot in
// order.
QTEST_MAIN(TestMealTotal)
#include "test_mealtotal.moc"
