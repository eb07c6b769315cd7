#pragma once

#include <QByteArray>
#include <QStringList>

#include <array>
#include <functional>

// Whole-file text reading and writing shared by the product tables, meal lists and settings.
namespace TextFile {

// UTF-8 unless a byte-order mark says UTF-8, UTF-16 or UTF-32 (either byte order).
// Invalid sequences become replacement characters; nothing here fails. clean, when
// given, tells whether every byte was valid in that encoding.
QString Decode(const QByteArray& bytes, bool* clean = nullptr);

// Lines end at CR, LF or CR LF; a break at the very end adds no empty line.
QStringList SplitLines(const QString& text);

// True when a regular file (or a link to one) at the path can be opened for reading.
// Pipes, devices and sockets do not count: opening or reading them could block.
bool fexists(const QString& path);

// What a read saw: the file's size and modification time when it was opened, and,
// from ReadText, a hash of the bytes read (see ContentHash).
struct ReadState {
    qint64 Size = -1;
    qint64 ModifiedSeconds = 0;
    qint64 ModifiedNanoseconds = 0;
    quint64 Hash = 0;
};

// A fast 64-bit hash of bytes, the same on every run and machine; for telling whether
// a file still holds what it held, not for security.
quint64 ContentHash(QByteArrayView bytes);

// The same hash of bytes given piece by piece.
class ContentHasher {
public:
    void Add(QByteArrayView bytes);
    quint64 Result() const;

private:
    quint64 m_lanes[4] = {};
    quint64 m_size = 0;
    char m_pending[32] = {};
    int m_pendingSize = 0;
};

// The whole content of a regular file. Never blocks on a pipe or a device: anything
// but a regular file fails, as does a link loop. On failure returns false with the
// system's reason and leaves bytes as they were. A file of more than maxSize bytes
// fails before any room is taken for it, with FileLimits::TooLargeReason; a negative
// maxSize stands for FileLimits::Largest().
bool ReadBytes(const QString& path, QByteArray& bytes, QString* error = nullptr, ReadState* state = nullptr,
               qint64 maxSize = -1);

// Reads and decodes the whole file. On failure returns false with a reason.
// A file that did not decode cleanly (clean = false) is kept as it was: its original
// bytes are copied to ForeignBackupPath() before the first write replaces it.
bool ReadLines(const QString& path, QStringList& lines, QString* error = nullptr, bool* clean = nullptr,
               qint64 maxSize = -1);

// The same as one text, for a caller that splits the lines itself.
bool ReadText(const QString& path, QString& text, QString* error = nullptr, bool* clean = nullptr,
              ReadState* state = nullptr, qint64 maxSize = -1);

// Where the original bytes of a file that did not read cleanly are kept before it is
// first overwritten: beside it, "<name>.bak" or the first free "<name>.bakN".
QString ForeignBackupPath(const QString& path);

// How a write replaces its file. The defaults suit the user's data; a cache that a
// crash may lose, but that must never be half-written, turns both off.
struct WriteOptions {
    // The new file is synced before it takes the name, and its folder after.
    bool Durable = true;
    // A link at the name is written through. Off: only nothing, or a regular file of
    // this user's, is replaced; anything else at the name, a link too, stays as it is.
    bool FollowLink = true;
};

// Replaces the file with bytes, atomically and durably: the bytes go to a new file
// beside it (".<name>.XXXXXX", or "<name>.XXXXXX" for a name that is hidden already),
// which is synced and then renamed over the old one. On any failure the old file is
// left byte for byte, the new one is removed and the system's reason is returned ("No
// space left on device"). A link to a regular file is written through; a pipe, device,
// socket, folder or link loop is never replaced. A new file is readable by its owner
// only; an existing file keeps its mode.
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                const WriteOptions& options = {});

// The same for bytes made piece by piece, so that a large file is never whole in memory:
// next(piece) is given an empty piece to fill and returns false with the last one.
using Pieces = std::function<bool(QByteArray& piece)>;
bool WritePieces(const QString& path, const Pieces& next, QString* error = nullptr,
                 const WriteOptions& options = {});

// Writes UTF-8 with a byte-order mark, LF after every line, with WriteBytes.
// Without the mark when byteOrderMark is false (files other programs read as plain text).
bool WriteLines(const QString& path, const QStringList& lines, QString* error = nullptr,
                bool byteOrderMark = true);

// The UTF-8 byte-order mark WriteLines starts a file with.
inline constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";

// The size and modification time of the file at path now (no hash); false when there is none.
bool CurrentState(const QString& path, ReadState& state);

// What identifies a file's present state on disk (identity, size, modification time);
// empty when there is no such file. A save by any program changes it.
QByteArray Stamp(const QString& path);

// Creates a folder and its parents; the folders created are private to their owner.
// On failure returns false with the system's reason ("Permission denied").
bool MakePrivatePath(const QString& path, QString* error = nullptr);

// The five cells each followed by ";".
QString JoinFields(const QStringList& cells);

// Fault injection for tests: when set, called before each step of a read or a write;
// a non-zero result is taken as the errno with which that step failed. Synced and
// FolderSynced only observe: called right after the file's and its folder's sync
// succeeded, their result is ignored.
enum class Step { Read, Write, Sync, Rename, Synced, FolderSynced };
using FaultHook = int (*)(Step step, const QString& path);
void SetFaultHook(FaultHook hook);

} // namespace TextFile
