// The interface language: every text in each language, switching from the
// language list, and what a switch keeps and writes.
#include "Edit.h"
#include "EnergyTexts.h"
#include "FendaroMainForm.h"
#include "PersonalData.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "SearchMatch.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <array>

namespace {

// What each language must show: row, where, and the English, Russian and
// Lithuanian text. "caption" is the window title, "activity/i" an item of the
// activity list, "product/c" and "meal/c" a column header of the two tables,
// anything else the objectName of a control or menu entry.
struct ExpectedText {
    // Numbers the test rows in their names, and from 19 on marks the entries that name a control,
    // which cutTextsStayReadable_data keeps: rows 1 to 18 are the caption, the activity items and
    // the two tables' headers.
    int Row;
    // ShownText splits this at the first '/': the part before picks the kind and the part after is
    // a zero-based index. A plain objectName has no '/', so its index reads as 0 and goes unused.
    const char* Where;
    // Indexed by language minus one: 0 English, 1 Russian, 2 Lithuanian. The language numbers 1 to
    // 3 come from ShownLanguage.
    std::array<const char*, 3> Text;
};

// clang-format off
const ExpectedText Expected[] = {
    {1, "caption", {"Fendaro", "Fendaro", "Fendaro"}},
    {2, "activity/0", {"Basal Metabolic Rate (BMR)", "Основной обмен веществ", "Bazinė medžiagų apykaita"}},
    {3, "activity/1", {"Sedentary – little or no exercise", "Сидячий – мало или совсем нет физических упражнений", "Sėslus – mažai arba visai nesportuoju"}},
    {4, "activity/2", {"Lightly Active – exercise/sports 1–3 times/week", "Малоактивный – физические упражнения 1–3 раза в неделю", "Mažai aktyvus – sportuoju 1–3 kartus per savaitę"}},
    {5, "activity/3", {"Moderately Active – exercise/sports 3–5 times/week", "Среднеактивный – физические упражнения 3–5 раз в неделю", "Vidutiniškai aktyvus – sportuoju 3–5 kartus per savaitę"}},
    {6, "activity/4", {"Very Active – hard exercise/sports 6–7 times/week", "Очень активный – интенсивные упражнения 6–7 раз в неделю", "Labai aktyvus – intensyviai sportuoju 6–7 kartus per savaitę"}},
    {7, "activity/5", {"Extra Active – very hard exercise/sports or physical job", "Крайне активный – очень интенсивные упражнения или физическая работа", "Ypač aktyvus – labai intensyviai sportuoju arba dirbu fizinį darbą"}},
    {8, "product/0", {"Product", "Продукт", "Produktas"}},
    {9, "product/1", {"kcal/100 g", "kcal/100 g", "kcal/100 g"}},
    {10, "product/2", {"Protein, g", "Белки, г", "Baltymai, g"}},
    {11, "product/3", {"Fat, g", "Жиры, г", "Riebalai, g"}},
    {12, "product/4", {"Carbohydrate, g", "Углеводы, г", "Angliavandeniai, g"}},
    {13, "product/5", {"You can eat per day", "В день можете съесть", "Dienos norma"}},
    {14, "meal/0", {"Product", "Продукт", "Produktas"}},
    {15, "meal/1", {"Weight", "Вес", "Svoris"}},
    {16, "meal/2", {"kcal/100 g", "ккал/100 г", "kcal/100 g"}},
    {17, "meal/3", {"Weight", "Вес", "Svoris"}},
    {18, "meal/4", {"Final kcal", "Всего килокалорий", "Iš viso kcal"}},
    {19, "OutputText", {"Please select and add products", "Выберите и добавьте продукты", "Pasirinkite ir pridėkite produktus"}},
    {20, "AddProductButton", {"Add product", "Добавить продукт", "Pridėti produktą"}},
    {21, "MaintainYourWeightLabel", {"to maintain your weight", "для сохранения веса", "išlaikyti svorį"}},
    {22, "Lose05kgPerWeekLabel", {"to lose 0.5 kg per week", "для потери 0,5 кг в неделю", "numesti 0,5 kg per savaitę"}},
    {23, "Lose1kgPerWeekLabel", {"to lose 1 kg per week", "для потери 1 кг в неделю", "numesti 1 kg per savaitę"}},
    {24, "TotalCaloriesLabel", {"Total kilocalories", "Всего килокалорий", "Iš viso kilokalorijų"}},
    {25, "DeleteProductButton", {"Delete product", "Удалить продукт", "Ištrinti produktą"}},
    {26, "ProductGLabel", {"grams", "грамм", "gramai"}},
    {27, "ProductKgLabel", {"kg", "кг", "kg"}},
    {28, "ClearButton", {"Clear all", "Очистить всё", "Išvalyti viską"}},
    {29, "FullDetailsLabel", {"Full details", "Детально", "Detaliai"}},
    {30, "HowMuchPerDayLabel", {"You can eat per day", "В день можете съесть", "Dienos norma"}},
    {31, "kcalLabel", {"kcal", "ккал", "kcal"}},
    {32, "GramsLabel", {"grams", "грамм", "gramai"}},
    {33, "AddNewProductNameLabel", {"Product name", "Название продукта", "Produkto pavadinimas"}},
    {34, "AddNewProductButton", {"Add new product", "Добавить новый продукт", "Pridėti naują produktą"}},
    {35, "ProteinLabel", {"Protein, g", "Белки, г", "Baltymai, g"}},
    {36, "FatLabel", {"Fat, g", "Жиры, г", "Riebalai, g"}},
    {37, "CarbohydrateLabel", {"Carbohydrate, g", "Углеводы, г", "Angliavandeniai, g"}},
    {38, "CancelAddProductButton", {"Cancel", "Отменить", "Atšaukti"}},
    {39, "CaloriesPerDayLabel", {"Calories per day to", "Калорий в день", "Kalorijos per dieną"}},
    {40, "AboutButton", {"About", "О программе", "Apie programą"}},
    {41, "MenuItemEditProduct", {"Edit product", "Редактировать продукт", "Redaguoti produktą"}},
    {42, "MenuItemDeleteSelectedProduct", {"Delete selected product", "Удалить выбранный продукт", "Ištrinti pasirinktą produktą"}},
    {43, "MenuItemAddNewProduct", {"Add new product", "Добавить новый продукт", "Pridėti naują produktą"}},
    {44, "CalculateCaloriesButton", {"Enter your personal data", "Введите ваши личные данные", "Įveskite savo duomenis"}},
    {45, "SearchLabel", {"Quick search", "Быстрый поиск", "Greita paieška"}},
    {46, "QuantityLabel", {"Quantity", "Кол-во", "Kiekis"}},
    {47, "FindNextButton", {"Find next", "Найти следующий", "Rasti kitą"}},
    {48, "FindPreviousButton", {"Find previous", "Найти предыдущий", "Rasti ankstesnį"}},
    {49, "AgeLabel", {"Age (years)", "Возраст (лет)", "Amžius (metais)"}},
    {50, "HeightLabel", {"Height (cm)", "Рост (см)", "Ūgis (cm)"}},
    {51, "WeightLabel", {"Weight (kg)", "Вес (кг)", "Svoris (kg)"}},
    {52, "ActivityLabel", {"Activity", "Образ жизни", "Gyvenimo būdas"}},
    {53, "GenderGroupBox", {"Gender", "Пол", "Lytis"}},
    {54, "MaleRadioButton", {"Male", "Мужчина", "Vyras"}},
    {55, "FemaleRadioButton", {"Female", "Женщина", "Moteris"}},
    {56, "CalculateBMRButton", {"Calculate", "Рассчитать", "Apskaičiuoti"}},
    {57, "CloseBMRButton", {"Close", "Закрыть", "Uždaryti"}},
    {58, "YouNeedCaloriesPerDayText", {"Please enter your personal data", "Пожалуйста, введите ваши личные данные", "Prašom įvesti savo asmeninius duomenis"}},
    {59, "MenuItemLoadSelectedProductsList", {"Add product list which was saved earlier", "Добавить ранее сохранённый список выбранных продуктов", "Pridėti anksčiau išsaugotą produktų sąrašą"}},
    {60, "MenuItemSaveSelectedProductsList", {"Save current list of selected products", "Сохранить текущий список выбранных продуктов", "Išsaugoti dabartinį pasirinktų produktų sąrašą"}},

};
// clang-format on

const QStringList EnglishTable = {QStringLiteral("Apple;52;0.3;0.2;13.8;"),
                                  QStringLiteral("Bread;265;9;3.2;49;")};
// The three tables carry the same numbers and differ only in their names, so the name in the grid
// alone tells which language's table was loaded.
const QStringList RussianTable = {QStringLiteral("Яблоко;52;0.3;0.2;13.8;"),
                                  QStringLiteral("Хлеб;265;9;3.2;49;")};
const QStringList LithuanianTable = {QStringLiteral("Obuolys;52;0.3;0.2;13.8;"),
                                     QStringLiteral("Duona;265;9;3.2;49;")};

// All three files are written so that every switch finds the table of its target language. Each is
// written as its lines joined by '\n' with a trailing '\n' and no byte order mark.
// startsInTheStoredLanguage compares against exactly that, while a table the program writes itself
// begins with a UTF-8 byte order mark, so any write would show.
void WriteTables(const FormFixture& f) {
    f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
    f.WriteTable(QStringLiteral("Fendaro_ru.txt"), RussianTable);
    f.WriteTable(QStringLiteral("Fendaro_lt.txt"), LithuanianTable);
}

// The tables are the user's own, who took the shipped portions and nutrients before.
TFendaroMainForm& StartIn(FormFixture& f, int language) {
    // The language goes into the ini as a bare number. 1 to 3 are the three languages, and
    // unknownStoredLanguageStartsInEnglish passes 7 to get a value with no language behind it.
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(language) +
               "\nshipped_tails=7\n");
    // The tables must be in place before Start, because the first load reads the stored language's
    // table.
    WriteTables(f);
    return f.Start();
}

