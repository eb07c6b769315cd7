// Times what the user waits for when a product table is loaded: reading and
// decoding the file, the locale sort, splitting into cells and filling the grid,
// for generated tables of 10 thousand, 100 thousand and a million products.
//
//   bench_productload [rows...]     (QT_QPA_PLATFORM=offscreen without a display)
#include "ProductTable.h"
#include "StringGrid.h"
#include "TextFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char* const Words[] = {"apple", "Bread", "cheese", "Dried",   "egg",       "Fresh", "grape",
                             "Honey", "ice",   "Juice",  "kefir",   "Lean",      "milk",  "Nut",
                             "oat",   "Pear",  "ёж",     "Žirniai", "šokoladas", "Кефир", "хлеб"};

QStringList Generate(int rows) {
    QRandomGenerator random(20240601);
    QStringList lines;
    lines.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        QString name;
        const int words = 1 + int(random.bounded(4));
        for (int w = 0; w < words; ++w) {
            if (w > 0)
                name += u' ';
            name += QString::fromUtf8(Words[random.bounded(int(std::size(Words)))]);
        }
        lines.append(name + QStringLiteral(";%1;%2;%3;%4;")
                                .arg(random.bounded(900))
                                .arg(random.bounded(300) / 10.0)
                                .arg(random.bounded(300) / 10.0)
                                .arg(random.bounded(900) / 10.0));
    }
    return lines;
}

double Ms(QElapsedTimer& timer) {
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {10000, 100000, 1000000};

    QTemporaryDir dir;
    StringGrid grid;
    for (int c = 0; c < 6; ++c)
        grid.Model()->AddColumn();
    grid.resize(656, 265);
    grid.show();

    std::printf("%10s %10s %10s %10s %10s %10s %10s\n", "rows", "read ms", "sort ms", "split ms", "fill ms",
                "paint ms", "total ms");
    for (int rows : sizes) {
        const QString path = dir.filePath(QStringLiteral("table.txt"));
        if (!TextFile::WriteLines(path, Generate(rows)))
            return 1;
        QElapsedTimer timer;
        timer.start();
        QStringList lines;
        TextFile::ReadLines(path, lines);
        const double read = Ms(timer);
        ProductTable::SortLines(lines);
        const double sort = Ms(timer);
        ProductTable::Rows split = ProductTable::LinesToRows(lines, grid.ColumnCount());
        lines.clear();
        const double cut = Ms(timer);
        grid.Model()->SetAllCells(std::move(split.Cells));
        const double fill = Ms(timer);
        grid.repaint();
        grid.scrollToBottom();
        grid.repaint();
        const double paint = Ms(timer);
        std::printf("%10d %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f\n", grid.RowCount(), read, sort, cut,
                    fill, paint, read + sort + cut + fill + paint);
    }
    return 0;
}
