#include "OrderCache.h"

#include "DataPaths.h"

#include <QtEndian>

#include <cstring>

namespace OrderCache {

namespace {

// The format's name and version: a change of layout changes the last byte.
constexpr char Magic[16] = {'F', 'e', 'n', 'd', 'a', 'r', 'o', ' ', 'o', 'r', 'd', 'e', 'r', '\n', 0, 1};
// Beyond this a collation name is not ours.
constexpr quint32 MaxCollationSize = 4096;

void Put64(QByteArray& out, quint64 v) {
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}
void Put32(QByteArray& out, quint32 v) {
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Reads fixed-size values from the front of a byte view; fails once past its end.
struct Reader {
    QByteArrayView Rest;
    bool Ok = true;
    template <typename T> T Take() {
        T v{};
        if (!Ok || Rest.size() < qsizetype(sizeof(T))) {
            Ok = false;
            return v;
        }
        std::memcpy(&v, Rest.data(), sizeof(T));
        Rest = Rest.sliced(sizeof(T));
        return qFromLittleEndian(v);
    }
    QByteArrayView Bytes(qsizetype n) {
        if (!Ok || n < 0 || Rest.size() < n) {
            Ok = false;
            return {};
        }
        const QByteArrayView taken = Rest.first(n);
        Rest = Rest.sliced(n);
        return taken;
    }
};

QByteArray Header(const Key& key, quint32 rows) {
    QByteArray out(Magic, sizeof Magic);
    Put64(out, quint64(key.File.Size));
    Put64(out, quint64(key.File.ModifiedSeconds));
    Put64(out, quint64(key.File.ModifiedNanoseconds));
    Put64(out, key.File.Hash);
    Put32(out, rows);
    Put32(out, quint32(key.Collation.size()));
    out.append(key.Collation);
    return out;
}

} // namespace

bool Load(const QString& tablePath, const Key& key, std::vector<quint32>& order) {
    order.clear();
    if (tablePath.isEmpty() || key.File.Size < 0)
        return false;
    // Four bytes a row, and the table has at most a row for each of its bytes.
    const qint64 most = qint64(sizeof Magic) + 4 * 8 + 4 + 4 + MaxCollationSize + 8 + 4 * (key.File.Size + 1);
    QByteArray bytes;
    if (!TextFile::ReadBytes(DataPaths::OrderCacheFor(tablePath), bytes, nullptr, nullptr, most))
        return false;
    Reader in{bytes};
    if (in.Bytes(sizeof Magic) != QByteArrayView(Magic, sizeof Magic))
        return false;
    const qint64 size = qint64(in.Take<quint64>());
    const qint64 seconds = qint64(in.Take<quint64>());
    const qint64 nanoseconds = qint64(in.Take<quint64>());
    const quint64 hash = in.Take<quint64>();
    const quint32 rows = in.Take<quint32>();
    const quint32 collationSize = in.Take<quint32>();
    if (!in.Ok || collationSize > MaxCollationSize)
        return false;
    const QByteArrayView collation = in.Bytes(qsizetype(collationSize));
    const quint64 orderHash = in.Take<quint64>();
    if (!in.Ok || size != key.File.Size || seconds != key.File.ModifiedSeconds ||
        nanoseconds != key.File.ModifiedNanoseconds || hash != key.File.Hash || collation != key.Collation)
        return false;
    const QByteArrayView entries = in.Bytes(qsizetype(rows) * qsizetype(sizeof(quint32)));
    if (!in.Ok || !in.Rest.isEmpty() || TextFile::ContentHash(entries) != orderHash)
        return false;
    order.resize(rows);
    // An empty vector's data() may be null, which memcpy must never be given.
    if (rows > 0)
        std::memcpy(order.data(), entries.data(), size_t(entries.size()));
    for (quint32& line : order)
        line = qFromLittleEndian(line);
    return true;
}

bool Store(const QString& tablePath, const Key& key, const std::vector<quint32>& order, size_t rows) {
    if (tablePath.isEmpty() || key.File.Size < 0 || rows > order.size() || rows > 0xFFFFFFFFu)
        return false;
    // One buffer: the header, the entries' hash, the entries (a million rows are 4 MB).
    QByteArray bytes = Header(key, quint32(rows));
    const qsizetype hashAt = bytes.size();
    const qsizetype entriesAt = hashAt + qsizetype(sizeof(quint64));
    bytes.resize(entriesAt + qsizetype(rows * sizeof(quint32)));
    char* const entries = bytes.data() + entriesAt;
    for (size_t i = 0; i < rows; ++i) {
        const quint32 line = qToLittleEndian(order[i]);
        std::memcpy(entries + i * sizeof line, &line, sizeof line);
    }
    const quint64 hash =
        qToLittleEndian(TextFile::ContentHash(QByteArrayView(entries, bytes.size() - entriesAt)));
    std::memcpy(bytes.data() + hashAt, &hash, sizeof hash);
    // A lost order is only sorted again, so no sync; and only a kept order of ours is
    // replaced, never what a link at its name leads to.
    return TextFile::WriteBytes(DataPaths::OrderCacheFor(tablePath), bytes, nullptr,
                                TextFile::WriteOptions{.Durable = false, .FollowLink = false});
}

} // namespace OrderCache