// Checks "caption" before the kind, because it has no '/' part. Activity items are read only below
// the list's count, so an item that is not there reads as empty and fails the compare. Header
// indices are passed to the model unchecked.
QString ShownText(TFendaroMainForm& form, const QString& where) {
    const QString kind = where.section(u'/', 0, 0);
    const int index = where.section(u'/', 1, 1).toInt();
    if (where == u"caption")
        return form.windowTitle();
    if (kind == u"activity")
        return index < form.Controls().ActivityComboBox->count()
                   ? form.Controls().ActivityComboBox->itemText(index)
                   : QString();
    if (kind == u"product")
        return form.Controls().ProductStringGrid->Model()->Header(index);
    if (kind == u"meal")
        return form.Controls().SelectedProductstListStringGrid->Model()->Header(index);
    // Looks up a QObject rather than a QWidget so that menu QActions, which are not widgets, are
    // found as well. A QRadioButton is a QAbstractButton, so it takes the accessible-name branch
    // below.
    QObject* control = form.findChild<QObject*>(where);
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // A button too small for its text shows the start; the whole text is its accessible name.
        return button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
    }
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    if (auto* action = qobject_cast<QAction*>(control))
        return action->text();
    // No expected text looks like this, so a missing objectName fails the compare and names itself
    // in the message.
    return QStringLiteral("<no control %1>").arg(where);
}

