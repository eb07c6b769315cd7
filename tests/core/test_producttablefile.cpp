// The product table file: the order of its lines, and the order kept beside it.
#include "DataPaths.h"
#include "OrderCache.h"
#include "ProductTable.h"
#include "ProductTableFile.h"
#include "TextFile.h"
#include "TextTable.h"

#include <QCollator>
#include <QtTest>

#include <QStringEncoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include <numeric>

namespace {

// Names with shared words, case variants and exact repeats, so ties and near-ties
// decide much of the order.
// With tails, a line may have a tagged tail, a tail of another form or none.
QByteArray RandomTable(QRandomGenerator& random, int rows, const QStringList& words, bool tails = false) {
    static const char* const Tails[] = {"", "fx1;fibre=2.4;", "fx1;portion=slice:32;sugar=1;", "x", ";"};
    QByteArray bytes("\xEF\xBB\xBF");
    for (int r = 0; r < rows; ++r) {
        QString name;
        for (int w = 0, n = 1 + int(random.bounded(3)); w < n; ++w) {
            QString word = words.at(int(random.bounded(words.size())));
            if (random.bounded(3) == 0)
                word[0] = word[0].toUpper();
            name += (w ? QStringLiteral(" ") : QString()) + word;
        }
        bytes += (name + QStringLiteral(";%1;1;2;3;").arg(random.bounded(5))).toUtf8();
        bytes += QByteArray(tails ? Tails[random.bounded(int(std::size(Tails)))] : "") + '\n';
    }
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The rows as the table holds them: each row's five cells and its tail, if kept, in row order.
QStringList Shown(const TextTable& table) {
    QStringList shown;
    for (int r = 0; r < table.Rows(); ++r) {
        QString row;
        for (int c = 0; c < ProductTable::FieldCount; ++c)
            row += table.Text(c, r) + u'|';
        if (table.Columns() > ProductTable::TailColumn)
            row += table.Text(ProductTable::TailColumn, r);
        shown.append(row);
    }
    return shown;
}

// The same for the rows of the last read.
QStringList ShownRows(ProductTableFile& file, QByteArray sortedBy = {}, TextTable* kept = nullptr,
                      int columns = ProductTable::ColumnCount) {
    ProductTable::CompactRows rows = file.TakeRows();
    TextTable table(columns);
    table.Assign(std::move(rows.Text), std::move(rows.Cells), std::move(rows.Order), std::move(sortedBy));
    const QStringList shown = Shown(table);
    if (kept)
        *kept = std::move(table);
    return shown;
}

const QStringList EnglishWords = {QStringLiteral("apple"), QStringLiteral("bread"),  QStringLiteral("Cheese"),
                                  QStringLiteral("egg"),   QStringLiteral("éclair"), QStringLiteral("oat")};
const QStringList RussianWords = {QStringLiteral("яблоко"), QStringLiteral("ёж"),  QStringLiteral("ежевика"),
                                  QStringLiteral("хлеб"),   QStringLiteral("мёд"), QStringLiteral("мед")};
const QStringList LithuanianWords = {QStringLiteral("ąžuolas"), QStringLiteral("yra"),
                                     QStringLiteral("ilgas"),   QStringLiteral("jogurtas"),
                                     QStringLiteral("sūris"),   QStringLiteral("suris")};

} // namespace

class TestProductTableFile : public QObject {
    Q_OBJECT
private slots:
    void sortFollowsTheLocaleWithoutCase_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("sorted");
        const QStringList fruit = {QStringLiteral("Pear;57;"), QStringLiteral("apple;52;"),
                                   QStringLiteral("Apple;52;"), QStringLiteral("")};
        const QStringList fruitSorted = {QStringLiteral(""), QStringLiteral("apple;52;"),
                                         QStringLiteral("Apple;52;"), QStringLiteral("Pear;57;")};
        QTest::newRow("English") << QLocale(QLocale::English) << fruit << fruitSorted;
        // The C locale would order by code point ("Pear" before "apple").
        QTest::newRow("C locale") << QLocale::c() << fruit << fruitSorted;
        // In Lithuanian "y" sorts as a kind of "i"; "ą" right after "a".
        const QStringList words = {QStringLiteral("Jogurtas;"), QStringLiteral("Yra;"),
                                   QStringLiteral("ilgas;"), QStringLiteral("bananas;"),
                                   QStringLiteral("ąžuolas;")};
        QTest::newRow("Lithuanian") << QLocale(QLocale::Lithuanian) << words
                                    << QStringList{QStringLiteral("ąžuolas;"), QStringLiteral("bananas;"),
                                                   QStringLiteral("ilgas;"), QStringLiteral("Yra;"),
                                                   QStringLiteral("Jogurtas;")};
        // "Ё" sorts with "Е", not after "Я" as its code would.
        QTest::newRow("Russian") << QLocale(QLocale::Russian)
                                 << QStringList{QStringLiteral("яблоко;"), QStringLiteral("Ёж;"),
                                                QStringLiteral("Апельсин;"), QStringLiteral("ежевика;")}
                                 << QStringList{QStringLiteral("Апельсин;"), QStringLiteral("Ёж;"),
                                                QStringLiteral("ежевика;"), QStringLiteral("яблоко;")};
    }

