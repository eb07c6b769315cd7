// Saving the meal list to ".cal" files and appending it from them.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "MealDay.h"
#include "MealList.h"
#include "StringGrid.h"
#include "TestSupport.h"
#include "TextFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Product table lines: a name, kcal per 100 g and three nutrient amounts per 100 g. The diary rows
// checked below fit protein, fat and carbohydrate in that order: Cheese at 20 g gives 25 × 0.2 =
// 5, 33 × 0.2 = 6.6 and 1.3 × 0.2 = 0.26.
const QStringList Products = {
    QStringLiteral("Apple;52;0.3;0.2;13.8;"),
    QStringLiteral("Bread;250;8;3;49;"),
    QStringLiteral("Cheese;402.5;25;33;1.3;"),
};

// The filter each file dialog is expected to receive: a description, then the pattern after the
// bar. The fixture's dialog records each one in Dlg.Filters, so a test can count how many dialogs
// opened.
const QString Filter = QStringLiteral("Product list files (*.cal)|*.cal");

// Writes an ini that sets first_run_of_program to 0 and the product table above, both before
// StartShown, which returns the form the later steps drive.
TFendaroMainForm& StartWithProducts(FormFixture& f) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
    f.WriteTables(Products);
    return f.StartShown();
}

// A literal with its NUL bytes, without the terminating one.
template <size_t N> QByteArray Bytes(const char (&literal)[N]) {
    // N counts the literal's closing NUL, so N − 1 bytes keep every embedded NUL; an array built
    // from a plain char pointer would stop at the first one.
    return QByteArray(literal, qsizetype(N - 1));
}

// Builds expected cells from UTF-8 literals, so Cyrillic texts compare as the grid shows them.
QStringList Cells(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

// Apple 1 kg 875 g (975 kcal), Bread 250 g (625), Cheese 15 g (60.375).
void AddThreeRows(TFendaroMainForm& form) {
    // Apple's texts 1, 250 and 1.5 come out as 1875 g in ThreeRowsFile, which fits (1000 + 250) ×
    // 1.5. Bread and Cheese, with 0 and a factor of 1, keep their grams as given.
    AddProduct(form, 0, QStringLiteral("1"), QStringLiteral("250"), QStringLiteral("1.5"));
    AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("250"), QStringLiteral("1"));
    AddProduct(form, 2, QStringLiteral("0"), QStringLiteral("15"), QStringLiteral("1"));
}

// What Save is expected to write for AddThreeRows: a UTF-8 BOM, then one line per row with five
// fields, each ended by ';'. The kcal field is kcal per 100 g times grams over 100, e.g. Cheese
// 402.5 × 15 / 100 = 60.375; the three rows sum to 1660.375 kcal.
const QByteArray ThreeRowsFile = "\xEF\xBB\xBF"
                                 "Apple;1 kg 875 g;52;1875;975;\n"
                                 "Bread;250 g;250;250;625;\n"
                                 "Cheese;15 g;402.5;15;60.375;\n";

// Copies the first five columns of every meal-grid row; Cell takes the column first, then the row.
// The tests compare these lists, so it is what the grid shows that gets checked.
QList<QStringList> AllRows(const TFendaroMainForm& form) {
    QList<QStringList> rows;
    const StringGrid* meal = form.Controls().SelectedProductstListStringGrid;
    for (int r = 0; r < meal->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << meal->Cell(c, r);
        rows << cells;
    }
    return rows;
}

// Writes the bytes over any earlier content. A failed QVERIFY or QCOMPARE here records the failure
// and returns from this helper only, so the calling test carries on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one compare
// alike.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Queues the path as the next answer of the fixture's open dialog, then triggers the load action
// that asks for it. With nothing queued the dialog answers empty, which the tests below treat as a
// cancel.
void Load(FormFixture& f, const QString& path) {
    f.Dlg.OpenAnswers << path;
    f.Form->Controls().MenuItemLoadSelectedProductsList->trigger();
}

