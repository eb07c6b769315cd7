// Times the pieces of a product table save: making the file's bytes from the table
// and the durable write, then the whole save (which also keeps the order of the lines
// written), for generated tables in the three languages, read and sorted as the window
// reads them, with one product edited. The hash of the bytes made tells two builds'
// output apart; "kept" says whether the next read took the order the save kept, "read"
// how long that read took, and "sorting" a read of the same file that sorts.
//
// With --tails every line has a tail as shipped lines do, and the table keeps it.
//
//   bench_save [--repeats N] [--tails] [rows...]
#include "BenchSupport.h"
#include "ProductTable.h"
#include "ProductTableFile.h"
#include "TextFile.h"
#include "TextTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<char*> arguments(argv, argv + argc);
    const auto tailsFlag = std::find_if(arguments.begin(), arguments.end(), [](const char* argument) {
        return std::strcmp(argument, "--tails") == 0;
    });
    const bool tails = tailsFlag != arguments.end();
    if (tails)
        arguments.erase(tailsFlag);
    const int columns = tails ? ProductTable::StoredColumnCount : ProductTable::ColumnCount;
    const auto [repeats, sizes] = Bench::RunsFromArguments(int(arguments.size()), arguments.data(), 5);
    QTemporaryDir folder;
    const char* const codes[] = {"en", "ru", "lt"};
    std::printf("%8s %4s %10s %10s %10s %10s %18s %5s %10s %10s\n", "rows", "lang", "bytes ms", "write ms",
                "save ms", "MB", "hash", "kept", "read ms", "sorting ms");
    for (const int rows : sizes) {
        for (int language = 1; language <= 3; ++language) {
            const QString path = QDir(folder.path()).filePath(QStringLiteral("table.txt"));
            {
                QFile file(path);
                QByteArray bytes = Bench::TableBytes(language, rows);
                if (tails)
                    bytes.replace(";\n",
                                  ";fx1;fibre=2.4;sugar=10.4;satfat=0.03;salt=0.01;portion=slice:32;\n");
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
                    return 1;
            }
            ProductTableFile reader;
            if (!reader.read(path, columns, QLocale(), -1))
                return 1;
            ProductTable::CompactRows read = reader.TakeRows();
            TextTable table(columns);
            table.Assign(std::move(read.Text), std::move(read.Cells), std::move(read.Order),
                         reader.SortedBy());
            // An edited table, as a save finds it.
            table.SetText(ProductTable::Kcal, rows / 2, u"123");
            QList<double> build, write, save;
            QByteArray bytes;
            QElapsedTimer timer;
            for (int i = 0; i < repeats; ++i) {
                bytes = QByteArray();
                timer.restart();
                bytes = ProductTableFile::Bytes(table);
                build.append(Bench::Ms(timer));
                if (!TextFile::WriteBytes(path, bytes))
                    return 1;
                write.append(Bench::Ms(timer));
                ProductTableFile writer;
                if (!writer.write(path, table))
                    return 1;
                save.append(Bench::Ms(timer));
            }
            // The save kept the order of what it wrote: the next read takes it instead of sorting.
            timer.restart();
            const bool kept = reader.read(path, columns) && reader.UsedKeptOrder();
            const double keptRead = Bench::Ms(timer);
            reader.TakeRows();
            timer.restart();
            if (!reader.read(path, columns, QLocale(), -1))
                return 1;
            const double sortingRead = Bench::Ms(timer);
            std::printf("%8d %4s %10.1f %10.1f %10.1f %10.1f %18llx %5s %10.1f %10.1f\n", rows,
                        codes[language - 1], Bench::Median(build), Bench::Median(write), Bench::Median(save),
                        double(bytes.size()) / 1e6,
                        static_cast<unsigned long long>(TextFile::ContentHash(bytes)), kept ? "yes" : "no",
                        keptRead, sortingRead);
            std::fflush(stdout);
        }
    }
    return 0;
}
