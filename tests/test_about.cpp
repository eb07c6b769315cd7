// The About text: its lines in each language, opening and closing it, and a
// language change while it is shown.
#include "FendaroMainForm.h"
#include "SmallWidgets.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

namespace {

// clang-format off
// The fixed lines; the last line, naming the data folder, is checked on its own.
const std::array<std::array<const char*, 7>, 3> ExpectedLines{{
    {{
        "Fendaro v. 1.0",
        "“Fendaro” allows calculating the calories of your food based on your age, gender, height, weight and physical activity level.",
        "",
        "“Fendaro” allows adding of new products/entries into the product list table.",
        "You can add new products/entries into the product list table by right clicking with the mouse on the product list table and then pop-up menu shows the menu: “Edit product”, “Delete selected product”, “Add new product”.",
        "The second table which shows the selected products also has pop-up menu which shows up after right clicking it with the mouse. This pop-up menu allows to: “Add product list which was saved earlier” (i.e. load from file) and “Save current list of selected products” (i.e. save to file).",
        "",
    }},
    {{
        "Fendaro в. 1.0",
        "«Fendaro» позволяет рассчитать калории Вашего питания на основе Вашего возраста, пола, роста, веса и уровня физической активности.",
        "",
        "«Fendaro» позволяет добавлять новые продукты в таблицу списка продуктов.",
        "Вы можете добавлять новые продукты в таблицу списка продуктов, щелкнув правой кнопкой мыши на таблице списка продуктов, а затем во всплывающем меню выбрав меню: «Редактировать продукт», «Удалить выбранный продукт», «Добавить новый продукт».",
        "Вторая таблица, которая показывает выбранные продукты, также имеет всплывающее меню, которое вызывается щелком правой кнопкой мыши. Это всплывающее меню позволяет: «Добавить ранее сохраненный список выбранных продуктов» (т.е. загрузить из файла) и «Сохранить текущий список выбранных продуктов» (т.е. сохранить в файл).",
        "",
    }},
    {{
        "Fendaro v. 1.0",
        "„Fendaro“ leidžia apskaičiuoti Jūsų maisto kaloringumą remiantis Jūsų amžiumi, lytimi, ūgiu, svoriu ir fizinio aktyvumo lygmeniu.",
        "",
        "„Fendaro“ leidžia pridėti naujus produktus į produktų sąrašą.",
        "Jūs galite pridėti naujus produktus į produktų sąrašą paspaudami dešinį pelės klavišą ant produktų sąrašo, ir tuomet pasirodys iššokantis meniu, kuriame yra meniu punktai: „Redaguoti produktą“, „Ištrinti pasirinktą produktą“, „Pridėti naują produktą“.",
        "Antroji lentelė, kurioje yra pasirinktų produktų sąrašas, taip pat turi iššokantį meniu, kuris iššoka paspaudus dešinį pelės klavišą. Šis iššokantis meniu leidžia „Pridėti anksčiau išsaugotą produktų sąrašą“ (t.y., pakrauti iš failo) ir „Išsaugoti dabartinį pasirinktų produktų sąrašą“ (t.y., išsaugoti į failą).",
        "",
    }},
}};
// clang-format on

const char* const DataFolderWords[] = {
    "Your settings and product tables are kept in: ", "Ваши настройки и таблицы продуктов хранятся в папке: ",
    "Jūsų nustatymai ir produktų lentelės saugomi aplanke: "};

const char* const WordOfAboutButton[] = {"About", "О программе", "Apie programą"};

TFendaroMainForm& StartIn(FormFixture& f, int language) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(language) + "\n");
    f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;13.8;")});
    f.WriteTable(QStringLiteral("Fendaro_ru.txt"), {QStringLiteral("Яблоко;52;0.3;0.2;13.8;")});
    f.WriteTable(QStringLiteral("Fendaro_lt.txt"), {QStringLiteral("Obuolys;52;0.3;0.2;13.8;")});
    return f.Start();
}

QStringList AboutLinesShown(const TFendaroMainForm& form) {
    return form.Controls().AboutMemo->toPlainText().split(u'\n');
}

