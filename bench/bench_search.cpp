// The quick search with what the user eats ranked first, at a million products with
// tails and a year of diary, each figure in one run beside its reference:
//   a keystroke (fold, scan, ranking by the eaten scores) vs memmem over the folded names in
//                                                          UTF-8 that counts every match
//   the filtered view (every match ranked, the row map)    vs the same reference
// for a text that matches nothing and a common two-letter text; and the start-up read of
// the eaten scores from a year of diary files. Then a scanned code's look-up at three million
// products whose tails carry barcodes vs memmem over the folded names that counts every match
// of the code, for the last product's code and for a code no product has.
//
//   bench_search [--repeats N] [rows...]
#include "BenchSupport.h"
#include "Diary.h"
#include "EatenProducts.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "RowMapModel.h"
#include "StringGridModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <string>

namespace {

// How many times memmem finds the text in the buffer, every occurrence counted.
long long CountAll(const std::string& buffer, const std::string& needle) {
    long long count = 0;
    const char* at = buffer.data();
    const char* end = buffer.data() + buffer.size();
    while (const void* found = memmem(at, size_t(end - at), needle.data(), needle.size())) {
        ++count;
        at = static_cast<const char*>(found) + 1;
    }
    return count;
}

// A 13-digit code for a number: "200" (a prefix for codes used in a store), the number in
// nine digits and the GS1 check digit.
QByteArray CodeOf(int number) {
    QByteArray code = "200" + QByteArray::number(number).rightJustified(9, '0');
    int sum = 0;
    for (int i = 0; i < code.size(); ++i)
        sum += (code.at(code.size() - 1 - i) - '0') * (i % 2 == 0 ? 3 : 1);
    return code + char('0' + (10 - sum % 10) % 10);
}

int BarcodeLookup(int rows, int repeats) {
    QTemporaryDir folder;
    QRandomGenerator random(20261214);
    QByteArray table;
    for (int r = 0; r < rows; ++r)
        table += (Bench::RandomName(random) + u' ' + QString::number(r)).toUtf8() + ';' +
                 QByteArray::number(random.bounded(900)) +
                 ";1.5;2.5;30;fx1;fibre=2.4;sugar=10.4;satfat=0.03;salt=0.5;barcode=" + CodeOf(r) +
                 ";portion=piece:" + QByteArray::number(random.bounded(10, 400)) + ";\n";
    const QString tablePath = QDir(folder.path()).filePath(QStringLiteral("table.txt"));
    QFile file(tablePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size())
        return 1;
    file.close();
    table.clear();
    ProductCatalogue catalogue;
    if (catalogue.Load(tablePath) != ProductCatalogue::Loaded::Read)
        return 1;
    const std::string utf8 = catalogue.Names().Buffer().toString().toStdString();
    std::printf("%d rows with barcodes: a scanned code's look-up\n", rows);
    // The table is sorted by name: the code of the row written last may sit anywhere.
    const QString last = catalogue.Extras(rows - 1).Barcode;
    for (const QString& code : {last, QString::fromLatin1(CodeOf(rows))}) {
        const std::string needle = code.toStdString();
        const int expected = code == last ? rows - 1 : -1;
        QList<double> reference, lookup;
        long long occurrences = 0;
        // The first look-up after a change of the rows reads the codes of every tail.
        catalogue.Model()->SetCell(ProductTable::Kcal, 0, catalogue.Cell(ProductTable::Kcal, 0) + u'0');
        QElapsedTimer first;
        first.start();
        if (catalogue.FindBarcode(code) != expected)
            return 2;
        const double firstMs = Bench::Ms(first);
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer timer;
            timer.start();
            occurrences = CountAll(utf8, needle);
            reference << Bench::Ms(timer);
            timer.start();
            const int row = catalogue.FindBarcode(code);
            lookup << Bench::Ms(timer);
            if (row != expected)
                return 2;
        }
        const double ref = Bench::Median(reference);
        std::printf("  %s (%s), %lld in the names\n", qPrintable(code),
                    expected < 0 ? "no product" : "the last row", occurrences);
        std::printf("    memmem over the names     %8.2f ms\n", ref);
        std::printf("    FindBarcode               %8.2f ms  %.2fx  (goal <= 1.5x)\n", Bench::Median(lookup),
                    Bench::Median(lookup) / ref);
        std::printf("    first after a change      %8.2f ms  %.2fx\n", firstMs, firstMs / ref);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Bench::Runs runs = Bench::RunsFromArguments(argc, argv, 7);
    if (argc < 2 || runs.Sizes == QList<int>{10000, 100000, 1000000})
        runs.Sizes = {1000000};
    const QDate today(2026, 12, 13);

    for (const int rows : runs.Sizes) {
        QTemporaryDir folder;
        QRandomGenerator random(20261214);
        // The table: unique names, five values and a tail with nutrients and two portions.
        QByteArray table;
        QStringList names;
        names.reserve(rows);
        for (int r = 0; r < rows; ++r) {
            const QString name = Bench::RandomName(random) + u' ' + QString::number(r);
            names << name;
            table += name.toUtf8() + ';' + QByteArray::number(random.bounded(900)) +
                     ";1.5;2.5;30;fx1;fibre=2.4;sugar=10.4;satfat=0.03;salt=0.5;portion=piece:" +
                     QByteArray::number(random.bounded(10, 400)) + ";portion=cup:236.6;\n";
        }
        const QString tablePath = QDir(folder.path()).filePath(QStringLiteral("table.txt"));
        QFile file(tablePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size())
            return 1;
        file.close();
        table.clear();

        ProductCatalogue catalogue;
        if (catalogue.Load(tablePath) != ProductCatalogue::Loaded::Read)
            return 1;
        // A year of diary: twelve rows a day from two hundred usual products.
        const QString diary = QDir(folder.path()).filePath(QStringLiteral("diary"));
        QDir().mkpath(diary);
        QList<int> usual;
        for (int i = 0; i < 200; ++i)
            usual << int(random.bounded(rows));
        for (int d = 0; d < EatenProducts::DaysRead; ++d) {
            QList<Diary::Row> day;
            for (int i = 0; i < 12; ++i) {
                const int row = usual.at(int(random.bounded(usual.size())));
                day << Diary::SplitLine(catalogue.Cell(0, row) + QStringLiteral(";100 g;") +
                                        catalogue.Cell(1, row) + QStringLiteral(";100;") +
                                        catalogue.Cell(1, row) + u';');
            }
            Diary::WriteDay(diary, today.addDays(-d), day, 2000);
        }

        QList<double> readMs;
        QHash<QString, float> scores;
        for (int i = 0; i < runs.Repeats; ++i) {
            QElapsedTimer timer;
            timer.start();
            scores = EatenProducts::Read(diary, today);
            readMs << Bench::Ms(timer);
        }
        catalogue.SetEaten(scores);
        std::printf("%d rows, %d diary days: eaten scores read at start-up %.2f ms (%lld products)\n", rows,
                    EatenProducts::DaysRead, Bench::Median(readMs), qsizetype(scores.size()) + 0LL);

        const QString buffer = catalogue.Names().Buffer().toString();
        const std::string utf8 = buffer.toStdString();
        RowMapModel shown(catalogue.Model());
        for (const char* typed : {"xqz", "ap"}) {
            const std::string needle(typed);
            const QString text = QString::fromLatin1(typed);
            long long occurrences = 0;
            int containing = 0;
            for (const QString& name : std::as_const(names))
                containing += SearchMatch::Fold(name).contains(text) ? 1 : 0;
            QList<double> reference, keystroke, filter;
            for (int i = 0; i < runs.Repeats; ++i) {
                QElapsedTimer timer;
                timer.start();
                occurrences = CountAll(utf8, needle);
                reference << Bench::Ms(timer);
                const SearchMatch::Hit hit = catalogue.FindBest(text);
                keystroke << Bench::Ms(timer);
                shown.ShowRows(catalogue.RankedMatches(text));
                filter << Bench::Ms(timer);
                if ((hit.Row < 0) != (shown.rowCount() == 0) || shown.rowCount() != containing)
                    return 2;
                shown.ShowAll();
            }
            const double ref = Bench::Median(reference);
            std::printf("  \"%s\" in %d rows (%.1f %%), %lld occurrences\n", typed, containing,
                        100.0 * containing / rows, occurrences);
            std::printf("    memmem, every match counted %8.2f ms\n", ref);
            std::printf("    keystroke, ranked           %8.2f ms  %.2fx  (goal <= 1.5x)\n",
                        Bench::Median(keystroke), Bench::Median(keystroke) / ref);
            std::printf("    filtered view               %8.2f ms  %.2fx  (goal <= 2x)\n",
                        Bench::Median(filter), Bench::Median(filter) / ref);
        }
    }
    return BarcodeLookup(3000000, runs.Repeats);
}
