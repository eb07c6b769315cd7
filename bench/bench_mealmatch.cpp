// Times matching the rows of an appended meal list to the product table for their
// nutrients: one pass over the table's folded names for the whole list, for lists of
// 100 and 10 thousand rows against generated tables of 10 thousand, 100 thousand and
// a million products. Half of each list names a product of the table. Names are
// unique as in a real table, and then drawn from few words, so one name stands on
// thousands of rows.
//
//   bench_mealmatch [--repeats N] [rows...]
#include "BenchSupport.h"
#include "Diary.h"
#include "NumberText.h"
#include "ProductTable.h"
#include "SearchMatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Bench::Runs runs = Bench::RunsFromArguments(argc, argv, 5);

    std::printf("%10s %10s %10s %12s %10s   (median of %d runs)\n", "names", "table", "list", "match ms",
                "found", runs.Repeats);
    for (const bool unique : {true, false})
        for (int tableRows : runs.Sizes) {
            QRandomGenerator random(20261213);
            std::vector<QStringList> products;
            products.reserve(size_t(tableRows));
            SearchMatch::FoldedNames names;
            names.reserve(tableRows, qsizetype(tableRows) * 20);
            for (int p = 0; p < tableRows; ++p) {
                QString name = Bench::RandomName(random);
                if (unique)
                    name += u' ' + QString::number(p);
                QStringList cells{name, QString::number(random.bounded(900)),
                                  NumberText::FloatToText(random.bounded(300) / 10.0),
                                  NumberText::FloatToText(random.bounded(300) / 10.0),
                                  NumberText::FloatToText(random.bounded(900) / 10.0)};
                names.AppendName(cells.at(ProductTable::Name));
                products.push_back(std::move(cells));
            }
            const Diary::ProductTableView table{
                &names, tableRows, [&](int column, int row) { return products[size_t(row)].at(column); }};

            for (int listRows : {100, 10000}) {
                QList<QStringList> list;
                list.reserve(listRows);
                for (int i = 0; i < listRows; ++i) {
                    const QStringList& product = products[size_t(random.bounded(tableRows))];
                    // Every other row names a product of the table; the rest are kcal it does not have.
                    const QString kcal =
                        i % 2 == 0 ? product.at(ProductTable::Kcal) : QStringLiteral("1000.5");
                    list.append({product.at(ProductTable::Name), QStringLiteral("100 g"), kcal,
                                 QStringLiteral("100"), kcal, QString(), QString(), QString()});
                }
                QList<double> times;
                int found = 0;
                for (int run = 0; run < runs.Repeats; ++run) {
                    QList<QStringList> rows = list;
                    QElapsedTimer timer;
                    timer.start();
                    Diary::TakeNutrientsFromProducts(rows, table);
                    times.append(Bench::Ms(timer));
                    found = 0;
                    for (const QStringList& row : std::as_const(rows))
                        found += row.at(Diary::Carbohydrate).isEmpty() ? 0 : 1;
                }
                std::printf("%10s %10d %10d %12.2f %10d\n", unique ? "unique" : "repeated", tableRows,
                            listRows, Bench::Median(times), found);
            }
        }
    return 0;
}
