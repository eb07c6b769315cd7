// Times reading a food database export record by record and turning the records into
// products, for generated exports of 10 thousand, 100 thousand and a million rows in
// the layout of the Open Food Facts export (tab-separated, 25 columns), plain and gzip
// compressed: the import must keep pace with the disk, not make the user wait on it.
// "import ms" is the whole import of the plain file into a new product table (read,
// convert, write atomically, sort and keep the order for the next start); "peak MB" is
// the process's peak resident memory after it.
//
//   bench_import [rows...]
#include "BenchSupport.h"
#include "DelimitedReader.h"
#include "FoodImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <zlib.h>

#include <cstdio>

namespace {

const char* const Header = "code\turl\tcreator\tcreated_t\tproduct_name\tgeneric_name\tquantity\tbrands\t"
                           "categories\tcountries\tcountries_tags\tenergy-kj_100g\tenergy-kcal_100g\t"
                           "energy_100g\tfat_100g\tsaturated-fat_100g\tcarbohydrates_100g\tsugars_100g\t"
                           "fiber_100g\tproteins_100g\tsalt_100g\tsodium_100g\tnutriscore_grade\tnova_group\t"
                           "ecoscore_grade\n";

QByteArray Export(int rows) {
    QRandomGenerator random(20261213u + uint(rows));
    QByteArray bytes(Header);
    bytes.reserve(qsizetype(rows) * 220);
    const char* const countries[] = {"en:lithuania", "en:russia", "en:france,en:germany",
                                     "en:lithuania,en:latvia"};
    for (int i = 0; i < rows; ++i) {
        const int kcal = int(random.bounded(900));
        bytes += QByteArray::number(4770000000000LL + i) + "\thttps://example.org/p/" +
                 QByteArray::number(i) + "\tuser\t1600000000\t" + Bench::RandomName(random).toUtf8() +
                 "\t\t500 g\tBrand " + QByteArray::number(i % 977) + "\tSnacks\t\t" +
                 countries[random.bounded(4)] + '\t' + QByteArray::number(kcal * 4.184, 'f', 0) + '\t' +
                 QByteArray::number(kcal) + '\t' + QByteArray::number(kcal * 4.184, 'f', 0) +
                 "\t12.5\t3.1\t55\t20.2\t2.5\t7.4\t0.9\t0.36\tc\t4\tb\n";
    }
    return bytes;
}

QByteArray Gzip(const QByteArray& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Reads the file through, converting every record with the country filter on.
void Import(const QString& path, qint64& added, qint64& skipped) {
    DelimitedReader reader;
    reader.Open(path);
    reader.SetQuoting(DelimitedReader::Quoting::None);
    QStringList fields;
    reader.Next(fields);
    FoodImport::Mapping mapping = FoodImport::OpenFoodFacts(fields);
    mapping.CountryTag = QStringLiteral("en:lithuania");
    reader.SetWantedFields(mapping.Fields());
    FoodImport::Report report;
    FoodImport::Product product;
    while (reader.Next(fields))
        report.Count(FoodImport::Convert(fields, mapping, product));
    added = report.Added;
    skipped = report.SkippedTotal();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QList<int> sizes = Bench::Sizes(argc, argv);
    QTemporaryDir dir;
    std::printf("%10s %10s %10s %10s %12s %12s %12s %10s\n", "rows", "MB", "gz MB", "added", "plain ms",
                "gzip ms", "import ms", "peak MB");
    for (const int rows : sizes) {
        const QByteArray bytes = Export(rows);
        const QByteArray zipped = Gzip(bytes);
        const QString plainPath = dir.filePath(QStringLiteral("export.csv"));
        const QString gzipPath = dir.filePath(QStringLiteral("export.csv.gz"));
        QFile plain(plainPath);
        QFile gzip(gzipPath);
        if (!plain.open(QIODevice::WriteOnly) || !gzip.open(QIODevice::WriteOnly))
            return 1;
        plain.write(bytes);
        gzip.write(zipped);
        plain.close();
        gzip.close();
        qint64 added = 0;
        qint64 skipped = 0;
        QElapsedTimer timer;
        timer.start();
        Import(plainPath, added, skipped);
        const double plainMs = Bench::Ms(timer);
        timer.restart();
        Import(gzipPath, added, skipped);
        const double gzipMs = Bench::Ms(timer);
        FoodImport::Job job;
        job.Source = plainPath;
        job.Quoted = false;
        {
            DelimitedReader reader;
            QStringList header;
            reader.Open(plainPath);
            reader.Next(header);
            job.Columns = FoodImport::OpenFoodFacts(header);
        }
        job.Table = dir.filePath(QStringLiteral("Fendaro_en.txt"));
        QFile::remove(job.Table);
        FoodImport::Progress progress;
        timer.restart();
        const FoodImport::Result result = FoodImport::Run(job, progress);
        const double importMs = Bench::Ms(timer);
        if (result.Ended != FoodImport::Result::Outcome::Done)
            return 1;
        std::printf("%10d %10.1f %10.1f %10lld %12.0f %12.0f %12.0f %10.0f\n", rows,
                    double(bytes.size()) / 1e6, double(zipped.size()) / 1e6, qlonglong(added), plainMs,
                    gzipMs, importMs, PeakMegabytes());
    }
    return 0;
}
