// The personal-data panel, the daily targets and the per-day column, driven
// through the window as a user does, and the settings file they leave behind.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "PersonalData.h"
#include "ProductTable.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "SmallWidgets.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>

namespace {

// Reads a settings file through SettingsFile, so the checks compare parsed values and do not
// depend on the file's layout or key order.
Settings::Values Loaded(const QString& path) {
    SettingsFile file;
    file.read(path);
    return file.Values();
}

// The second field is what the per-day column divides the need by: at a need of 2448, Apple's 52
// gives 2448 / 52 × 100 ≈ 4708 g, and Water's 0 shows as "unlimited".
const QStringList EnglishTable = {
    QStringLiteral("Apple;52;0.3;0.2;13.8;"),
    QStringLiteral("Bread;250;8;3;48;"),
    QStringLiteral("Water;0;0;0;0;"),
};

// A real mouse click rather than setChecked, so the form's own click handling runs.
void Click(QAbstractButton* button) {
    // Near the left edge, where a radio button has its indicator.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// The per-day column's text for one row of the product grid.
QString Column5(const TFendaroMainForm& form, int row) {
    return form.Controls().ProductStringGrid->Cell(ProductTable::PerDay, row);
}

// Drops a leading UTF-8 byte-order mark, so the expected text can start with "[Calories]".
QString IniText(const FormFixture& f) {
    QByteArray bytes = f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

Settings::Values IniValues(const FormFixture& f) {
    return Loaded(f.Home.DataFolder() + QStringLiteral("/Fendaro.ini"));
}

// Whether the settings file is there: removed before a step, it shows whether that step wrote it.
bool IniExists(const FormFixture& f) {
    return QFile::exists(f.Home.DataFolder() + QStringLiteral("/Fendaro.ini"));
}

// Deleting the file before a step lets IniExists show afterwards whether that step wrote it.
void RemoveIni(const FormFixture& f) {
    QVERIFY(QFile::remove(f.Home.DataFolder() + QStringLiteral("/Fendaro.ini")));
}

} // namespace

class TestEnergyForm : public QObject {
    Q_OBJECT
private slots:
    void calculateShowsNeedTargetsColumnAndStores() {
        FormFixture f;
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        TFendaroMainForm& form = f.StartShown();
        // The spy is created after start-up, so it counts only the calculations that the test's
        // own actions cause.
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        // With no settings file this is a first run: the panel is open and male is preselected.
        QVERIFY(form.Controls().CalculateBMRPanel->isVisible());
        QVERIFY(form.Controls().MaleRadioButton->isChecked());

        TypeInto(form.Controls().AgeEdit, QStringLiteral("30"));
        TypeInto(form.Controls().HeightEdit, QStringLiteral("180"));
        TypeInto(form.Controls().WeightEdit, QStringLiteral("80"));
        ChooseItem(form.Controls().ActivityComboBox, 2);
        QCOMPARE(form.Personal().ActivityType(), 2);
        QCOMPARE(calculations.size(), 1); // choosing the activity computes at once
        // Selects the Bread row, which the refill of the per-day column must keep.
        form.Controls().ProductStringGrid->SetRow(1);
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 1); // refilling the column keeps the selection
        QCOMPARE(calculations.size(), 2);

        // Male, 80 kg, 180 cm, 30 years under the Mifflin–St Jeor equation the label names: 10 ×
        // 80 + 6.25 × 180 − 5 × 30 + 5 = 1780.
        QCOMPARE(form.Personal().BasalMetabolicRate(), 1780.0);
        // Activity 2 turns 1780 into 2448, a factor of 1.375.
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 2448.0);
        QCOMPARE(form.Controls().YouNeedCaloriesPerDayText->text(),
                 QStringLiteral("You need 2448 kilocalories per day to maintain your weight\n"
                                "(calculated with the Mifflin–St Jeor equation)"));
        QCOMPARE(form.Controls().MaintainYourWeightEdit->text(), QStringLiteral("2448 kcal (100 %)"));
        // 1948 = 2448 − 500, and 1948 / 2448 ≈ 79.6 % prints as 80 %.
        QCOMPARE(form.Controls().Lose05kgPerWeekEdit->text(), QStringLiteral("1948 kcal (80 %)"));
        // Under a man's safe minimum of 1500 kcal: said in the target's own text and in full beside it.
        QCOMPARE(form.Controls().Lose1kgPerWeekEdit->text(), QStringLiteral("1448 kcal (59 %) ⚠ low"));
        QVERIFY(form.Controls().Lose1kgPerWeekEdit->accessibleDescription().contains(
            QStringLiteral("1500 kcal")));
        // A target that is not under the minimum carries no description.
        QVERIFY(form.Controls().Lose05kgPerWeekEdit->accessibleDescription().isEmpty());
        // 2448 / 52 × 100 ≈ 4707.7 g rounds to 4708 and is split into kilograms and grams; Bread
        // gives 979.2, shown as 979 g.
        QCOMPARE(Column5(form, 0), QStringLiteral("4 kg 708 g"));
        QCOMPARE(Column5(form, 1), QStringLiteral("979 g"));
        QCOMPARE(Column5(form, 2), QStringLiteral("unlimited"));
        // The calculation ends the first run, though the panel stays open.
        QCOMPARE(form.Personal().FirstRunOfProgram(), 0);
        QVERIFY(form.Controls().CalculateBMRPanel->isVisible()); // only Close hides it

        // Only what differs from the defaults, in table order; the tables copied at this first
        // start came with the shipped portions and nutrients.
        QCOMPARE(IniText(f), QStringLiteral("[Calories]\n"
                                            "first_run_of_program=0\n"
                                            "age_in_years=30\n"
                                            "height_in_cm=180\n"
                                            "weight_in_kg=80\n"
                                            "activity_type=2\n"
                                            "calories_per_day_to_maintain_your_weight=2448\n"
                                            "shipped_tails=7\n"));
    }

