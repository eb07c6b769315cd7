#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <cstddef>

// What the benchmark programs share: generated product names, timings, table sizes.
namespace Bench {

// Mixed case, marks and three alphabets, so folding and collation have work to do.
inline constexpr const char* Words[] = {"apple", "Bread", "cheese", "Dried",   "egg",       "Fresh", "grape",
                                        "Honey", "ice",   "Juice",  "kefir",   "Lean",      "milk",  "Nut",
                                        "oat",   "Pear",  "Мёд",    "Žirniai", "šokoladas", "Кефир", "хлеб"};

// A product name of one to four words.
inline QString RandomName(QRandomGenerator& random) {
    QString name;
    const int words = 1 + int(random.bounded(4));
    for (int w = 0; w < words; ++w) {
        if (w > 0)
            name += u' ';
        name += QString::fromUtf8(Words[random.bounded(int(std::size(Words)))]);
    }
    return name;
}

// Milliseconds since the timer was last read; the timer starts again.
inline double Ms(QElapsedTimer& timer) {
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

// The table sizes named on the command line, or 10 thousand, 100 thousand and a million rows.
inline QList<int> Sizes(int argc, char** argv) {
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {10000, 100000, 1000000};
    return sizes;
}

} // namespace Bench
