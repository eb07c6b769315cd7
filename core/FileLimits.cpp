/*
 * Gives each file kind a size limit. A per-kind override, held in atomics so any thread may read
 * it, replaces the usual value while it is zero or more. Largest takes the maximum over all kinds.
 * SizeText and TooLargeReason turn sizes into text in units of 1024, using whole tenths.
 */
#include "FileLimits.h"

#include <QAtomicInteger>

#include <array>

namespace FileLimits {

namespace {

constexpr qint64 MiB = qint64(1) << 20;
constexpr qint64 GiB = qint64(1) << 30;

constexpr std::array<qint64, 5> Usual{
    4 * GiB,  // ProductTable
    64 * MiB, // MealFile
    64 * MiB, // DiaryDay
    64,       // Need: a number and a line break, never more
    16 * MiB, // Settings
};

std::array<QAtomicInteger<qint64>, Usual.size()>& Overrides() {
    // -1 means no override. SetMaxSize stores -1 for any negative size, so MaxSize falls back to
    // Usual.
    static std::array<QAtomicInteger<qint64>, Usual.size()> overrides{-1, -1, -1, -1, -1};
    return overrides;
}

} // namespace

qint64 MaxSize(Kind kind) {
    const size_t i = size_t(kind);
    const qint64 set = Overrides()[i].loadRelaxed();
    return set >= 0 ? set : Usual[i];
}

qint64 Largest() {
    qint64 most = 0;
    for (size_t i = 0; i < Usual.size(); ++i)
        most = qMax(most, MaxSize(Kind(i)));
    return most;
}

void SetMaxSize(Kind kind, qint64 bytes) {
    Overrides()[size_t(kind)].storeRelaxed(bytes < 0 ? -1 : bytes);
}

QString SizeText(qint64 bytes, bool roundUp) {
    static const char* const Units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" bytes");
    int unit = 0;
    qint64 scale = 1024;
    while (unit + 1 < int(std::size(Units)) && bytes / scale >= 1024) {
        scale *= 1024;
        ++unit;
    }
    // Tenths of the unit, in whole numbers: no floating point rounding at the edge.
    const quint64 rest10 = quint64(bytes % scale) * 10; // below 2^64 even in exabytes
    // Example: 67,200,000 bytes with roundUp. Scale stops at 1,048,576 (unit MB, quotient 64). The
    // rest is 91,136, and times 10 that is 911,360, below scale, so tenths = 640. Rounding up
    // gives 641, shown as "64.1 MB".
    qint64 tenths = bytes / scale * 10 + qint64(rest10 / quint64(scale));
    if (roundUp && rest10 % quint64(scale) != 0)
        ++tenths;
    QString text = QString::number(tenths / 10);
    if (tenths % 10 != 0)
        text += u'.' + QString::number(tenths % 10);
    return text + u' ' + QLatin1String(Units[unit]);
}

QString TooLargeReason(qint64 size, qint64 limit) {
    return QStringLiteral("The file is too large: %1 (the most this file may hold is %2).")
        .arg(SizeText(size, true), SizeText(limit, false));
}

} // namespace FileLimits
