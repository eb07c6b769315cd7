// Times what the user waits for when a product table is loaded: reading and
// decoding the file, the locale sort, splitting into cells and filling the grid,
// for generated tables of 10 thousand, 100 thousand and a million products.
//
//   bench_productload [rows...]     (QT_QPA_PLATFORM=offscreen without a display)
#include "BenchSupport.h"
#include "ProductTable.h"
#include "StringGrid.h"
#include "TextFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Each line is a random name followed by four semicolon-separated numbers and a trailing
// semicolon. The seed is fixed, so every call yields the same names, and larger tables begin with
// the rows of smaller ones.
QStringList Generate(int rows) {
    QRandomGenerator random(20240601);
    QStringList lines;
    lines.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        lines.append(Bench::RandomName(random) + QStringLiteral(";%1;%2;%3;%4;")
                                                     .arg(random.bounded(900))
                                                     .arg(random.bounded(300) / 10.0)
                                                     .arg(random.bounded(300) / 10.0)
                                                     .arg(random.bounded(900) / 10.0));
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QList<int> sizes = Bench::Sizes(argc, argv);

    QTemporaryDir dir;
    StringGrid grid;
    for (int c = 0; c < ProductTable::ColumnCount; ++c)
        grid.Model()->AddColumn();
    // A fixed window size keeps the visible area the same for every table size.
    grid.resize(656, 265);
    // The grid is shown because repaint only draws a visible widget.
    grid.show();

    std::printf("%10s %10s %10s %10s %10s %10s %10s\n", "rows", "read ms", "sort ms", "split ms", "fill ms",
                "paint ms", "total ms");
    for (int rows : sizes) {
        const QString path = dir.filePath(QStringLiteral("table.txt"));
        // Each size overwrites the same file in the temporary folder.
        if (!TextFile::WriteLines(path, Generate(rows)))
            return 1;
        QElapsedTimer timer;
        timer.start();
        QStringList lines;
        TextFile::ReadLines(path, lines);
        const double read = Bench::Ms(timer);
        ProductTable::SortLines(lines);
        const double sort = Bench::Ms(timer);
        ProductTable::Rows split = ProductTable::LinesToRows(lines, grid.ColumnCount());
        // The text lines are dropped once they are split, and that clear is counted in the split
        // figure.
        lines.clear();
        const double cut = Bench::Ms(timer);
        grid.Model()->SetAllCells(std::move(split.Cells));
        const double fill = Bench::Ms(timer);
        // The grid paints the top, scrolls to the last row and paints again, so the paint figure
        // covers both ends of the table.
        grid.repaint();
        grid.scrollToBottom();
        grid.repaint();
        const double paint = Bench::Ms(timer);
        // The row count is taken from the grid rather than from the requested size, so it shows
        // how many rows were actually filled.
        std::printf("%10d %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f\n", grid.RowCount(), read, sort, cut,
                    fill, paint, read + sort + cut + fill + paint);
    }
    return 0;
}
