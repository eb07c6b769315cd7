#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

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

// Product names of each table language (1 English, 2 Russian, 3 Lithuanian) are made of these words.
inline constexpr const char* EnglishWords[] = {
    "apple", "Bread", "cheese", "Dried", "egg",  "Fresh", "grape",  "Honey",  "ice",   "Juice", "kefir",
    "Lean",  "milk",  "Nut",    "oat",   "Pear", "rice",  "Salmon", "tomato", "Wheat", "yogurt"};
inline constexpr const char* RussianWords[] = {"яблоко",   "Хлеб",    "сыр",   "Сушёный", "яйцо",  "Свежий",
                                               "виноград", "Мёд",     "лёд",   "Сок",     "кефир", "Постный",
                                               "молоко",   "Орех",    "овёс",  "Груша",   "рис",   "Лосось",
                                               "томат",    "Пшеница", "йогурт"};
inline constexpr const char* LithuanianWords[] = {
    "obuolys", "Duona",   "sūris",  "Džiovinti", "kiaušinis", "Šviežias", "vynuogė",
    "Medus",   "ledai",   "Sultys", "kefyras",   "Liesas",    "pienas",   "Riešutas",
    "avižos",  "Kriaušė", "ryžiai", "Lašiša",    "pomidoras", "Kvietys",  "jogurtas"};

// A product table file of the language with that many rows, the same for the same arguments.
inline QByteArray TableBytes(int language, int rows) {
    QRandomGenerator random(20240601u + uint(language) * 31u + uint(rows));
    const char* const* words = language == 1 ? EnglishWords : language == 2 ? RussianWords : LithuanianWords;
    const int wordCount = int(std::size(EnglishWords));
    QByteArray bytes("\xEF\xBB\xBF");
    bytes.reserve(qsizetype(rows) * 64);
    char numbers[64];
    for (int i = 0; i < rows; ++i) {
        const int count = 1 + int(random.bounded(4));
        for (int w = 0; w < count; ++w) {
            if (w > 0)
                bytes += ' ';
            bytes += words[random.bounded(wordCount)];
        }
        std::snprintf(numbers, sizeof numbers, ";%d;%.1f;%.1f;%.1f;\n", int(random.bounded(900)),
                      random.bounded(300) / 10.0, random.bounded(300) / 10.0, random.bounded(900) / 10.0);
        bytes += numbers;
    }
    return bytes;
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

// "--repeats N" (or the default) and the table sizes named on the command line, or 10
// thousand, 100 thousand and a million rows.
struct Runs {
    int Repeats;
    QList<int> Sizes;
};
inline Runs RunsFromArguments(int argc, char** argv, int defaultRepeats) {
    Runs runs{defaultRepeats, {}};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeats") == 0 && i + 1 < argc)
            runs.Repeats = std::max(1, std::atoi(argv[++i]));
        else
            runs.Sizes.append(std::atoi(argv[i]));
    }
    if (runs.Sizes.isEmpty())
        runs.Sizes = {10000, 100000, 1000000};
    return runs;
}

inline double Median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace Bench
