// Building the window: the state after start-up, focus, the copy of the product
// tables, failures that must not stop the program, and closing.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "MealDay.h"
#include "MealList.h"
#include "PersonalData.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "SmallWidgets.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Written out of order, with "Pear" before a lower-case "apple". In plain code-unit order 'P' (80)
// sorts before 'a' (97), so the grid later showing apple in row 0 and Pear in row 1 shows the
// loader ignores case when sorting. The kcal of apple, 52, is the cell that the close tests change
// to 53.
const QStringList SmallTable = {QStringLiteral("Pear;57;0.4;0.1;15.2;"),
                                QStringLiteral("apple;52;0.3;0.2;13.8;")};

// Builds the expected path the same way the form is checked against, by joining the fixture's data
// folder and the name through QDir, so separators match on every platform.
QString DataFile(const FormFixture& f, const char* name) {
    return QDir(f.Home.DataFolder()).filePath(QString::fromLatin1(name));
}

// Returns the whole file, or an empty array when it cannot be opened. A missing copy then fails
// the comparison with a non-empty source table instead of stopping the test with an error of its
// own.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot builds its own FormFixture and writes only the settings and tables it needs before
// starting the form, so no slot relies on files left by another.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any slot, so the texts compared below are checked under one locale whatever
    // the machine's own locale is.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

    // No settings file is written, so this is a first start: first_run_of_program reads 1 and the
    // personal data panel opens with the default age, height, weight and gender.
    void firstStartOpensThePersonalDataPanel() {
        FormFixture f;
        TFendaroMainForm& form = f.StartShown();
        QCOMPARE(form.Personal().FirstRunOfProgram(), 1);
        QVERIFY(form.Controls().CalculateBMRPanel->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), form.Controls().AgeEdit);
        QCOMPARE(form.Controls().AgeEdit->text(), QStringLiteral("40"));
        QCOMPARE(form.Controls().HeightEdit->text(), QStringLiteral("170"));
        QCOMPARE(form.Controls().WeightEdit->text(), QStringLiteral("70"));
        QVERIFY(form.Controls().MaleRadioButton->isChecked());
        QVERIFY(!form.Controls().FemaleRadioButton->isChecked());
        QCOMPARE(form.Personal().ActivityType(), 1);
        QCOMPARE(ShownLanguage(form), 1);
        // 2000 is the figure held before any calculation has run.
        // storedValuesAreShownWithoutRunningHandlers relies on the same value.
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 2000.0);
        QCOMPARE(form.Personal().ProductNameListColumnWidth(), 250);
        // A plain start gives device kind 1; phoneStartMovesNoFocus expects 3 for DevicePhone.
        QCOMPARE(form.State().DeviceKind, 1);
        QCOMPARE(form.Controls().LanguageComboBox->count(), 3);
        QCOMPARE(form.Controls().LanguageComboBox->itemText(0), QStringLiteral("English"));
        QCOMPARE(form.Controls().LanguageComboBox->itemText(1), QStringLiteral("Русский"));
        QCOMPARE(form.Controls().LanguageComboBox->itemText(2), QStringLiteral("Lietuvių"));
        QCOMPARE(form.Controls().LanguageComboBox->currentIndex(), 0);
        // The global pointer must refer to the form just built, not to a form from an earlier
        // slot.
        QCOMPARE(FendaroMainForm, &form);

        // Hidden until asked for; nothing went wrong, so no error text.
        QVERIFY(form.Controls().AboutMemo->isHidden());
        QVERIFY(!form.State().AboutTextShown);
        QVERIFY(form.Controls().DebugText->isHidden());
        QVERIFY(form.Controls().AddNewProductPanel->isHidden());
        // Holds a zero rectangle until something sets it.
        QCOMPARE(form.State().KBBounds, QRectF(0, 0, 0, 0));
        QVERIFY(!form.State().PanelDragging);
        QVERIFY(!form.State().ProductStringGridEditing);
        // The copied table is unchanged: closing leaves it as it was copied.
        const QByteArray copied = f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt"));
        // Checked first so the comparison below cannot pass with two empty reads.
        QVERIFY(!copied.isEmpty());
        QCOMPARE(f.DataFileAfterClosing(QStringLiteral("Fendaro_en.txt")), copied);
    }

    // A new user types the three values as every form takes them: a value, Enter, the next.
    void firstStartEnterChain() {
        FormFixture f;
        TFendaroMainForm& form = f.StartShown();
        // Types into whatever holds the focus, so the loop also checks that Enter moves from age
        // to height to weight. If one step stopped moving the focus, the next value would land in
        // the wrong field and the three checks below would fail.
        for (const char* typed : {"35", "165", "62"}) {
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(form.Personal().AgeInYears(), 35.0);
        QCOMPARE(form.Personal().HeightInCm(), 165.0);
        QCOMPARE(form.Personal().WeightInKg(), 62.0);
        // Male, sedentary: (620 + 1031.25 - 175 + 5) x 1.2 = 1777.5, to the even 1778.
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 1778.0);
        // After the weight's Enter the focus goes on to the activity list; QTRY waits for a focus
        // change that may be queued.
        QTRY_COMPARE(QApplication::focusWidget(), form.Controls().ActivityComboBox);
        // The value is in the settings file while the window is still open, so Enter stores it at
        // once and not only on closing.
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")).contains("weight_in_kg=62"));
    }

    // With nothing stored yet, the program starts in the system's language if it has it;
    // a settings file without the key still means English.
    void firstStartInTheSystemLanguage_data() {
        // The columns are the system's language list, the settings file's bytes (empty means no
        // file is written) and the expected language number, counted 1 to 3 in the order of the
        // language list box.
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("language");
        // "ru-RU" and "lt_LT" use different separators; both rows must still be recognised.
        QTest::newRow("Russian system") << QStringList{QStringLiteral("ru-RU")} << QByteArray() << 2;
        QTest::newRow("Lithuanian system") << QStringList{QStringLiteral("lt_LT")} << QByteArray() << 3;
        // The list is taken in order: German has no table, so the next entry, "lt", gives 3.
        QTest::newRow("German, then Lithuanian")
            << QStringList{QStringLiteral("de-DE"), QStringLiteral("lt")} << QByteArray() << 3;
        QTest::newRow("German system") << QStringList{QStringLiteral("de-DE")} << QByteArray() << 1;
        // "C" names no language, so the start falls back to 1.
        QTest::newRow("no languages known") << QStringList{QStringLiteral("C")} << QByteArray() << 1;
        // An existing file without a language key means English even on a Russian system; the next
        // row shows that a stored key wins over the system.
        QTest::newRow("file without the key")
            << QStringList{QStringLiteral("ru-RU")} << QByteArray("[Calories]\nage_in_years=30\n") << 1;
        QTest::newRow("file with the key")
            << QStringList{QStringLiteral("ru-RU")} << QByteArray("[Calories]\nlanguage=3\n") << 3;
    }
    void firstStartInTheSystemLanguage() {
        QFETCH(QStringList, system);
        QFETCH(QByteArray, settings);
        QFETCH(int, language);
        FormFixture f;
        if (!settings.isEmpty())
            f.WriteIni(settings);
        // Set before the start, so the fixture hands these languages to the form.
        f.SystemLanguages = system;
        const QStringList names = {QStringLiteral("Apple"), QStringLiteral("Яблоко"),
                                   QStringLiteral("Obuolys")};
        const QStringList codes = {QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("lt")};
        // One table per language, each with a different name for the same food, so the first cell
        // tells which table was loaded.
        for (int i = 0; i < 3; ++i)
            f.WriteTable(QStringLiteral("Fendaro_%1.txt").arg(codes.at(i)),
                         {names.at(i) + QStringLiteral(";52;0.3;0.2;14;")});
        TFendaroMainForm& form = f.StartShown();
        QCOMPARE(ShownLanguage(form), language);
        // The table of that language is the one shown.
        QCOMPARE(form.Controls().ProductStringGrid->Cell(0, 0), names.at(language - 1));
        // Stored as any choice of language is, so the next start keeps it.
        QVERIFY(form.close());
        // Only the non-English rows are checked for a stored key; for English the test does not
        // require one to be written.
        if (language != 1)
            QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"))
                        .contains("language=" + QByteArray::number(language)));
    }

    // The panel opens with "40" selected, so a new user's "35" replaces it; coming back
    // from another window later leaves the field as the user left it.
    void firstStartTypingReplacesTheAge() {
        FormFixture f;
        TFendaroMainForm& form = f.StartShown();
        QTRY_COMPARE(QApplication::focusWidget(), form.Controls().AgeEdit);
        // The default is selected, so typing replaces it. Without the selection, "35" would be
        // mixed into "40" instead of standing alone.
        QCOMPARE(form.Controls().AgeEdit->selectedText(), QStringLiteral("40"));
        QTest::keyClicks(form.Controls().AgeEdit, QStringLiteral("35"));
        QTest::keyClick(form.Controls().AgeEdit, Qt::Key_Return);
        QCOMPARE(form.Controls().AgeEdit->text(), QStringLiteral("35"));
        QCOMPARE(form.Personal().AgeInYears(), 35.0);
        // Male, 170 cm, 70 kg, 35 years, sedentary: (700 + 1062.5 - 175 + 5) x 1.2.
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 1911.0);
        // Enter went on to the height; back in the age, as a click leaves it.
        QTRY_COMPARE(QApplication::focusWidget(), form.Controls().HeightEdit);
        // A mouse reason gives focus as a click would, which is expected to leave the text
        // unselected.
        form.Controls().AgeEdit->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), form.Controls().AgeEdit);
        // Puts the cursor between the 3 and the 5, a position that a select-all on return would
        // lose.
        form.Controls().AgeEdit->setCursorPosition(1);
        // Another window takes activation, then the form is activated again. The age field must
        // come back without the first-start selection and with the cursor still at 1.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.close();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_COMPARE(QApplication::focusWidget(), form.Controls().AgeEdit);
        QVERIFY(!form.Controls().AgeEdit->hasSelectedText());
        QCOMPARE(form.Controls().AgeEdit->cursorPosition(), 1);
    }

    void laterStartFocusesTheSearchField() {
        FormFixture f;
        // Clearing first_run_of_program alone is enough to skip the personal data panel.
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        TFendaroMainForm& form = f.StartShown();
        QCOMPARE(form.Personal().FirstRunOfProgram(), 0);
        QVERIFY(form.Controls().CalculateBMRPanel->isHidden());
        QTRY_COMPARE(QApplication::focusWidget(), form.Controls().SearchEdit);
    }

    void phoneStartMovesNoFocus_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("first run") << QByteArray();
        QTest::newRow("later run") << QByteArray("[Calories]\nfirst_run_of_program=0\n");
    }
    void phoneStartMovesNoFocus() {
        QFETCH(QByteArray, ini);
        FormFixture f;
        if (!ini.isEmpty())
            f.WriteIni(ini);
        // DevicePhone turns into device kind 3.
        TFendaroMainForm& form = f.StartShown(DevicePhone);
        QCOMPARE(form.State().DeviceKind, 3);
        // The panel still opens only on the first run (no ini), just as on other devices.
        QCOMPARE(form.Controls().CalculateBMRPanel->isVisible(), ini.isEmpty());
        // A fixed wait, not QTRY: the check below is negative and would pass at once, before any
        // queued focus call had a chance to run.
        QTest::qWait(20);
        // The window may hold the focus itself, but no entry field was given it.
        QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    }

    void storedValuesAreShownWithoutRunningHandlers() {
        FormFixture f;
        // Every value differs from the defaults (gender 2, activity 3, 33.5 years), so each one
        // shown must have come from the file.
        const QByteArray ini = "[Calories]\nfirst_run_of_program=0\ngender=2\nactivity_type=3\n"
                               "age_in_years=33.5\nheight_in_cm=181\nweight_in_kg=82.25\n";
        f.WriteIni(ini);
        TFendaroMainForm& form = f.Start();
        QVERIFY(form.Controls().FemaleRadioButton->isChecked());
        QVERIFY(!form.Controls().MaleRadioButton->isChecked());
        QCOMPARE(form.Controls().ActivityComboBox->currentIndex(), 3);
        QCOMPARE(form.Controls().AgeEdit->text(), QStringLiteral("33.5"));
        QCOMPARE(form.Controls().HeightEdit->text(), QStringLiteral("181"));
        QCOMPARE(form.Controls().WeightEdit->text(), QStringLiteral("82.25"));
        // The change handlers of the gender buttons and the lists did not run: no
        // calculation took place and the settings file was not written.
        QCOMPARE(form.Personal().Gender(), 2);
        QCOMPARE(form.Personal().ActivityType(), 3);
        // A BMR of 0 and the untouched 2000 show that no calculation ran. The next line shows the
        // file still holds exactly the bytes written.
        QCOMPARE(form.Personal().BasalMetabolicRate(), 0.0);
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 2000.0);
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")), ini);
    }

    void mealListAndTotalsStartEmpty() {
        FormFixture f;
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), SmallTable);
        TFendaroMainForm& form = f.Start();
        // The meal list grid, checked here before anything is added.
        StringGrid* meal = form.Controls().SelectedProductstListStringGrid;
        QCOMPARE(meal->RowCount(), 0);
        // Five columns of the list and three hidden ones with the row's nutrient grams.
        QCOMPARE(meal->ColumnCount(), int(MealList::ColumnCount));
        // The two loops check every column index either hidden or shown; column 3 is hidden
        // although it lies between shown columns.
        for (int c : {3, 5, 6, 7})
            QVERIFY(meal->isColumnHidden(c));
        for (int c : {0, 1, 2, 4})
            QVERIFY(!meal->isColumnHidden(c));
        QCOMPARE(meal->columnWidth(MealList::Name), 250);
        QCOMPARE(meal->columnWidth(MealList::Weight), 100);
        QCOMPARE(meal->columnWidth(MealList::KcalPer100g), 100);
        // Not an exact width, because the spare width depends on the grid's size on screen.
        QVERIFY(meal->columnWidth(MealList::Kcal) >= 100); // the last shown column takes the spare width
        QCOMPARE(form.Controls().ProductStringGrid->ColumnCount(), 6);

        // With nothing eaten, the totals read zero and the colour box holds its starting colour.
        QCOMPARE(form.Controls().TotalCaloriesPercentLabel->text(), QStringLiteral("0 %"));
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().TotalCaloriesColorBox->Color(), QColor::fromRgba(0xFF008000));
        QCOMPARE(form.Controls().ProductKgEdit->text(), QStringLiteral("0"));
        QCOMPARE(form.Controls().ProductGEdit->text(), QStringLiteral("0"));
        // The quantity starts at 1 and the new product's grams at 100, the base that the kcal
        // figure refers to.
        QCOMPARE(form.Controls().QuantityEdit->text(), QStringLiteral("1"));
        QCOMPARE(form.Controls().AddNewProductGramsEdit->text(), QStringLiteral("100"));
        QCOMPARE(form.Controls().AddNewProductNameEdit->text(), QString());
        QCOMPARE(form.Controls().AddNewProductkcalEdit->text(), QString());
        QCOMPARE(form.Controls().CurrentProductText->text(), QString()); // the loading text is gone
        QCOMPARE(form.Meals().TotalCalories(), 0.0);
        QCOMPARE(form.State().ProductKilograms, 0);
        QCOMPARE(form.State().ProductGrams, 0);

        const QString digits = QStringLiteral("0123456789");
        const QString decimal = QStringLiteral("0123456789.");
        // The kilogram and gram fields accept digits only; every other number field also accepts a
        // dot. The search field has an empty filter string and is checked on its own.
        QCOMPARE(form.Controls().ProductKgEdit->FilterChar(), digits);
        QCOMPARE(form.Controls().ProductGEdit->FilterChar(), digits);
        for (Edit* e : {form.Controls().QuantityEdit, form.Controls().AddNewProductkcalEdit,
                        form.Controls().AddNewProductGramsEdit, form.Controls().ProteinEdit,
                        form.Controls().FatEdit, form.Controls().CarbohydrateEdit, form.Controls().AgeEdit,
                        form.Controls().HeightEdit, form.Controls().WeightEdit})
            QCOMPARE(e->FilterChar(), decimal);
        QVERIFY(form.Controls().SearchEdit->FilterChar().isEmpty());
    }

    // Labels and buttons write in the platform's font; the free text objects are larger and bold.
    void textsFollowThePlatformFont() {
        FormFixture f;
        TFendaroMainForm& form = f.Start();
        // Counting the checked widgets keeps a filter that skipped everything from passing;
        // exactly 43 must be compared.
        int checked = 0;
        const QList<QWidget*> textObjects = {form.Controls().OutputText, form.Controls().CurrentProductText,
                                             form.Controls().YouNeedCaloriesPerDayText,
                                             form.Controls().DebugText};
        // findChildren walks every descendant, and widgets without an object name are skipped, so
        // only named controls are counted.
        for (QWidget* w : form.findChildren<QWidget*>()) {
            // The nutrients line has a smaller text of its own in the narrow room under the total's caption.
            if (w->objectName().isEmpty() || textObjects.contains(w) ||
                w == form.Controls().TotalCaloriesPercentLabel || w == form.Controls().DayNutrientsLabel)
                continue;
            // Only labels, push buttons and radio buttons are compared with the application font.
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QPushButton*>(w) &&
                !qobject_cast<QRadioButton*>(w))
                continue;
            // The object name in the message names the widget whose font differs.
            QVERIFY2(w->font() == QApplication::font(), qPrintable(w->objectName()));
            ++checked;
        }
        QCOMPARE(checked, 43); // every label, button and radio button of the three parents
        QCOMPARE(form.Controls().TotalCaloriesPercentLabel->height(), 26);

        // The free text objects: 20 and 14 to the platform's 12 (9 pt), bold.
        const qreal points = QApplication::font().pointSizeF();
        // The sizes scale with the platform's font: at 9 pt, 20/12 gives 15 pt and 14/12 gives
        // 10.5 pt.
        QCOMPARE(form.Controls().OutputText->font().pointSizeF(), points * 20 / 12);
        QVERIFY(form.Controls().OutputText->font().bold());
        QCOMPARE(form.Controls().CurrentProductText->font().pointSizeF(), points * 14 / 12);
        QVERIFY(form.Controls().CurrentProductText->font().bold());
        QVERIFY(form.Controls().CurrentProductText->alignment() & Qt::AlignLeft);
        QCOMPARE(form.Controls().YouNeedCaloriesPerDayText->font().pointSizeF(), points * 14 / 12);
        QVERIFY(form.Controls().YouNeedCaloriesPerDayText->font().bold());
    }

    void missingTablesAreCopiedAndOwnCopiesKept() {
        FormFixture f;
        // The user's own English table is written before the start and must come through byte for
        // byte, while the missing Russian and Lithuanian copies must equal the source folder's
        // files.
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), SmallTable); // the user's own, edited table
        const QByteArray own = f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt"));
        TFendaroMainForm& form = f.Start();

        // Table files are numbered by language, 1 to 3, and all lie in the data folder together
        // with the settings file.
        QCOMPARE(form.State().DataFolderPath, f.Home.DataFolder());
        QCOMPARE(form.State().Files.SettingsFile(), DataFile(f, "Fendaro.ini"));
        QCOMPARE(form.State().Files.TableFile(1), DataFile(f, "Fendaro_en.txt"));
        QCOMPARE(form.State().Files.TableFile(2), DataFile(f, "Fendaro_ru.txt"));
        QCOMPARE(form.State().Files.TableFile(3), DataFile(f, "Fendaro_lt.txt"));
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")), own);
        for (const char* name : {"Fendaro_ru.txt", "Fendaro_lt.txt"})
            QCOMPARE(ReadFile(DataFile(f, name)),
                     ReadFile(QDir(SourceDataFolder()).filePath(QString::fromLatin1(name))));
        // The own table is the one shown, sorted.
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 2);
        // Cell takes the column first and the row second: the name column, rows 0 and 1, in the
        // sorted order.
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0), QStringLiteral("apple"));
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 1), QStringLiteral("Pear"));
    }

    void startsWithoutTablesInTheBundle() {
        FormFixture f;
        // An empty temporary folder serves as the bundle, so there is no table to copy.
        QTemporaryDir emptyBundle;
        FormOptions options;
        options.DialogsOverride = &f.Dlg;
        options.SystemLanguages = f.SystemLanguages;
        options.BundleFolder = emptyBundle.path();
        // Built directly rather than through Start so the bundle folder can be replaced. The
        // dialogs still go to f.Dlg, which records them.
        TFendaroMainForm form(nullptr, options);
        // Nothing to copy, nothing to show, but the window is there and says why.
        QVERIFY(!QFile::exists(DataFile(f, "Fendaro_en.txt")));
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 0);
        QVERIFY(form.Products().Names().isEmpty());
        QVERIFY(!form.Controls().DebugText->isHidden());
        // The message ends with the expected table's path on a line of its own.
        QCOMPARE(form.Controls().DebugText->text(),
                 QStringLiteral("Error: Unable to find product list file file\n") +
                     DataFile(f, "Fendaro_en.txt"));
        // The meal list is still given all its columns without any table.
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->ColumnCount(), int(MealList::ColumnCount));
    }

    void startsWhenTheDataFolderCannotBeMade() {
        FormFixture f;
        // A file where the data folder's parent should be.
        QTemporaryDir blocked;
        const QString notAFolder = blocked.filePath(QStringLiteral("file"));
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("XDG_DATA_HOME", QFile::encodeName(notAFolder));
        TFendaroMainForm& form = f.Start();
        // With no data folder every path is empty, so the error text below ends in an empty line
        // where the path would be.
        QVERIFY(form.State().Files.SettingsFile().isEmpty());
        QVERIFY(form.State().Files.TableFile(1).isEmpty());
        QVERIFY(form.State().Files.TableFile(2).isEmpty());
        QVERIFY(form.State().Files.TableFile(3).isEmpty());
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 0);
        QVERIFY(!form.Controls().DebugText->isHidden());
        QCOMPARE(form.Controls().DebugText->text(),
                 QStringLiteral("Error: Unable to find product list file file\n"));
        // Defaults, as with no settings file.
        QCOMPARE(form.Personal().FirstRunOfProgram(), 1);
        QCOMPARE(ShownLanguage(form), 1);
    }

    void closeWritesTheSettingsBeforeTheTable() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), SmallTable);
        TFendaroMainForm& form = f.StartShown();
        // Changing apple's kcal from 52 to 53 marks the table as edited, so closing has to write
        // it.
        EditProductCell(form, ProductTable::Kcal, 0, QStringLiteral("53"));
        // The user widens the name column; its width is stored when the window closes.
        form.Controls().ProductStringGrid->setColumnWidth(ProductTable::Name, 321);
        // The table cannot be written: a folder has taken its place. While its
        // message is up, the settings must already be stored.
        const QString table = DataFile(f, "Fendaro_en.txt");
        // Removing the file and making a folder of the same name makes the table write fail on
        // close.
        QVERIFY(QFile::remove(table));
        QVERIFY(QDir().mkdir(table));
        QByteArray iniWhenTableWritten;
        // Runs while the message is up and records the ini at that moment. That shows the settings
        // were already stored before the table was tried.
        f.Dlg.OnMessage = [&](const QString&) {
            iniWhenTableWritten = f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"));
        };

        // Answers "no" to closing anyway, so close() returns false and the window keeps its edits.
        f.Dlg.ConfirmAnswers = {false}; // keep the window and its edits
        QVERIFY(!form.close());

        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages.first().contains(table)); // names the file
        QVERIFY(iniWhenTableWritten.contains("product_name_list_column_width=321"));
        QCOMPARE(f.Dlg.Questions.size(), 1);
        QVERIFY(form.isVisible());

        // The edit is still there: once the file can be written again, closing stores it.
        QVERIFY(QDir().rmdir(table));
        QVERIFY(form.close());
        QCOMPARE(f.Dlg.Questions.size(), 1);
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")).contains("apple;53;"));
    }

    void closeWithoutSavingWhenTheUserSaysSo() {
        FormFixture f;
        // Language 2 with the Russian table, so the table that fails and the question asked are
        // the Russian ones.
        f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=2\n");
        f.WriteTable(QStringLiteral("Fendaro_ru.txt"), SmallTable);
        TFendaroMainForm& form = f.StartShown();
        EditProductCell(form, ProductTable::Kcal, 0, QStringLiteral("53"));
        const QString table = DataFile(f, "Fendaro_ru.txt");
        QVERIFY(QFile::remove(table));
        QVERIFY(QDir().mkdir(table));
        // Answers "yes", so the window closes although the table was not saved. The question
        // recorded is exactly the Russian text.
        f.Dlg.ConfirmAnswers = {true};
        QVERIFY(form.close());
        QCOMPARE(f.Dlg.Questions,
                 QStringList{QStringLiteral(
                     "Таблица списка продуктов не сохранена. Всё равно закрыть и потерять изменения?")});
    }

    // A clean close shows no message or question and rewrites the table in its sorted order with
    // the edit. The exact bytes include the three leading bytes ahead of the rows.
    void closeStoresAnEditedTable() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), SmallTable);
        TFendaroMainForm& form = f.StartShown();
        EditProductCell(form, ProductTable::Kcal, 0, QStringLiteral("53"));
        QVERIFY(form.close());
        QVERIFY(f.Dlg.Messages.isEmpty() && f.Dlg.Questions.isEmpty());
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")),
                 QByteArray("\xEF\xBB\xBF"
                            "apple;53;0.3;0.2;13.8;\nPear;57;0.4;0.1;15.2;\n"));
    }
};

// Creates the application object and runs each private slot in turn; the .moc include supplies the
// meta-object code for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
