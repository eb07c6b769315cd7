// The product table files: order and fields of the loaded rows, encodings, bad
// input, the writer, and the grid model underneath.
#include "BundleFolder.h"
#include "FendaroMainForm.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "SearchMatch.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Rows = QList<QStringList>;

// Columns 0 to 4 of every row of the product table.
Rows GridRows(const TFendaroMainForm& form) {
    // Walks every grid row and reads its cells column first, since Cell takes the column before
    // the row; the result is what the user sees, in grid order.
    Rows rows;
    for (int r = 0; r < form.Controls().ProductStringGrid->RowCount(); ++r) {
        QStringList row;
        // Only the five stored fields are compared, so the computed per-day column, which
        // loadIsOneModelReset finds at column 5, never enters the expected rows.
        for (int c = 0; c < 5; ++c)
            row.append(form.Controls().ProductStringGrid->Cell(c, r));
        rows.append(row);
    }
    return rows;
}

// Missing fields default to empty text, so Row("") stands for a row whose five cells are all
// empty, as the grid shows for a line with no usable fields.
QStringList Row(const char* a, const char* b = "", const char* c = "", const char* d = "",
                const char* e = "") {
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d),
            QString::fromUtf8(e)};
}

// Reads a sample file from the fixtures' producttable folder; when it cannot be opened the bytes
// are empty, and the data row then compares against an empty table.
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(FENDARO_TEST_FIXTURES "/producttable/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts a window in English whose table file holds exactly these bytes.
TFendaroMainForm& StartWithTable(FormFixture& f, const QByteArray& bytes) {
    // The settings and the table are both written before Start, because the window reads them
    // while it starts.
    f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
    f.Home.WriteDataFile(QStringLiteral("Fendaro_en.txt"), bytes);
    return f.Start();
}

} // namespace

class TestProductTable : public QObject {
    Q_OBJECT
private slots:
    // A table kept from before this version takes the shipped portions and nutrients once:
    // lines still as shipped gain them, the user's own line stays, the old file is kept, the
    // user is told; the next start finds nothing to add and says nothing.
    void shippedDataReachAnOlderTableOnce() {
        // Takes from the bundled English table the first line with a tail: "Apple;52;0.3;0.2;14;"
        // splits on ';' into 6 parts, the last one empty, while "Apple;52;0.3;0.2;14;fx1;" gives
        // 7, so more than six parts means text after the fifth field.
        QFile bundle(QDir(SourceDataFolder()).filePath(QStringLiteral("Fendaro_en.txt")));
        QVERIFY(bundle.open(QIODevice::ReadOnly));
        QByteArray shipped;
        // Stops at the first such line or at the end of the file, leaving shipped empty when no
        // line has a tail.
        while (!bundle.atEnd() && shipped.isEmpty()) {
            const QByteArray line = bundle.readLine().trimmed();
            if (line.split(';').size() > 6)
                shipped = line;
        }
        QVERIFY(!shipped.isEmpty());
        // Cuts the shipped line back to its five fields plus the closing ';', the form an older
        // table holds: "Oats;389;16.9;6.9;66.3;fx1;..." becomes "Oats;389;16.9;6.9;66.3;".
        const QByteArray five = shipped.split(';').mid(0, 5).join(';') + ';';
        const QByteArray own = "My soup;45;2;1;6;";
        FormFixture f;
        f.WriteIni(
            "[Calories]\nfirst_run_of_program=0\nshipped_tails=6\n"); // Russian and Lithuanian took theirs
        // The older table holds the cut shipped line and the user's own line, which has no shipped
        // counterpart.
        f.Home.WriteDataFile(QStringLiteral("Fendaro_en.txt"), five + "\n" + own + "\n");
        f.Start();
        // A single message covers the whole upgrade, naming what was done and the kept backup.
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY2(f.Dlg.Messages.first().contains(QStringLiteral(": 1. Only products")),
                 qPrintable(f.Dlg.Messages.first()));
        QVERIFY(f.Dlg.Messages.first().contains(QStringLiteral("Fendaro_en.txt.bak")));
        const QByteArray table = f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt"));
        // The line still as shipped has regained its full tail, while the user's line is written
        // back unchanged.
        QVERIFY2(table.contains(shipped + "\n"), table.constData());
        QVERIFY(table.contains(own + "\n"));
        // The backup holds exactly the bytes from before the upgrade.
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt.bak")), five + "\n" + own + "\n");
        f.Form->close();

        // Messages from the first start are dropped so the second start's silence can be checked
        // on its own.
        f.Dlg.Messages.clear();
        f.Start();
        QVERIFY(f.Dlg.Messages.isEmpty());
        // The settings file now holds shipped_tails=7 in place of the 6 written above.
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")).contains("shipped_tails=7"));
    }

