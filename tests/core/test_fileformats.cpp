// The three file formats read and written again byte for byte: a meal list, a
// product table and the settings, each from a small file as the program writes it.
#include "MealFile.h"
#include "MealList.h"
#include "ProductTable.h"
#include "ProductTableFile.h"
#include "SettingsFile.h"
#include "TextFile.h"
#include "TextTable.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(FENDARO_TEST_FIXTURES "/formats/") + QString::fromUtf8(name);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList R(std::initializer_list<const char*> fields) {
    QStringList row;
    for (const char* field : fields)
        row.append(QString::fromUtf8(field));
    return row;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestFileFormats : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // ---- Meal list (".cal") ----

    void mealListRoundTrip() {
        MealFile file(MealList::CalFileFields);
        QVERIFY2(file.read(Fixture("lunch.cal")), qPrintable(file.errorString()));
        QVERIFY(file.ReadCleanly());
        QCOMPARE(file.Rows().size(), 4);
        QCOMPARE(file.Rows().at(1),
                 (QStringList{QString::fromUtf8("Кефир 2,5%"), QString::fromUtf8("1 кг 250 г"),
                              QStringLiteral("53"), QStringLiteral("1250"), QStringLiteral("662.5")}));
        QCOMPARE(file.Rows().at(3), QStringList(MealList::CalFileFields, QString()));
        const QString copy = m_dir.filePath(QStringLiteral("lunch.cal"));
        QVERIFY2(file.write(copy), qPrintable(file.errorString()));
        QCOMPARE(Bytes(copy), Bytes(Fixture("lunch.cal")));

        // A user's list keeps its five fields, however many the rows hold.
        file.SetRows(
            {R({"Tea", "2 cups", "1", "480", "4.8", "0", "0", "0.7", "0", "0", "0", "0.01", "2 cups"})});
        QVERIFY(file.write(copy));
        QCOMPARE(Bytes(copy), QByteArray("\xEF\xBB\xBFTea;2 cups;1;480;4.8;\n"));
    }

    // Hand-edited lines: a missing ";" empties the field and all after it, text past
    // the last field is dropped, any line break and encoding mark is taken.
    void mealListLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("fields");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("missing fields")
            << QByteArray("Tea;1 g\r\nPie;;") << 5
            << QList<QStringList>{R({"Tea", "", "", "", ""}), R({"Pie", "", "", "", ""})};
        QTest::newRow("extra fields dropped")
            << QByteArray("a;b;c;d;e;f;g;\n") << 5 << QList<QStringList>{R({"a", "b", "c", "d", "e"})};
        QTest::newRow("eight fields for the diary")
            << QByteArray("\xEF\xBB\xBF"
                          "a;b;c;d;e;1;2;3;\rx;y;z;1;2;\n")
            << 8
            << QList<QStringList>{R({"a", "b", "c", "d", "e", "1", "2", "3"}),
                                  R({"x", "y", "z", "1", "2", "", "", ""})};
        QTest::newRow("a diary line read as a user's list")
            << QByteArray("a;b;c;d;e;1;2;3;4;5;6;7;2 cups;\n") << 5
            << QList<QStringList>{R({"a", "b", "c", "d", "e"})};
        QTest::newRow("thirteen fields for the diary")
            << QByteArray("a;b;c;d;e;1;2;3;4;5;6;7;2 cups;x;\nv;w;x;y;z;1;2;3;\n")
            << int(MealList::ColumnCount)
            << QList<QStringList>{R({"a", "b", "c", "d", "e", "1", "2", "3", "4", "5", "6", "7", "2 cups"}),
                                  R({"v", "w", "x", "y", "z", "1", "2", "3", "", "", "", "", ""})};
        QTest::newRow("empty file") << QByteArray() << 5 << QList<QStringList>{};
    }
    void mealListLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, fields);
        QFETCH(QList<QStringList>, rows);
        const QString path = m_dir.filePath(QStringLiteral("hand.cal"));
        WriteBytes(path, bytes);
        MealFile file(fields);
        QVERIFY(file.read(path));
        QCOMPARE(file.Rows(), rows);
    }

    // A number beyond what a meal row can hold leaves its line out, counted; a field that
    // is no number is no such number (it counts as 0 or unknown, as always).
    void mealListValuesOutOfBounds_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << QByteArray("Tea;250 g;1;250;2.5;") << false;
        QTest::newRow("the largest row") << QByteArray("Oil;100 kg;1000;100000;1000000;100000;") << false;
        QTest::newRow("no numbers") << QByteArray("Tea;;abc;;;") << false;
        QTest::newRow("beyond any number") << QByteArray("Tea;;1e999;;1e999;") << false;
        QTest::newRow("kcal 1e308") << QByteArray("Tea;1 g;52;1;1e308;") << true;
        QTest::newRow("kcal per 100 g") << QByteArray("Tea;1 g;99999999999999999999999;1;0.52;") << true;
        QTest::newRow("negative kcal") << QByteArray("Tea;1 g;52;1;-0.52;") << true;
        QTest::newRow("grams") << QByteArray("Tea;;52;100001;52;") << true;
        QTest::newRow("negative grams") << QByteArray("Tea;;52;-1;;") << true;
        QTest::newRow("nutrient of the diary") << QByteArray("Tea;1 g;52;1;0.52;0;1e308;0;") << true;
        // Each nutrient the diary keeps: no more than any row weighs. More than its own row is
        // text after the fifth field of a user's list, which must not cost the line.
        QTest::newRow("all of the row") << QByteArray("Salt;10 g;0;10;0;0;0;0;0;0;0;10;") << false;
        QTest::newRow("protein beyond its row") << QByteArray("a;b;1;2;3;4;5;") << false;
        QTest::newRow("fibre beyond any row") << QByteArray("Tea;10 g;52;10;5.2;;;;100001;") << true;
        QTest::newRow("sugar beyond any row") << QByteArray("Tea;10 g;52;10;5.2;;;;;1e308;") << true;
        QTest::newRow("saturated fat beyond any row")
            << QByteArray("Tea;10 g;52;10;5.2;;;;;;100001;") << true;
        QTest::newRow("salt beyond any row") << QByteArray("Tea;;52;;5.2;;;;;;;100001;") << true;
        QTest::newRow("negative salt") << QByteArray("Tea;10 g;52;10;5.2;;;;;;;-0.1;") << true;
        QTest::newRow("label is text") << QByteArray("Tea;2 cups;1;480;4.8;;;;;;;;1e308;") << false;
    }
    void mealListValuesOutOfBounds() {
        QFETCH(QByteArray, line);
        QFETCH(bool, refused);
        const QString path = m_dir.filePath(QStringLiteral("bounds.cal"));
        WriteBytes(path, "Pie;100 g;250;100;250;\n" + line + "\nJam;;;;;\n");
        MealFile file(MealList::ColumnCount);
        QVERIFY(file.read(path));
        QCOMPARE(file.RefusedLines(), refused ? 1 : 0);
        QCOMPARE(file.Rows().size(), refused ? 2 : 3);
        QCOMPARE(file.Rows().first().first(), QStringLiteral("Pie"));
        QCOMPARE(file.Rows().last().first(), QStringLiteral("Jam"));
    }

    void mealListErrors() {
        MealFile file(MealList::CalFileFields);
        QVERIFY(!file.read(m_dir.filePath(QStringLiteral("absent.cal"))));
        QVERIFY(!file.errorString().isEmpty());
        QVERIFY(file.Rows().isEmpty());
        QVERIFY(!file.read(m_dir.path())); // a folder
        QVERIFY(!file.errorString().isEmpty());
        file.SetRows({{QStringLiteral("Tea")}});
        QVERIFY(!file.write(m_dir.filePath(QStringLiteral("no/such/folder/x.cal"))));
        QVERIFY(!file.errorString().isEmpty());
    }

    void mealListName_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("other extension") << "/d/lunch.txt"
                                         << "/d/lunch.cal";
        QTest::newRow("only the last dot") << "/d/my.lunch"
                                           << "/d/my.cal";
        QTest::newRow("no extension") << "/d/lunch"
                                      << "/d/lunch.cal";
        QTest::newRow("already .cal") << "/d/lunch.cal"
                                      << "/d/lunch.cal";
        QTest::newRow("dot in the folder only") << "/d.x/lunch"
                                                << "/d.x/lunch.cal";
        QTest::newRow("trailing dot") << "/d/lunch."
                                      << "/d/lunch.cal";
    }
    void mealListName() {
        QFETCH(QString, chosen);
        QTEST(MealFile::PathFor(chosen), "written");
    }

    // ---- Product table ----

    void productTableRoundTrip() {
        ProductTableFile file;
        QVERIFY2(file.read(Fixture("Fendaro_en.txt"), ProductTable::ColumnCount, QLocale(QLocale::English)),
                 qPrintable(file.errorString()));
        QVERIFY(file.ReadCleanly());
        ProductTable::CompactRows rows = file.TakeRows();
        TextTable table(ProductTable::ColumnCount);
        table.Assign(std::move(rows.Text), std::move(rows.Cells), std::move(rows.Order));
        QCOMPARE(table.Rows(), 5);
        QCOMPARE(table.Text(ProductTable::Name, 2), QString::fromUtf8("Ėriena"));
        QCOMPARE(table.Text(ProductTable::Carbohydrate, 3), QStringLiteral("9.6"));
        QCOMPARE(table.Text(ProductTable::PerDay, 3), QString());
        const QString copy = m_dir.filePath(QStringLiteral("Fendaro_en.txt"));
        QVERIFY2(file.write(copy, table), qPrintable(file.errorString()));
        QCOMPARE(Bytes(copy), Bytes(Fixture("Fendaro_en.txt")));
        // A row removed and one added are written as they stand, the computed column never.
        table.RemoveRows(0, 1);
        table.InsertRows(4, 1);
        table.SetText(ProductTable::Name, 4, u"Tea");
        table.SetText(ProductTable::PerDay, 4, u"unlimited");
        QVERIFY(ProductTableFile::Bytes(table).endsWith("\nTea;;;;;\n"));
        QVERIFY(ProductTableFile::Bytes(table).startsWith("\xEF\xBB\xBF"
                                                          "Bread;250;"));
        QVERIFY(!ProductTableFile::Bytes(table).contains("unlimited"));
    }

    // The table's bytes are the lines' UTF-8 as the encoder makes it, whatever the characters:
    // one, two and three bytes, pairs, and strays of a pair (each a replacement character).
    void productTableBytesAreTheLinesUtf8_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("ASCII") << QStringLiteral("Apple pie");
        QTest::newRow("two bytes") << QString::fromUtf8("Творог, Ėriena");
        QTest::newRow("three bytes") << QString::fromUtf8("€ 豆腐 \uFFFD\uFEFF");
        QTest::newRow("pair") << QString::fromUtf8("Tea \U0001F375 cup");
        QTest::newRow("stray high") << QStringView(u"a\xD83Dz").toString();
        QTest::newRow("stray low") << QStringView(u"a\xDC00z").toString();
        QTest::newRow("reversed pair") << QStringView(u"\xDF75\xD83D").toString();
        QTest::newRow("high at the end") << QStringView(u"\x0416\xD83D").toString();
        QTest::newRow("stray, then more") << QStringView(u"\xD800\x0416 \x20AC\xD83D\xDF75x").toString();
    }
    void productTableBytesAreTheLinesUtf8() {
        QFETCH(QString, name);
        TextTable table(ProductTable::ColumnCount);
        table.InsertRows(0, 2);
        const QString cells[] = {name, QStringLiteral("52"), name, QString(), QStringLiteral("0.3")};
        QByteArray expected(TextFile::Utf8ByteOrderMark);
        QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 5; ++c)
                table.SetText(c, r, r == 0 ? cells[c] : cells[4 - c]);
            const QByteArray line = encoder.encode(ProductTable::RowToLine(
                table.Text(0, r), table.Text(1, r), table.Text(2, r), table.Text(3, r), table.Text(4, r)));
            expected += line + '\n';
        }
        QCOMPARE(ProductTableFile::Bytes(table), expected);
    }

    // A table as a read leaves it keeps each line's cells side by side in one text, and
    // the writer may take such a line whole; after edits some rows are made cell by cell.
    // Either way the bytes are the encoder's for every row's line, in the table's order.
    void productTableBytesOfReadLines_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII and alphabets") << QString::fromUtf8(
            "Apple pie;52;0.3;0.2;14;\nТворог;155;17;9;2;\nĖriena;200;18;14;0;\n€ 豆腐;76;8;4.8;1.9;\n");
        // Runs of eight units go at once: a wide character just before, at and after the edge.
        QTest::newRow("around eight units") << QString::fromUtf8(
            "Abcdefgh;1;2;3;4;\nAbcdefgЖ;1;2;3;4;\nAbcdefghЖ;1;2;3;4;\nAbcdefghijklmnoЖp;1;2;3;4;\n");
        QTest::newRow("empty and missing fields")
            << QStringLiteral("Water;;;;;\n;0;0;0;0;\nSalt;0\nTea;1;0;0;0.3;green;extra;\nx;1;2;3;4\n");
        QTest::newRow("pair") << QString::fromUtf8("Tea \U0001F375 cup;1;0;0;0.3;\n");
        QTest::newRow("stray high before a separator")
            << QStringView(u"a\xD83D;1;2;3;4;\nb;1;2;3;\xD83D;\n").toString();
        QTest::newRow("stray low, reversed pair")
            << QStringView(u"\xDC00z;1;2;3;4;\n\xDF75\xD83D;5;6;7;8;\nabcdefgh\xD800;9;9;9;9;\n").toString();
    }
    void productTableBytesOfReadLines() {
        QFETCH(QString, text);
        ProductTable::CompactRows rows;
        QVERIFY(ProductTable::TextToCompactRows(text, ProductTable::ColumnCount, rows,
                                                QLocale(QLocale::English)));
        TextTable table(ProductTable::ColumnCount);
        table.Assign(std::move(rows.Text), std::move(rows.Cells), std::move(rows.Order));
        // A computed cell has no stored text, so it is written empty.
        const auto expected = [&table] {
            QByteArray bytes(TextFile::Utf8ByteOrderMark);
            QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            for (int r = 0; r < table.Rows(); ++r) {
                const auto cell = [&](int c) { return table.View(c, r).toString(); };
                bytes +=
                    encoder.encode(ProductTable::RowToLine(cell(0), cell(1), cell(2), cell(3), cell(4))) +
                    '\n';
            }
            return bytes;
        };
        QCOMPARE(ProductTableFile::Bytes(table), expected());
        // An edited name, an emptied field, an added row and a rule on a column the file has.
        table.SetText(ProductTable::Name, 0, u"Edited \xD83D");
        table.SetText(ProductTable::Fat, table.Rows() - 1, QString());
        table.InsertRows(1, 1);
        table.SetText(ProductTable::Kcal, 1, u"12");
        QCOMPARE(ProductTableFile::Bytes(table), expected());
        table.SetComputed(ProductTable::Carbohydrate, ProductTable::Kcal,
                          [](QStringView source) { return source.toString() + u'!'; });
        QCOMPARE(ProductTableFile::Bytes(table), expected());
    }

    // Cells one unit apart are not a line unless ";" is what lies between and after them.
    void productTableBytesOfCellsSideBySide() {
        TextTable table(ProductTable::ColumnCount);
        using S = TextTable::Span;
        table.Assign(QStringLiteral("a,b;c;d;e;"), {S{0, 1}, S{2, 1}, S{4, 1}, S{6, 1}, S{8, 1}, S{}}, {0});
        QCOMPARE(ProductTableFile::Bytes(table), QByteArray("\xEF\xBB\xBF"
                                                            "a;b;c;d;e;\n"));
        table.Assign(QStringLiteral("a;b;c;d;e"), {S{0, 1}, S{2, 1}, S{4, 1}, S{6, 1}, S{8, 1}, S{}}, {0});
        QCOMPARE(ProductTableFile::Bytes(table), QByteArray("\xEF\xBB\xBF"
                                                            "a;b;c;d;e;\n"));
    }

    // The writer stores a name as it stands: a separator in it moves the other fields on the next read.
    void productTableNameWithSeparatorShiftsTheFields() {
        TextTable table(ProductTable::ColumnCount);
        table.InsertRows(0, 1);
        const char16_t* const cells[] = {u"Tea; green", u"1", u"0", u"0", u"0.3"};
        for (int c = 0; c < 5; ++c)
            table.SetText(c, 0, cells[c]);
        const QString path = m_dir.filePath(QStringLiteral("separator.txt"));
        ProductTableFile file;
        QVERIFY2(file.write(path, table), qPrintable(file.errorString()));
        QCOMPARE(Bytes(path), QByteArray("\xEF\xBB\xBFTea; green;1;0;0;0.3;\n"));
        QVERIFY2(file.read(path, ProductTable::ColumnCount, QLocale(QLocale::English)),
                 qPrintable(file.errorString()));
        ProductTable::CompactRows rows = file.TakeRows();
        TextTable back(ProductTable::ColumnCount);
        back.Assign(std::move(rows.Text), std::move(rows.Cells), std::move(rows.Order));
        QCOMPARE(back.Rows(), 1);
        QStringList fields;
        for (int c = 0; c < 5; ++c)
            fields.append(back.Text(c, 0));
        QCOMPARE(fields, R({"Tea", " green", "1", "0", "0"}));
    }

    void productTableErrors() {
        ProductTableFile file;
        QVERIFY(!file.read(m_dir.filePath(QStringLiteral("absent.txt")), ProductTable::ColumnCount));
        QVERIFY(!file.errorString().isEmpty());
        QCOMPARE(file.TakeRows().Order.size(), size_t(0));
        QVERIFY(!file.read(m_dir.path(), ProductTable::ColumnCount));
        TextTable table(ProductTable::ColumnCount);
        QVERIFY(!file.write(m_dir.filePath(QStringLiteral("no/such/folder/t.txt")), table));
        QVERIFY(!file.errorString().isEmpty());
    }

    // ---- Settings ----

    void settingsRoundTrip() {
        const QString copy = m_dir.filePath(QStringLiteral("settings.ini"));
        QVERIFY(QFile::copy(Fixture("settings.ini"), copy));
        SettingsFile file;
        QVERIFY2(file.read(copy), qPrintable(file.errorString()));
        Settings::Values values = file.Values();
        QCOMPARE(values.Language, 2);
        QCOMPARE(values.AgeInYears, 30.0);
        QCOMPARE(values.HeightInCm, 170.0); // absent: the default
        // The same values again leave the file as it was, line breaks and all.
        QVERIFY(file.write(copy, values));
        QVERIFY(!file.Changed());
        QCOMPARE(Bytes(copy), Bytes(Fixture("settings.ini")));
        values.Language = 3;
        values.HeightInCm = 180.5;
        QVERIFY2(file.write(copy, values), qPrintable(file.errorString()));
        QVERIFY(file.Changed());
        QCOMPARE(Bytes(copy), Bytes(Fixture("settings-written.ini")));
    }

    void settingsErrors() {
        SettingsFile file;
        QVERIFY(!file.read(m_dir.filePath(QStringLiteral("absent.ini"))));
        QCOMPARE(file.Values().Language, 1);
        QCOMPARE(file.Values().CaloriesPerDayToMaintainYourWeight, 2000.0);
        QVERIFY(!file.read(QString()));
        QVERIFY(!file.write(m_dir.path(), Settings::Values())); // a folder
        QVERIFY(!file.errorString().isEmpty());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestFileFormats)
#include "test_fileformats.moc"
