// The compact cell storage and the compact loader against plain reference
// implementations on random tables in the three languages.
#include "ProductTable.h"
#include "TextFile.h"
#include "TextTable.h"

#include <QRandomGenerator>
#include <QtTest>

#include <vector>

namespace {

using Grid = std::vector<std::vector<QString>>;

// Words of the three product tables with case, accents and look-alike letters mixed,
// so the collation has ties, case pairs and secondary differences to settle.
const char* const Words[] = {"apple", "Apple", "APPLE", "bread", "Bread",   "čia",     "cia",   "Čili",
                             "ežys",  "ёж",    "Ёж",    "еж",    "Ежевика", "хлеб",    "Хлеб",  "ХЛЕБ",
                             "šokis", "sokis", "Žemė",  "zeme",  "ąžuolas", "Ąžuolas", "kefir", "Кефир",
                             "10",    "2",     "-",     " ",     "a b",     "A-B",     "ﬁsh",   "e\u0301"};

QString RandomName(QRandomGenerator& random) {
    QString name;
    const int words = int(random.bounded(4));
    for (int w = 0; w < words; ++w)
        name += QString::fromUtf8(Words[random.bounded(int(std::size(Words)))]);
    return name;
}

// File lines of every shape the reader meets: empty, without ";", short, with extra fields.
QStringList RandomLines(QRandomGenerator& random, int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        QString line = RandomName(random);
        const int fields = int(random.bounded(8));
        for (int f = 0; f < fields; ++f)
            line +=
                u';' + (random.bounded(3) == 0 ? RandomName(random) : QString::number(random.bounded(100)));
        if (random.bounded(4) == 0)
            line += u';';
        lines.append(line);
    }
    // Exact duplicates keep their place among equals.
    for (int i = 0; i < count / 20; ++i)
        lines.append(lines.at(random.bounded(lines.size())));
    return lines;
}

QString JoinWithBreaks(const QStringList& lines, QRandomGenerator& random) {
    const char16_t* const breaks[] = {u"\n", u"\r\n", u"\r"};
    QString text;
    for (const QString& line : lines)
        text += line + QString::fromUtf16(breaks[random.bounded(3)]);
    return text;
}

} // namespace

