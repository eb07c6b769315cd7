// Times the search's folding of a whole table of names, beside plain lower-casing,
// and the type-ahead and find scans over the folded names, for generated tables of
// 10 thousand, 100 thousand and a million products.
//
//   bench_fold [rows...]
#include "BenchSupport.h"
#include "SearchMatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>

namespace {

QStringList Names(int rows) {
    QRandomGenerator random(20240601);
    QStringList names;
    names.reserve(rows);
    for (int i = 0; i < rows; ++i)
        names.append(Bench::RandomName(random));
    return names;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QList<int> sizes = Bench::Sizes(argc, argv);

    QElapsedTimer timer;
    timer.start();
    SearchMatch::Fold(u"x"); // the one-off table
    std::printf("fold table built in %.2f ms\n", Bench::Ms(timer));

    // "zzz" is in no name: every scan reads the whole table.
    std::printf("%10s %10s %10s %10s %12s %12s %12s\n", "rows", "lower ms", "fold ms", "buffer ms",
                "best 'med'", "best 'zzz'", "next 'zzz'");
    for (int rows : sizes) {
        const QStringList names = Names(rows);
        timer.restart();
        QStringList lower;
        lower.reserve(rows);
        for (const QString& name : names)
            lower.append(name.toLower());
        const double lowerMs = Bench::Ms(timer);
        QStringList folded;
        folded.reserve(rows);
        for (const QString& name : names)
            folded.append(SearchMatch::Fold(name));
        const double foldMs = Bench::Ms(timer);
        SearchMatch::FoldedNames buffer;
        buffer.reserve(rows, 0);
        for (const QString& name : names)
            buffer.AppendName(name);
        const double bufferMs = Bench::Ms(timer);
        SearchMatch::FindBest(buffer, rows, QStringLiteral("med"));
        const double bestMs = Bench::Ms(timer);
        SearchMatch::FindBest(buffer, rows, QStringLiteral("zzz"));
        const double noneMs = Bench::Ms(timer);
        SearchMatch::FindNext(buffer, rows, 0, QStringLiteral("zzz"));
        const double nextMs = Bench::Ms(timer);
        std::printf("%10d %10.1f %10.1f %10.1f %12.1f %12.1f %12.1f\n", rows, lowerMs, foldMs, bufferMs,
                    bestMs, noneMs, nextMs);
    }
    return 0;
}
