#pragma once

#include "TextFile.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The product table's sort order kept beside the table file, so that a start-up with
// an unchanged table skips the sort. Never needed and never trusted: it is used only
// while it matches the table file (size, modification time, a hash of its bytes) and
// the collation and sort rule exactly; anything else (missing, stale, damaged, another
// locale, ICU version or rule) is ignored, and the caller sorts and stores a fresh one.
namespace OrderCache {

// Tables with fewer rows sort in a moment: no order is kept for them.
inline constexpr int MinRows = 10000;

struct Key {
    TextFile::ReadState File; // the table file as read (size, time, hash)
    QByteArray Collation;     // ProductTable::CollationIdentity
};

// The kept order for the table as key describes it; false, with order empty, when
// there is none that fits. The caller still checks it names every line once.
bool Load(const QString& tablePath, const Key& key, std::vector<quint32>& order);

// Keeps the first rows entries of order for the table as key describes it. Replaces
// the old one atomically but unsynced (a damaged one is only ever ignored); whatever
// else stands at its name (a link, a folder, another user's file) stays.
bool Store(const QString& tablePath, const Key& key, const std::vector<quint32>& order, size_t rows);

} // namespace OrderCache