// Like Load, for the save action; the queued path is what the dialog returns, before the form
// settles the extension.
void Save(FormFixture& f, const QString& path) {
    f.Dlg.SaveAnswers << path;
    f.Form->Controls().MenuItemSaveSelectedProductsList->trigger();
}

} // namespace

class TestMealFile : public QObject {
    Q_OBJECT
private slots:
    // Saves three rows, checks the bytes and that saving left the grid alone, then clears the list
    // and loads the file back.
    void saveWritesLinesAndLoadRestoresThem() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        AddThreeRows(form);
        const QList<QStringList> rows = AllRows(form);
        // 1660.375 kcal is shown rounded to a whole number.
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("1660")); // 1660.375
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("day.cal"));
        Save(f, path);
        // Exactly one dialog opened, given the .cal filter.
        QCOMPARE(f.Dlg.Filters, QStringList{Filter});
        // Any message that appears is printed, joined by '|', to show why the check failed.
        QVERIFY2(f.Dlg.Messages.isEmpty(), qPrintable(f.Dlg.Messages.join(u'|')));
        QCOMPARE(ReadFile(path), ThreeRowsFile);
        QCOMPARE(AllRows(form), rows);

        // Loading appends, so clearing first makes every row in the grid come from the file.
        QTest::mouseClick(form.Controls().ClearButton, Qt::LeftButton);
        Load(f, path);
        QCOMPARE(f.Dlg.Filters.last(), Filter);
        QCOMPARE(AllRows(form), rows);
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("1660"));
        // The percentage and weekly outcome are worked out again from the loaded rows and match
        // what the form showed before the clear.
        QCOMPARE(form.Controls().TotalCaloriesPercentLabel->text(), QStringLiteral("83 %"));
        QCOMPARE(form.Controls().OutputText->text(), QStringLiteral("You will lose 340 g per week"));
    }

    // Two Bread rows of 100 g and 200 g, with the second selected. Loading puts the file's three
    // rows after them and leaves the selection on row 1.
    void loadAppendsAfterExistingRows() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("1"));
        ClickRow(form.Controls().SelectedProductstListStringGrid, 1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("day.cal"));
        WriteFile(path, ThreeRowsFile);
        Load(f, path);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 5);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Weight, 1),
                 QStringLiteral("200 g"));
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Name, 2),
                 QStringLiteral("Apple"));
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Name, 4),
                 QStringLiteral("Cheese"));
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Row(), 1);
        // Bread is 250 kcal per 100 g, so 250 + 500 + 1660.375 = 2410.375, shown as 2410.
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("2410")); // 250 + 500 + 1660.375
        // The same file again lists its products twice.
        Load(f, path);
        // 5 + 3 = 8: rows already in the list are not skipped.
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 8);
    }

    // Each case gives the file's bytes, the five cells expected per row and the total shown. A
    // field counts only when a ';' ends it, so 'a;b' keeps 'a' and drops 'b'. A line with no ';',
    // or an empty line, still makes an all-empty row. Fields past the fifth are ignored, and a
    // last line without a newline is still read.
    void loadCutsFieldsAsStored_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("total");
        QTest::newRow("no separator")
            << QByteArray("just text\n") << QList<QStringList>{Cells({"", "", "", "", ""})} << "0";
        QTest::newRow("unterminated last field dropped")
            << QByteArray("a;b\n") << QList<QStringList>{Cells({"a", "", "", "", ""})} << "0";
        QTest::newRow("text after the fifth field ignored")
            << QByteArray("a;b;1;2;3;4;5;\n") << QList<QStringList>{Cells({"a", "b", "1", "2", "3"})} << "3";
        QTest::newRow("empty line in the middle")
            << QByteArray("a;1 g;5;1;7;\n\nb;1 g;5;1;8;")
            << QList<QStringList>{Cells({"a", "1 g", "5", "1", "7"}), Cells({"", "", "", "", ""}),
                                  Cells({"b", "1 g", "5", "1", "8"})}
            << "15";
        // The CR comes after the last ';', so it never reaches a cell; 4045.125 shows as 4045.
        QTest::newRow("russian words, CR LF, no BOM")
            << QByteArray("Сыр;1 кг 5 г;402.5;1005;4045.125;\r\n")
            << QList<QStringList>{Cells({"Сыр", "1 кг 5 г", "402.5", "1005", "4045.125"})} << "4045";
        // FF FE opens little-endian UTF-16, with each ASCII character followed by a NUL that Bytes
        // keeps. The fifth field, 9, becomes the total.
        QTest::newRow("UTF-16 with BOM") << Bytes("\xFF\xFE"
                                                  "a\0;\0"
                                                  "1\0;\0"
                                                  "2\0;\0"
                                                  "3\0;\0"
                                                  "9\0;\0")
                                         << QList<QStringList>{Cells({"a", "1", "2", "3", "9"})} << "9";
        // 52 kcal per 100 g at 100 g would be 52, but the stored 1000 is what the row and the
        // total show.
        QTest::newRow("kcal stored is kept, not recomputed")
            << QByteArray("Apple;100 g;52;100;1000;\n")
            << QList<QStringList>{Cells({"Apple", "100 g", "52", "100", "1000"})} << "1000";
        // No bytes give no rows and no message.
        QTest::newRow("empty file") << QByteArray() << QList<QStringList>{} << "0";
    }
    void loadCutsFieldsAsStored() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QStringList>, rows);
        FormFixture f;
        auto& form = StartWithProducts(f);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.cal"));
        WriteFile(path, bytes);
        Load(f, path);
        // None of these inputs is reported as an error.
        QVERIFY(f.Dlg.Messages.isEmpty());
        QCOMPARE(AllRows(form), rows);
        // QTEST compares the text with this row's "total" column.
        QTEST(form.Controls().TotalCaloriesEdit->text(), "total");
    }

    // Rows of a user's list take the nutrients of the product of the same name and kcal per 100 g;
    // the others are unknown, and the nutrients line says its sums leave them out. The diary keeps
    // what was found; a list saved again keeps its five fields.
    void appendedRowsTakeNutrientsFromTheTable_data() {
        // language is the number written into the ini. shown is the nutrients label's text, and
        // spoken is its accessible name and tooltip. The unknown pair is for a list whose only
        // product is not in the table.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("unknownShown");
        QTest::addColumn<QString>("unknownSpoken");
        // Apple at 200 g gives 0.6, 0.4 and 27.6, and Cheese at 20 g gives 5, 6.6 and 0.26. The
        // sums are 5.6, 7.0 and 27.86, shown as ≥6, ≥7 and ≥28. The two products left out are
        // Bread, whose kcal differ from the table's, and Kefir, which is not in the table.
        QTest::newRow("en") << 1 << QStringLiteral("P ≥6 · F ≥7 · C ≥28 g")
                            << QStringLiteral(
                                   "Today: protein at least 6 g, fat at least 7 g, carbohydrate at least "
                                   "28 g (incomplete: 2 products without nutrient values)")
                            << QStringLiteral("P ? · F ? · C ? g")
                            << QStringLiteral("Today: protein unknown, fat unknown, carbohydrate unknown "
                                              "(incomplete: 1 product without nutrient values)");
        QTest::newRow("ru") << 2 << QStringLiteral("Б ≥6 · Ж ≥7 · У ≥28 г")
                            << QStringLiteral(
                                   "Сегодня: белки не менее 6 г, жиры не менее 7 г, углеводы не менее "
                                   "28 г (неполные данные: 2 продукта без сведений о белках, жирах и "
                                   "углеводах)")
                            << QStringLiteral("Б ? · Ж ? · У ? г")
                            << QStringLiteral(
                                   "Сегодня: белки неизвестно, жиры неизвестно, углеводы неизвестно "
                                   "(неполные данные: 1 продукт без сведений о белках, жирах и "
                                   "углеводах)");
        QTest::newRow("lt") << 3 << QStringLiteral("B ≥6 · R ≥7 · A ≥28 g")
                            << QStringLiteral(
                                   "Šiandien: baltymai ne mažiau kaip 6 g, riebalai ne mažiau kaip 7 g, "
                                   "angliavandeniai ne mažiau kaip 28 g (nepilna suma: 2 produktai be "
                                   "maistinės vertės duomenų)")
                            << QStringLiteral("B ? · R ? · A ? g")
                            << QStringLiteral(
                                   "Šiandien: baltymai nežinoma, riebalai nežinoma, angliavandeniai "
                                   "nežinoma (nepilna suma: 1 produktas be maistinės vertės duomenų)");
    }
    void appendedRowsTakeNutrientsFromTheTable() {
        QFETCH(int, language);
        FormFixture f;
        const QDate today(2026, 12, 13);
        // A fixed clock names today's diary file, read back below as diary/2026-12-13.cal.
        f.Clock = [today] { return today; };
        f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(language) + "\n");
        f.WriteTables(Products);
        auto& form = f.StartShown();
        // Apple as in the table, Bread of another kcal, Kefir not in the table, Cheese as in the table.
        const QString fixture = QStringLiteral(FENDARO_TEST_FIXTURES "/meallist/appended.cal");
        Load(f, fixture);
        QVERIFY(f.Dlg.Messages.isEmpty());
        const QLabel* line = form.Controls().DayNutrientsLabel;
        QTEST(line->text(), "shown");
        QTEST(line->accessibleName(), "spoken");
        QTEST(line->toolTip(), "spoken");
        // 104 + 265 + 100 + 80.5 = 549.5, shown as 550.
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("550")); // the kcal as stored

        // The diary is written in the background, so the writes are awaited before the file is
        // read.
        form.findChild<MealDay*>()->WaitForWrites();
        // Diary rows are longer than the user's file. Rows found in the table add the three
        // nutrient amounts scaled to their grams; Bread and Kefir keep those fields empty.
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("diary/2026-12-13.cal")),
                 QByteArray("\xEF\xBB\xBF"
                            "Apple;200 g;52;200;104;0.6;0.4;27.6;;;;;;\n"
                            "Bread;100 g;265;100;265;;;;;;;;;\n"
                            "Kefir;250 g;40;250;100;;;;;;;;;\n"
                            "Cheese;20 g;402.5;20;80.5;5;6.6;0.26;;;;;;\n"));
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("again.cal"));
        Save(f, saved);
        // Saving again writes the fixture's exact bytes: the nutrients taken from the table stay
        // out of the user's file.
        QCOMPARE(ReadFile(saved), ReadFile(fixture));

        // Nothing known at all: no sum, not even a lower bound.
        QTest::mouseClick(form.Controls().ClearButton, Qt::LeftButton);
        // Kefir alone, so not one row has known nutrients.
        const QString unknownOnly = dir.filePath(QStringLiteral("kefir.cal"));
        WriteFile(unknownOnly, "Kefir;250 g;40;250;100;\n");
        Load(f, unknownOnly);
        QTEST(line->text(), "unknownShown");
        QTEST(line->accessibleName(), "unknownSpoken");
    }

    // The product is added while Russian is chosen, so its weight text is in Russian. After
    // switching back to English, a save and a load still give that same text in the weight cell.
    void russianRowsKeepTheirWordsThroughAFile() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        QVERIFY(ChooseLanguage(form, 1));
        AddProduct(form, 0, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"));
        QVERIFY(ChooseLanguage(form, 0));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ru.cal"));
        Save(f, path);
        QTest::mouseClick(form.Controls().ClearButton, Qt::LeftButton);
        Load(f, path);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Weight, 0),
                 QStringLiteral("1 кг 5 г"));
    }

    // A path that does not exist and a folder both count as a missing file.
    void missingFileIsReported_data() {
        QTest::addColumn<bool>("folder");
        QTest::newRow("no such file") << false;
        QTest::newRow("a folder") << true;
    }
    // The message names the path. The single Bread row of 100 g, its 250 kcal and the weekly
    // outcome stay as they were.
    void missingFileIsReported() {
        QFETCH(bool, folder);
        FormFixture f;
        auto& form = StartWithProducts(f);
        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        QTemporaryDir dir;
        const QString path = folder ? dir.path() : dir.filePath(QStringLiteral("gone.cal"));
        Load(f, path);
        QCOMPARE(f.Dlg.Messages, QStringList{QStringLiteral("Error: Unable to find file\n") + path});
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 1);
        QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("250"));
        QCOMPARE(form.Controls().OutputText->text(), QStringLiteral("You will lose 1 kg 750 g per week"));
    }

    void unreadableFileIsReportedAndListKept() {
        // Opens for reading, then every read fails.
        const QString path = QStringLiteral("/proc/self/mem");
        // /proc/self/mem exists only on Linux-like systems, hence the skip elsewhere.
        if (!QFile::exists(path))
            QSKIP("needs a file that opens but cannot be read");
        FormFixture f;
        auto& form = StartWithProducts(f);
        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        Load(f, path);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        // The message starts with the header and the path; the length check below shows that more
        // text follows them.
        QVERIFY2(f.Dlg.Messages[0].startsWith(QStringLiteral("Error: Unable to read file\n") + path + u'\n'),
                 qPrintable(f.Dlg.Messages[0]));
        QVERIFY(f.Dlg.Messages[0].size() >
                QStringLiteral("Error: Unable to read file\n").size() + path.size() + 1);
        // The row added before the failed load is all the grid holds.
        QCOMPARE(AllRows(form), QList<QStringList>{Cells({"Bread", "100 g", "250", "100", "250"})});
    }

    void cancelOrEmptyListDoesNothing() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        // An empty list is not saved and no dialog opens.
        form.Controls().MenuItemSaveSelectedProductsList->trigger();
        QVERIFY(f.Dlg.Filters.isEmpty());

        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        form.Controls().OutputText->setText(QStringLiteral("marker"));
        form.Controls().MenuItemSaveSelectedProductsList->trigger(); // cancelled: empty answer
        form.Controls().MenuItemLoadSelectedProductsList->trigger();
        // One filter per dialog opened: the save and the load each opened one, while the earlier
        // save of the empty list opened none.
        QCOMPARE(f.Dlg.Filters.size(), 2);
        QVERIFY(f.Dlg.Messages.isEmpty());
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 1);
        // The marker would be overwritten if either cancelled action had recomputed the outcome.
        QCOMPARE(form.Controls().OutputText->text(), QStringLiteral("marker")); // nothing recomputed
    }

    // Both dialogs describe the files in the interface language and filter by the same pattern.
    void dialogsSpeakTheInterfaceLanguage_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("filter");
        QTest::newRow("English") << 0 << Filter;
        QTest::newRow("Russian") << 1 << QStringLiteral("Файлы списков продуктов (*.cal)|*.cal");
        QTest::newRow("Lithuanian") << 2 << QStringLiteral("Produktų sąrašų failai (*.cal)|*.cal");
    }
    // Index 0 is English, the language at start, so no switch is made.
    void dialogsSpeakTheInterfaceLanguage() {
        QFETCH(int, index);
        QFETCH(QString, filter);
        FormFixture f;
        auto& form = StartWithProducts(f);
        if (index != 0)
            QVERIFY(ChooseLanguage(form, index));
        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        form.Controls().MenuItemSaveSelectedProductsList->trigger(); // both cancelled
        form.Controls().MenuItemLoadSelectedProductsList->trigger();
        // Both dialogs got the same filter text, in the chosen language.
        QCOMPARE(f.Dlg.Filters, QStringList({filter, filter}));
    }

    // Asking for lunch.txt writes lunch.cal instead, and no question is asked because no lunch.cal
    // existed.
    void saveForcesCalExtension() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        AddThreeRows(form);
        QTemporaryDir dir;
        Save(f, dir.filePath(QStringLiteral("lunch.txt")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("lunch.txt"))));
        QCOMPARE(ReadFile(dir.filePath(QStringLiteral("lunch.cal"))), ThreeRowsFile);
        QVERIFY(f.Dlg.Questions.isEmpty());

        // The name chosen was already asked about by the dialog: no second question.
        Save(f, dir.filePath(QStringLiteral("lunch.cal")));
        QVERIFY(f.Dlg.Questions.isEmpty());
        // Saving to lunch.cal again replaces it in place, leaving one file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lunch.cal")});
    }

    // language is passed to ChooseLanguage less one. answer is queued for the replace question,
    // and question is the question's expected first line.
    void replacingAnotherNameAsks_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("question");
        QTest::newRow("no keeps the file") << 1 << false << "This file already exists. Replace it?";
        QTest::newRow("yes replaces it") << 1 << true << "This file already exists. Replace it?";
        QTest::newRow("lt") << 3 << false << "Šis failas jau yra. Ar jį pakeisti?";
    }
    // lunch.cal already holds "old". Asking for lunch.txt turns the name into lunch.cal, a file
    // the dialog never asked about, so the form asks once, with the native path on the second
    // line, and writes only on yes.
    void replacingAnotherNameAsks() {
        QFETCH(int, language);
        QFETCH(bool, answer);
        QFETCH(QString, question);
        FormFixture f;
        auto& form = StartWithProducts(f);
        AddThreeRows(form);
        QVERIFY(ChooseLanguage(form, language - 1));
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("lunch.cal"));
        WriteFile(target, "old\n");
        f.Dlg.ConfirmAnswers << answer;
        Save(f, dir.filePath(QStringLiteral("lunch.txt")));
        QCOMPARE(f.Dlg.Questions, QStringList{question + u'\n' + QDir::toNativeSeparators(target)});
        QCOMPARE(ReadFile(target), answer ? ThreeRowsFile : QByteArray("old\n"));
        QVERIFY(f.Dlg.Messages.isEmpty());
    }

    // A folder that does not exist makes the save fail: one message with the header, the native
    // path and then a system reason. No file is created and the grid is unchanged.
    void failedWriteIsReported() {
        FormFixture f;
        auto& form = StartWithProducts(f);
        AddThreeRows(form);
        const QList<QStringList> rows = AllRows(form);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("no-such-folder/day.cal"));
        Save(f, target);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        const QString lead =
            QStringLiteral("Error: Unable to save file\n") + QDir::toNativeSeparators(target) + u'\n';
        QVERIFY2(f.Dlg.Messages[0].startsWith(lead), qPrintable(f.Dlg.Messages[0]));
        QVERIFY(f.Dlg.Messages[0].size() > lead.size()); // the system's reason follows
        QVERIFY(!QFile::exists(target));
        QCOMPARE(AllRows(form), rows);
    }

    void failedWriteKeepsOldFile() {
        // A folder where the file should go: the old content (none) stays, nothing half-written appears.
        FormFixture f;
        auto& form = StartWithProducts(f);
        AddThreeRows(form);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("day.cal"));
        QVERIFY(QDir().mkpath(target));
        Save(f, target);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(QFileInfo(target).isDir());
        // Only the folder named day.cal is in the directory: no other file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // rows is the count of rows the file adds, or −1 where it cannot be fixed; then the test only
    // checks for more than the one row already there. The bad-kcal file has seven lines, two of
    // them 1e308, so 7 − 2 = 5 rows.
    void hostileFilesAreAppendedSafely_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rows");
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 37 + 11) % 256);
        QTest::newRow("binary") << binary << -1;
        // After the BOM, 'a;b' ends on a byte with no partner.
        QTest::newRow("odd-length UTF-16") << Bytes("\xFF\xFE"
                                                    "a\0;\0b")
                                           << -1;
        QTest::newRow("invalid UTF-8") << QByteArray("\xC3\x28;\xFF\xFE\xFD;52;10;\xE2\x82;\n") << 1;
        // The NUL inside Apple stays within that line; the line of three NULs makes the second
        // row.
        QTest::newRow("NUL bytes") << Bytes("Ap\0ple;1 g;52;1;0.52;\n\0\0\0\n") << 2;
        QTest::newRow("1 MB line") << QByteArray(1 << 20, 'A') + ";1 g;52;1;5;\n" << 1;
        QTest::newRow("bad kcal")
            << QByteArray(
                   "a;;;;abc;\nb;;;;1e308;\nc;;;;1e308;\nd;;;;nan;\ne;;;;inf;\nf;;;;-0;\ng;;;;1e999;\n")
            << 5;
        QByteArray many;
        for (int i = 0; i < 100000; ++i)
            many += "P;100 g;52;100;52;\n";
        // 100000 × 52 kcal plus the Bread row's 250 gives the 5200250 checked below.
        QTest::newRow("100000 lines") << many << 100000;
    }
    void hostileFilesAreAppendedSafely() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rows);
        FormFixture f;
        auto& form = StartWithProducts(f);
        // Bread at 100 g comes first, so every case can check that it stays row 0, with the file's
        // rows after it.
        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("odd.cal"));
        WriteFile(path, bytes);
        Load(f, path);
        // Bytes that are no text are said once, naming the file; clean text says nothing.
        bool clean = true;
        // Decode sets clean to false when the bytes are not valid text; the form is then expected
        // to say so once, naming the file.
        TextFile::Decode(bytes, &clean);
        // The bad-kcal file is clean text, yet its dropped lines are reported, so it also expects
        // one message.
        const bool refused = QTest::currentDataTag() == QByteArrayLiteral("bad kcal");
        QCOMPARE(f.Dlg.Messages.size(), clean && !refused ? 0 : 1);
        if (!clean)
            QVERIFY(f.Dlg.Messages.first().contains(QDir::toNativeSeparators(path)));
        if (rows >= 0)
            QCOMPARE(form.Controls().SelectedProductstListStringGrid->RowCount(), 1 + rows);
        else
            QVERIFY(form.Controls().SelectedProductstListStringGrid->RowCount() > 1);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->Cell(MealList::Name, 0),
                 QStringLiteral("Bread"));
        // Whatever the file holds, the total stays finite and no shown text reads inf or nan.
        QVERIFY(std::isfinite(form.Meals().TotalCalories()));
        for (const QString& text :
             {form.Controls().TotalCaloriesEdit->text(), form.Controls().TotalCaloriesPercentLabel->text(),
              form.Controls().OutputText->text()}) {
            QVERIFY2(!text.contains(QStringLiteral("inf"), Qt::CaseInsensitive), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("nan"), Qt::CaseInsensitive), qPrintable(text));
        }
        if (QTest::currentDataTag() == QByteArrayLiteral("100000 lines"))
            QCOMPARE(form.Controls().TotalCaloriesEdit->text(), QStringLiteral("5200250"));
        if (QTest::currentDataTag() == QByteArrayLiteral("bad kcal")) {
            // The two 1e308 lines are left out and said so; the rest count as 0.
            QCOMPARE(form.Meals().TotalCalories(), 250.0);
            QCOMPARE(f.Dlg.Messages.size(), 1);
            // The message ends with the file's path and then 2, the number of lines left out.
            QVERIFY(f.Dlg.Messages.first().endsWith(u'\n' + QDir::toNativeSeparators(path) +
                                                    QStringLiteral("\n2")));
        }
    }
};

// QTEST_MAIN builds the application object and runs each private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMealFile)
#include "test_mealfile.moc"
