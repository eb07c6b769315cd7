#include "SearchMatch.h"

#include <QStringMatcher>

#include <algorithm>

namespace SearchMatch {

QString Lower(const QString& text) {
    return text.toLower();
}

int Position(QStringView lowerName, const QString& lowerText) {
    if (lowerText.isEmpty())
        return 0;
    const qsizetype at = lowerName.indexOf(lowerText);
    return at < 0 ? 0 : int(at) + 1;
}

namespace {

int Usable(const QStringList& names, int rowCount) {
    return int(std::min<qsizetype>(std::max(rowCount, 0), names.size()));
}

// One containment test; the matcher is built once per scan.
int Test(const QStringMatcher& matcher, const QString& name) {
    const qsizetype at = matcher.indexIn(name);
    return at < 0 ? 0 : int(at) + 1;
}

} // namespace

Hit FindFirst(const QStringList& lowerNames, int rowCount, const QString& lowerText) {
    Hit hit;
    const int count = Usable(lowerNames, rowCount);
    if (lowerText.isEmpty())
        return hit;
    const QStringMatcher matcher(lowerText);
    for (int r = 0; r < count; ++r) {
        hit.Position = Test(matcher, lowerNames.at(r));
        if (hit.Position > 0) {
            hit.Row = r;
            return hit;
        }
    }
    return hit;
}

Hit FindNext(const QStringList& lowerNames, int rowCount, int selectedRow, const QString& lowerText) {
    Hit hit;
    const int count = Usable(lowerNames, rowCount);
    if (count == 0 || lowerText.isEmpty())
        return hit;
    const QStringMatcher matcher(lowerText);
    for (int r = std::max(selectedRow, -1) + 1;; ++r) {
        if (r >= count) {
            if (++hit.WrapCount >= 2)
                return hit;
            r = 0;
        }
        hit.Position = Test(matcher, lowerNames.at(r));
        if (hit.Position > 0) {
            hit.Row = r;
            return hit;
        }
    }
}

Hit FindPrevious(const QStringList& lowerNames, int rowCount, int selectedRow, const QString& lowerText) {
    Hit hit;
    const int count = Usable(lowerNames, rowCount);
    if (count == 0 || lowerText.isEmpty())
        return hit;
    const QStringMatcher matcher(lowerText);
    for (int r = std::min(selectedRow, count) - 1;; --r) {
        if (r < 0) {
            if (++hit.WrapCount >= 2)
                return hit;
            r = count - 1;
        }
        hit.Position = Test(matcher, lowerNames.at(r));
        if (hit.Position > 0) {
            hit.Row = r;
            return hit;
        }
    }
}

} // namespace SearchMatch