// Reads the bytes as they are on disk, byte order mark included, from the fixture's data folder.
QByteArray FileBytes(const FormFixture& f, const char* name) {
    return f.Home.ReadDataFile(QString::fromLatin1(name));
}

} // namespace

// Three windows are built once and shared by the read-only tests. Every test that switches, edits
// or closes builds its own FormFixture, so the shared windows keep their state.
class TestLanguage : public QObject {
    Q_OBJECT

    // One window per language, reached by the user's choice in the language list.
    // The English one went through Russian and Lithuanian and back, so it also shows that a switch
    // back restores every text.
    std::array<std::unique_ptr<FormFixture>, 3> m_windows;

private slots:
    // Pins the default locale, so that anything formatted through it is the same on every machine
    // running the tests.
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        for (int i = 0; i < 3; ++i) {
            m_windows[size_t(i)] = std::make_unique<FormFixture>();
            // Every window starts in English and reaches its language only through ChooseLanguage.
            // That call takes the list index (0 to 2), while ShownLanguage answers 1 to 3, hence
            // the i + 1 below. For example, window 1 chooses index 1 and must then show language
            // 2, Russian.
            TFendaroMainForm& form = StartIn(*m_windows[size_t(i)], 1);
            if (i == 0) {
                QVERIFY(ChooseLanguage(form, 1));
                QVERIFY(ChooseLanguage(form, 2));
                QVERIFY(ChooseLanguage(form, 0));
            } else {
                QVERIFY(ChooseLanguage(form, i));
            }
            QCOMPARE(ShownLanguage(form), i + 1);
        }
    }

    void cleanupTestCase() {
        // Newest first: each fixture puts back the data folder the one before it replaced.
        for (int i = 2; i >= 0; --i)
            m_windows[size_t(i)].reset();
    }

    // Adds one row per expected text and language: the 60 entries of Expected times 3 gives 180
    // rows, named for example "ru row 20 AddProductButton".
    void everyTextInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("expected");
        const char* const names[] = {"en", "ru", "lt"};
        for (int language = 1; language <= 3; ++language)
            for (const ExpectedText& e : Expected)
                QTest::addRow("%s row %d %s", names[language - 1], e.Row, e.Where)
                    << language << QString::fromLatin1(e.Where)
                    << QString::fromUtf8(e.Text[size_t(language - 1)]);
    }

    // Reads from the window already switched in initTestCase. Window 0 is English only after its
    // round trip through the other two languages.
    void everyTextInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QString, where);
        QFETCH(QString, expected);
        TFendaroMainForm& form = *m_windows[size_t(language - 1)]->Form;
        QCOMPARE(ShownText(form, where), expected);
    }

    // A text too wide for its control in some language is still readable: as
    // the tooltip, and on a button as its start with an ellipsis, never cut at both ends.
    void cutTextsStayReadable_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("expected");
        const char* const names[] = {"en", "ru", "lt"};
        // Keeps the entries from row 19 on, that is, real controls. Of those it drops the five
        // whose objectName starts with the 8 characters "MenuItem". That leaves 37 per language.
        for (int language = 1; language <= 3; ++language)
            for (const ExpectedText& e : Expected)
                if (e.Row >= 19 && qstrncmp(e.Where, "MenuItem", 8) != 0) // a menu grows to its texts
                    QTest::addRow("%s %s", names[language - 1], e.Where)
                        << language << QString::fromLatin1(e.Where)
                        << QString::fromUtf8(e.Text[size_t(language - 1)]);
    }

    void cutTextsStayReadable() {
        QFETCH(int, language);
        QFETCH(QString, where);
        QFETCH(QString, expected);
        TFendaroMainForm& form = *m_windows[size_t(language - 1)]->Form;
        // Every kept entry must be a widget, because its width and font metrics are measured.
        auto* w = form.findChild<QWidget*>(where);
        QVERIFY(w);
        auto* button = qobject_cast<QPushButton*>(w);
        // For a push button the raw text is taken, possibly cut short, because ShownText would
        // return its full accessible name. Other controls go through ShownText.
        const QString visible = button ? button->text() : ShownText(form, where);
        // Beside the text: a button's frame, a radio button's indicator, a group box's inset.
        const int beside = qobject_cast<QLabel*>(w) ? 0 : qobject_cast<QRadioButton*>(w) ? 24 : 8;
        const int needed = w->fontMetrics().horizontalAdvance(expected);
        // Three bands decide the check. If the text fits in the width minus the allowance, it is
        // shown whole with no tooltip. If it is wider than the whole control, the tooltip must
        // carry it. In between, either one will do. For example, on a 100 px radio button a text
        // of 70 px must be shown whole, one of 90 px may go either way, and one of 110 px needs
        // the tooltip.
        if (needed <= w->width() - beside) {
            QCOMPARE(visible, expected);
            QCOMPARE(w->toolTip(), QString());
        } else if (needed > w->width()) {
            QCOMPARE(w->toolTip(), expected);
        } else {
            QVERIFY(visible == expected || w->toolTip() == expected);
        }
        // A cut button text must be a prefix of the full one plus '…'. chopped(1) drops the
        // ellipsis before the prefix check, so a text cut in the middle or at both ends fails. The
        // cut text must also fit the button's width.
        if (button && visible != expected) {
            QVERIFY2(visible.endsWith(u'…') && expected.startsWith(visible.chopped(1)), qPrintable(visible));
            QVERIFY(w->fontMetrics().horizontalAdvance(visible) <= w->width());
        }
    }

    // A button too narrow for its text (a font larger than the layout allows for)
    // shows the start of it; made wide enough, the whole text and nothing else.
    void buttonsCutShowTheirStart() {
        // Window 1 shows Russian, whose "Найти предыдущий" is long enough to be cut at 90 px.
        TFendaroMainForm& form = *m_windows[1]->Form;
        QPushButton* button = form.Controls().FindPreviousButton;
        QCOMPARE(button->text(), QStringLiteral("Найти предыдущий"));
        const QSize size = button->size();
        // The window is not shown: the resize is reported to the button by hand.
        auto resize = [button](const QSize& to) {
            const QSize from = button->size();
            button->resize(to);
            QResizeEvent event(to, from);
            QCoreApplication::sendEvent(button, &event);
        };
        // At 90 px only the start fits. The full text then moves to the tooltip and the accessible
        // name, which is what ShownText relies on.
        resize(QSize(90, size.height()));
        QVERIFY(button->text().startsWith(QStringLiteral("Найти")));
        QVERIFY(button->text().endsWith(u'…'));
        QCOMPARE(button->toolTip(), QStringLiteral("Найти предыдущий"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Найти предыдущий"));
        // Back at the original size the cut is undone completely: whole text, and empty tooltip
        // and accessible name. A stale tooltip would fail cutTextsStayReadable's first band.
        resize(size);
        QCOMPARE(button->text(), QStringLiteral("Найти предыдущий"));
        QCOMPARE(button->toolTip(), QString());
        QCOMPARE(button->accessibleName(), QString());
    }

    // The count must stay six after a switch, so refilling the list must clear it first rather
    // than append.
    void activityListHasExactlySixItems() {
        for (const auto& window : m_windows)
            QCOMPARE(window->Form->Controls().ActivityComboBox->count(), 6);
    }

    // The language list is not translated: each language shows its own name in every window,
    // whatever language the window shows.
    void languageListKeepsItsOwnWords() {
        for (const auto& window : m_windows) {
            const QComboBox* combo = window->Form->Controls().LanguageComboBox;
            QCOMPARE(combo->count(), 3);
            QCOMPARE(combo->itemText(0), QStringLiteral("English"));
            QCOMPARE(combo->itemText(1), QStringLiteral("Русский"));
            QCOMPARE(combo->itemText(2), QStringLiteral("Lietuvių"));
        }
    }

    // Row 0 is not always the file's first line. Хлеб comes before Яблоко and Duona before
    // Obuolys, as alphabetical order puts them, so the grid's order does not follow the file's.
    void eachLanguageShowsItsOwnTable() {
        const QStringList firstProducts = {QStringLiteral("Apple"), QStringLiteral("Хлеб"),
                                           QStringLiteral("Duona")};
        for (int i = 0; i < 3; ++i) {
            TFendaroMainForm& form = *m_windows[size_t(i)]->Form;
            QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 2);
            QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0), firstProducts[i]);
            // The search catalogue holds the folded names of the table just loaded, in the grid's
            // order, so a search after a switch matches the new language's names.
            QCOMPARE(form.Products().Names().value(0), SearchMatch::Fold(firstProducts[i]));
            QVERIFY(!form.Controls()
                         .ProductStringGrid->Cell(ProductTable::PerDay, 0)
                         .isEmpty());                                        // the can-eat column is refilled
            QCOMPARE(form.Controls().CurrentProductText->text(), QString()); // the loading message is gone
        }
    }

    void startsInTheStoredLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("listItem");
        QTest::addColumn<QString>("aboutWord");
        QTest::addColumn<QString>("firstProduct");
        QTest::newRow("ru") << 2 << QStringLiteral("Русский") << QStringLiteral("О программе")
                            << QStringLiteral("Хлеб");
        QTest::newRow("lt") << 3 << QStringLiteral("Lietuvių") << QStringLiteral("Apie programą")
                            << QStringLiteral("Duona");
    }

    // Starts directly in the stored language, with no switch. The list's current item, the
    // interface words and the table must all already agree with it.
    void startsInTheStoredLanguage() {
        QFETCH(int, language);
        QFETCH(QString, listItem);
        QFETCH(QString, aboutWord);
        QFETCH(QString, firstProduct);
        FormFixture f;
        TFendaroMainForm& form = StartIn(f, language);
        QCOMPARE(ShownLanguage(form), language);
        QCOMPARE(form.Controls().LanguageComboBox->currentText(), listItem);
        QCOMPARE(form.Controls().AboutButton->text(), aboutWord);
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0), firstProduct);
        // Nothing was switched, so nothing was written.
        QCOMPARE(FileBytes(f, "Fendaro_en.txt"), (EnglishTable.join(u'\n') + u'\n').toUtf8());
    }

    // The meal list, the personal data and the activity stay as they are; what is drawn from
    // them is drawn again in the words of the new language.
    void switchKeepsTheStateAndRedrawsItsTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("nutrients");
        // Derived from the single meal row. Apple at 150 g gives 0.45 g protein, 0.3 g fat and
        // 20.7 g carbohydrate, rounded to 0, 0 and 21.
        QTest::newRow("ru") << 2 << QStringLiteral("Очень активный – интенсивные упражнения 6–7 раз в неделю")
                            << QStringLiteral("Вы потеряете 2 кг 648 г в неделю")
                            << QStringLiteral("Б 0 · Ж 0 · У 21 г");
        QTest::newRow("lt") << 3
                            << QStringLiteral("Labai aktyvus – intensyviai sportuoju 6–7 kartus per savaitę")
                            << QStringLiteral("Numesite 2 kg 648 g per savaitę")
                            << QStringLiteral("B 0 · R 0 · A 21 g");
    }
    void switchKeepsTheStateAndRedrawsItsTexts() {
        QFETCH(int, language);
        FormFixture f;
        // The ini has no language key, so the window starts in English, the language that a
        // missing key means.
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        WriteTables(f);
        // Started shown, because the test clicks and types into the controls.
        TFendaroMainForm& form = f.StartShown();
        // Apple's 52 kcal per 100 g gives the 78 kcal that TotalCaloriesEdit must still show after
        // the switch.
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("150"),
                   QStringLiteral("1")); // Apple, 78 kcal
        const StringGrid* meals = form.Controls().SelectedProductstListStringGrid;
        // Captures the meal row before the switch. Its words were fixed when it was appended and
        // must come back unchanged.
        QStringList mealRow;
        for (int c = 0; c < meals->ColumnCount(); ++c)
            mealRow << meals->Cell(c, 0);
        QTest::mouseClick(form.Controls().CalculateCaloriesButton, Qt::LeftButton);
        TypeInto(form.Controls().AgeEdit, QStringLiteral("33"));
        TypeInto(form.Controls().HeightEdit, QStringLiteral("181"));
        TypeInto(form.Controls().WeightEdit, QStringLiteral("77.5"));
        QTest::mouseClick(form.Controls().FemaleRadioButton, Qt::LeftButton);
        // Chosen with the keyboard, from the default (1) to 4; each step is computed and stored.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(form.Controls().ActivityComboBox, Qt::Key_Down);
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 2726.0);
        const QString percent = form.Controls().TotalCaloriesPercentLabel->text();
        // 78 kcal out of 2726 is about 2.9 %, shown as "3 %". The switch must leave this number
        // alone.
        QCOMPARE(percent, QStringLiteral("3 %"));

        // The data rows hold 1-based languages, and the list index is one less.
        QVERIFY(ChooseLanguage(form, language - 1));

        QCOMPARE(meals->RowCount(), 1);
        for (int c = 0; c < meals->ColumnCount(); ++c)
            QCOMPARE(meals->Cell(c, 0), mealRow[c]); // names and words stay those of the append
        QCOMPARE(form.Controls().AgeEdit->text(), QStringLiteral("33"));
        QCOMPARE(form.Controls().HeightEdit->text(), QStringLiteral("181"));
        QCOMPARE(form.Controls().WeightEdit->text(), QStringLiteral("77.5"));
        QVERIFY(form.Controls().FemaleRadioButton->isChecked());
        QCOMPARE(form.Personal().ActivityType(), 4);
        QCOMPARE(form.Controls().ActivityComboBox->currentIndex(), 4);
        // QTEST compares with the data column of that name, here the activity item's words in the
        // new language.
        QTEST(form.Controls().ActivityComboBox->currentText(), "activity");
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("78"));
        QCOMPARE(form.Controls().TotalCaloriesPercentLabel->text(), percent);
        QTEST(form.Controls().OutputText->text(), "headline");
        QTEST(form.Controls().DayNutrientsLabel->text(), "nutrients");
        // The form must produce the same texts that EnergyTexts builds for 2726 kcal in the new
        // language, so every derived text is redrawn, not just the static labels.
        QCOMPARE(form.Controls().YouNeedCaloriesPerDayText->text(),
                 EnergyTexts::YouNeedCaloriesPerDayText(2726, language).value());
        const Energy::DailyTargetTexts targets = EnergyTexts::DailyTargets(2726, language).value();
        QCOMPARE(form.Controls().MaintainYourWeightEdit->text(), targets.MaintainYourWeight);
        QCOMPARE(form.Controls().Lose05kgPerWeekEdit->text(), targets.Lose05kgPerWeek);
        QCOMPARE(form.Controls().Lose1kgPerWeekEdit->text(), targets.Lose1kgPerWeek);
        QCOMPARE(form.Controls().CurrentProductText->text(), QString());
    }

    // The chosen language is stored when the window closes: the next start speaks it.
    void chosenLanguageIsTheNextStarts_data() {
        // Both columns are 1-based. The choice passes to - 1 as the list index.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("en to ru") << 1 << 2;
        QTest::newRow("en to lt") << 1 << 3;
        QTest::newRow("lt to en") << 3 << 1; // back to the language a file without the key means
    }
    void chosenLanguageIsTheNextStarts() {
        QFETCH(int, from);
        QFETCH(int, to);
        FormFixture f;
        TFendaroMainForm& form = StartIn(f, from);
        QVERIFY(ChooseLanguage(form, to - 1));
        // Closing must succeed without any dialog, because the language is stored at close.
        QVERIFY(form.close());
        QVERIFY(f.Dlg.Messages.isEmpty());

        // A second window on the same fixture reads the ini that the close wrote, so it can only
        // show "to" if that write happened.
        TFendaroMainForm& next = f.Start();
        QCOMPARE(ShownLanguage(next), to);
    }

    void editedTableIsWrittenBeforeTheNextIsLoaded() {
        FormFixture f;
        TFendaroMainForm& form = StartIn(f, 1);
        // Edits the English table in memory only, so only the switch can put the edit on disk.
        EditProductCell(form, ProductTable::Kcal, 0, QStringLiteral("60"));
        const QByteArray russianBefore = FileBytes(f, "Fendaro_ru.txt");

        QVERIFY(ChooseLanguage(form, 1));

        // The switch wrote the edited English table before loading Russian. A table the program
        // writes begins with a UTF-8 byte order mark and ends with '\n', unlike the fixture's own
        // files.
        QCOMPARE(FileBytes(f, "Fendaro_en.txt"), QByteArray("\xEF\xBB\xBF"
                                                            "Apple;60;0.3;0.2;13.8;\nBread;265;9;3.2;49;\n"));
        QCOMPARE(FileBytes(f, "Fendaro_ru.txt"), russianBefore); // the new language's table is only read
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0), QStringLiteral("Хлеб"));

        // Switching back reads the file just written, so 60 comes from disk.
        QVERIFY(ChooseLanguage(form, 0));
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0), QStringLiteral("Apple"));
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Kcal, 0), QStringLiteral("60"));
        // Written once is enough: closing writes neither table again.
        const QByteArray english = FileBytes(f, "Fendaro_en.txt");
        QVERIFY(form.close());
        QCOMPARE(FileBytes(f, "Fendaro_en.txt"), english);
        QCOMPARE(FileBytes(f, "Fendaro_ru.txt"), russianBefore);
    }

    void switchingWithoutEditsWritesNothing() {
        FormFixture f;
        TFendaroMainForm& form = StartIn(f, 1);
        // Snapshots all three tables as the fixture wrote them. Any write would add a byte order
        // mark and change the bytes.
        const char* const files[] = {"Fendaro_en.txt", "Fendaro_ru.txt", "Fendaro_lt.txt"};
        QList<QByteArray> before;
        for (const char* name : files)
            before.append(FileBytes(f, name));

        QVERIFY(ChooseLanguage(form, 1));
        QVERIFY(ChooseLanguage(form, 2));
        QVERIFY(ChooseLanguage(form, 0));

        for (int i = 0; i < 3; ++i)
            QCOMPARE(FileBytes(f, files[i]), before[i]);
        // A switch with nothing to save must also stay silent.
        QVERIFY(f.Dlg.Messages.isEmpty());
    }

    void choosingTheShownLanguageAgainChangesNothing() {
        FormFixture f;
        TFendaroMainForm& form = StartIn(f, 1);
        // Both the table and the headline are changed by hand, so a reload or a redraw would show
        // as lost edits.
        EditProductCell(form, ProductTable::Name, 0, QStringLiteral("Apple pie"));
        form.Controls().OutputText->setText(QStringLiteral("You will lose 0.1 kg per week"));

        // The user clicks the item already shown.
        ChooseItem(form.Controls().LanguageComboBox, 0);

        QCOMPARE(ShownLanguage(form), 1);
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0),
                 QStringLiteral("Apple pie")); // not reloaded
        QCOMPARE(form.Controls().OutputText->text(), QStringLiteral("You will lose 0.1 kg per week"));
        // Still written when the window closes.
        QVERIFY(form.close());
        // The unsaved edit survived the no-op choice and is written at close.
        QVERIFY(FileBytes(f, "Fendaro_en.txt").contains("Apple pie;52;"));
    }

    void failedWriteKeepsTheLanguageAndTheEdits() {
        FormFixture f;
        TFendaroMainForm& form = StartIn(f, 1);
        // The table's place is taken by a folder, so it cannot be written.
        const QString englishPath = QDir(f.Home.DataFolder()).filePath(QStringLiteral("Fendaro_en.txt"));
        // The file is removed first because mkdir cannot create a folder where a file stands.
        QVERIFY(QFile::remove(englishPath));
        QVERIFY(QDir().mkdir(englishPath));
        EditProductCell(form, ProductTable::Kcal, 0, QStringLiteral("60"));

        // The switch fails because the edited English table cannot be written.
        QVERIFY(!ChooseLanguage(form, 1));

        // Exactly one message is shown, and nothing changes: the language, the list's index, the
        // table with its edit and the interface words all stay.
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QCOMPARE(ShownLanguage(form), 1);
        QCOMPARE(form.Controls().LanguageComboBox->currentIndex(), 0);
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0), QStringLiteral("Apple"));
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Kcal, 0), QStringLiteral("60"));
        QCOMPARE(form.Controls().AboutButton->text(), QStringLiteral("About"));

        // The edit is kept: once the place is free again the same choice writes it and goes through.
        QVERIFY(QDir().rmdir(englishPath));
        // The same choice repeated now writes the kept edit and completes the switch.
        QVERIFY(ChooseLanguage(form, 1));
        QCOMPARE(ShownLanguage(form), 2);
        QVERIFY(FileBytes(f, "Fendaro_en.txt").contains("Apple;60;"));
    }

    // A stored language the program does not have is a hand edit: the default language
    // speaks, with every text set, and the reset is said once.
    void unknownStoredLanguageStartsInEnglish() {
        FormFixture f;
        // 7 names no language. The window must still come up fully set in English, down to the
        // menu entries, the About text and the six activity items.
        TFendaroMainForm& form = StartIn(f, 7);
        QCOMPARE(ShownLanguage(form), 1);
        QCOMPARE(form.Controls().LanguageComboBox->currentIndex(), 0);
        QCOMPARE(form.Controls().MenuItemLoadSelectedProductsList->text(),
                 QStringLiteral("Add product list which was saved earlier"));
        QVERIFY(!form.Controls().AboutMemo->toPlainText().isEmpty());
        QCOMPARE(form.Controls().ActivityComboBox->count(), 6);
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0), QStringLiteral("Apple"));
        QCOMPARE(f.Dlg.Messages.size(), 1);
        // The single message ends with the ini key's name on its own line.
        QVERIFY(f.Dlg.Messages.first().endsWith(QStringLiteral("\nlanguage")));
    }
};

// QTEST_MAIN builds the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
