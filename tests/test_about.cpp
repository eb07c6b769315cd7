// The About text: its lines in each language, opening and closing it, and a
// language change while it is shown.
#include "FendaroMainForm.h"
#include "SmallWidgets.h"
#include "TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

namespace {

// clang-format off
// The fixed lines; the last line, naming the data folder, is checked on its own.
const std::array<std::array<const char*, 7>, 3> ExpectedLines{{
    {{
        "Fendaro, version 1.0",
        "“Fendaro” counts the calories of your food and compares them with your daily energy need, calculated from your age, gender, height, weight and physical activity level.",
        "",
        "“Fendaro” lets you add new products to the product list table.",
        "Right-click the product list table to open its pop-up menu: “Edit product”, “Delete selected product”, “Add new product”, “Edit recipe…” (of a product saved as a recipe), “Portions of the product…”.",
        "The second table, which shows the selected products, has a pop-up menu of its own, opened the same way: “Add product list which was saved earlier” (load from a file), “Save current list of selected products” (save to a file), “Undo”, “Redo”, “History” and “Save as recipe…” (the list as a product of its own).",
        "Keys: Ctrl+F quick search; F3 and Shift+F3 next and previous product; Enter goes on to the weight and adds the product; Ctrl+S saves and Ctrl+O appends a list; Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes; Delete removes the chosen row of the list; Shift+F10 opens a table’s menu; F10 opens the window’s menu (☰), Ctrl+H the history; Esc closes a panel.",
    }},
    {{
        "Fendaro, версия 1.0",
        "«Fendaro» считает калории вашего питания и сравнивает их с дневной потребностью в энергии, рассчитанной по вашему возрасту, полу, росту, весу и уровню физической активности.",
        "",
        "«Fendaro» позволяет добавлять новые продукты в таблицу продуктов.",
        "Щёлкните правой кнопкой мыши по таблице продуктов, чтобы открыть её контекстное меню: «Редактировать продукт», «Удалить выбранный продукт», «Добавить новый продукт», «Редактировать рецепт…» (у продукта, сохранённого как рецепт), «Порции продукта…».",
        "У второй таблицы, в которой показаны выбранные продукты, есть своё контекстное меню, которое открывается так же: «Добавить ранее сохранённый список выбранных продуктов» (загрузить из файла), «Сохранить текущий список выбранных продуктов» (сохранить в файл), «Отменить», «Повторить», «История» и «Сохранить как рецепт…» (список как отдельный продукт).",
        "Клавиши: Ctrl+F — быстрый поиск; F3 и Shift+F3 — следующий и предыдущий продукт; Enter переходит к весу и добавляет продукт; Ctrl+S сохраняет, Ctrl+O добавляет список; Ctrl+Z отменяет, Ctrl+Shift+Z или Ctrl+Y повторяет; Delete удаляет выбранную строку списка; Shift+F10 открывает меню таблицы; F10 — меню окна (☰), Ctrl+H — история; Esc закрывает панель.",
    }},
    {{
        "Fendaro, versija 1.0",
        "„Fendaro“ skaičiuoja jūsų maisto kalorijas ir lygina jas su dienos energijos poreikiu, apskaičiuotu pagal jūsų amžių, lytį, ūgį, svorį ir fizinio aktyvumo lygį.",
        "",
        "„Fendaro“ leidžia pridėti naujus produktus į produktų sąrašą.",
        "Spustelėjus produktų sąrašą dešiniuoju pelės klavišu, atsiveria kontekstinis meniu: „Redaguoti produktą“, „Ištrinti pasirinktą produktą“, „Pridėti naują produktą“, „Redaguoti receptą…“ (produkto, išsaugoto kaip receptas), „Produkto porcijos…“.",
        "Antroji lentelė, kurioje yra pasirinktų produktų sąrašas, turi savo kontekstinį meniu, kuris atveriamas taip pat: „Pridėti anksčiau išsaugotą produktų sąrašą“ (įkelti iš failo), „Išsaugoti dabartinį pasirinktų produktų sąrašą“ (išsaugoti į failą), „Atšaukti“, „Pakartoti“, „Istorija“ ir „Išsaugoti kaip receptą…“ (sąrašas kaip atskiras produktas).",
        "Klavišai: Ctrl+F – greita paieška; F3 ir Shift+F3 – kitas ir ankstesnis produktas; Enter pereina prie svorio ir prideda produktą; Ctrl+S išsaugo, Ctrl+O prideda sąrašą; Ctrl+Z atšaukia, Ctrl+Shift+Z arba Ctrl+Y pakartoja; Delete pašalina pasirinktą sąrašo eilutę; Shift+F10 atveria lentelės meniu; F10 – lango meniu (☰), Ctrl+H – istorija; Esc uždaro skydelį.",
    }},
}};
// clang-format on

const char* const DataFolderWords[] = {
    "Your settings and product tables are kept in: ", "Ваши настройки и таблицы продуктов хранятся в папке: ",
    "Jūsų nustatymai ir produktų lentelės saugomi aplanke: "};

// Holds the button's caption per language, indexed by language number minus one; while the text is
// open after a click the button shows "OK" instead.
const char* const WordOfAboutButton[] = {"About", "О программе", "Apie programą"};

// Stores the given language and turns the first-run step off in the settings, and writes a
// one-product table for each of the three languages, so every language has a table on disk.
TFendaroMainForm& StartIn(FormFixture& f, int language) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(language) + "\n");
    f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;13.8;")});
    f.WriteTable(QStringLiteral("Fendaro_ru.txt"), {QStringLiteral("Яблоко;52;0.3;0.2;13.8;")});
    f.WriteTable(QStringLiteral("Fendaro_lt.txt"), {QStringLiteral("Obuolys;52;0.3;0.2;13.8;")});
    return f.Start();
}