QList<QWidget*> TopBarThatGivesWay(const TFendaroMainForm& form) {
    return {form.Controls().HowMuchPerDayLabel, form.Controls().KgKcalSwitch,
            form.Controls().FullDetailsLabel, form.Controls().CalculateCaloriesButton};
}

void ClickAbout(TFendaroMainForm& form) {
    QTest::mouseClick(form.Controls().AboutButton, Qt::LeftButton);
}

void VerifyClosed(const TFendaroMainForm& form, int language) {
    QVERIFY(!form.State().AboutTextShown);
    QVERIFY(form.Controls().AboutMemo->isHidden());
    for (QWidget* w : TopBarThatGivesWay(form))
        QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(form.Controls().AboutButton->text(), QString::fromUtf8(WordOfAboutButton[language - 1]));
}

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
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void linesOfEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("en") << 1;
        QTest::newRow("ru") << 2;
        QTest::newRow("lt") << 3;
    }

    void linesOfEachLanguage() {
        QFETCH(int, language);
        FormFixture f;
        TFendaroMainForm& form = StartIn(f, 1);
        if (language != 1)
            QVERIFY(ChooseLanguage(form, language - 1));
        const QStringList shown = AboutLinesShown(form);
        QCOMPARE(shown.size(), 8);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(shown[i], QString::fromUtf8(ExpectedLines[size_t(language - 1)][size_t(i)]));
        // No web address: the last line tells where the user's files are, and it is true.
        const QString folder = QDir::toNativeSeparators(f.Home.DataFolder());
        QCOMPARE(shown[7], QString::fromUtf8(DataFolderWords[language - 1]) + folder);
        QVERIFY(QFileInfo(f.Home.DataFolder()).isDir());
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Fendaro_en.txt"))));
        QCOMPARE(form.Controls().AboutMemo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(form.Controls().AboutMemo->isReadOnly());
    }

    void lastLineSaysWhenTheDataFolderCannotBeMade() {
        FormFixture f;
        QTemporaryDir blocked;
        const QString notAFolder = blocked.filePath(QStringLiteral("file"));
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("XDG_DATA_HOME", QFile::encodeName(notAFolder));
        TFendaroMainForm& form = f.Start();
        const QString last = AboutLinesShown(form).value(7);
        QVERIFY2(last.startsWith(u"Your settings and product tables cannot be kept"), qPrintable(last));
        QVERIFY2(last.endsWith(QDir::toNativeSeparators(form.State().DataFolderPath)), qPrintable(last));
    }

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
        QCOMPARE(form.Controls().AboutButton->text(), QStringLiteral("Ok"));

        ClickAbout(form);
        VerifyClosed(form, language);

        ClickAbout(form); // and it opens again
        VerifyOpen(form);
    }

    void languageChangeWhileOpenKeepsItOpen() {
        FormFixture f;
        TFendaroMainForm& form = StartIn(f, 1);
        ClickAbout(form);

        QVERIFY(ChooseLanguage(form, 2));
        VerifyOpen(form);
        QCOMPARE(AboutLinesShown(form).value(3), QString::fromUtf8(ExpectedLines[2][3]));
        // The button takes the new language's word in place of "Ok" and still closes.
        QCOMPARE(form.Controls().AboutButton->text(), QStringLiteral("Apie programą"));
        ClickAbout(form);
        VerifyClosed(form, 3);

        ClickAbout(form);
        QVERIFY(ChooseLanguage(form, 1));
        VerifyOpen(form);
        QCOMPARE(AboutLinesShown(form).value(1), QString::fromUtf8(ExpectedLines[1][1]));
        ClickAbout(form);
        VerifyClosed(form, 2);
    }

    void startsClosedInTheStoredLanguage() {
        FormFixture f;
        TFendaroMainForm& form = StartIn(f, 2);
        VerifyClosed(form, 2);
        QCOMPARE(AboutLinesShown(form).value(0), QStringLiteral("Fendaro в. 1.0"));
        QCOMPARE(AboutLinesShown(form).value(3), QString::fromUtf8(ExpectedLines[1][3]));
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
