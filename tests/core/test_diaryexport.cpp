// The diary out as two spreadsheet files: what each day line holds is what the history
// shows of that day, and the cells read back in each language's spreadsheet form.
#include "DelimitedReader.h"
#include "Diary.h"
#include "DiaryExport.h"
#include "WeightLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDate Today(2026, 12, 13);

QList<QStringList> Records(const QString& path, char separator) {
    DelimitedReader reader;
    if (!reader.Open(path))
        return {};
    reader.SetSeparator(separator);
    QList<QStringList> records;
    QStringList fields;
    while (reader.Next(fields))
        records.append(fields);
    return records;
}

double Number(QString text) {
    return text.replace(u',', u'.').toDouble();
}

DiaryExport::Headers Words() {
    DiaryExport::Headers headers;
    headers.Foods =
        QString::fromUtf8("date|name|weight|g|kcal|protein|fat|carbohydrate|fibre|sugar|satfat|salt")
            .split(u'|');
    headers.Days =
        QString::fromUtf8("date|kcal|need|maintain|lose 0.5|lose 1|protein|fat|carbohydrate|fibre|sugar|"
                          "satfat|salt|incomplete|kg")
            .split(u'|');
    headers.Incomplete = QStringLiteral("incomplete");
    return headers;
}

} // namespace

class TestDiaryExport : public QObject {
    Q_OBJECT
private slots:
    void daysAsTheHistoryShowsThem_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<char>("separator");
        QTest::newRow("en") << 1 << ',';
        QTest::newRow("ru") << 2 << ';';
        QTest::newRow("lt") << 3 << ';';
    }
    void daysAsTheHistoryShowsThem() {
        QFETCH(int, language);
        QFETCH(char, separator);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("diary"));
        const auto row = [](const char* line) { return Diary::SplitLine(QString::fromUtf8(line)); };
        QVERIFY(Diary::WriteDay(folder, Today.addDays(-3),
                                {row("Apple, raw;150 g;52;150;78;0.45;0.3;20.7;3.6;15.6;0.04;0;"),
                                 row("Cheese, \"Gouda\";30 g;356;30;106.8;7.5;8.2;0.7;0;0.2;5.1;0.5;")},
                                2150));
        // Rows without nutrients: the sums leave them out and the day is marked.
        QVERIFY(Diary::WriteDay(folder, Today.addDays(-2), {row("Soup;300 g;40;300;120;;;;")}, 1800));
        QVERIFY(WeightLog::WriteDay(folder, Today.addDays(-2), 72.4) == WeightLog::Refusal::None);
        QVERIFY(WeightLog::WriteDay(folder, Today.addDays(-1), 72.1) == WeightLog::Refusal::None);
        QFile damaged(QDir(folder).filePath(Diary::DayFileName(Today)));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a diary\n");
        damaged.close();
        // Outside the range.
        QVERIFY(Diary::WriteDay(folder, Today.addDays(-40), {row("Old;1 g;1;1;0;;;;")}, 2000));

        const Diary::DateRange range{Today.addDays(-30), Today};
        DiaryExport::Result result;
        QString error;
        const QString base = dir.filePath(QStringLiteral("export"));
        QVERIFY2(DiaryExport::Write(folder, range, 2000, base, language, Words(), &result, &error),
                 qPrintable(error));
        QCOMPARE(result.Days, 4);
        QCOMPARE(result.Foods, 3);

        const QList<QStringList> foods = Records(DiaryExport::PathsFor(base).Foods, separator);
        QCOMPARE(foods.size(), 4);
        QCOMPARE(foods[0], Words().Foods);
        QCOMPARE(foods[2][1], QStringLiteral("Cheese, \"Gouda\"")); // quoted, read back whole
        QCOMPARE(foods[3].mid(5), QStringList(7, QString()));       // unknown is empty
        QCOMPARE(Number(foods[2][11]), 0.5);                        // salt
        QCOMPARE(Number(foods[1][5]), 0.5);                         // 0.45 with one decimal

        const QList<QStringList> days = Records(DiaryExport::PathsFor(base).Days, separator);
        QCOMPARE(days.size(), 5);
        QList<Diary::Day> history = Diary::LoadHistory(folder, 2000);
        std::reverse(history.begin(), history.end());
        const Diary::Day& first = history[1]; // history[0] is the day outside the range
        QCOMPARE(days[1][0], QStringLiteral("2026-12-10"));
        QCOMPARE(Number(days[1][1]), first.Total);
        QCOMPARE(Number(days[1][2]), 2150.0);
        QCOMPARE(Number(days[1][5]), 1150.0);
        QVERIFY(qAbs(Number(days[1][6]) - first.Sums.Protein) < 0.05);
        QCOMPARE(Number(days[1][9]), 3.6);  // fibre
        QCOMPARE(Number(days[1][11]), 5.1); // saturated fat
        QCOMPARE(days[1][13], QString());
        // No row knows the soup's protein or fibre: no amount, not zero.
        QCOMPARE(days[2][6], QString());
        QCOMPARE(days[2][9], QString());
        QCOMPARE(days[2][13], QStringLiteral("incomplete"));
        QCOMPARE(Number(days[2][14]), 72.4);
        // A day with a weight and no food: the fallback need, no sums, no mark.
        QCOMPARE(days[3][0], QStringLiteral("2026-12-12"));
        QCOMPARE(days[3][1], QString());
        QCOMPARE(Number(days[3][2]), 2000.0);
        QCOMPARE(days[3][13], QString());
        // A damaged day: unknown sums, marked.
        QCOMPARE(days[4][1], QString());
        QCOMPARE(days[4][13], QStringLiteral("incomplete"));
        // Decimal mark of the language's spreadsheets.
        QCOMPARE(days[2][14].contains(u','), language != 1);
    }

    void failedWriteSaysWhich() {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("export-foods.csv"))));
        QString error;
        QVERIFY(!DiaryExport::Write(dir.filePath(QStringLiteral("diary")), {Today, Today}, 2000,
                                    dir.filePath(QStringLiteral("export")), 1, Words(), nullptr, &error));
        QVERIFY(error.contains(QStringLiteral("export-foods.csv")));
    }
};

QTEST_GUILESS_MAIN(TestDiaryExport)
#include "test_diaryexport.moc"
