#include "NumberText.h"
#include "ProductExtras.h"
#include "ProductTable.h"
#include "TextFile.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <array>
#include <cmath>

namespace {

const std::array<const char*, 3> Languages = {"en", "ru", "lt"};

QString TablePath(const QString& language) {
    return QStringLiteral(FENDARO_SOURCE_DATA "/Fendaro_%1.txt").arg(language);
}

// One line per table row, in table order: English name, USDA SR24 number or "-", and the reason
// when the row deliberately differs from that record or has none.
const QString SourcesPath = QStringLiteral(FENDARO_SOURCE_DATA "/Fendaro_sources.tsv");
// The SR24 records the sources name, copied whole: number, name, kcal, protein, fat, carbohydrate
// (by difference, fibre included), fibre, alcohol, water.
const QString ReferencePath = QStringLiteral(FENDARO_TEST_FIXTURES "/usda-sr24-mapped.tsv");

struct Row {
    QString Name;
    double Kcal = 0;
    double Protein = 0;
    double Fat = 0;
    double Carbohydrate = 0;
};

// Parses every line strictly; the first fault ends the parse with a message naming the line.
bool ParseTable(const QString& language, QList<Row>& rows, QString& fault) {
    QStringList lines;
    QString error;
    if (!TextFile::ReadLines(TablePath(language), lines, &error)) {
        fault = error;
        return false;
    }
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression oneDecimal(QStringLiteral("^[0-9]+\\.[0-9]$"));
    QSet<QString> names;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString where = QStringLiteral("%1 line %2: %3").arg(language).arg(i + 1).arg(line);
        // Five terminated fields, then either nothing or a tail this version reads whole.
        const ProductTable::LineFields split = ProductTable::SplitLine(line);
        if (line.count(u';') < 5) {
            fault = where + QStringLiteral(" (not five ;-terminated fields)");
            return false;
        }
        ProductExtras::Extras extras;
        if (!split.Tail.isEmpty() && (!ProductExtras::Parse(split.Tail, extras) || !extras.Others.isEmpty() ||
                                      extras.OutOfRange != 0 || !split.Tail.endsWith(u';'))) {
            fault = where + QStringLiteral(" (a tail not read whole)");
            return false;
        }
        std::array<QString, 5> fields;
        for (int f = 0; f < 5; ++f)
            fields[size_t(f)] = split.Fields[size_t(f)].toString();
        Row row;
        row.Name = fields[0];
        if (row.Name.isEmpty() || row.Name != row.Name.trimmed()) {
            fault = where + QStringLiteral(" (empty or padded name)");
            return false;
        }
        if (names.contains(row.Name)) {
            fault = where + QStringLiteral(" (duplicate name)");
            return false;
        }
        names.insert(row.Name);
        if (!wholeNumber.match(fields[1]).hasMatch() || !NumberText::TryTextToFloat(fields[1], row.Kcal)) {
            fault = where + QStringLiteral(" (kcal is not a whole number)");
            return false;
        }
        double* nutrients[] = {&row.Protein, &row.Fat, &row.Carbohydrate};
        for (int f = 0; f < 3; ++f) {
            if (!oneDecimal.match(fields[2 + f]).hasMatch() ||
                !NumberText::TryTextToFloat(fields[2 + f], *nutrients[f])) {
                fault = where + QStringLiteral(" (nutrient %1 needs one decimal)").arg(f + 1);
                return false;
            }
        }
        // 100 g of food cannot hold more than 100 g of nutrients nor much more energy than pure fat.
        if (row.Protein + row.Fat + row.Carbohydrate > 100.05 || row.Kcal > 950) {
            fault = where + QStringLiteral(" (impossible amounts)");
            return false;
        }
        rows.append(row);
    }
    return true;
}

struct Reference {
    double Kcal = 0;
    double Protein = 0;
    double Fat = 0;
    double Carbohydrate = 0;
};

// Reads a tab-separated file with a header line; every later line must have `columns` fields.
bool ReadTsv(const QString& path, int columns, QList<QStringList>& records, QString& fault) {
    QStringList lines;
    if (!TextFile::ReadLines(path, lines, &fault))
        return false;
    if (lines.isEmpty()) {
        fault = path + QStringLiteral(": empty");
        return false;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(u'\t');
        if (fields.size() != columns) {
            fault = QStringLiteral("%1 line %2: %3 fields").arg(path).arg(i + 1).arg(fields.size());
            return false;
        }
        records.append(fields);
    }
    return true;
}

bool Number(const QString& text, double& value) {
    bool ok = false;
    value = text.isEmpty() ? 0 : text.toDouble(&ok);
    return text.isEmpty() || ok;
}

void AddLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const char* language : Languages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

} // namespace