    void sortFollowsTheLocaleWithoutCase() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, sorted);
        ProductTable::SortLines(lines, locale);
        QCOMPARE(lines, sorted);
    }

    // A name sorts before the longer names it begins, whatever follows either on its
    // line (a space collates before ";"); equal names, case and accents folded, go by
    // the rest of the line. The same through the plain sort, the load, and the order a
    // save keeps for rows renamed since the load, placed among the others.
    void namesSortFirst_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("English") << QLocale(QLocale::English)
                                 << QStringList{QStringLiteral("Baked potato, no fields"), // no name
                                                QStringLiteral("BAKED POTATO;90;2;0.1;20;"),
                                                QStringLiteral("Baked potato;93;2.5;0.1;21;"),
                                                QStringLiteral("Baked potato with cheese sauce;150;5;7;17;"),
                                                QStringLiteral("Baked Potatoes;95;2.5;0.1;21;"),
                                                QStringLiteral("Café;2;0.3;0;0;"),
                                                QStringLiteral("Cafe au lait;40;2;2;3;")};
        // "ё" weighs as "е" until the accents are compared.
        QTest::newRow("Russian") << QLocale(QLocale::Russian)
                                 << QStringList{QStringLiteral("ТВОРОГ ЗЕРНЁНЫЙ;101;17;2;3;"),
                                                QStringLiteral("Творог зернёный;155;17;9;2;"),
                                                QStringLiteral("Творог зерненый 5%;121;17;5;1.8;"),
                                                QStringLiteral("Творог зернёный нежирный;85;18;0.6;1.8;")};
        // "ū" weighs as "u"; "š" is a letter of its own after "s".
        QTest::newRow("Lithuanian") << QLocale(QLocale::Lithuanian)
                                    << QStringList{QStringLiteral("SŪRIS;280;25;20;2;"),
                                                   QStringLiteral("Sūris;300;25;22;2;"),
                                                   QStringLiteral("Sūris fermentinis;350;26;28;1;"),
                                                   QStringLiteral("Suris lydytas;290;12;24;4;"),
                                                   QStringLiteral("Šakotis;420;6;25;50;")};
    }
    void namesSortFirst() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, sorted);
        QStringList reversed(sorted.crbegin(), sorted.crend());
        QStringList expected;
        for (const QString& line : sorted) {
            QString row;
            for (const QStringView cell : ProductTable::SplitLine(line).Fields)
                row += cell.toString() + u'|';
            expected.append(row);
        }

        QStringList lines = reversed;
        ProductTable::SortLines(lines, locale);
        QCOMPARE(lines, sorted);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_xx.txt"));
        QVERIFY(WriteFile(path, "\xEF\xBB\xBF" + reversed.join(u'\n').toUtf8() + '\n'));
        ProductTableFile file;
        QVERIFY(file.read(path, ProductTable::ColumnCount, locale, -1));
        QCOMPARE(ShownRows(file), expected);

        // Every other named row is loaded under a stand-in name and renamed before the save.
        for (int renamedParity : {0, 1}) {
            QStringList loaded = reversed;
            for (QString& line : loaded) {
                const qsizetype at = sorted.indexOf(line);
                if (at % 2 == renamedParity && line.contains(u';'))
                    line = QStringLiteral("zz%1").arg(at) + line.sliced(line.indexOf(u';'));
            }
            QVERIFY(WriteFile(path, "\xEF\xBB\xBF" + loaded.join(u'\n').toUtf8() + '\n'));
            QVERIFY(file.read(path, ProductTable::ColumnCount, locale, -1));
            const QByteArray sortedBy = file.SortedBy();
            TextTable table;
            ShownRows(file, sortedBy, &table);
            for (int r = 0; r < table.Rows(); ++r) {
                const QString name = table.Text(ProductTable::Name, r);
                if (name.startsWith(QLatin1String("zz")))
                    table.SetText(ProductTable::Name, r,
                                  ProductTable::SplitLine(sorted.at(name.sliced(2).toInt())).Fields[0]);
            }
            QVERIFY(file.write(path, table, locale, 1));
            QVERIFY(file.read(path, ProductTable::ColumnCount, locale, 1));
            QVERIFY(file.UsedKeptOrder());
            QCOMPARE(ShownRows(file), expected);
        }
    }

    // A read that takes the kept order shows exactly what a read that sorts shows.
    void keptOrderShowsTheSameRows_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("English") << QLocale(QLocale::English) << EnglishWords;
        QTest::newRow("Russian") << QLocale(QLocale::Russian) << RussianWords;
        QTest::newRow("Lithuanian") << QLocale(QLocale::Lithuanian) << LithuanianWords;
    }
    void keptOrderShowsTheSameRows() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, words);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_xx.txt"));
        QRandomGenerator random(uint(locale.language()));
        QVERIFY(WriteFile(path, RandomTable(random, 3000, words)));

        ProductTableFile file;
        QVERIFY(file.read(path, ProductTable::ColumnCount, locale, -1));
        const QStringList sorted = ShownRows(file);
        QVERIFY(!QFileInfo::exists(DataPaths::OrderCacheFor(path)));

        QVERIFY(file.read(path, ProductTable::ColumnCount, locale, 1));
        QVERIFY(!file.UsedKeptOrder());
        QCOMPARE(ShownRows(file), sorted);
        QVERIFY(QFileInfo::exists(DataPaths::OrderCacheFor(path)));

        QVERIFY(file.read(path, ProductTable::ColumnCount, locale, 1));
        QVERIFY(file.UsedKeptOrder());
        QCOMPARE(ShownRows(file), sorted);
        QVERIFY(file.ReadCleanly());
    }

    // Whatever is wrong with the kept order, the read sorts, shows the sorted rows and
    // keeps a fresh order that the next read takes.
    void unfitKeptOrderIsIgnored_data() {
        QTest::addColumn<QString>("fault");
        for (const char* fault : {"same size and time, other bytes", "table saved again", "other locale",
                                  "earlier sort rule", "truncated", "an entry changed", "two entries swapped",
                                  "not a permutation", "one row short", "garbage", "empty"})
            QTest::newRow(fault) << QString::fromLatin1(fault);
    }
    void unfitKeptOrderIsIgnored() {
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_ru.txt"));
        const QString kept = DataPaths::OrderCacheFor(path);
        const QLocale russian(QLocale::Russian);
        QRandomGenerator random(7);
        QByteArray bytes = RandomTable(random, 2000, RussianWords);
        QVERIFY(WriteFile(path, bytes));
        ProductTableFile file;
        QVERIFY(file.read(path, ProductTable::ColumnCount, russian, 1));
        QVERIFY(QFileInfo::exists(kept));

        QLocale locale = russian;
        QFile keptFile(kept);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QByteArray keptBytes = keptFile.readAll();
        keptFile.close();
        if (fault == QLatin1String("same size and time, other bytes")) {
            // Two names trade their first letters: same size; the time is set back.
            struct stat before {};
            QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);
            const qsizetype first = bytes.indexOf('\n') + 1;
            const qsizetype second = bytes.indexOf('\n', first) + 1;
            std::swap(bytes[first], bytes[second]);
            std::swap(bytes[first + 1], bytes[second + 1]);
            QVERIFY(bytes[first] != bytes[second] || bytes[first + 1] != bytes[second + 1]);
            QVERIFY(WriteFile(path, bytes));
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        } else if (fault == QLatin1String("table saved again")) {
            QTest::qWait(20);
            QVERIFY(WriteFile(path, bytes));
        } else if (fault == QLatin1String("other locale")) {
            locale = QLocale(QLocale::English);
        } else if (fault == QLatin1String("earlier sort rule")) {
            // Whole lines in order, as kept before names came first: the same collation
            // without the rule's part, and an order that differs from the one a sort makes.
            OrderCache::Key key;
            QString text;
            QVERIFY(TextFile::ReadText(path, text, nullptr, nullptr, &key.File));
            const QByteArray identity = ProductTable::CollationIdentity(russian);
            const QByteArrayView settings = " secondary-normalized-1";
            QVERIFY(identity.indexOf(settings) > 0);
            key.Collation = identity.left(identity.indexOf(settings) + settings.size());
            const QStringList lines = TextFile::SplitLines(text);
            QCollator collator(russian);
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            std::vector<quint32> order(size_t(lines.size()));
            std::iota(order.begin(), order.end(), 0u);
            std::stable_sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
                return collator.compare(lines.at(a), lines.at(b)) < 0;
            });
            std::vector<quint32> current;
            QVERIFY(OrderCache::Load(path, OrderCache::Key{key.File, identity}, current));
            QVERIFY(order != current);
            QVERIFY(OrderCache::Store(path, key, order, order.size()));
        } else if (fault == QLatin1String("truncated")) {
            QVERIFY(WriteFile(kept, keptBytes.chopped(6)));
        } else if (fault == QLatin1String("an entry changed")) {
            keptBytes[keptBytes.size() - 3] = char(keptBytes[keptBytes.size() - 3] ^ 1);
            QVERIFY(WriteFile(kept, keptBytes));
        } else if (fault == QLatin1String("two entries swapped")) {
            // Still every line once: only the entries' own hash tells the order is not the one kept.
            const qsizetype first = keptBytes.size() - 2000 * 4;
            const QByteArray entry = keptBytes.mid(first, 4);
            keptBytes.replace(first, 4, keptBytes.mid(first + 4, 4));
            keptBytes.replace(first + 4, 4, entry);
            QVERIFY(keptBytes.mid(first, 4) != entry);
            QVERIFY(WriteFile(kept, keptBytes));
        } else if (fault == QLatin1String("not a permutation") || fault == QLatin1String("one row short")) {
            // A well-formed file for the very same table: only the entries are wrong.
            OrderCache::Key key;
            QString text;
            QVERIFY(TextFile::ReadText(path, text, nullptr, nullptr, &key.File));
            key.Collation = ProductTable::CollationIdentity(russian);
            std::vector<quint32> order(2000);
            std::iota(order.begin(), order.end(), 0u);
            if (fault == QLatin1String("one row short"))
                order.pop_back();
            else
                order[5] = order[6];
            QVERIFY(OrderCache::Store(path, key, order, order.size()));
        } else if (fault == QLatin1String("garbage")) {
            QVERIFY(WriteFile(kept, QByteArray(keptBytes.size(), 'x')));
        } else {
            QVERIFY(WriteFile(kept, QByteArray()));
        }

        ProductTableFile fresh;
        QVERIFY(fresh.read(path, ProductTable::ColumnCount, locale, -1));
        const QStringList sorted = ShownRows(fresh);
        QVERIFY(file.read(path, ProductTable::ColumnCount, locale, 1));
        QVERIFY(!file.UsedKeptOrder());
        QCOMPARE(ShownRows(file), sorted);
        QVERIFY(file.read(path, ProductTable::ColumnCount, locale, 1));
        QVERIFY(file.UsedKeptOrder());
        QCOMPARE(ShownRows(file), sorted);
    }

    // A save keeps the order of the lines it wrote when the table was sorted in that
    // collation: the next read takes it and shows what a read that sorts shows.
    // A table with one very long line is written in a buffer the size of the table, not of
    // a piece of thousands of lines as long as the average one.
    // A number column's cell beyond its range: the plain digits judged quickly must agree
    // with the number the cell reads as.
    void valuesOutOfBounds_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("out");
        QTest::newRow("kcal") << int(ProductTable::Kcal) << "52" << false;
        QTest::newRow("kcal decimal comma") << int(ProductTable::Kcal) << "402,5" << false;
        QTest::newRow("kcal at the top") << int(ProductTable::Kcal) << "1000.000" << false;
        QTest::newRow("kcal just above") << int(ProductTable::Kcal) << "1000.01" << true;
        QTest::newRow("kcal 1001") << int(ProductTable::Kcal) << "1001" << true;
        QTest::newRow("kcal 23 digits") << int(ProductTable::Kcal) << "99999999999999999999999" << true;
        QTest::newRow("kcal 1e308") << int(ProductTable::Kcal) << "1e308" << true;
        QTest::newRow("kcal 1e3") << int(ProductTable::Kcal) << "1e3" << false;
        QTest::newRow("kcal negative") << int(ProductTable::Kcal) << "-1" << true;
        QTest::newRow("kcal minus zero") << int(ProductTable::Kcal) << "-0" << false;
        QTest::newRow("kcal with blanks") << int(ProductTable::Kcal) << " 2000 " << true;
        QTest::newRow("kcal leading zeros") << int(ProductTable::Kcal) << "000000999" << false;
        QTest::newRow("kcal no number") << int(ProductTable::Kcal) << "lots" << false;
        QTest::newRow("kcal beyond any number") << int(ProductTable::Kcal) << "1e999" << false;
        QTest::newRow("kcal empty") << int(ProductTable::Kcal) << "" << false;
        QTest::newRow("kcal only a mark") << int(ProductTable::Kcal) << "." << false;
        QTest::newRow("fat 100") << int(ProductTable::Fat) << "100" << false;
        QTest::newRow("fat 100.5") << int(ProductTable::Fat) << "100.5" << true;
        QTest::newRow("protein .5") << int(ProductTable::Protein) << ".5" << false;
        QTest::newRow("carbohydrate 1e308") << int(ProductTable::Carbohydrate) << "1e308" << true;
        QTest::newRow("name is no number") << int(ProductTable::Name) << "1e308" << false;
        QTest::newRow("per day is computed") << int(ProductTable::PerDay) << "1e308" << false;
    }
    void valuesOutOfBounds() {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, out);
        QCOMPARE(ProductTable::IsOutOfBounds(column, text), out);
        // What is out of bounds has no value; what has one is the number it reads as.
        const std::optional<double> value = ProductTable::NumberOf(column, text);
        if (out)
            QVERIFY(!value);
        else if (value)
            QCOMPARE(*value, text.trimmed().replace(u',', u'.').toDouble());
    }

    // Lines with such numbers are kept, counted, and written back as they were.
    void linesOutOfBoundsAreKeptAndCounted() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_en.txt"));
        const QByteArray bytes("\xEF\xBB\xBF"
                               "Apple;52;0.3;0.2;13.8;\n"
                               "Bread;99999999999999999999999;8;3;49;\n"
                               "Cheese;402.5;25;1e308;1.3;\n"
                               "Dust;abc;;;;\n"
                               "Egg;143;12.6;9.9;-0.7;extra\n");
        QVERIFY(WriteFile(path, bytes));
        ProductTableFile file;
        QVERIFY(file.read(path, ProductTable::ColumnCount));
        QCOMPARE(file.OutOfBoundsLines(), qsizetype(3));
        TextTable table;
        const QStringList shown = ShownRows(file, file.SortedBy(), &table);
        QCOMPARE(shown.size(), 5);
        QCOMPARE(shown.at(1), QStringLiteral("Bread|99999999999999999999999|8|3|49|"));
        // Written again, every line is the line read (the text after the fifth ";" aside).
        QVERIFY(file.write(path, table));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray(bytes).replace("extra", ""));
    }

    void longLineInASmallTableIsWritten_data() {
        QTest::addColumn<int>("rows");
        QTest::newRow("two rows") << 2;
        QTest::newRow("one row") << 1;
    }
    void longLineInASmallTableIsWritten() {
        QFETCH(int, rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_en.txt"));
        TextTable table(ProductTable::ColumnCount);
        table.InsertRows(0, rows);
        const QString longName(4 * 1024 * 1024, u'a');
        table.SetText(ProductTable::Name, 0, longName);
        table.SetText(ProductTable::Kcal, 0, QStringLiteral("52"));
        if (rows > 1)
            table.SetText(ProductTable::Name, 1, QStringLiteral("Tea"));
        ProductTableFile file;
        QVERIFY2(file.write(path, table), qPrintable(file.errorString()));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF" + longName.toLatin1() + ";52;"));
        QCOMPARE(bytes.count('\n'), rows);
    }

    void savedTableKeepsItsOrder_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("sortedBy"); // what the table was sorted by, if not the locale
        QTest::addColumn<bool>("utf16");
        QTest::addColumn<int>("columns");
        const int shown = ProductTable::ColumnCount, stored = ProductTable::StoredColumnCount;
        QTest::newRow("English") << QLocale(QLocale::English) << EnglishWords << QString() << false << shown;
        QTest::newRow("Russian") << QLocale(QLocale::Russian) << RussianWords << QString() << false << shown;
        QTest::newRow("Lithuanian") << QLocale(QLocale::Lithuanian) << LithuanianWords << QString() << false
                                    << shown;
        QTest::newRow("UTF-16") << QLocale(QLocale::English) << EnglishWords << QString() << true << shown;
        QTest::newRow("sorted in another language")
            << QLocale(QLocale::Lithuanian) << LithuanianWords << QStringLiteral("en") << false << shown;
        QTest::newRow("not sorted") << QLocale(QLocale::Russian) << RussianWords << QStringLiteral("none")
                                    << false << shown;
        QTest::newRow("tails kept") << QLocale(QLocale::Russian) << RussianWords << QString() << false
                                    << stored;
        QTest::newRow("tails kept, UTF-16")
            << QLocale(QLocale::English) << EnglishWords << QString() << true << stored;
    }
    void savedTableKeepsItsOrder() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, words);
        QFETCH(QString, sortedBy);
        QFETCH(bool, utf16);
        QFETCH(int, columns);
        const bool tails = columns > ProductTable::TailColumn;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_xx.txt"));
        QRandomGenerator random(uint(locale.language()) + 11);
        // Lines a save writes otherwise: extra fields, a missing ";", CR LF breaks. The
        // line with more fields sorts after the accented one; without them, before it.
        QByteArray bytes = RandomTable(random, 2000, words, tails);
        bytes.insert(3, ";;;;;\n");                 // what an empty row is written as, first in the file
        bytes.replace(";1;1;2;3;\n", ";1;1;2;;\n"); // lines as read with empty fields
        bytes += "eclair;1;0;0;0;x;\r\n" + words.at(1).toUtf8() +
                 ";5;1;2;3\n\xC3\xA9"
                 "clair;1;0;0;0;\neclair;1;0;0;0;\r\n";
        if (utf16) {
            // UTF-16 keeps a stray surrogate, which sorts before a private-use character;
            // UTF-8 cannot: the save writes a replacement character, which sorts after it.
            const QString text = QString::fromUtf8(bytes.sliced(3)) +
                                 QStringView(u"\xD83Dx;1;1;1;1;\n").toString() +
                                 QStringView(u"\xE000x;1;1;1;1;\n").toString();
            bytes = QByteArray("\xFF\xFE") +
                    QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        }
        QVERIFY(WriteFile(path, bytes));

        ProductTableFile file;
        const QLocale readLocale = sortedBy == QLatin1String("en") ? QLocale(QLocale::English) : locale;
        QVERIFY(file.read(path, columns, readLocale, 1));
        ProductTable::CompactRows rows = file.TakeRows();
        TextTable table(columns);
        table.Assign(std::move(rows.Text), std::move(rows.Cells), std::move(rows.Order),
                     sortedBy == QLatin1String("none") ? QByteArray() : file.SortedBy());
        // Tails given, changed and taken away; a line's order depends on its tail too.
        if (tails) {
            table.SetText(ProductTable::TailColumn, 20, u"fx1;salt=1;");
            table.SetText(ProductTable::TailColumn, 21, QString());
            table.SetText(ProductTable::TailColumn, 1900, u"a");
        }
        // Renamed (one to a name already there, one with a surrogate the file cannot
        // hold), added at the end and in between, and deleted rows.
        table.SetText(ProductTable::Name, 10, words.at(0) + u' ' + words.at(2));
        table.SetText(ProductTable::Name, 500, table.Text(ProductTable::Name, 900).toUpper());
        table.SetText(ProductTable::Name, 501, table.Text(ProductTable::Name, 1200));
        table.SetText(ProductTable::Name, 1500, QStringView(u"\xD83D").toString() + words.at(3));
        table.SetText(ProductTable::Kcal, 1700, QStringLiteral("99"));
        table.RemoveRows(1000, 3);
        table.InsertRows(table.Rows(), 2);
        table.SetText(ProductTable::Name, table.Rows() - 2, words.at(4));
        table.SetText(ProductTable::Name, table.Rows() - 1, QStringLiteral("zzz"));
        table.InsertRows(3, 1);
        table.SetText(ProductTable::Name, 3, QString());
        table.InsertRows(table.Rows(), 1);
        QVERIFY2(file.write(path, table, locale, 1), qPrintable(file.errorString()));
        QCOMPARE(file.backupPath(), QString()); // the file had tails already

        ProductTableFile fresh;
        QVERIFY(fresh.read(path, columns, locale, -1));
        const QStringList sorted = ShownRows(fresh, {}, nullptr, columns);
        QCOMPARE(sorted.size(), 2005 - 3 + 4 + (utf16 ? 2 : 0));
        QVERIFY(file.read(path, columns, locale, 1));
        QCOMPARE(file.UsedKeptOrder(), sortedBy.isEmpty());
        TextTable same;
        QCOMPARE(ShownRows(file, file.SortedBy(), &same, columns), sorted);
        // Saved again unchanged: every row is as read, in order.
        QVERIFY(file.write(path, same, locale, 1));
        QVERIFY(file.read(path, columns, locale, 1));
        QVERIFY(file.UsedKeptOrder());
        QCOMPARE(ShownRows(file, {}, nullptr, columns), sorted);
        if (tails)
            QVERIFY(sorted.contains(words.at(4) + QStringLiteral("|||||")) &&
                    sorted.join(u'\n').contains(u"|fx1;salt=1;"));
    }

    // Whatever else stands at the kept order's name is left as it is: the read still
    // shows the table, sorted, and nothing is put in the thing's place.
    void keptOrderReplacesOnlyItsOwnFile_data() {
        QTest::addColumn<QString>("thing");
        for (const char* thing : {"pipe", "link to /dev/zero", "link to a file", "dangling link", "folder"})
            QTest::newRow(thing) << QString::fromLatin1(thing);
    }
    void keptOrderReplacesOnlyItsOwnFile() {
        QFETCH(QString, thing);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_xx.txt"));
        const QString kept = DataPaths::OrderCacheFor(path);
        const QByteArray native = QFile::encodeName(kept);
        const QString other = dir.filePath(QStringLiteral("other.txt"));
        QVERIFY(WriteFile(other, "mine"));
        if (thing == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (thing == QLatin1String("link to /dev/zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), kept));
        else if (thing == QLatin1String("link to a file"))
            QVERIFY(QFile::link(other, kept));
        else if (thing == QLatin1String("dangling link"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), kept));
        else
            QVERIFY(QDir(dir.path()).mkdir(QFileInfo(kept).fileName()));
        struct stat before {};
        QCOMPARE(::lstat(native.constData(), &before), 0);

        QRandomGenerator random(5);
        QVERIFY(WriteFile(path, RandomTable(random, 2000, EnglishWords)));
        const QLocale english(QLocale::English);
        ProductTableFile file;
        QVERIFY(file.read(path, ProductTable::ColumnCount, english, -1));
        const QStringList sorted = ShownRows(file);
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY(file.read(path, ProductTable::ColumnCount, english, 1));
            QVERIFY(!file.UsedKeptOrder());
            QCOMPARE(ShownRows(file), sorted);
        }
        struct stat after {};
        QCOMPARE(::lstat(native.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        // No temporary file is left beside them either.
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                     .size(),
                 3);
    }

    // An order of no rows is kept and read back as none.
    void keptOrderOfNoRows() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_xx.txt"));
        QVERIFY(WriteFile(path, "\xEF\xBB\xBF"));
        OrderCache::Key key;
        QString text;
        QVERIFY(TextFile::ReadText(path, text, nullptr, nullptr, &key.File));
        key.Collation = "c";
        QVERIFY(OrderCache::Store(path, key, {}, 0));
        std::vector<quint32> order{1, 2};
        QVERIFY(OrderCache::Load(path, key, order));
        QVERIFY(order.empty());
    }

    // A table that sorts in a moment leaves no file behind.
    void smallTableKeepsNoOrder() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_en.txt"));
        QRandomGenerator random(3);
        QVERIFY(WriteFile(path, RandomTable(random, 300, EnglishWords)));
        ProductTableFile file;
        QVERIFY(file.read(path, ProductTable::ColumnCount, QLocale(QLocale::English)));
        QVERIFY(!QFileInfo::exists(DataPaths::OrderCacheFor(path)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Fendaro_en.txt")});
    }

    // A large table is written a piece at a time; the file is the same as the whole
    // table's bytes, edited rows and rows of many bytes across the pieces' ends included.
    void largeTableWrittenInPieces() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_ru.txt"));
        QRandomGenerator random(7);
        QVERIFY(WriteFile(path, RandomTable(random, 30000, RussianWords)));
        ProductTableFile file;
        QVERIFY(file.read(path, ProductTable::ColumnCount, QLocale(QLocale::Russian), -1));
        ProductTable::CompactRows rows = file.TakeRows();
        TextTable table(ProductTable::ColumnCount);
        table.Assign(std::move(rows.Text), std::move(rows.Cells), std::move(rows.Order));
        for (int r : {0, 8191, 8192, 16000, 29999})
            table.SetText(ProductTable::Name, r, QString(300, QChar(u'ж')) + QString::number(r));
        table.RemoveRows(12000, 1);
        table.InsertRows(20000, 1);
        table.SetText(ProductTable::Kcal, 20000, QStringLiteral("7"));

        QVERIFY(file.write(path, table));
        QByteArray written;
        QVERIFY(TextFile::ReadBytes(path, written));
        QCOMPARE(written.size(), ProductTableFile::Bytes(table).size());
        QVERIFY(written == ProductTableFile::Bytes(table));
        QCOMPARE(written.count('\n'), 30000);
        QVERIFY(written.contains(";7;;;;\n"));
    }

    // One splitter for product lines: five fields and the tail.
    void splitLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("tail");
        const auto Cells = [](const char* cells) { return QString::fromUtf8(cells).split(u'|'); };
        QTest::newRow("five") << QStringLiteral("a;1;2;3;4;") << Cells("a|1|2|3|4") << QString();
        QTest::newRow("tagged tail") << QStringLiteral("a;1;2;3;4;fx1;fibre=2.4;") << Cells("a|1|2|3|4")
                                     << QStringLiteral("fx1;fibre=2.4;");
        QTest::newRow("tail of another form")
            << QStringLiteral("a;1;2;3;4;5;6") << Cells("a|1|2|3|4") << QStringLiteral("5;6");
        QTest::newRow("tail of one separator")
            << QStringLiteral("a;1;2;3;4;;") << Cells("a|1|2|3|4") << QStringLiteral(";");
        QTest::newRow("last without separator")
            << QStringLiteral("a;1;2;3;4") << Cells("a|1|2|3|") << QString();
        QTest::newRow("none") << QStringLiteral("abc") << Cells("||||") << QString();
        QTest::newRow("empty") << QString() << Cells("||||") << QString();
        QTest::newRow("leading separator") << QStringLiteral(";x;") << Cells("|x|||") << QString();
        QTest::newRow("blanks kept") << QStringLiteral(" a ; 1 ;;;; t ") << Cells(" a | 1 |||")
                                     << QStringLiteral(" t ");
    }
    void splitLine() {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QFETCH(QString, tail);
        const ProductTable::LineFields split = ProductTable::SplitLine(line);
        QStringList got;
        for (const QStringView field : split.Fields)
            got.append(field.toString());
        QCOMPARE(got, fields);
        QCOMPARE(split.Tail.toString(), tail);
        // Joined again, a line with its five separators comes back as it was.
        if (line.count(u';') >= 5)
            QCOMPARE(ProductTable::RowToLine(fields[0], fields[1], fields[2], fields[3], fields[4], tail),
                     line);
        // The rows for the grid cut the same way, the tail only where a column keeps it.
        const ProductTable::Rows rows = ProductTable::LinesToRows({line}, ProductTable::StoredColumnCount);
        QCOMPARE(QStringList(rows.Cells.begin(), rows.Cells.begin() + 5), fields);
        QCOMPARE(rows.Cells[ProductTable::PerDay], QString());
        QCOMPARE(rows.Cells[ProductTable::TailColumn], tail);
        QCOMPARE(ProductTable::LinesToRows({line}, ProductTable::ColumnCount).Cells.size(),
                 size_t(ProductTable::ColumnCount));
    }

    // A table that keeps tails writes every unchanged line back byte for byte, tail and
    // all; edited rows keep theirs. A table without the column drops them, as before.
    void tailsAreWrittenBack_data() {
        QTest::addColumn<QByteArray>("lines"); // in the order a read sorts them
        QTest::addColumn<QByteArray>("fiveFields");
        QTest::newRow("tagged and none")
            << QByteArray("Apple;52;0.3;0.2;14;fx1;fibre=2.4;\nBread;250;8;3;48;\n")
            << QByteArray("Apple;52;0.3;0.2;14;\nBread;250;8;3;48;\n");
        QTest::newRow("other forms") << QByteArray("Apple;52;0.3;0.2;14;green;extra\nBread;250;8;3;48;;\n")
                                     << QByteArray("Apple;52;0.3;0.2;14;\nBread;250;8;3;48;\n");
        QTest::newRow("letters of every width")
            << QByteArray(
                   "Ėriena;200;18;14;0;fx1;portion=gabalėlis:30.5;\n"
                   "Творог;155;17;9;2;fx1;portion=стакан:250;\xF0\x9F\x8D\xB5 \xE8\xB1\x86\xE8\x85\x90;\n")
            << QByteArray("Ėriena;200;18;14;0;\nТворог;155;17;9;2;\n");
        QTest::newRow("long tail across the runs")
            << QByteArray("a;1;2;3;4;fx1;fibre=1;sugar=2;satfat=3;salt=4;barcode=4006381333931;"
                          "portion=slice:32;portion=cup:240;\nb;1;2;3;4;\n")
            << QByteArray("a;1;2;3;4;\nb;1;2;3;4;\n");
    }
    void tailsAreWrittenBack() {
        QFETCH(QByteArray, lines);
        QFETCH(QByteArray, fiveFields);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_xx.txt"));
        const QByteArray bytes = TextFile::Utf8ByteOrderMark + lines;
        QVERIFY(WriteFile(path, bytes));
        for (const int columns : {int(ProductTable::StoredColumnCount), int(ProductTable::ColumnCount)}) {
            ProductTableFile file;
            QVERIFY(file.read(path, columns, QLocale(QLocale::English), -1));
            TextTable table;
            ShownRows(file, {}, &table, columns);
            const QString copy = dir.filePath(QStringLiteral("copy.txt"));
            QVERIFY2(file.write(copy, table, QLocale(QLocale::English), 0), qPrintable(file.errorString()));
            QByteArray written;
            QVERIFY(TextFile::ReadBytes(copy, written));
            QCOMPARE(written,
                     columns == ProductTable::ColumnCount ? TextFile::Utf8ByteOrderMark + fiveFields : bytes);
        }

        // Edited: a value, a tail, a tail taken away; and a row added with a tail.
        ProductTableFile file;
        QVERIFY(file.read(path, ProductTable::StoredColumnCount, QLocale(QLocale::English), -1));
        TextTable table;
        ShownRows(file, {}, &table, ProductTable::StoredColumnCount);
        QStringList tails;
        for (int r = 0; r < table.Rows(); ++r)
            tails.append(table.Text(ProductTable::TailColumn, r));
        table.SetText(ProductTable::Kcal, 0, u"53");
        table.SetText(ProductTable::TailColumn, table.Rows() - 1, u"fx1;sugar=5;");
        table.InsertRows(0, 1);
        table.SetText(ProductTable::Name, 0, u"Tea");
        table.SetText(ProductTable::TailColumn, 0, u"fx1;\xD83D;");
        QString expected;
        for (int r = 0; r < table.Rows(); ++r) {
            const auto cell = [&](int c) { return table.Text(c, r); };
            expected += ProductTable::RowToLine(cell(0), cell(1), cell(2), cell(3), cell(4),
                                                cell(ProductTable::TailColumn)) +
                        u'\n';
        }
        QVERIFY(expected.startsWith(u"Tea;;;;;fx1;\xD83D;\n"));
        QCOMPARE(table.Text(ProductTable::TailColumn, 1), tails.first()); // the edited row's own
        QVERIFY(expected.contains(u";53;"));
        QVERIFY(expected.endsWith(u";fx1;sugar=5;\n"));
        QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QCOMPARE(ProductTableFile::Bytes(table),
                 TextFile::Utf8ByteOrderMark + QByteArray(encoder.encode(expected)));
        table.SetText(ProductTable::TailColumn, 1, QString());
        QVERIFY(!ProductTableFile::Bytes(table).contains(tails.first().toUtf8()) || tails.first().isEmpty());
    }

    // The first save with a tail over a file of the old form keeps that file beside it,
    // once, never over another backup; a failed backup stops the save.
    void firstSaveWithATailKeepsTheOldFile_data() {
        QTest::addColumn<bool>("utf16");
        QTest::newRow("UTF-8") << false;
        QTest::newRow("UTF-16") << true;
    }
    void firstSaveWithATailKeepsTheOldFile() {
        QFETCH(bool, utf16);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_en.txt"));
        const QString bak = path + QStringLiteral(".bak");
        const QString lines = QStringLiteral("Apple;52;0.3;0.2;14;\r\nBread;250;8;3;48\n");
        const QByteArray old =
            utf16 ? QByteArray("\xFF\xFE") +
                        QByteArray(reinterpret_cast<const char*>(lines.utf16()), lines.size() * 2)
                  : TextFile::Utf8ByteOrderMark + lines.toUtf8();
        QVERIFY(WriteFile(path, old));
        ProductTableFile file;
        QVERIFY(file.read(path, ProductTable::StoredColumnCount, QLocale(QLocale::English), -1));
        TextTable table;
        ShownRows(file, {}, &table, ProductTable::StoredColumnCount);
        const auto bytes = [](const QString& at) {
            QByteArray read;
            return TextFile::ReadBytes(at, read) ? read : QByteArray("(none)");
        };

        // Without a tail the file stays of the old form: nothing is kept.
        QVERIFY(file.write(path, table));
        QCOMPARE(file.backupPath(), QString());
        QVERIFY(!QFileInfo::exists(bak));
        QVERIFY(WriteFile(path, old));

        table.SetText(ProductTable::TailColumn, 1, u"fx1;fibre=2.7;");
        QVERIFY(file.write(path, table));
        QCOMPARE(file.backupPath(), bak);
        QCOMPARE(bytes(bak), old);
        QVERIFY(bytes(path).endsWith("Bread;250;8;3;;fx1;fibre=2.7;\n")); // as the line reads
        // The file has a tail now: the next save keeps nothing.
        table.SetText(ProductTable::Kcal, 0, u"53");
        QVERIFY(file.write(path, table));
        QCOMPARE(file.backupPath(), QString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);

        // Back to the old form (an older version saved it): a new backup, beside the first.
        QVERIFY(WriteFile(path, old));
        QVERIFY(file.write(path, table));
        QCOMPARE(file.backupPath(), bak + u'2');
        QCOMPARE(bytes(bak + u'2'), old);
        QCOMPARE(bytes(bak), old);

        // A backup that cannot be written stops the save; the file stays as it was.
        QVERIFY(WriteFile(path, old));
        TextFile::SetFaultHook([](TextFile::Step step, const QString& at) {
            return step == TextFile::Step::Write && at.contains(QLatin1String(".bak")) ? ENOSPC : 0;
        });
        const bool written = file.write(path, table);
        TextFile::SetFaultHook(nullptr);
        QVERIFY(!written);
        QVERIFY(!file.errorString().isEmpty());
        QCOMPARE(file.backupPath(), QString());
        QCOMPARE(bytes(path), old);
        QVERIFY(!QFileInfo::exists(bak + u'3'));
    }

    // Shipped tails reach the lines that still equal a shipped line, once; every other
    // byte stays, the old form is kept, and a failure changes nothing.
    void shippedTailsReachTheFileOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_en.txt"));
        const QString shipped = QStringLiteral("Apple;52;0.3;0.2;14;fx1;fibre=2.4;\n"
                                               "Bread;250;8;3;48;fx1;portion=slice:32;\n"
                                               "Tea;1;0;0;0.3;\n");
        const QByteArray old("\xEF\xBB\xBF"
                             "Apple;52;0.3;0.2;14;\r\n"
                             "Bread;251;8;3;48;\r\n" // edited
                             "My soup;40;2;1;5;\n"
                             "Apple;52;0.3;0.2;14;");
        const auto bytes = [](const QString& at) {
            QByteArray read;
            return TextFile::ReadBytes(at, read) ? read : QByteArray("(none)");
        };
        QVERIFY(WriteFile(path, old));
        ProductTableFile file;

        // A failed write leaves the file and no backup.
        TextFile::SetFaultHook([](TextFile::Step step, const QString& at) {
            return step == TextFile::Step::Rename && !at.contains(QLatin1String(".bak")) ? EIO : 0;
        });
        int changed = -1;
        const bool failed = !file.addShippedTails(path, shipped, &changed);
        TextFile::SetFaultHook(nullptr);
        QVERIFY(failed);
        QVERIFY(!file.errorString().isEmpty());
        QCOMPARE(changed, 0);
        QCOMPARE(bytes(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Fendaro_en.txt")});

        QVERIFY2(file.addShippedTails(path, shipped, &changed), qPrintable(file.errorString()));
        QCOMPARE(changed, 2);
        QCOMPARE(bytes(path), QByteArray("\xEF\xBB\xBF"
                                         "Apple;52;0.3;0.2;14;fx1;fibre=2.4;\r\n"
                                         "Bread;251;8;3;48;\r\n"
                                         "My soup;40;2;1;5;\n"
                                         "Apple;52;0.3;0.2;14;fx1;fibre=2.4;"));
        QCOMPARE(file.backupPath(), path + QStringLiteral(".bak"));
        QCOMPARE(bytes(file.backupPath()), old);

        // Once: nothing more to give, nothing written, nothing kept.
        const QByteArray after = bytes(path);
        QVERIFY(file.addShippedTails(path, shipped, &changed));
        QCOMPARE(changed, 0);
        QCOMPARE(file.backupPath(), QString());
        QCOMPARE(bytes(path), after);

        // Text that is not valid is not rewritten, nor is a missing file made.
        const QByteArray damaged = "Apple;52;0.3;0.2;14;\n\xC3(;1;1;1;1;\n";
        QVERIFY(WriteFile(path, damaged));
        QVERIFY(!file.addShippedTails(path, shipped, &changed));
        QCOMPARE(bytes(path), damaged);
        QVERIFY(!file.addShippedTails(dir.filePath(QStringLiteral("none.txt")), shipped, &changed));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("none.txt"))));
    }
};

QTEST_GUILESS_MAIN(TestProductTableFile)
#include "test_producttablefile.moc"