class TestTextTable : public QObject {
    Q_OBJECT
private slots:
    // The loader's compact rows are the rows of the plain sort and split, in the same order.
    void compactLoadEqualsPlainLoad_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("namePadding"); // before every line
        QTest::addColumn<QString>("restPadding"); // after every line's first ";"
        QTest::newRow("English") << QStringLiteral("en_US") << 3000 << 6 << QString() << QString();
        QTest::newRow("Russian") << QStringLiteral("ru_RU") << 3000 << 6 << QString() << QString();
        QTest::newRow("Lithuanian") << QStringLiteral("lt_LT") << 3000 << 6 << QString() << QString();
        QTest::newRow("C locale") << QStringLiteral("C") << 500 << 6 << QString() << QString();
        // Large enough for the sort to run on several threads and merge their runs.
        QTest::newRow("Lithuanian, threaded")
            << QStringLiteral("lt_LT") << 30000 << 6 << QString() << QString();
        QTest::newRow("fewer columns than fields")
            << QStringLiteral("ru_RU") << 300 << 3 << QString() << QString();
        // Han characters take more key bytes than the room kept for a line: its key is
        // made again in more room, whether the name's or the rest's ran out of it.
        const QString han = QString::fromUtf8("豆腐饺子米饭面条");
        QTest::newRow("name keys beyond their room")
            << QStringLiteral("ru_RU") << 300 << 6 << han.repeated(8) << QString();
        QTest::newRow("rest keys beyond their room")
            << QStringLiteral("ru_RU") << 300 << 6 << QString() << han.repeated(12);
    }
    void compactLoadEqualsPlainLoad() {
        QFETCH(QString, locale);
        QFETCH(int, lines);
        QFETCH(int, columns);
        QFETCH(QString, namePadding);
        QFETCH(QString, restPadding);
        QRandomGenerator random(uint(lines + columns) * 7919u + uint(qHash(locale)));
        QStringList padded = RandomLines(random, lines);
        for (QString& line : padded) {
            if (const qsizetype separator = line.indexOf(u';'); separator >= 0)
                line.insert(separator + 1, restPadding);
            line.prepend(namePadding);
        }
        const QString text = JoinWithBreaks(padded, random);
        QStringList plain = TextFile::SplitLines(text);

        ProductTable::CompactRows compact;
        QVERIFY(ProductTable::TextToCompactRows(text, columns, compact, QLocale(locale)));
        ProductTable::SortLines(plain, QLocale(locale));
        const ProductTable::Rows expected = ProductTable::LinesToRows(plain, columns);

        TextTable table(columns);
        table.Assign(std::move(compact.Text), std::move(compact.Cells), std::move(compact.Order));
        QCOMPARE(table.Rows(), plain.size());
        for (int r = 0; r < table.Rows(); ++r)
            for (int c = 0; c < columns; ++c)
                if (table.Text(c, r) != expected.Cells[size_t(r) * size_t(columns) + size_t(c)])
                    QFAIL(qPrintable(QStringLiteral("row %1 column %2: \"%3\", expected \"%4\"")
                                         .arg(r)
                                         .arg(c)
                                         .arg(table.Text(c, r), expected.Cells[size_t(r) * columns + c])));
    }

    void emptyAndBreakOnlyTexts() {
        ProductTable::CompactRows rows;
        QVERIFY(ProductTable::TextToCompactRows(QString(), 6, rows));
        QCOMPARE(rows.Order.size(), size_t(0));
        // A break at the very end adds no line; two breaks make one empty line.
        QVERIFY(ProductTable::TextToCompactRows(QStringLiteral("\r\n\n"), 6, rows));
        QCOMPARE(rows.Order.size(), size_t(2));
    }

    // Random edits, row insertions and removals and computed columns, against a
    // plain grid of strings; enough of them that the buffer is rewritten on the way.
    void editsMatchAPlainGrid() {
        QRandomGenerator random(4242);
        const int columns = 6;
        TextTable table(columns);
        Grid plain;
        // The computed column of the plain grid holds the rule's result, fixed when set.
        auto rule = [](QStringView source) {
            return source.isEmpty() ? QString() : u'<' + source.toString() + u'>';
        };
        for (int step = 0; step < 20000; ++step) {
            const int op = int(random.bounded(100));
            const int rows = int(plain.size());
            if (op < 40 && rows > 0) {
                const int r = int(random.bounded(rows));
                const int c = int(random.bounded(columns));
                QString text = RandomName(random);
                if (random.bounded(2))
                    text = QString(int(random.bounded(200)), u'x') + text;
                table.SetText(c, r, text);
                plain[size_t(r)][size_t(c)] = text;
            } else if (op < 65) {
                const int at = int(random.bounded(rows + 1));
                const int count = 1 + int(random.bounded(3));
                table.InsertRows(at, count);
                plain.insert(plain.begin() + at, size_t(count), std::vector<QString>(columns));
            } else if (op < 88 && rows > 0) {
                const int at = int(random.bounded(rows));
                const int count = 1 + int(random.bounded(std::min(rows - at, 3)));
                table.RemoveRows(at, count);
                plain.erase(plain.begin() + at, plain.begin() + at + count);
            } else if (op < 90) {
                table.SetComputed(5, 1, rule);
                for (auto& row : plain)
                    row[5] = rule(row[1]);
            }
            if (step % 500 == 0 || step == 19999) {
                QCOMPARE(table.Rows(), int(plain.size()));
                for (int r = 0; r < table.Rows(); ++r)
                    for (int c = 0; c < columns; ++c)
                        QCOMPARE(table.Text(c, r), plain[size_t(r)][size_t(c)]);
            }
        }
        // The dead texts were reclaimed: the buffer is not the sum of everything ever written.
        qsizetype live = 0;
        for (const auto& row : plain)
            for (const QString& cell : row)
                live += cell.size();
        QVERIFY2(table.MemoryBytes() < 8 * (live + 4096) + qsizetype(plain.size()) * 64,
                 qPrintable(QString::number(table.MemoryBytes())));
    }

    // Editing the source of a computed cell keeps what the cell showed; setting the
    // computed cell stores the new text; rows added later start empty.
    void computedCellsFollowTheirRule() {
        TextTable table(3);
        table.InsertRows(0, 2);
        table.SetText(0, 0, u"52");
        table.SetText(0, 1, u"100");
        int calls = 0;
        table.SetComputed(2, 0, [&calls](QStringView source) {
            ++calls;
            return QStringLiteral("per day %1").arg(source);
        });
        QCOMPARE(table.Text(2, 1), QStringLiteral("per day 100"));
        QVERIFY(table.View(2, 1).isEmpty()); // nothing stored for it
        table.SetText(0, 1, u"300");
        QCOMPARE(table.Text(2, 1), QStringLiteral("per day 100"));
        QVERIFY(!table.IsComputed(2, 1));
        table.SetText(2, 0, u"mine");
        QCOMPARE(table.Text(2, 0), QStringLiteral("mine"));
        table.InsertRows(2, 1);
        table.SetText(0, 2, u"7");
        QCOMPARE(table.Text(2, 2), QString());
        // A new rule computes every row again, the edited ones included.
        table.SetComputed(2, 0, [](QStringView source) { return source.toString() + u'!'; });
        QCOMPARE(table.Text(2, 0), QStringLiteral("52!"));
        QCOMPARE(table.Text(2, 1), QStringLiteral("300!"));
        QCOMPARE(table.Text(2, 2), QStringLiteral("7!"));
        // Out of range reads are empty and writes are ignored.
        table.SetText(3, 0, u"x");
        QCOMPARE(table.Text(3, 0), QString());
        QCOMPARE(table.Text(0, 3), QString());
    }

    // A cell set from the table's own text survives the buffer growing under it.
    void textFromTheTableItself() {
        TextTable table(2);
        table.InsertRows(0, 1);
        table.SetText(0, 0, u"apple");
        for (int i = 0; i < 2000; ++i)
            table.SetText(1, 0, table.View(0, 0));
        QCOMPARE(table.Text(1, 0), QStringLiteral("apple"));
    }
};

QTEST_GUILESS_MAIN(TestTextTable)
#include "test_texttable.moc"