class TestDataTables : public QObject {
    Q_OBJECT
private slots:
    void fileBytesAreUtf8WithLfLineEnds_data() { AddLanguageRows(); }
    void fileBytesAreUtf8WithLfLineEnds() {
        QFETCH(QString, language);
        QFile file(TablePath(language));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.isEmpty());
        QVERIFY2(!bytes.contains('\r'), "line ends must be LF only");
        QVERIFY2(bytes.endsWith('\n'), "the last line needs its line feed");
        QVERIFY2(!bytes.contains("\n\n"), "empty line inside the table");
        // A file saved in a legacy code page would decode to replacement characters.
        QVERIFY2(!TextFile::Decode(bytes).contains(QChar::ReplacementCharacter), "not valid UTF-8");
    }

    void rowsAreWellFormed_data() { AddLanguageRows(); }
    void rowsAreWellFormed() {
        QFETCH(QString, language);
        QList<Row> rows;
        QString fault;
        QVERIFY2(ParseTable(language, rows, fault), qPrintable(fault));
        QVERIFY2(rows.size() >= 1000, qPrintable(QString::number(rows.size())));
    }

    // Energy stated should match 4 kcal/g protein and carbohydrate, 9 kcal/g fat; alcohol and fibre
    // explain the few rows that legitimately differ, so only a small share may fall outside.
    void energyMatchesNutrients_data() { AddLanguageRows(); }
    void energyMatchesNutrients() {
        QFETCH(QString, language);
        QList<Row> rows;
        QString fault;
        QVERIFY2(ParseTable(language, rows, fault), qPrintable(fault));
        int checked = 0;
        QStringList outside;
        for (const Row& row : rows) {
            if (row.Kcal < 10)
                continue;
            ++checked;
            const double computed = 4 * row.Protein + 9 * row.Fat + 4 * row.Carbohydrate;
            if (!(computed > 0 && std::abs(row.Kcal - computed) <= 0.2 * computed))
                outside << row.Name;
        }
        QVERIFY(checked > 0);
        QVERIFY2(outside.size() <= checked / 10, qPrintable(outside.join(QStringLiteral(", "))));
    }

    void tablesHoldSameFoodsLineByLine() {
        std::array<QList<Row>, 3> tables;
        for (size_t t = 0; t < Languages.size(); ++t) {
            QString fault;
            QVERIFY2(ParseTable(QString::fromLatin1(Languages[t]), tables[t], fault), qPrintable(fault));
        }
        QCOMPARE(tables[1].size(), tables[0].size());
        QCOMPARE(tables[2].size(), tables[0].size());
        static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
        for (qsizetype i = 0; i < tables[0].size(); ++i) {
            const Row& en = tables[0].at(i);
            for (size_t t = 1; t < tables.size(); ++t) {
                const Row& other = tables[t].at(i);
                const QString where = QStringLiteral("line %1: %2 / %3").arg(i + 1).arg(en.Name, other.Name);
                QVERIFY2(other.Kcal == en.Kcal && other.Protein == en.Protein && other.Fat == en.Fat &&
                             other.Carbohydrate == en.Carbohydrate,
                         qPrintable(where));
            }
            // Catches an English row pasted into the Russian table.
            QVERIFY2(tables[1].at(i).Name.contains(cyrillic), qPrintable(tables[1].at(i).Name));
        }
    }

    // Every row names its source; a row tied to a USDA record agrees with it (kcal within 10 %,
    // each nutrient within 3 g, carbohydrate by difference) unless the line says why it differs.
    void rowsAgreeWithTheirReference() {
        QList<Row> rows;
        QString fault;
        QVERIFY2(ParseTable(QStringLiteral("en"), rows, fault), qPrintable(fault));
        QList<QStringList> sources;
        QVERIFY2(ReadTsv(SourcesPath, 3, sources, fault), qPrintable(fault));
        QList<QStringList> records;
        QVERIFY2(ReadTsv(ReferencePath, 9, records, fault), qPrintable(fault));

        QHash<QString, Reference> reference;
        for (const QStringList& record : records) {
            Reference r;
            QVERIFY2(Number(record[2], r.Kcal) && Number(record[3], r.Protein) && Number(record[4], r.Fat) &&
                         Number(record[5], r.Carbohydrate),
                     qPrintable(record.join(u' ')));
            reference.insert(record[0], r);
        }

        QCOMPARE(sources.size(), rows.size());
        static const QRegularExpression usdaNumber(QStringLiteral("^[0-9]{5}$"));
        static const QRegularExpression ingredient(QStringLiteral("\\b([0-9]{5})\\b"));
        QSet<QString> used;
        QStringList disagree;
        int agreeing = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const Row& row = rows.at(i);
            const QString& ndb = sources.at(i).at(1);
            const QString& reason = sources.at(i).at(2);
            const QString where = QStringLiteral("line %1: %2").arg(i + 1).arg(row.Name);
            // The ingredients of a recipe row are records of the fixture too (the recipe test reads them).
            const qsizetype recipe = reason.indexOf(QStringLiteral("recipe from SR24:"));
            for (const QRegularExpressionMatch& m :
                 ingredient.globalMatch(recipe < 0 ? QString() : reason.mid(recipe)))
                used.insert(m.captured(1));
            QVERIFY2(sources.at(i).at(0) == row.Name,
                     qPrintable(where + QStringLiteral(" / ") + sources.at(i).at(0)));
            if (ndb == QStringLiteral("-")) {
                QVERIFY2(!reason.trimmed().isEmpty(), qPrintable(where + QStringLiteral(" has no source")));
                continue;
            }
            QVERIFY2(usdaNumber.match(ndb).hasMatch() && reference.contains(ndb),
                     qPrintable(where + QStringLiteral(" names unknown record ") + ndb));
            used.insert(ndb);
            if (!reason.isEmpty())
                continue;
            const Reference& r = reference.value(ndb);
            if (std::abs(row.Kcal - r.Kcal) <= 0.1 * r.Kcal + 0.5 && std::abs(row.Protein - r.Protein) <= 3 &&
                std::abs(row.Fat - r.Fat) <= 3 && std::abs(row.Carbohydrate - r.Carbohydrate) <= 3)
                ++agreeing;
            else
                disagree << where + QStringLiteral(" vs ") + ndb;
        }
        QVERIFY2(disagree.isEmpty(), qPrintable(disagree.join(QStringLiteral("; "))));
        QVERIFY(agreeing > 0);
        // The fixture carries only what the tables use, so it stays a readable excerpt.
        QCOMPARE(used.size(), reference.size());
    }
};

QTEST_APPLESS_MAIN(TestDataTables)
#include "test_datatables.moc"
