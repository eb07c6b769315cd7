// Times the search's folding of a whole table of names, beside plain lower-casing,
// and the type-ahead and find scans over the folded names, for generated tables of
// 10 thousand, 100 thousand and a million products.
//
//   bench_fold [rows...]
#include "SearchMatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>

namespace {

const char* const Words[] = {"apple", "Bread", "cheese", "Dried",   "egg",       "Fresh", "grape",
                             "Honey", "ice",   "Juice",  "kefir",   "Lean",      "milk",  "Nut",
                             "oat",   "Pear",  "Мёд",    "Žirniai", "šokoladas", "Кефир", "хлеб"};

QStringList Names(int rows) {
    QRandomGenerator random(20240601);
    QStringList names;
    names.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        QString name;
        const int words = 1 + int(random.bounded(4));
        for (int w = 0; w < words; ++w) {
            if (w > 0)
                name += u' ';
            name += QString::fromUtf8(Words[random.bounded(int(std::size(Words)))]);
        }
        names.append(name);
    }
    return names;
}

double Ms(QElapsedTimer& timer) {
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {10000, 100000, 1000000};

    QElapsedTimer timer;
    timer.start();
    SearchMatch::Fold(u"x"); // the one-off table
    std::printf("fold table built in %.2f ms\n", Ms(timer));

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
        const double lowerMs = Ms(timer);
        QStringList folded;
        folded.reserve(rows);
        for (const QString& name : names)
            folded.append(SearchMatch::Fold(name));
        const double foldMs = Ms(timer);
        SearchMatch::FoldedNames buffer;
        buffer.reserve(rows, 0);
        for (const QString& name : names)
            buffer.AppendName(name);
        const double bufferMs = Ms(timer);
        SearchMatch::FindBest(buffer, rows, QStringLiteral("med"));
        const double bestMs = Ms(timer);
        SearchMatch::FindBest(buffer, rows, QStringLiteral("zzz"));
        const double noneMs = Ms(timer);
        SearchMatch::FindNext(buffer, rows, 0, QStringLiteral("zzz"));
        const double nextMs = Ms(timer);
        std::printf("%10d %10.1f %10.1f %10.1f %12.1f %12.1f %12.1f\n", rows, lowerMs, foldMs, bufferMs,
                    bestMs, noneMs, nextMs);
    }
    return 0;
}