// Splits the memo's plain text at newlines. In the cases below that means the seven fixed lines
// followed by the data-folder line.
QStringList AboutLinesShown(const TFendaroMainForm& form) {
    return form.Controls().AboutMemo->toPlainText().split(u'\n');
}

// The names a line quotes, with the marks of its language.
QStringList Quoted(const QString& line, int language) {
    // Uses one pattern per language, indexed by language minus one. Each captures the text between
    // that language's opening and closing marks, so «Отменить» gives Отменить.
    static const char* const patterns[] = {"“([^”]*)”", "«([^»]*)»", "„([^“]*)“"};
    QStringList names;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QString::fromUtf8(patterns[language - 1])).globalMatch(line);
    // globalMatch goes left to right, so the names keep the order of the line, which must equal
    // the menu's order.
    while (it.hasNext())
        names.append(it.next().captured(1));
    return names;
}

// The entries of a context menu, as the user sees them.
QStringList MenuEntries(const TFendaroMainForm& form, const char* menuName) {
    QStringList entries;
    // Finds the menu by object name anywhere under the form. If no menu has that name the list
    // stays empty. Separators carry no text to quote, so they are left out.
    if (auto* menu = form.findChild<QMenu*>(QString::fromLatin1(menuName)))
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                entries.append(action->text());
    return entries;
}

// Lists the top-bar widgets that are hidden while the text is open and shown again once it closes;
// both Verify helpers check each one.
QList<QWidget*> TopBarThatGivesWay(const TFendaroMainForm& form) {
    return {form.Controls().HowMuchPerDayLabel, form.Controls().KgKcalSwitch,
            form.Controls().FullDetailsLabel, form.Controls().CalculateCaloriesButton};
}

// Clicks the button for real, which toggles the text: a closed text opens and an open text closes.
void ClickAbout(TFendaroMainForm& form) {
    QTest::mouseClick(form.Controls().AboutButton, Qt::LeftButton);
}

// Checks the closed state from every side: the form's flag, the hidden memo, each top-bar widget
// back in place, and the button's caption in the given language rather than "OK".
void VerifyClosed(const TFendaroMainForm& form, int language) {
    QVERIFY(!form.State().AboutTextShown);
    QVERIFY(form.Controls().AboutMemo->isHidden());
    // The widget's object name goes into the failure message, so a failure shows which widget is
    // wrong.
    for (QWidget* w : TopBarThatGivesWay(form))
        QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(form.Controls().AboutButton->text(), QString::fromUtf8(WordOfAboutButton[language - 1]));
}