    // Sorting follows the default locale, so every test here runs under English rules whatever the
    // machine's locale is.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

    // ---- Order and fields ----

    void loadedRowsAreSortedAndSplit_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("Pear before apple in the file")
            << QByteArray("Pear;57;0.4;0.1;15.2;\napple;52;0.3;0.2;13.8;\n")
            << Rows{Row("apple", "52", "0.3", "0.2", "13.8"), Row("Pear", "57", "0.4", "0.1", "15.2")};
        // Parts after the fifth field belong to the tail, outside columns 0 to 4.
        QTest::newRow("seven parts") << QByteArray("Fig;74;0.8;0.3;19.2;extra;more\n")
                                     << Rows{Row("Fig", "74", "0.8", "0.3", "19.2")};
        // A line without any ';' gives no name at all: its row is fully empty.
        QTest::newRow("no separator") << QByteArray("Just a name\n") << Rows{Row("")};
        // The empty line still makes a row, and its empty name sorts before any letter.
        QTest::newRow("empty line sorts first")
            << QByteArray("Bread;265;9;3.2;49;\n\nApple;52;0.3;0.2;13.8;\n")
            << Rows{Row(""), Row("Apple", "52", "0.3", "0.2", "13.8"), Row("Bread", "265", "9", "3.2", "49")};
        // A field counts only when a ';' closes it, so "4.7" with no separator after it is dropped
        // and the fifth cell stays empty.
        QTest::newRow("last field without separator")
            << QByteArray("Kefir;41;3.4;1;4.7\n") << Rows{Row("Kefir", "41", "3.4", "1", "")};
        // The same rule drops "3.2", and the fields that never appear stay empty.
        QTest::newRow("separator missing in the middle")
            << QByteArray("Milk;64;3.2\n") << Rows{Row("Milk", "64", "", "", "")};
        QTest::newRow("empty fields kept") << QByteArray(";;;;;\n") << Rows{Row("")};
        // Spaces and quote marks stay part of the field, because fields are taken exactly as
        // written between separators.
        QTest::newRow("no trimming, no quoting")
            << QByteArray(" \"Tea\" ; 1 ;0;0;0.3;\n") << Rows{Row(" \"Tea\" ", " 1 ", "0", "0", "0.3")};
        QTest::newRow("duplicates stay")
            << QByteArray("Egg;155;13;11;1.1;\nEgg;155;13;11;1.1;\n")
            << Rows{Row("Egg", "155", "13", "11", "1.1"), Row("Egg", "155", "13", "11", "1.1")};
        // Without a final line break the last line is still read, but its unclosed "28" is dropped
        // like any unclosed field.
        QTest::newRow("no line break at the end")
            << QByteArray("Rice;130;2.7;0.3;28") << Rows{Row("Rice", "130", "2.7", "0.3", "")};
        QTest::newRow("empty file") << QByteArray() << Rows{};
        // The three fixtures hold the same rows in different encodings and line endings, and each
        // must load to identical rows.
        QTest::newRow("UTF-8 with BOM, CR LF, CR and LF")
            << Fixture("utf8-bom-mixed-ends.txt")
            << Rows{Row("apple", "52", "0.3", "0.2", "13.8"), Row("Pear", "57", "0.4", "0.1", "15.2"),
                    Row("Žirniai", "81", "5.4", "0.4", "14.5")};
        QTest::newRow("UTF-16 LE, CR LF")
            << Fixture("utf16le-crlf.txt")
            << Rows{Row("apple", "52", "0.3", "0.2", "13.8"), Row("Pear", "57", "0.4", "0.1", "15.2"),
                    Row("Žirniai", "81", "5.4", "0.4", "14.5")};
        QTest::newRow("UTF-16 BE, CR")
            << Fixture("utf16be-cr.txt")
            << Rows{Row("apple", "52", "0.3", "0.2", "13.8"), Row("Pear", "57", "0.4", "0.1", "15.2"),
                    Row("Žirniai", "81", "5.4", "0.4", "14.5")};
    }
    // A hidden DebugText means the load reported no error.
    void loadedRowsAreSortedAndSplit() {
        QFETCH(QByteArray, file);
        QFETCH(Rows, rows);
        FormFixture f;
        TFendaroMainForm& form = StartWithTable(f, file);
        QCOMPARE(GridRows(form), rows);
        QVERIFY(form.Controls().DebugText->isHidden());
        // One folded name per row, in the same order.
        QCOMPARE(form.Products().Names().size(), rows.size());
        for (qsizetype r = 0; r < rows.size(); ++r)
            QCOMPARE(form.Products().Names().at(r), SearchMatch::Fold(rows.at(r).first()));
    }

    // Folding lowercases and strips accents on Latin and Cyrillic alike: "ŽIRNIAI" becomes
    // "zirniai" and "ЁЖ" becomes "еж"; the names follow the sorted row order, Latin before
    // Cyrillic.
    void foldedNamesCoverEveryAlphabet() {
        FormFixture f;
        TFendaroMainForm& form = StartWithTable(f, QByteArray("ŽIRNIAI;81;\nКЕФИР;41;\nÄPFEL;52;\nЁЖ;1;\n"));
        QCOMPARE(form.Products().Names().toList(),
                 (QStringList{QStringLiteral("apfel"), QStringLiteral("zirniai"), QString::fromUtf8("еж"),
                              QString::fromUtf8("кефир")}));
    }

    void badInputLoadsWithoutHarm_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rows");
        // The explicit length keeps the NUL bytes, which the plain const char* constructor would
        // stop at; the single line break splits the bytes into 2 rows.
        QTest::newRow("binary bytes") << QByteArray("\x00\x01\xFF\xFE\x80;\x9F\n\x7F;x;", 12) << 2;
        QTest::newRow("invalid UTF-8") << QByteArray("Caf\xC3;1;\n\xE2\x82;2;\n\xF0\x9F\x98;3;\n") << 3;
        // Eleven bytes leave a lone trailing byte that cannot form a UTF-16 unit, yet the line
        // still loads as one row.
        QTest::newRow("odd-length UTF-16") << QByteArray("\xFF\xFE"
                                                         "A\0;\0"
                                                         "1\0;\0"
                                                         "\n",
                                                         11)
                                           << 1;
        // Fourteen bytes keep the NUL inside the name, and the check below expects the same NUL to
        // survive into the grid.
        QTest::newRow("NUL bytes in a name") << QByteArray("Te\0a;1;0;0;0;\n", 14) << 1;
        QTest::newRow("a 1 MB line") << QByteArray(1 << 20, 'x') + ";1;2;3;4;\n" << 1;
        QByteArray many;
        // Names run from "Product 99999" down to "Product 0", in reverse, so the load must really
        // sort them.
        for (int i = 0; i < 100000; ++i)
            many +=
                "Product " + QByteArray::number(99999 - i) + ";" + QByteArray::number(i % 900) + ";1;2;3;\n";
        QTest::newRow("100,000 lines") << many << 100000;
    }
    void badInputLoadsWithoutHarm() {
        QFETCH(QByteArray, file);
        QFETCH(int, rows);
        FormFixture f;
        TFendaroMainForm& form = StartWithTable(f, file);
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), rows);
        QCOMPARE(form.Products().Names().size(), rows);
        QVERIFY(form.Controls().DebugText->isHidden());
        if (rows == 100000) {
            // Sorted by the locale, which orders digits by value within the same length only.
            QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0),
                     QStringLiteral("Product 0"));
            // The last row is "Product 99999", the longest name with the largest digits.
            QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, rows - 1),
                     QStringLiteral("Product 99999"));
        }
        // Only these two data rows get an extra check of the exact name they produced.
        if (QTest::currentDataTag() == QByteArrayLiteral("a 1 MB line"))
            QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0).size(), 1 << 20);
        if (QTest::currentDataTag() == QByteArrayLiteral("NUL bytes in a name"))
            QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0),
                     QString::fromUtf8("Te\0a", 4));
    }

    void loadIsOneModelReset() {
        FormFixture f;
        // The Russian table is written before the start, so the later language switch finds a file
        // with three rows to load.
        f.Home.WriteDataFile(QStringLiteral("Fendaro_ru.txt"), "B;1;\nA;2;\nC;3;\n");
        TFendaroMainForm& form = StartWithTable(f, "Tea;1;\n");
        // The spies are attached after the start, so they count only what the language switch does
        // to the model.
        QSignalSpy resets(form.Controls().ProductStringGrid->Model(), &QAbstractItemModel::modelReset);
        QSignalSpy inserts(form.Controls().ProductStringGrid->Model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changes(form.Controls().ProductStringGrid->Model(), &QAbstractItemModel::dataChanged);
        QVERIFY(ChooseLanguage(form, 1)); // the Russian table is loaded
        // One reset and no inserts means the whole table is swapped in at once, not row by row.
        QCOMPARE(resets.size(), 1);
        QCOMPARE(inserts.size(), 0);
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 3);
        // The per-day column is filled afterwards with one report for the whole column.
        QCOMPARE(changes.size(), 1);
        const auto from = changes.first().at(0).value<QModelIndex>();
        const auto to = changes.first().at(1).value<QModelIndex>();
        // The single dataChanged spans rows 0 to 2 of column 5, the whole per-day column.
        QCOMPARE(QPair(from.row(), from.column()), QPair(0, 5));
        QCOMPARE(QPair(to.row(), to.column()), QPair(2, 5));
        QVERIFY(!form.Controls().ProductStringGrid->Cell(ProductTable::PerDay, 2).isEmpty());
    }

    void tableMissingAtLoadTime() {
        FormFixture f;
        f.Home.WriteDataFile(QStringLiteral("Fendaro_ru.txt"), "Яблоко;52;\n");
        TFendaroMainForm& form = StartWithTable(f, "Apple;52;\n");
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 1);
        const QString russian = QDir(f.Home.DataFolder()).filePath(QStringLiteral("Fendaro_ru.txt"));
        // The Russian file is removed after the start, so it is missing only when the switch tries
        // to load it.
        QVERIFY(QFile::remove(russian));
        QVERIFY(ChooseLanguage(form, 1));
        QVERIFY(!form.Controls().DebugText->isHidden());
        QCOMPARE(form.Controls().DebugText->text(),
                 QStringLiteral("Error: Unable to find product list file file\n") + russian);
        // The English rows do not linger: both the grid and the folded names end up empty.
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 0);
        QVERIFY(form.Products().Names().isEmpty());
    }

    // Something at the table's name that cannot be read is named for what it is, in the
    // window's language; only a missing file is "Unable to find".
    void unreadableTableSaysWhy_data() {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("reason");
        // For English the reason follows the path on its own line; for the other languages the
        // whole message is a template with %1 standing for the path.
        QTest::newRow("folder") << QStringLiteral("folder") << 1 << QStringLiteral("Not a regular file");
        QTest::newRow("pipe") << QStringLiteral("pipe") << 1 << QStringLiteral("Not a regular file");
        QTest::newRow("link loop") << QStringLiteral("loop") << 1 << qt_error_string(ELOOP);
        QTest::newRow("no permission") << QStringLiteral("unreadable") << 1 << qt_error_string(EACCES);
        QTest::newRow("folder, Russian")
            << QStringLiteral("folder") << 2
            << QStringLiteral("Ошибка: не удалось прочитать файл списка продуктов:\n%1\nЭто не обычный файл");
        QTest::newRow("link loop, Lithuanian")
            << QStringLiteral("loop") << 3
            << QStringLiteral(
                   "Klaida: nepavyko perskaityti produktų sąrašo failo:\n%1\nPer daug simbolinių nuorodų "
                   "lygių");
    }
    void unreadableTableSaysWhy() {
        QFETCH(QString, thing);
        QFETCH(int, language);
        QFETCH(QString, reason);
        // chmod 0 does not stop a process whose effective user id is 0, so that case would read
        // the file anyway.
        if (thing == QLatin1String("unreadable") && ::geteuid() == 0)
            QSKIP("root reads anything");
        FormFixture f;
        f.WriteIni(
            QStringLiteral("[Calories]\nfirst_run_of_program=0\nlanguage=%1\n").arg(language).toUtf8());
        // The path comes from ProductTable::FileName for the chosen language, so each case blocks
        // that language's own table.
        const QString table = QDir(f.Home.DataFolder()).filePath(ProductTable::FileName(language));
        const QByteArray native = QFile::encodeName(table);
        if (thing == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(table));
        else if (thing == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (thing == QLatin1String("loop"))
            QVERIFY(QFile::link(table, table));
        else {
            f.Home.WriteDataFile(QFileInfo(table).fileName(), "Tea;1;\n");
            // Mode 0 clears every permission bit on a file that does exist, so its read fails for
            // permission rather than for absence.
            QCOMPARE(::chmod(native.constData(), 0), 0);
        }
        TFendaroMainForm& form = f.Start();
        QVERIFY(!form.Controls().DebugText->isHidden());
        // English is built from the fixed text, the path and the reason; the other languages fill
        // the path into their template.
        const QString expected =
            language == 1
                ? QStringLiteral("Error: The product list file cannot be read:\n") + table + u'\n' + reason
                : reason.arg(table);
        QCOMPARE(form.Controls().DebugText->text(), expected);
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 0);
    }

    // A hand-edited language the program does not have reads as English, the default, and
    // is said once; the next save stores the default in its place.
    void outOfRangeLanguageStartsInEnglish_data() {
        QTest::addColumn<QByteArray>("language");
        // Values above the last language, zero and the lowest int all fall outside the range the
        // program has.
        QTest::newRow("7") << QByteArray("7");
        QTest::newRow("0") << QByteArray("0");
        QTest::newRow("lowest int") << QByteArray("-2147483648");
    }
    void outOfRangeLanguageStartsInEnglish() {
        QFETCH(QByteArray, language);
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=" + language + "\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"),
                     {QStringLiteral("Pear;57;0.4;0.1;15.2;"), QStringLiteral("apple;52;0.3;0.2;13.8;")});
        TFendaroMainForm& form = f.Start();
        // Language 1, with three entries offered, and the English rows sorted, with "apple" first.
        QCOMPARE(ShownLanguage(form), 1);
        QCOMPARE(form.Controls().LanguageComboBox->count(), 3);
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 2);
        QCOMPARE(form.Controls().ProductStringGrid->Cell(ProductTable::Name, 0), QStringLiteral("apple"));
        QVERIFY(!form.Controls().ProductStringGrid->Model()->Header(ProductTable::Name).isEmpty());
        QVERIFY(form.Controls().DebugText->isHidden());
        QCOMPARE(f.Dlg.Messages.size(), 1);
        const QString message = f.Dlg.Messages.first();
        QVERIFY2(message.startsWith(QStringLiteral("Some values in the settings file")), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("Fendaro.ini")));
        // The message ends with the offending key's name on its own line.
        QVERIFY(message.endsWith(QStringLiteral("\nlanguage")));

        // An edit is stored with the table of the language shown.
        AddNewProduct(form, QStringLiteral("Tea"), QStringLiteral("1"));
        QVERIFY(form.close());
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")).contains("Tea;1;"));
        // The settings now store language=1 in place of the value written at the start.
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")).contains("language=1\n"));
        // Saving adds no second notice: the only message is still the one from the start.
        QCOMPARE(f.Dlg.Messages.size(), 1);
    }

    // ---- Writer ----

    void unchangedTableIsNotRewritten() {
        FormFixture f;
        // CR LF endings, an unclosed "15.2" and the tail "x" would all change if the file were
        // rewritten, so identical bytes after closing show no write happened.
        const QByteArray original("Pear;57;0.4;0.1;15.2\r\napple;52;0.3;0.2;13.8;x\r\n");
        TFendaroMainForm& form = StartWithTable(f, original);
        QVERIFY(form.close());
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")), original);
        QVERIFY(f.Dlg.Messages.isEmpty());
    }

    void writtenTableHasBomAndLineFeeds() {
        FormFixture f;
        TFendaroMainForm& form = StartWithTable(f, "Pear;57;0.4;0.1;15.2;\r\nÄpfel;52;0.3;0.2;13.8;\r\n");
        // Row 1 is Pear once "Äpfel" sorts first; its kcal changes from 57 to 58.
        EditProductCell(form, ProductTable::Kcal, 1, QStringLiteral("58"));
        QVERIFY(!form.Controls().ProductStringGrid->Cell(ProductTable::PerDay, 0).isEmpty()); // never stored
        const Rows before = GridRows(form);
        QVERIFY(form.close());
        QVERIFY(f.Dlg.Questions.isEmpty() && f.Dlg.Messages.isEmpty());
        // The written file starts with the three prefix bytes, then the rows in grid order, each
        // ended by a single line feed, with the CR LF endings gone.
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")),
                 QByteArray("\xEF\xBB\xBF"
                            "Äpfel;52;0.3;0.2;13.8;\nPear;58;0.4;0.1;15.2;\n"));
        // Read back at the next start, the same rows.
        QCOMPARE(GridRows(f.Start()), before);
    }

    void failedWriteIsReportedAndKeptForLater() {
        FormFixture f;
        TFendaroMainForm& form = StartWithTable(f, "Tea;1;0;0;0.3;\n");
        // TableFile(1) is the path of the English table this window loaded.
        const QString path = form.State().Files.TableFile(1);
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path)); // a folder in the file's place
        EditProductCell(form, ProductTable::Kcal, 0, QStringLiteral("2"));
        QVERIFY(!form.close()); // the user keeps the window when asked whether to drop the edit
        QCOMPARE(f.Dlg.Messages.size(), 1);
        const QStringList message = f.Dlg.Messages.first().split(u'\n');
        // The message has three lines: the fixed text, the path and the system's reason.
        QCOMPARE(message.size(), 3);
        QCOMPARE(message.at(0), QStringLiteral("Unable to save the product list table to the file"));
        QCOMPARE(message.at(1), path);
        QVERIFY(!message.at(2).isEmpty()); // the system's reason
        // Exactly one question was asked, the one the refused close answered.
        QCOMPARE(f.Dlg.Questions.size(), 1);

        // Once the place is free the next save goes through.
        QVERIFY(QDir().rmdir(path));
        // With the folder gone, the second close saves, and the message and question counts stay
        // at one.
        QVERIFY(form.close());
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QCOMPARE(f.Dlg.Questions.size(), 1);
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")),
                 QByteArray("\xEF\xBB\xBFTea;2;0;0;0.3;\n"));
    }

    void languageSwitchWritesTheTableItLeaves() {
        FormFixture f;
        f.WriteTable(QStringLiteral("Fendaro_ru.txt"), {QStringLiteral("Чай;1;0;0;0.3;")});
        TFendaroMainForm& form = StartWithTable(f, "Tea;1;0;0;0.3;\n");
        EditProductCell(form, ProductTable::Kcal, 0, QStringLiteral("2"));
        QTest::keyClick(form.Controls().LanguageComboBox, Qt::Key_Down); // English -> Русский
        QCOMPARE(ShownLanguage(form), 2);
        // The English file holds the English edit, so it was written before the Russian load.
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")),
                 QByteArray("\xEF\xBB\xBFTea;2;0;0;0.3;\n"));
        // After the switch the grid holds only the Russian rows.
        QCOMPARE(GridRows(form), Rows{Row("Чай", "1", "0", "0", "0.3")});
        // The edit went with the English table: the Russian one is not written on closing.
        QVERIFY(form.close());
        // The Russian file keeps its original bytes, with no prefix added, because it was never
        // written.
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_ru.txt")), QByteArray("Чай;1;0;0;0.3;\n"));
    }

    // ---- Folders ----

    void bundleIsBesideTheBinaryInABuildTree() {
        // In a build tree the bundle is found at bin/../share/fendaro, relative to the running
        // binary and cleaned of the "..".
        const QString bundle = TFendaroMainForm::FindBundleFolder();
        QCOMPARE(bundle, QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                         QStringLiteral("/../share/fendaro")));
        // Each of the three languages has its table file there.
        for (int language = 1; language <= 3; ++language)
            QVERIFY(QFile::exists(QDir(bundle).filePath(ProductTable::FileName(language))));
    }

    // Folders below a temporary root: bin/ holds the binary, sys/ stands for the
    // installation prefix the program was built for.
    void bundleFolderFound_data() {
        QTest::addColumn<QStringList>("withTable");
        QTest::addColumn<QString>("found");
        const QString beside = QStringLiteral("share/fendaro");
        const QString olderBeside = QStringLiteral("share/Quorvent/Fendaro");
        const QString installed = QStringLiteral("sys/share/fendaro");
        const QString olderInstalled = QStringLiteral("sys/share/Quorvent/Fendaro");
        // The rows set the preference: the current shape beside the binary, then the current shape
        // under the prefix, then the older shape beside the binary, then the older shape under the
        // prefix.
        QTest::newRow("beside the binary") << QStringList{beside, installed} << beside;
        QTest::newRow("installed") << QStringList{installed, olderBeside, olderInstalled} << installed;
        QTest::newRow("older shape beside the binary")
            << QStringList{olderBeside, olderInstalled} << olderBeside;
        QTest::newRow("older installation") << QStringList{olderInstalled} << olderInstalled;
        // Empty folders of every kind exist in each row: only a table makes a folder count.
        QTest::newRow("no table anywhere") << QStringList{} << beside;
    }

    void bundleFolderFound() {
        QFETCH(QStringList, withTable);
        QFETCH(QString, found);
        QTemporaryDir root;
        const QDir dir(root.path());
        for (const char* folder : {"bin", "share/fendaro", "share/Quorvent/Fendaro", "sys/share/fendaro",
                                   "sys/share/Quorvent/Fendaro"})
            QVERIFY(dir.mkpath(QString::fromLatin1(folder)));
        for (int i = 0; i < withTable.size(); ++i) {
            // The first folder holds the Lithuanian table alone: any one of the three is enough.
            QFile table(dir.filePath(withTable[i] + u'/' + ProductTable::FileName(3 - i % 3)));
            // Opening for writing is enough to create the file; an empty table still makes its
            // folder count.
            QVERIFY(table.open(QIODevice::WriteOnly));
        }
        // Find gets the binary's folder and the two prefix folders; the folders beside the binary
        // are derived from the first argument.
        QCOMPARE(BundleFolder::Find(dir.filePath(QStringLiteral("bin")),
                                    dir.filePath(QStringLiteral("sys/share/fendaro")),
                                    dir.filePath(QStringLiteral("sys/share/Quorvent/Fendaro"))),
                 dir.filePath(found));
    }

    void copyOfAReadOnlyBundleCanBeSaved() {
        FormFixture f;
        QTemporaryDir bundle;
        const QString source = QDir(bundle.path()).filePath(QStringLiteral("Fendaro_en.txt"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Tea;1;0;0;0.3;\n");
        file.close();
        // The bundle file is made readable by everyone and writable by no one.
        QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        FormOptions options;
        options.DialogsOverride = &f.Dlg;
        options.SystemLanguages = f.SystemLanguages;
        options.BundleFolder = bundle.path();
        // The form is built directly with these options instead of f.Start(), so it takes its
        // bundle from the temporary folder.
        TFendaroMainForm form(nullptr, options);
        QCOMPARE(form.Controls().ProductStringGrid->RowCount(), 1);
        // The table the window uses carries the owner's write bit, although its source was
        // read-only, so a later save to it can succeed.
        QVERIFY(QFile::permissions(form.State().Files.TableFile(1)) & QFile::WriteOwner);
    }
};

QTEST_MAIN(TestProductTable)
#include "test_producttable.moc"
