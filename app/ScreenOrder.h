#pragma once

#include <QList>
#include <QRect>

#include <algorithm>

// Screen order: row by row from the top, left to right within a row. A row is the
// controls whose vertical centres fall within the first (highest-centred) control of
// the row, so a tall group box and the fields beside it count as one row.
template <typename T> void SortInScreenOrder(QList<T>& items, QRect (*rectOf)(const T&)) {
    std::stable_sort(items.begin(), items.end(), [rectOf](const T& a, const T& b) {
        return rectOf(a).center().y() < rectOf(b).center().y();
    });
    QList<T> ordered;
    for (qsizetype start = 0; start < items.size();) {
        const QRect anchor = rectOf(items.at(start));
        qsizetype end = start + 1;
        while (end < items.size() && rectOf(items.at(end)).center().y() <= anchor.bottom())
            ++end;
        QList<T> row = items.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(),
                         [rectOf](const T& a, const T& b) { return rectOf(a).x() < rectOf(b).x(); });
        ordered += row;
        start = end;
    }
    items = ordered;
}
