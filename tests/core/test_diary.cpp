// The diary's files, the day's nutrient sums and the history data, without the window.
#include "Diary.h"
#include "SearchMatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

Diary::Row RowOf(std::initializer_list<const char*> fields) {
    Diary::Row row;
    size_t i = 0;
    for (const char* f : fields)
        row[i++] = QString::fromUtf8(f);
    return row;
}

// Texts from ";"-separated fields.
QStringList Fields(const char* fields) {
    return QString::fromUtf8(fields).split(u';');
}

} // namespace

class TestDiary : public QObject {
    Q_OBJECT
private slots:
    void dayFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("day");
        QTest::newRow("a day") << "2026-12-13.cal" << QDate(2026, 12, 13);
        QTest::newRow("leap day") << "2024-02-29.cal" << QDate(2024, 2, 29);
        QTest::newRow("no such date") << "2026-02-30.cal" << QDate();
        QTest::newRow("kept aside") << "2026-12-13.damaged-1.cal" << QDate();
        QTest::newRow("other extension") << "2026-12-13.need" << QDate();
        QTest::newRow("short year") << "26-12-13.cal" << QDate();
        QTest::newRow("letter in date") << "2026-1a-13.cal" << QDate();
        QTest::newRow("sign in date") << "+026-12-13.cal" << QDate();
        QTest::newRow("user's list") << "lunch.cal" << QDate();
    }
    void dayFileNames() {
        QFETCH(QString, name);
        QFETCH(QDate, day);
        const std::optional<QDate> read = Diary::DayOfFileName(name);
        QCOMPARE(read.value_or(QDate()), day);
        if (day.isValid())
            QCOMPARE(Diary::DayFileName(day), name);
    }

    // A diary line carries thirteen fields; a user's five-field line, or a day written with
    // eight, reads with the fields it lacks empty.
    void linesAndNutrientSums() {
        const Diary::Row row = RowOf({"Apple", "2 cups", "52", "200", "104", "0.6", "0.4", "27.6", "4.8",
                                      "20.8", "0.1", "0", "2 cups"});
        QCOMPARE(Diary::Line(row),
                 QStringLiteral("Apple;2 cups;52;200;104;0.6;0.4;27.6;4.8;20.8;0.1;0;2 cups;"));
        QCOMPARE(Diary::SplitLine(Diary::Line(row)), row);

        const Diary::Row user = Diary::SplitLine(QStringLiteral("Bread;50 g;250;50;125;"));
        QCOMPARE(user[Diary::Kcal], QStringLiteral("125"));
        for (int c = Diary::Protein; c < Diary::RowFields; ++c)
            QVERIFY(user[size_t(c)].isEmpty());
        const Diary::Row old = Diary::SplitLine(QStringLiteral("Rice;100 g;130;100;130;2.7;0.3;28;"));
        QCOMPARE(old[Diary::Carbohydrate], QStringLiteral("28"));
        QVERIFY(old[Diary::Fibre].isEmpty() && old[Diary::Salt].isEmpty() &&
                old[Diary::PortionLabel].isEmpty());

        // Unknown is not zero: an empty or unreadable field is counted apart from the sum.
        const Diary::Row odd = RowOf({"Odd", "", "", "", "", "x", "1,5", "0", "0", "", "1", "0.2"});
        const Diary::Nutrients sums = Diary::SumNutrients({row, user, odd, old});
        QCOMPARE(sums.Protein, 0.6 + 2.7);
        QCOMPARE(sums.Fat, 0.4 + 1.5 + 0.3); // a hand-edited comma reads as the point
        QCOMPARE(sums.Carbohydrate, 27.6 + 28);
        QCOMPARE(sums.UnknownProtein, 2);
        QCOMPARE(sums.UnknownFat, 1);
        QCOMPARE(sums.UnknownCarbohydrate, 1); // "0" is zero, known
        // Protein, fat and carbohydrate alone make a row incomplete, as they always did.
        QCOMPARE(sums.IncompleteRows, 2);
        QCOMPARE(sums.Rows, 4);
        QCOMPARE(sums.Fibre, 4.8);
        QCOMPARE(sums.UnknownFibre, 2);
        QCOMPARE(sums.Sugar, 20.8);
        QCOMPARE(sums.UnknownSugar, 3);
        QCOMPARE(sums.SaturatedFat, 1.1);
        QCOMPARE(sums.UnknownSaturatedFat, 2);
        QCOMPARE(sums.Salt, 0.2);
        QCOMPARE(sums.UnknownSalt, 2);
        QCOMPARE(sums.Sum(Diary::Sugar), 20.8);
        QCOMPARE(sums.Unknown(Diary::Salt), 2);
        QVERIFY(!sums.IsComplete(Diary::Fibre));
        QVERIFY(!sums.Total(Diary::Fibre));

        // Complete only when every row knows the nutrient; a row of 0 g salt is known.
        const Diary::Nutrients both = Diary::SumNutrients({row, row});
        for (int c = Diary::Protein; c <= Diary::Salt; ++c)
            QCOMPARE(both.Total(c).value_or(-1), 2 * row[size_t(c)].toDouble());
        QVERIFY(!both.Total(Diary::Kcal) && !both.Total(Diary::PortionLabel));
        // A day written before the new nutrients had fields knows none of them.
        const Diary::Nutrients before = Diary::SumNutrients({old, old});
        QCOMPARE(before.Total(Diary::Carbohydrate).value_or(-1), 56.0);
        for (int c = Diary::Fibre; c <= Diary::Salt; ++c) {
            QVERIFY(!before.Total(c));
            QCOMPARE(before.Unknown(c), 2);
        }
        QCOMPARE(before.IncompleteRows, 0);

        const Diary::Nutrients none = Diary::SumNutrients({});
        QCOMPARE(none.IncompleteRows + none.Rows + none.UnknownFat + none.UnknownSalt, 0);
    }

    // A nutrient the row's grams cannot hold was written by a hand or a sync tool, not
    // weighed: the sums count it unknown, like a field that is no number.
    void nutrientsBeyondTheRow_data() {
        QTest::addColumn<QString>("grams");
        QTest::addColumn<QString>("sugar");
        QTest::addColumn<bool>("known");
        QTest::newRow("part of the row") << "200"
                                         << "20.8" << true;
        QTest::newRow("all of the row") << "200"
                                        << "200" << true;
        QTest::newRow("computed from 100 per 100 g")
            << "3" << Diary::NutrientField(100, QStringLiteral("3")) << true;
        QTest::newRow("more than the row") << "200"
                                           << "200.5" << false;
        QTest::newRow("negative") << "200"
                                  << "-1" << false;
        QTest::newRow("1e308") << "200"
                               << "1e308" << false;
        QTest::newRow("no grams: the most a row weighs") << ""
                                                         << "100000" << true;
        QTest::newRow("no grams, beyond any row") << ""
                                                  << "100001" << false;
    }
    void nutrientsBeyondTheRow() {
        QFETCH(QString, grams);
        QFETCH(QString, sugar);
        QFETCH(bool, known);
        Diary::Row row = RowOf({"Jam", "", "250", "", "", "0.4", "0", "0.6"});
        row[Diary::Grams] = grams;
        row[Diary::Sugar] = sugar;
        row[Diary::Protein] = sugar; // the same rule for the nutrients the diary always kept
        const Diary::Nutrients sums = Diary::SumNutrients({row, row});
        QCOMPARE(sums.IsComplete(Diary::Sugar), known);
        QCOMPARE(sums.UnknownProtein, known ? 0 : 2);
        QCOMPARE(sums.IncompleteRows, known ? 0 : 2);
        if (known)
            QCOMPARE(sums.Sugar, 2 * sugar.toDouble());
        else
            QCOMPARE(sums.Sugar, 0.0);
    }

    void nutrientField_data() {
        QTest::addColumn<QString>("per100g");
        QTest::addColumn<QString>("grams");
        QTest::addColumn<QString>("field");
        QTest::newRow("scaled") << "13.8"
                                << "200"
                                << "27.6";
        QTest::newRow("zero is known") << "0"
                                       << "200"
                                       << "0";
        QTest::newRow("empty is unknown") << ""
                                          << "200"
                                          << "";
        QTest::newRow("text is unknown") << "n/a"
                                         << "200"
                                         << "";
        QTest::newRow("no grams") << "13.8"
                                  << ""
                                  << "";
        QTest::newRow("overflow") << "1e308"
                                  << "1000"
                                  << "";
    }
    void nutrientField() {
        QFETCH(QString, per100g);
        QFETCH(QString, grams);
        QTEST(Diary::NutrientField(per100g, grams), "field");
    }

    // Rows of a file take the nutrients they lack from the product of exactly their name and
    // kcal: protein, fat and carbohydrate from its cells, the others from the tail after them.
    void nutrientsFromProducts() {
        const auto product = [](const char* cells, const char* tail) {
            QStringList fields = Fields(cells);
            fields.append(QString()); // the per-day column
            fields.append(QString::fromUtf8(tail));
            return fields;
        };
        const QList<QStringList> products = {
            product("Apple;52;0.3;0.2;13.8", "fx1;fibre=2.4;sugar=10.4;salt=0.01;"),
            product("apple;52;9;9;9", "fx1;fibre=9;"), product("Bread;250;8;3;49", ""),
            product("Bread;265;9;3.2;49", "fx1;portion=slice:30;fibre=2.7;sugar=5;satfat=0.7;salt=1.2;"),
            // Fibre no number, salt beyond what 100 g hold: unknown, not 0.
            product("Honey;304;0.3;;82", "fx1;sugar=82;fibre=abc;salt=150;"), product("Bread;265;1;1;1", ""),
            product("Crème;300;2;30;3", "fibre=1;sugar=2;"), // no tag: not read
        };
        SearchMatch::FoldedNames names;
        for (const QStringList& p : products)
            names.AppendName(p.at(0));
        const Diary::ProductTableView table{&names, int(products.size()),
                                            [&](int c, int r) { return products.at(r).at(c); }};

        QList<QStringList> rows = {
            Fields("Apple;200 g;52;200;104"),    // the first row of the name
            Fields("Bread;100 g;265;100;265"),   // the first with the kcal, not the first of the name
            Fields("Bread;100 g;265.0;100;265"), // the same kcal written otherwise
            Fields("Bread;100 g;999;100;999"),   // no product of that kcal
            Fields("APPLE;100 g;52;100;52"),     // another name, though folded alike
            Fields("Creme;10 g;300;10;30"),      // nor without the mark of "Crème"
            Fields("Honey;10 g;304;10;30.4"),    // what the product lacks stays unknown
            Fields("Crème;10 g;300;10;30;1"),    // a known field stays
            Fields("Crème;;300;;30"),            // no grams to scale by
            Fields("Apple;4 cups;52;1000;520;5;2;138;24;104;1;0.1;4 cups"), // complete: untouched
            // A day written before the other nutrients had fields: they are added.
            Fields("Apple;1 kg 0 g;52;1000;520;5;2;138"),
            // The portion's label stays as it is.
            Fields("Bread;2 slices;265;60;159;;;;;;;;2 slices"),
        };
        Diary::TakeNutrientsFromProducts(rows, table);
        const char* const expected[] = {
            "0.6;0.4;27.6;4.8;20.8;;0.02;",
            "9;3.2;49;2.7;5;0.7;1.2;",
            "9;3.2;49;2.7;5;0.7;1.2;",
            "",
            "",
            "",
            "0.03;;8.2;;8.2;;;",
            "1;3;0.3;;;;;",
            "",
            "5;2;138;24;104;1;0.1;4 cups",
            "5;2;138;24;104;;0.1;",
            "5.4;1.92;29.4;1.62;3;0.42;0.72;2 slices",
        };
        QCOMPARE(rows.size(), qsizetype(std::size(expected)));
        for (int r = 0; r < rows.size(); ++r)
            QCOMPARE(rows.at(r).mid(Diary::Protein).join(u';'), QString::fromUtf8(expected[r]));
        QCOMPARE(rows.at(1).mid(0, Diary::Protein), Fields("Bread;100 g;265;100;265")); // shown fields kept
        QCOMPARE(rows.at(0).size(), Diary::RowFields);
    }

    // Text past the fifth ";" of a user's file stays only where a nutrient amount the row can
    // hold belongs; the portion's label is text of its own.
    void fieldsNotNutrientsCleared() {
        QStringList fields = Fields("Tea;1 g;1;2;0.02;note;0;1,5;x;2.5;1e;0.1;2 cups");
        Diary::ClearFieldsNotNutrients(fields);
        QCOMPARE(fields, Fields("Tea;1 g;1;2;0.02;;0;1,5;;;;0.1;2 cups"));
        QStringList user = Fields("Tea;1 g;1;1;0.01");
        Diary::ClearFieldsNotNutrients(user);
        QCOMPARE(user, Fields("Tea;1 g;1;1;0.01"));
    }

    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::newRow("as written") << QByteArray("\xEF\xBB\xBF"
                                                  "Apple;200 g;52;200;104;0.6;0.4;27.6;\n")
                                    << 0;
        QTest::newRow("empty day") << QByteArray("\xEF\xBB\xBF") << 0;
        QTest::newRow("five fields, CRLF")
            << QByteArray("Apple;1 kg 875 g;52;1875;975;\r\nB;5 g;1;5;0.05;\r\n") << 0;
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE"
                                              "A\0;\0"
                                              "1\0;\0"
                                              "1\0;\0"
                                              "1\0;\0"
                                              "1\0;\0",
                                              22)
                                << 0;
        QTest::newRow("four fields") << QByteArray("Apple;200 g;52;200;104;\nBread;50 g;250;50\n") << 2;
        QTest::newRow("grams not whole") << QByteArray("Apple;200 g;52;2.5;104;\n") << 1;
        QTest::newRow("kcal not a number") << QByteArray("Apple;200 g;52;200;lots;\n") << 1;
        // No row holds more than 1000 kcal per 100 g of the most grams a row can have.
        QTest::newRow("kcal no row holds")
            << QByteArray("Apple;200 g;52;200;104;\nOil;1 g;1;1;1e308;\n") << 2;
        QTest::newRow("the most a row holds")
            << QByteArray("Oil;2147483 kg 647 g;1000;2147483647;21474836470;\n") << 0;
        QTest::newRow("empty line") << QByteArray("Apple;200 g;52;200;104;\n\nBread;50 g;250;50;125;\n") << 2;
        QTest::newRow("NUL bytes") << QByteArray("Apple;200 g;52;200;104;\n\0\0\0", 27) << -1;
        QTest::newRow("invalid UTF-8") << QByteArray("Appl\xC3(;200 g;52;200;104;\n") << -1;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\xFF\xFE\xFD") << -1;
    }
    void damagedFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QCOMPARE(Diary::DamagedLine(bytes), line);
    }

    // Writing and reading a day: the ".cal" file with its mark, the need beside it.
    void writeAndReadDay() {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("diary"));
        const QDate day(2026, 12, 13);
        const QList<Diary::Row> rows = {RowOf({"Яблоко", "1 шт.", "52", "200", "104", "0.6", "0.4", "27.6",
                                               "4.8", "20.8", "0", "", "1 шт."}),
                                        RowOf({"Bread", "50 g", "250", "50", "125", "4", "1.5", "24.5"})};
        QVERIFY(Diary::WriteDay(folder, day, rows, 2150));
        // Every field of every row, unknown ones empty.
        QCOMPARE(ReadAll(QDir(folder).filePath(QStringLiteral("2026-12-13.cal"))),
                 QByteArray("\xEF\xBB\xBF") +
                     QStringLiteral("Яблоко;1 шт.;52;200;104;0.6;0.4;27.6;4.8;20.8;0;;1 шт.;\n").toUtf8() +
                     "Bread;50 g;250;50;125;4;1.5;24.5;;;;;;\n");
        QCOMPARE(ReadAll(QDir(folder).filePath(QStringLiteral("2026-12-13.need"))), QByteArray("2150\n"));
        QList<Diary::Row> read;
        int damaged = -5;
        QVERIFY(Diary::ReadDay(QDir(folder).filePath(Diary::DayFileName(day)), read, &damaged));
        QCOMPARE(damaged, 0);
        QCOMPARE(read, rows);

        // A day written with eight fields a line reads as before, the fields it lacks empty.
        const QString older = QDir(folder).filePath(QStringLiteral("2026-12-01.cal"));
        WriteAll(older, "\xEF\xBB\xBF"
                        "Rice;100 g;130;100;130;2.7;0.3;28;\n");
        QVERIFY(Diary::ReadDay(older, read, &damaged));
        QCOMPARE(damaged, 0);
        QCOMPARE(read,
                 (QList<Diary::Row>{RowOf({"Rice", "100 g", "130", "100", "130", "2.7", "0.3", "28"})}));

        // Kept aside under a name the history never counts as a day, never one already taken.
        const QString aside = Diary::AsidePath(folder, day);
        QVERIFY(!Diary::DayOfFileName(QFileInfo(aside).fileName()));
        WriteAll(aside, "x");
        QVERIFY(Diary::AsidePath(folder, day) != aside);

        // A folder that cannot be made is a failure with a reason, not a success.
        WriteAll(QDir(dir.path()).filePath(QStringLiteral("blocked")), "file");
        QString error;
        QVERIFY(!Diary::WriteDay(QDir(dir.path()).filePath(QStringLiteral("blocked/diary")), day, rows, 2000,
                                 &error));
        QVERIFY(!error.isEmpty());
    }

    // A fixture folder: days newest first, each graded against its own need.
    void historyOfAFolder() {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("diary"));
        QVERIFY(Diary::WriteDay(folder, QDate(2026, 12, 12),
                                {RowOf({"A", "1 g", "100", "1500", "1500", "1", "2", "3"})}, 2500));
        QVERIFY(Diary::WriteDay(folder, QDate(2026, 12, 10),
                                {RowOf({"B", "", "", "1", "900"}), RowOf({"C", "", "", "1", "1200.5"})},
                                2000));
        QVERIFY(Diary::WriteDay(folder, QDate(2026, 12, 11), {}, 2000)); // cleared: nothing eaten recorded
        QVERIFY(Diary::WriteDay(folder, QDate(2026, 10, 1), {RowOf({"Old", "", "", "1", "700"})}, 1800));
        const QDir d(folder);
        WriteAll(d.filePath(QStringLiteral("2026-12-09.cal")), QByteArray("bad\0", 4));
        WriteAll(d.filePath(QStringLiteral("2026-12-08.cal")), "D;;;1;400;\n"); // no need beside it
        WriteAll(d.filePath(QStringLiteral("2026-12-13.damaged-1.cal")), "E;;;;1;\n");
        WriteAll(d.filePath(QStringLiteral("notes.cal")), "F;;;;1;\n");

        const QList<Diary::Day> days = Diary::LoadHistory(folder, 1900);
        QList<QDate> dates;
        for (const Diary::Day& day : days)
            dates.append(day.Date);
        QCOMPARE(dates, (QList<QDate>{QDate(2026, 12, 12), QDate(2026, 12, 10), QDate(2026, 12, 9),
                                      QDate(2026, 12, 8), QDate(2026, 10, 1)}));
        QCOMPARE(days[0].Total, 1500.0);
        QCOMPARE(days[0].Need, 2500.0);
        QVERIFY(days[0].OwnNeed);
        QCOMPARE(days[0].Sums.Total(Diary::Carbohydrate).value_or(-1), 3.0);
        QVERIFY(!days[0].Sums.Total(Diary::Fibre)); // written without it: unknown, not 0
        QCOMPARE(Diary::DayPercentage(days[0]), 60.0);
        const MealList::Forecast forecast = Diary::DayForecast(days[0]);
        QVERIFY(forecast.Lose);
        QCOMPARE(forecast.Kilograms, 1.0);
        QCOMPARE(forecast.Grams, 0.0);
        QCOMPARE(days[1].Total, 2100.5);
        QCOMPARE(days[1].Rows, 2);
        QCOMPARE(days[1].Sums.IncompleteRows, 2); // kept without nutrients: unknown, not 0
        QVERIFY(days[2].Damaged);
        QCOMPARE(days[3].Need, 1900.0); // the fallback
        QVERIFY(!days[3].OwnNeed);

        // The chart: 30 days up to today, oldest first, totals only where a day has rows.
        const QDate today(2026, 12, 13);
        const QList<Diary::ChartDay> chart =
            Diary::ChartDays(days, Diary::PeriodRange(Diary::Period::Days30, today, days), 1900);
        QCOMPARE(chart.size(), 30);
        QCOMPARE(chart.first().Date, QDate(2026, 11, 14));
        QCOMPARE(chart.last().Date, QDate(2026, 12, 13));
        QList<double> totals;
        for (const Diary::ChartDay& point : chart)
            if (point.HasTotal)
                totals.append(point.Total);
        QCOMPARE(totals, (QList<double>{400, 2100.5, 1500}));
        QCOMPARE(chart[28].Need, 2500.0); // 12 December keeps its own need
        QCOMPARE(chart[26].Need, 2000.0);
        QCOMPARE(chart[29].Need, 1900.0); // today has no file yet
        QVERIFY(!chart[25].HasTotal);     // the damaged day

        // Runs of consecutive days: the cleared 11th and the damaged 9th split them.
        QList<QList<QDate>> runs;
        for (const QList<Diary::ChartDay>& run : Diary::TotalRuns(chart)) {
            runs.append(QList<QDate>());
            for (const Diary::ChartDay& point : run)
                runs.last().append(point.Date);
        }
        QCOMPARE(runs,
                 (QList<QList<QDate>>{{QDate(2026, 12, 8)}, {QDate(2026, 12, 10)}, {QDate(2026, 12, 12)}}));
        QCOMPARE(
            Diary::TotalRuns(Diary::ChartDays(days, {QDate(2026, 12, 10), QDate(2026, 12, 12)}, 1900)).size(),
            2);
    }

    // A need file holds what a hand or a sync tool left: only a need within the bounds the
    // personal data give counts; anything else grades the day by the fallback.
    void needFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("own");
        QTest::addColumn<double>("need");
        QTest::newRow("written") << QByteArray("2150\n") << true << 2150.0;
        QTest::newRow("decimal comma") << QByteArray("1850,5") << true << 1850.5;
        QTest::newRow("least") << QByteArray("100") << true << 100.0;
        QTest::newRow("most") << QByteArray("10000") << true << 10000.0;
        QTest::newRow("below") << QByteArray("1") << false << 1900.0;
        QTest::newRow("just below") << QByteArray("99.9") << false << 1900.0;
        QTest::newRow("above") << QByteArray("10000.5") << false << 1900.0;
        QTest::newRow("huge") << QByteArray("1e300") << false << 1900.0;
        QTest::newRow("tiny") << QByteArray("1e-300") << false << 1900.0;
        QTest::newRow("negative") << QByteArray("-2000") << false << 1900.0;
        QTest::newRow("zero") << QByteArray("0") << false << 1900.0;
        QTest::newRow("not a number") << QByteArray("2000 kcal") << false << 1900.0;
    }
    void needFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, own);
        QFETCH(double, need);
        QTemporaryDir dir;
        const QDate day(2026, 12, 12);
        QVERIFY(Diary::WriteDay(dir.path(), day, {RowOf({"A", "1 g", "100", "1000", "1000"})}, 2500));
        WriteAll(QDir(dir.path()).filePath(Diary::NeedFileName(day)), bytes);
        const QList<Diary::Day> days = Diary::LoadHistory(dir.path(), 1900);
        QCOMPARE(days.size(), 1);
        QCOMPARE(days[0].OwnNeed, own);
        QCOMPARE(days[0].Need, need);
        QVERIFY(std::isfinite(Diary::DayPercentage(days[0])));
    }

    void periodRanges_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QList<QDate>>("diary");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        const QDate today(2026, 12, 13);
        const QList<QDate> diary{QDate(2026, 12, 12), QDate(2025, 3, 1)};
        QTest::newRow("30 days") << int(Diary::Period::Days30) << today << diary << QDate(2026, 11, 14)
                                 << today;
        QTest::newRow("90 days") << int(Diary::Period::Days90) << today << diary << QDate(2026, 9, 15)
                                 << today;
        QTest::newRow("a year") << int(Diary::Period::Year) << today << diary << QDate(2025, 12, 14) << today;
        QTest::newRow("a leap year") << int(Diary::Period::Year) << QDate(2024, 3, 1) << diary
                                     << QDate(2023, 3, 2) << QDate(2024, 3, 1);
        QTest::newRow("all") << int(Diary::Period::All) << today << diary << QDate(2025, 3, 1) << today;
        QTest::newRow("all of an empty diary")
            << int(Diary::Period::All) << today << QList<QDate>() << today << today;
        // A day written under a wrong clock is still one of all the days.
        QTest::newRow("all with a later day")
            << int(Diary::Period::All) << today << QList<QDate>{QDate(2027, 1, 2), QDate(2026, 12, 1)}
            << QDate(2026, 12, 1) << QDate(2027, 1, 2);
    }
    void periodRanges() {
        QFETCH(int, period);
        QFETCH(QDate, today);
        QFETCH(QList<QDate>, diary);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QList<Diary::Day> history;
        for (const QDate& date : diary) {
            Diary::Day day;
            day.Date = date;
            history.append(day);
        }
        const Diary::DateRange range = Diary::PeriodRange(Diary::Period(period), today, history);
        QCOMPARE(range.First, first);
        QCOMPARE(range.Last, last);
        QCOMPARE(Diary::ChartDays(history, range, 2000).size(), first.daysTo(last) + 1);
    }
};

QTEST_GUILESS_MAIN(TestDiary)
#include "test_diary.moc"