    void femaleRoundsHalfToEven() {
        FormFixture f;
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        TFendaroMainForm& form = f.StartShown();
        TypeInto(form.Controls().AgeEdit, QStringLiteral("30"));
        TypeInto(form.Controls().HeightEdit, QStringLiteral("162"));
        TypeInto(form.Controls().WeightEdit, QStringLiteral("59.5"));
        Click(form.Controls().FemaleRadioButton);
        ChooseItem(form.Controls().ActivityComboBox, 0);
        QCOMPARE(form.Personal().BasalMetabolicRate(), 1296.5);
        // Female, 59.5 kg, 162 cm, 30 years: 595 + 1012.5 − 150 − 161 = 1296.5; activity 0 keeps
        // that value, and the half rounds to the even 1296.
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 1296.0);
        QVERIFY(form.Controls().YouNeedCaloriesPerDayText->text().startsWith(
            QStringLiteral("You need 1296 kilocalories")));
        // Gender 2 and activity 0 are stored as chosen, and the weight keeps its decimal.
        const Settings::Values stored = IniValues(f);
        QCOMPARE(stored.Gender, 2);
        QCOMPARE(stored.ActivityType, 0);
        QCOMPARE(stored.WeightInKg, 59.5);
        QCOMPARE(stored.CaloriesPerDayToMaintainYourWeight, 1296.0);
    }

    // A value outside its range is refused with a message naming the range, wherever the
    // calculation starts; nothing is computed or stored, and the field is ready to be mended.
    void outOfRangeIsRefused_data() {
        // field holds the object name of the Edit to type into; language picks the message
        // language, with 1 English, 2 Russian and 3 Lithuanian.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("age typed twice") << "AgeEdit"
                                         << "3516562" << 1 << "Age must be between 10 and 120 years.";
        // An empty field counts as out of range, with the same message as an age that is too
        // small.
        QTest::newRow("empty age") << "AgeEdit"
                                   << "" << 1 << "Age must be between 10 and 120 years.";
        QTest::newRow("a child's age") << "AgeEdit"
                                       << "1" << 1 << "Age must be between 10 and 120 years.";
        // 1.8 is refused as a height, not taken as metres.
        QTest::newRow("height in metres") << "HeightEdit"
                                          << "1.8" << 2 << "Рост: допустимо от 100 до 250 см.";
        QTest::newRow("weight in grams") << "WeightEdit"
                                         << "62000" << 3 << "Svoris: leidžiama nuo 25 iki 350 kg.";
    }
    void outOfRangeIsRefused() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, language);
        QFETCH(QString, message);
        FormFixture f;
        // The file sets only the language, so start-up is a first run with the panel open and
        // default values.
        f.WriteIni(QStringLiteral("[Calories]\nlanguage=%1\n").arg(language).toUtf8());
        f.WriteTables(EnglishTable);
        TFendaroMainForm& form = f.StartShown(); // first run: the panel is open
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        // Kept to show that the refused attempts leave the target boxes untouched.
        const QString targets = form.Controls().MaintainYourWeightEdit->text();
        // Looks the field up by the object name from the data row.
        Edit* edit = form.findChild<Edit*>(field);
        TypeInto(edit, typed);
        // Enter in the field, the Calculate button and a change of gender all refuse it.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        Click(form.Controls().FemaleRadioButton);
        // One message per attempt, all three identical.
        QCOMPARE(f.Dlg.Messages, QStringList(3, message));
        QCOMPARE(calculations.size(), 0);
        // The need stays at its default of 2000.
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 2000.0);
        QCOMPARE(form.Controls().MaintainYourWeightEdit->text(), targets);
        QVERIFY(!f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")).contains("calories_per_day"));
        // QTRY waits until the focus is back in the refused field; its whole text is then
        // selected, so typing replaces it.
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), edit->text());
    }

    // No calculation gives a need of 0: in the file it is a hand edit, read as the default.
    void zeroNeedFromTheFileAtStartUp() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\ncalories_per_day_to_maintain_your_weight=0\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        TFendaroMainForm& form = f.Start();
        // The 0 from the file is replaced by the default 2000.
        QCOMPARE(form.Controls().MaintainYourWeightEdit->text(), QStringLiteral("2000 kcal (100 %)"));
        // 2000 / 52 × 100 ≈ 3846.2 g gives "3 kg 846 g".
        QCOMPARE(Column5(form, 0), QStringLiteral("3 kg 846 g"));
        QCOMPARE(f.Dlg.Messages.size(), 1);
        // The single message ends with the name of the rejected key.
        QVERIFY(
            f.Dlg.Messages.first().endsWith(QStringLiteral("\ncalories_per_day_to_maintain_your_weight")));
    }

    void russianInterface() {
        FormFixture f;
        // Language 2 is Russian; only the Russian table is written, so its one row is what the
        // grid shows.
        f.WriteIni("[Calories]\nlanguage=2\n");
        f.WriteTable(QStringLiteral("Fendaro_ru.txt"), {QStringLiteral("Яблоко;52;0.3;0.2;13.8;")});
        TFendaroMainForm& form = f.StartShown();
        // The stored language 2 shows as list index 1: the list counts from 0, the language from
        // 1.
        QCOMPARE(ShownLanguage(form), 2);
        QCOMPARE(form.Controls().LanguageComboBox->currentIndex(), 1);
        QCOMPARE(form.Controls().MaintainYourWeightEdit->text(), QStringLiteral("2000 ккал (100 %)"));
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0), QStringLiteral("Яблоко"));

        TypeInto(form.Controls().AgeEdit, QStringLiteral("30"));
        TypeInto(form.Controls().HeightEdit, QStringLiteral("180"));
        TypeInto(form.Controls().WeightEdit, QStringLiteral("80"));
        ChooseItem(form.Controls().ActivityComboBox, 2);
        QCOMPARE(form.Controls().YouNeedCaloriesPerDayText->text(),
                 QStringLiteral("Вам нужно 2448 ккал в день для поддержания текущего веса\n"
                                "(рассчитано по формуле Миффлина–Сан Жеора)"));
        QCOMPARE(form.Controls().MaintainYourWeightEdit->text(), QStringLiteral("2448 ккал (100 %)"));
        QCOMPARE(form.Controls().Lose05kgPerWeekEdit->text(), QStringLiteral("1948 ккал (80 %)"));
        // The same numbers as in the English test; only the units and the warning word change.
        QCOMPARE(form.Controls().Lose1kgPerWeekEdit->text(), QStringLiteral("1448 ккал (59 %) ⚠ мало"));
        QCOMPARE(Column5(form, 0), QStringLiteral("4 кг 708 г"));
        // The language differs from the default, so it stays, ahead of first_run_of_program;
        // QVERIFY2 prints the file if the check fails.
        QVERIFY2(IniText(f).startsWith(QStringLiteral("[Calories]\nlanguage=2\nfirst_run_of_program=0\n")),
                 qPrintable(IniText(f)));
    }

    void outOfRangeLanguageSpeaksEnglishAndStoresIt() {
        FormFixture f;
        // Language 4 is outside the known languages, so English is used and one message reports
        // it.
        f.WriteIni("[Calories]\nlanguage=4\n");
        TFendaroMainForm& form = f.StartShown();
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        // The defaults are male, 70 kg, 170 cm, 40 years: 700 + 1062.5 − 200 + 5 = 1567.5, and the
        // default activity multiplies that by 1.2 to 1881.
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 1881.0);
        QVERIFY(form.Controls().YouNeedCaloriesPerDayText->text().startsWith(
            QStringLiteral("You need 1881 kilocalories")));
        QCOMPARE(form.Controls().MaintainYourWeightEdit->text(), QStringLiteral("1881 kcal (100 %)"));
        // The default takes the hand-edited value's place, though a default is otherwise not added.
        QVERIFY(IniText(f).startsWith(QStringLiteral("[Calories]\nlanguage=1\nfirst_run_of_program=0\n")));
        QCOMPARE(f.Dlg.Messages.size(), 1);
    }

    void oneRadioClickIsOneCalculationAndOneWrite() {
        FormFixture f;
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        TFendaroMainForm& form = f.StartShown();
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        QCOMPARE(calculations.size(), 0);
        QVERIFY(!IniExists(f)); // start-up writes nothing

        // Male is the default, so clicking female is a change and computes once.
        Click(form.Controls().FemaleRadioButton);
        QVERIFY(form.Controls().FemaleRadioButton->isChecked());
        QCOMPARE(form.Personal().Gender(), 2);
        QCOMPARE(calculations.size(), 1);
        // The click wrote the file at once.
        QCOMPARE(IniValues(f).Gender, 2);
        // Female 40/170/70, sedentary: 1401.5 * 1.2 = 1681.8.
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 1682.0);

        // From here on, the file's absence shows that a click wrote nothing.
        RemoveIni(f);
        Click(form.Controls().FemaleRadioButton); // already checked: no change, nothing computed or written
        QCOMPARE(calculations.size(), 1);
        QVERIFY(!IniExists(f));

        // Back to male: a second calculation and a new write with the male need.
        Click(form.Controls().MaleRadioButton);
        QVERIFY(form.Controls().MaleRadioButton->isChecked());
        QCOMPARE(form.Personal().Gender(), 1);
        QCOMPARE(calculations.size(), 2);
        QVERIFY(IniExists(f));
        QCOMPARE(IniValues(f).Gender, 1);
        QCOMPARE(IniValues(f).CaloriesPerDayToMaintainYourWeight, 1881.0);
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 1881.0); // 1567.5 * 1.2
    }

    void activityChoiceComputesOnceAndLanguageChangeLeavesIt() {
        FormFixture f;
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        f.WriteTable(QStringLiteral("Fendaro_ru.txt"), {QStringLiteral("Яблоко;52;0.3;0.2;13.8;")});
        TFendaroMainForm& form = f.StartShown();
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        // Activity 3 gives the default man 2430 kcal, which shows below once the language has
        // changed.
        ChooseItem(form.Controls().ActivityComboBox, 3);
        QCOMPARE(form.Personal().ActivityType(), 3);
        QCOMPARE(calculations.size(), 1);
        QCOMPARE(IniValues(f).ActivityType, 3);
        // Removed so that the check after the language change can show that the change wrote
        // nothing.
        RemoveIni(f);

        // The list is refilled in the new language; that is no choice of the user.
        ChooseItem(form.Controls().LanguageComboBox, 1);
        QCOMPARE(ShownLanguage(form), 2);
        QCOMPARE(form.Personal().ActivityType(), 3);
        // The refill keeps index 3 selected rather than resetting it.
        QCOMPARE(form.Controls().ActivityComboBox->currentIndex(), 3);
        QCOMPARE(calculations.size(), 1);
        QVERIFY(!IniExists(f));
        // The column follows the new table, the target boxes the new language.
        QCOMPARE(Column5(form, 0), QStringLiteral("4 кг 673 г"));
        QCOMPARE(form.Controls().MaintainYourWeightEdit->text(), QStringLiteral("2430 ккал (100 %)"));
    }

    // Choosing the activity already shown changes nothing: no calculation, nothing stored.
    void choosingTheShownActivityAgainDoesNothing() {
        FormFixture f;
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        TFendaroMainForm& form = f.StartShown();
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        // Captured to show that the text is not rewritten.
        const QString prompt = form.Controls().YouNeedCaloriesPerDayText->text();
        // Index 1 is the activity the form starts with.
        ChooseItem(form.Controls().ActivityComboBox, 1);
        QCOMPARE(form.Personal().ActivityType(), 1);
        QCOMPARE(calculations.size(), 0);
        QVERIFY(!IniExists(f));
        QCOMPARE(form.Controls().YouNeedCaloriesPerDayText->text(), prompt);
        ChooseItem(form.Controls().ActivityComboBox, 2); // another one still counts
        QCOMPARE(calculations.size(), 1);
    }

    // One wheel notch over a closed list changes it only when the list has the keyboard
    // focus; otherwise the notch belongs to the window's scrolling.
    void wheelChangesAListOnlyWithTheFocus_data() {
        QTest::addColumn<bool>("languageList");
        QTest::addColumn<bool>("focused");
        QTest::newRow("language list, no focus") << true << false;
        QTest::newRow("language list, focused") << true << true;
        QTest::newRow("activity list, no focus") << false << false;
        QTest::newRow("activity list, focused") << false << true;
    }
    void wheelChangesAListOnlyWithTheFocus() {
        QFETCH(bool, languageList);
        QFETCH(bool, focused);
        FormFixture f;
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        f.WriteTable(QStringLiteral("Fendaro_ru.txt"), {QStringLiteral("Яблоко;52;0.3;0.2;13.8;")});
        TFendaroMainForm& form = f.StartShown();
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        // Picks the list under test; the other list must stay as it was.
        QComboBox* list = languageList ? form.Controls().LanguageComboBox : form.Controls().ActivityComboBox;
        if (focused) {
            list->setFocus();
            QTRY_VERIFY(list->hasFocus());
        }
        QCOMPARE(QApplication::focusWidget() == list, focused);
        const QPoint at = list->rect().center();
        // An angle delta of −120 is one downward notch, which moves a focused list to its next
        // item.
        QWheelEvent notch(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &notch);
        QCOMPARE(QApplication::focusWidget() == list, focused); // the wheel does not take the focus

        // English at index 0 and activity 1 are the start-up choices.
        const int before = languageList ? 0 : 1;
        QCOMPARE(list->currentIndex(), focused ? before + 1 : before);
        // Only a focused language list switches the interface to Russian, and that also loads the
        // Russian table checked below.
        QCOMPARE(ShownLanguage(form), languageList && focused ? 2 : 1);
        QCOMPARE(form.Personal().ActivityType(), !languageList && focused ? 2 : 1);
        // Only a focused activity list computes.
        QCOMPARE(calculations.size(), !languageList && focused ? 1 : 0);
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0),
                 languageList && focused ? QStringLiteral("Яблоко") : QStringLiteral("Apple"));
    }

    void noActivityKeepsThePreviousNeed() {
        FormFixture f;
        // activity_type=-1 leaves no item chosen, and the stored need has a fraction.
        f.WriteIni("[Calories]\nactivity_type=-1\ncalories_per_day_to_maintain_your_weight=2000.4\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        TFendaroMainForm& form = f.StartShown();
        QCOMPARE(form.Controls().ActivityComboBox->currentIndex(), -1);
        // A fractional need from a hand-edited file prints with its decimals.
        QCOMPARE(form.Controls().MaintainYourWeightEdit->text(), QStringLiteral("2000.4 kcal (100 %)"));
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        QCOMPARE(form.Personal().ActivityType(), -1);
        // With no activity, Calculate keeps the previous need, rounded: 2000.4 becomes 2000.
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 2000.0);
        QVERIFY(form.Controls().YouNeedCaloriesPerDayText->text().startsWith(
            QStringLiteral("You need 2000 kilocalories")));
        // 2000 − 500 = 1500, exactly 75 %.
        QCOMPARE(form.Controls().Lose05kgPerWeekEdit->text(), QStringLiteral("1500 kcal (75 %)"));
        // Computed from 2000, not 2000.4: 2000 / 52 × 100 ≈ 3846.2 g.
        QCOMPARE(Column5(form, 0), QStringLiteral("3 kg 846 g"));
        QCOMPARE(IniValues(f).CaloriesPerDayToMaintainYourWeight, 2000.0);
    }

    void closeComputesHidesAndMovesFocus_data() {
        QTest::addColumn<int>("deviceKind");
        // The device kind is passed to StartShown; the focus after Close is the only check that
        // differs between the two rows.
        QTest::newRow("desktop") << int(DeviceDesktop);
        QTest::newRow("phone") << int(DevicePhone);
    }
    void closeComputesHidesAndMovesFocus() {
        QFETCH(int, deviceKind);
        FormFixture f;
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        TFendaroMainForm& form = f.StartShown(deviceKind);
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        // The focus starts in the weight field, so Close has to move it away.
        form.Controls().WeightEdit->setFocus();
        TypeInto(form.Controls().WeightEdit, QStringLiteral("90"));
        // Close computes with the typed 90 kg before hiding the panel.
        QTest::mouseClick(form.Controls().CloseBMRButton, Qt::LeftButton);
        QCOMPARE(calculations.size(), 1);
        QCOMPARE(form.Personal().WeightInKg(), 90.0);
        QVERIFY(!form.Controls().CalculateBMRPanel->isVisible());
        QCOMPARE(form.Personal().FirstRunOfProgram(), 0);
        QCOMPARE(IniValues(f).WeightInKg, 90.0);
        // On a phone the search field is not focused after Close; on a desktop QTRY waits until it
        // is.
        if (deviceKind == DevicePhone)
            QVERIFY(!form.Controls().SearchEdit->hasFocus());
        else
            QTRY_VERIFY(form.Controls().SearchEdit->hasFocus());

        // The button beside the table opens the panel again, and does nothing more.
        QTest::mouseClick(form.Controls().CalculateCaloriesButton, Qt::LeftButton);
        QVERIFY(form.Controls().CalculateBMRPanel->isVisible());
        QCOMPARE(calculations.size(), 1);
    }

    void noGenderStopsButCloseStillEndsTheFirstRun() {
        FormFixture f;
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        TFendaroMainForm& form = f.StartShown();
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        const QString prompt = form.Controls().YouNeedCaloriesPerDayText->text();
        for (QRadioButton* b : {form.Controls().MaleRadioButton, form.Controls().FemaleRadioButton}) {
            // Signals are blocked so that unchecking does not reach the form's handlers, and
            // auto-exclusive is turned off because a checked exclusive radio button cannot be
            // unchecked on its own.
            const QSignalBlocker block(b);
            b->setAutoExclusive(false);
            b->setChecked(false);
        }
        TypeInto(form.Controls().AgeEdit, QStringLiteral("33"));
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        // The age is taken into the data before the missing gender stops the calculation.
        QCOMPARE(form.Personal().AgeInYears(), 33.0); // read before the stop
        QCOMPARE(calculations.size(), 0);
        QVERIFY(!IniExists(f));
        QCOMPARE(form.Controls().YouNeedCaloriesPerDayText->text(), prompt);
        // A stopped calculation does not end the first run.
        QCOMPARE(form.Personal().FirstRunOfProgram(), 1);

        QTest::mouseClick(form.Controls().CloseBMRButton, Qt::LeftButton);
        QCOMPARE(form.Personal().FirstRunOfProgram(), 0);
        QVERIFY(!form.Controls().CalculateBMRPanel->isVisible());
        QVERIFY(!IniExists(f)); // stored at the close
        // Closing the window writes what was held: the ended first run and the new age, the values
        // that differ from the defaults.
        form.close();
        QCOMPARE(IniText(f),
                 QStringLiteral("[Calories]\nfirst_run_of_program=0\nage_in_years=33\nshipped_tails=7\n"));
    }

    void switchShowsAndHidesTheDetails() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        TFendaroMainForm& form = f.StartShown();
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        StringGrid* grid = form.Controls().ProductStringGrid;
        const QString before = Column5(form, 0);
        QCOMPARE(before, QStringLiteral("3 kg 846 g"));
        // Columns 1 to 4 start hidden.
        for (int c = 1; c <= 4; ++c)
            QVERIFY(grid->isColumnHidden(c));
        QTest::mouseClick(form.Controls().KgKcalSwitch, Qt::LeftButton);
        QVERIFY(form.Controls().KgKcalSwitch->isChecked());
        // The switch shows the four columns; the per-day column stays visible in both states.
        for (int c = 1; c <= 4; ++c)
            QVERIFY(!grid->isColumnHidden(c));
        QVERIFY(!grid->isColumnHidden(ProductTable::PerDay));
        QTest::mouseClick(form.Controls().KgKcalSwitch, Qt::LeftButton);
        for (int c = 1; c <= 4; ++c)
            QVERIFY(grid->isColumnHidden(c));
        // Switching back leaves the per-day value as it was, with no calculation.
        QCOMPARE(Column5(form, 0), before);
        QCOMPARE(calculations.size(), 0);
    }

    void startsFromTheStoredValues() {
        FormFixture f;
        // The file starts with a comment line and keeps its keys in its own order; both must
        // survive a close with no changes.
        f.WriteIni("; "
                   "kept\n[Calories]\nshipped_tails=7\nfirst_run_of_program=0\nlanguage=3\nage_in_years=30."
                   "5\ngender=2\n"
                   "height_in_cm=162\nweight_in_kg=59.5\nactivity_type=4\n"
                   "calories_per_day_to_maintain_your_weight=2448\n");
        // Language 3 uses the Lithuanian table.
        f.WriteTable(QStringLiteral("Fendaro_lt.txt"), {QStringLiteral("Obuolys;52;0.3;0.2;13.8;")});
        TFendaroMainForm& form = f.StartShown();
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        QCOMPARE(ShownLanguage(form), 3);
        // Stored values are shown as written, the fractional age included.
        QCOMPARE(form.Controls().AgeEdit->text(), QStringLiteral("30.5"));
        QCOMPARE(form.Controls().HeightEdit->text(), QStringLiteral("162"));
        QCOMPARE(form.Controls().WeightEdit->text(), QStringLiteral("59.5"));
        QVERIFY(form.Controls().FemaleRadioButton->isChecked());
        QCOMPARE(form.Controls().ActivityComboBox->currentIndex(), 4);
        // first_run_of_program=0 keeps the panel closed at start.
        QVERIFY(!form.Controls().CalculateBMRPanel->isVisible());
        // Lithuanian writes the unit as "kcal" too.
        QCOMPARE(form.Controls().MaintainYourWeightEdit->text(), QStringLiteral("2448 kcal (100 %)"));
        // The stored need 2448 is used as it is, not recomputed from the stored data; for this
        // woman 1448 carries no warning.
        QCOMPARE(form.Controls().Lose1kgPerWeekEdit->text(), QStringLiteral("1448 kcal (59 %)"));
        QCOMPARE(Column5(form, 0), QStringLiteral("4 kg 708 g"));
        // Start-up neither computes nor writes.
        QCOMPARE(calculations.size(), 0);
        const QByteArray before = f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"));
        QVERIFY(before.startsWith("; kept\n"));

        // Closing with nothing changed leaves the file byte for byte.
        form.close();
        // Byte equality also covers the comment line and the key order.
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")), before);
    }

    void garbageSettingsStartWithDefaultsAndAreRepaired() {
        FormFixture f;
        // The explicit length of 60 makes the array hold every byte, including those after the
        // embedded zero byte, which a plain C-string constructor would cut off.
        f.WriteIni(QByteArray(
            "\xff\x00[Calories\x80]\nlanguage=\x01\nweight_in_kg=1e999\nage_in_years=nan\n\xc3", 60));
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        TFendaroMainForm& form = f.StartShown();
        // Nothing usable is read: English, and the defaults of 40 years, 70 kg and 170 cm, with
        // the panel open as on a first run.
        QCOMPARE(ShownLanguage(form), 1);
        QCOMPARE(form.Controls().AgeEdit->text(), QStringLiteral("40"));
        QCOMPARE(form.Controls().WeightEdit->text(), QStringLiteral("70"));
        QCOMPARE(form.Controls().HeightEdit->text(), QStringLiteral("170"));
        QVERIFY(form.Controls().CalculateBMRPanel->isVisible());
        TypeInto(form.Controls().WeightEdit, QStringLiteral("75"));
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        // The calculation replaces the damaged file with a readable one holding the new values.
        const Settings::Values stored = IniValues(f);
        QCOMPARE(stored.FirstRunOfProgram, 0);
        QCOMPARE(stored.WeightInKg, 75.0);
        QCOMPARE(stored.CaloriesPerDayToMaintainYourWeight,
                 form.Personal().CaloriesPerDayToMaintainYourWeight());
        // The file was no clean text: said once at start, and its original is kept beside it.
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages.first().contains(QStringLiteral("Fendaro.ini.bak")));
        // The backup holds all 60 bytes.
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini.bak")).size(), 60);
    }

    void widenedNameColumnIsStoredOnClose() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        {
            TFendaroMainForm& form = f.StartShown();
            // 250 is the name column's width when the file gives none.
            QCOMPARE(form.Controls().ProductStringGrid->columnWidth(ProductTable::Name), 250);
            // Section 0 of the header is the name column.
            form.Controls().ProductStringGrid->horizontalHeader()->resizeSection(
                0,
                333); // as a drag of the divider does
            // Closing the window writes the new width.
            form.close();
            QCOMPARE(IniValues(f).ProductNameListColumnWidth, 333);
            // Destroys the first form, so the next StartShown builds a new one that reads the
            // file.
            f.Form.reset();
        }
        TFendaroMainForm& again = f.StartShown();
        // The width comes back both into the data and onto the grid.
        QCOMPARE(again.Personal().ProductNameListColumnWidth(), 333);
        QCOMPARE(again.Controls().ProductStringGrid->columnWidth(ProductTable::Name), 333);
    }

    void failedStoreIsReported() {
        FormFixture f;
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), EnglishTable);
        // A folder where the settings file belongs: it can be neither read nor replaced.
        QVERIFY(QDir().mkpath(f.Home.DataFolder() + QStringLiteral("/Fendaro.ini")));
        TFendaroMainForm& form = f.StartShown();
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        // The calculation still happens although storing fails.
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        QCOMPARE(calculations.size(), 1);
        // One message, which starts with the failure and names the settings path.
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages.first().startsWith(QStringLiteral("Unable to save the settings file\n")));
        QVERIFY(f.Dlg.Messages.first().contains(form.State().Files.SettingsFile()));
        // The column still follows the calculation.
        QCOMPARE(Column5(form, 0), QStringLiteral("3 kg 617 g"));
    }

    void withoutADataFolderNothingIsStored() {
        FormFixture f;
        // The data folder cannot be created below a plain file.
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // XDG_DATA_HOME points at a plain file, so a folder cannot be created below it, and the
        // system gives ENOTDIR; it is set before the form starts.
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName()));
        TFendaroMainForm& form = f.StartShown();
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        // Without a folder the settings path is empty.
        QVERIFY(form.State().Files.SettingsFile().isEmpty());
        // Start-up falls back to the default age.
        QCOMPARE(form.Controls().AgeEdit->text(), QStringLiteral("40"));
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        // The calculation runs even though nothing can be stored.
        QCOMPARE(calculations.size(), 1);
        // Said once, with the folder, not at every change.
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages.first().startsWith(
            QStringLiteral("The settings cannot be stored: the data folder could not be created.\n")));
        QVERIFY(f.Dlg.Messages.first().contains(QStringLiteral("Quorvent")));
        // With the system's reason: a file stands where a folder should be.
        QVERIFY(f.Dlg.Messages.first().endsWith(u'\n' + qt_error_string(ENOTDIR)));
        // A second calculation and the close add no further message.
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        form.close();
        QCOMPARE(f.Dlg.Messages.size(), 1);
    }
};

QTEST_MAIN(TestEnergyForm)
#include "test_energyform.moc"