// Mirrors VerifyClosed but leaves the button out, because its caption while open is "OK" after a
// click and the language's word after a language change.
void VerifyOpen(const TFendaroMainForm& form) {
    QVERIFY(form.State().AboutTextShown);
    QVERIFY(!form.Controls().AboutMemo->isHidden());
    for (QWidget* w : TopBarThatGivesWay(form))
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale so that anything formatted with it does not depend on the machine
    // running the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Language numbers are 1 to 3, as stored in the settings; the expected tables are indexed by
    // the number minus one.
    void linesOfEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("en") << 1;
        QTest::newRow("ru") << 2;
        QTest::newRow("lt") << 3;
    }

    void linesOfEachLanguage() {
        QFETCH(int, language);
        FormFixture f;
        // Always starts in English and reaches the other languages through ChooseLanguage, whose
        // argument is language minus one. The translated text is therefore checked after a switch
        // at run time.
        TFendaroMainForm& form = StartIn(f, 1);
        if (language != 1)
            QVERIFY(ChooseLanguage(form, language - 1));
        const QStringList shown = AboutLinesShown(form);
        // Counts the seven fixed lines plus the data-folder line; the third fixed line is empty,
        // which gives a blank line in the text.
        QCOMPARE(shown.size(), 8);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(shown[i], QString::fromUtf8(ExpectedLines[size_t(language - 1)][size_t(i)]));
        // No web address: the last line tells where the user's files are, and it is true.
        const QString folder = QDir::toNativeSeparators(f.Home.DataFolder());
        // The path is compared in native separators, as the memo shows it. The folder must then
        // exist and hold the English table that StartIn wrote.
        QCOMPARE(shown[7], QString::fromUtf8(DataFolderWords[language - 1]) + folder);
        QVERIFY(QFileInfo(f.Home.DataFolder()).isDir());
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Fendaro_en.txt"))));
        // The text names each menu entry exactly as the menu shows it, and leaves none out.
        QCOMPARE(Quoted(shown[4], language), MenuEntries(form, "PopupMenuProductStringGrid"));
        QCOMPARE(Quoted(shown[5], language), MenuEntries(form, "PopupMenuSelectedProductstListStringGrid"));
        // The text wraps at the widget's width and the user cannot edit it.
        QCOMPARE(form.Controls().AboutMemo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(form.Controls().AboutMemo->isReadOnly());
    }

    // Points the data home at an existing plain file, so no folder can be made beneath it. The
    // last line must then say the data cannot be kept, and still end with the path the form chose.
    void lastLineSaysWhenTheDataFolderCannotBeMade() {
        FormFixture f;
        QTemporaryDir blocked;
        const QString notAFolder = blocked.filePath(QStringLiteral("file"));
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Set before f.Start so the form sees it when it starts.
        qputenv("XDG_DATA_HOME", QFile::encodeName(notAFolder));
        // Started without StartIn, so no settings file is written; the English wording expected
        // below is what the form shows with no stored language.
        TFendaroMainForm& form = f.Start();
        // value(7) gives an empty string when there are fewer than eight lines, so the check fails
        // with the text printed rather than reading past the list.
        const QString last = AboutLinesShown(form).value(7);
        QVERIFY2(last.startsWith(u"Your settings and product tables cannot be kept"), qPrintable(last));
        QVERIFY2(last.endsWith(QDir::toNativeSeparators(form.State().DataFolderPath)), qPrintable(last));
    }

    // Reuses the three language rows of linesOfEachLanguage.
    void opensAndClosesInEachLanguage_data() { linesOfEachLanguage_data(); }

    void opensAndClosesInEachLanguage() {
        QFETCH(int, language);
        FormFixture f;
        TFendaroMainForm& form = StartIn(f, 1);
        if (language != 1)
            QVERIFY(ChooseLanguage(form, language - 1));
        VerifyClosed(form, language);

        ClickAbout(form);
        VerifyOpen(form);
        // While open after a click, the button reads "OK" whatever the language.
        QCOMPARE(form.Controls().AboutButton->text(), QStringLiteral("OK"));

        ClickAbout(form);
        VerifyClosed(form, language);

        // The third click shows the toggle still works after one full open-and-close round.
        ClickAbout(form); // and it opens again
        VerifyOpen(form);
    }

    // Opens the text in English, then switches language twice while it is open. Each time the text
    // must stay open and its lines must change, and the button takes the new language's caption in
    // place of "OK" yet still closes the text.
    void languageChangeWhileOpenKeepsItOpen() {
        FormFixture f;
        TFendaroMainForm& form = StartIn(f, 1);
        ClickAbout(form);

        // Index 2 is language 3, whose lines are ExpectedLines[2].
        QVERIFY(ChooseLanguage(form, 2));
        VerifyOpen(form);
        QCOMPARE(AboutLinesShown(form).value(3), QString::fromUtf8(ExpectedLines[2][3]));
        // The button takes the new language's word in place of "OK" and still closes.
        QCOMPARE(form.Controls().AboutButton->text(), QStringLiteral("Apie programą"));
        ClickAbout(form);
        VerifyClosed(form, 3);

        // Reopens the text, then switches with index 1, which is language 2. Its lines are
        // ExpectedLines[1], and VerifyClosed then expects that language's caption.
        ClickAbout(form);
        QVERIFY(ChooseLanguage(form, 1));
        VerifyOpen(form);
        QCOMPARE(AboutLinesShown(form).value(1), QString::fromUtf8(ExpectedLines[1][1]));
        ClickAbout(form);
        VerifyClosed(form, 2);
    }

    // With language 2 stored, the form must start with the text closed and already in that
    // language, with no switch at run time.
    void startsClosedInTheStoredLanguage() {
        FormFixture f;
        TFendaroMainForm& form = StartIn(f, 2);
        VerifyClosed(form, 2);
        QCOMPARE(AboutLinesShown(form).value(0), QStringLiteral("Fendaro, версия 1.0"));
        QCOMPARE(AboutLinesShown(form).value(3), QString::fromUtf8(ExpectedLines[1][3]));
    }
};

// Unlike the plural test, this creates an application object, which the widgets need.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
