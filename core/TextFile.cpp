#include "TextFile.h"

#include "FileLimits.h"
#include "LargeMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDateTime>
#include <QSaveFile>
#include <QTimeZone>
#endif

namespace TextFile {

namespace {

FaultHook g_faultHook = nullptr;

int InjectedFault(Step step, const QString& path) {
    return g_faultHook ? g_faultHook(step, path) : 0;
}

QString NotRegularFileReason() {
    return QStringLiteral("Not a regular file");
}

void SetError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

// Files read in this run that did not decode cleanly, by resolved path, with the
// backup name their original bytes go to before the first overwrite.
QMutex g_foreignMutex;
QHash<QString, QString>& ForeignFiles() {
    static QHash<QString, QString> files;
    return files;
}

QString Resolved(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

QString FreeBackupPath(const QString& resolved) {
    QString candidate = resolved + QStringLiteral(".bak");
    for (int n = 2; QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink(); ++n)
        candidate = resolved + QStringLiteral(".bak") + QString::number(n);
    return candidate;
}

#ifdef Q_OS_UNIX

QString SystemReason(int err) {
    return qt_error_string(err);
}

// Opens a regular file for reading without ever waiting on a pipe or a device.
int OpenRegular(const QString& path, struct stat& st, QString* error) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, SystemReason(errno));
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        SetError(error, S_ISREG(st.st_mode) ? SystemReason(err) : NotRegularFileReason());
        ::close(fd);
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const QByteArray& bytes, const QString& path, QString* error) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const int injected = InjectedFault(Step::Write, path);
        const ssize_t n = injected ? (errno = injected, -1) : ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            SetError(error, SystemReason(errno));
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// Without following links, only nothing or a regular file of this user's may be
// replaced: a link, pipe, device or folder standing there, or another user's file, stays.
bool MayReplaceOwn(const QByteArray& native, QString* error) {
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        if (errno == ENOENT)
            return true;
        SetError(error, SystemReason(errno));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        SetError(error, NotRegularFileReason());
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        SetError(error, SystemReason(EPERM));
        return false;
    }
    return true;
}

// The file a write to path replaces: path itself, or what a link at path leads to.
// Fails for anything but a regular file or a name that does not exist yet.
bool WriteTarget(const QString& path, bool followLink, QByteArray& target, bool& exists, mode_t& mode,
                 QString* error) {
    const QByteArray native = QFile::encodeName(path);
    target = native;
    exists = false;
    mode = 0600;
    if (!followLink && !MayReplaceOwn(native, error))
        return false;
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        if (errno == ENOENT)
            return true;
        SetError(error, SystemReason(errno));
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        // A dangling link or a loop is reported, never replaced by a file.
        if (::stat(native.constData(), &st) != 0) {
            SetError(error, SystemReason(errno));
            return false;
        }
        char* real = ::realpath(native.constData(), nullptr);
        if (!real) {
            SetError(error, SystemReason(errno));
            return false;
        }
        target = QByteArray(real);
        std::free(real);
    }
    if (!S_ISREG(st.st_mode)) {
        SetError(error, NotRegularFileReason());
        return false;
    }
    exists = true;
    mode = st.st_mode & 07777;
    return true;
}

bool WriteReplacing(const QString& path, const QByteArray& target, mode_t mode, const Pieces& next,
                    const WriteOptions& options, QString* error) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    // Hidden either way, and a name the start-up's leftover sweep knows as ours.
    const QByteArray name = target.mid(slash + 1);
    QByteArray temporary = (slash < 0 ? QByteArray("./") : target.left(slash + 1)) +
                           (name.startsWith('.') ? name : '.' + name) + QByteArray(".XXXXXX");
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // owner-only until told otherwise
    if (fd < 0) {
        SetError(error, SystemReason(errno));
        return false;
    }
    auto fail = [&](int err) {
        SetError(error, SystemReason(err));
        ::close(fd);
        ::unlink(temporary.constData());
        return false;
    };
    if (mode != 0600 && ::fchmod(fd, mode) != 0)
        return fail(errno);
    // Memory running out while a piece is made is a failed save like any other: the
    // temporary goes, the old file stays.
    try {
        QByteArray piece;
        for (bool more = true; more;) {
            piece.resize(0); // keeps its room for the next piece
            more = next(piece);
            if (!WriteAll(fd, piece, path, error)) {
                ::close(fd);
                ::unlink(temporary.constData());
                return false;
            }
        }
    } catch (const std::bad_alloc&) {
        return fail(ENOMEM);
    }
    if (options.Durable) {
        if (const int injected = InjectedFault(Step::Sync, path))
            return fail(injected);
        if (::fsync(fd) != 0)
            return fail(errno);
        InjectedFault(Step::Synced, path);
    }
    const int closed = ::close(fd);
    if (closed != 0) {
        const int err = errno;
        ::unlink(temporary.constData());
        SetError(error, SystemReason(err));
        return false;
    }
    // Asked again just before the rename: something may have come to stand at the name.
    if (!options.FollowLink && !MayReplaceOwn(target, error)) {
        ::unlink(temporary.constData());
        return false;
    }
    const int injected = InjectedFault(Step::Rename, path);
    if (injected || ::rename(temporary.constData(), target.constData()) != 0) {
        const int err = injected ? injected : errno;
        ::unlink(temporary.constData());
        SetError(error, SystemReason(err));
        return false;
    }
    if (!options.Durable)
        return true;
    // The new name must survive a crash as well; not every file system syncs folders.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        if (::fsync(dir) == 0)
            InjectedFault(Step::FolderSynced, path);
        ::close(dir);
    }
    return true;
}

#endif

} // namespace

void SetFaultHook(FaultHook hook) {
    g_faultHook = hook;
}

namespace {

constexpr char16_t Replacement = 0xFFFD;

// Qt's UTF-32 decoder takes any 32-bit value, and beyond U+10FFFF makes surrogates (even
// valid-looking pairs) of it; a value that is no character is replaced here instead.
QString DecodeUtf32(QByteArrayView input, bool bigEndian, bool& clean) {
    const qsizetype units = input.size() / 4;
    // Spare room after the text, as Decode leaves it.
    const qsizetype size = 2 * units + 1;
    QString text(size + size / 64 + 1024, Qt::Uninitialized);
    LargeMemory::PreferLargePages(text);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const uchar* in = reinterpret_cast<const uchar*>(input.data());
    clean = input.size() % 4 == 0;
    for (qsizetype i = 0; i < units; ++i, in += 4) {
        const char32_t c = bigEndian ? qFromBigEndian<quint32>(in) : qFromLittleEndian<quint32>(in);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            *out++ = Replacement;
            clean = false;
        } else if (c >= 0x10000) {
            *out++ = QChar::highSurrogate(c);
            *out++ = QChar::lowSurrogate(c);
        } else {
            *out++ = char16_t(c);
        }
    }
    if (input.size() % 4 != 0)
        *out++ = Replacement; // a cut-off last character
    text.truncate(out - reinterpret_cast<const char16_t*>(text.constData()));
    return text;
}

// Qt passes a lone UTF-16 surrogate through without an error; it is no character and
// cannot be written back. Replaced in place; false when there was one.
bool ReplaceLoneSurrogates(QString& text) {
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    const qsizetype size = text.size();
    bool none = true;
    qsizetype i = 0;
    while (i < size) {
#if defined(__SSE2__)
        // Eight units at a time while none is a surrogate (the usual case throughout).
        const __m128i mask = _mm_set1_epi16(short(0xF800));
        const __m128i surrogate = _mm_set1_epi16(short(0xD800));
        while (size - i >= 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, mask), surrogate)) != 0)
                break;
            i += 8;
        }
        if (i == size)
            break;
#endif
        const char16_t c = begin[i];
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(begin[i + 1])) {
            i += 2;
            continue;
        }
        if (QChar::isSurrogate(c)) {
            begin[i] = Replacement;
            none = false;
        }
        ++i;
    }
    return none;
}

} // namespace

QString Decode(const QByteArray& bytes, bool* clean) {
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype skip = 0;
    // The UTF-32 marks first: FF FE 00 00 also starts like the UTF-16 one.
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4))) {
        encoding = QStringConverter::Utf32LE;
        skip = 4;
    } else if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4))) {
        encoding = QStringConverter::Utf32BE;
        skip = 4;
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        skip = 3;
    } else if (bytes.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        skip = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding = QStringConverter::Utf16BE;
        skip = 2;
    }
    const QByteArrayView input = QByteArrayView(bytes).sliced(skip);
    if (encoding == QStringConverter::Utf32LE || encoding == QStringConverter::Utf32BE) {
        bool decodedCleanly = true;
        QString text = DecodeUtf32(input, encoding == QStringConverter::Utf32BE, decodedCleanly);
        if (clean)
            *clean = decodedCleanly;
        return text;
    }
    // The mark was skipped above: a U+FEFF after it is the text's own and stays.
    QStringDecoder decoder(encoding,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // What decode() does, with the room made ready for a large text first.
    // Spare room after the text, never touched unless used: a table keeps its cells' text
    // in it, and an edit must not move all of it.
    const qsizetype room = decoder.requiredSpace(input.size());
    QString text(room + room / 64 + 1024, Qt::Uninitialized);
    LargeMemory::PreferLargePages(text);
    text.truncate(decoder.appendToBuffer(text.data(), input) - text.constData());
    const bool noLoneSurrogate = ReplaceLoneSurrogates(text);
    // A cut-off last character gives a replacement without counting as an error.
    const qsizetype unit = encoding == QStringConverter::Utf8 ? 1 : 2;
    if (clean)
        *clean = !decoder.hasError() && noLoneSurrogate && (bytes.size() - skip) % unit == 0;
    return text;
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

bool fexists(const QString& path) {
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat st {};
    const int fd = OpenRegular(path, st, nullptr);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
#else
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
#endif
}

namespace {

// Four independent multiply-rotate lanes over 32-byte blocks, then the tail: a few
// gigabytes a second, and every byte and the length change the result.
constexpr quint64 P1 = 0x9E3779B185EBCA87ull;
constexpr quint64 P2 = 0xC2B2AE3D27D4EB4Full;
constexpr quint64 P3 = 0x165667B19E3779F9ull;
constexpr quint64 P4 = 0x85EBCA77C2B2AE63ull;
constexpr quint64 P5 = 0x27D4EB2F165667C5ull;

inline quint64 Rotl(quint64 x, int r) {
    return (x << r) | (x >> (64 - r));
}
inline quint64 Load64(const char* p) {
    quint64 v;
    std::memcpy(&v, p, sizeof v);
    return qFromLittleEndian(v);
}
inline quint64 Round(quint64 acc, quint64 input) {
    return Rotl(acc + input * P2, 31) * P1;
}
inline void Blocks(quint64* lanes, const char*& p, const char* end) {
    quint64 v1 = lanes[0], v2 = lanes[1], v3 = lanes[2], v4 = lanes[3];
    for (; end - p >= 32; p += 32) {
        v1 = Round(v1, Load64(p));
        v2 = Round(v2, Load64(p + 8));
        v3 = Round(v3, Load64(p + 16));
        v4 = Round(v4, Load64(p + 24));
    }
    lanes[0] = v1, lanes[1] = v2, lanes[2] = v3, lanes[3] = v4;
}

} // namespace

void ContentHasher::Add(QByteArrayView bytes) {
    if (m_size == 0 && m_pendingSize == 0) {
        m_lanes[0] = P1 + P2;
        m_lanes[1] = P2;
        m_lanes[2] = 0;
        m_lanes[3] = 0 - P1;
    }
    m_size += quint64(bytes.size());
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    if (m_pendingSize > 0) {
        const int take = int(std::min<qsizetype>(32 - m_pendingSize, end - p));
        std::memcpy(m_pending + m_pendingSize, p, size_t(take));
        m_pendingSize += take;
        p += take;
        if (m_pendingSize < 32)
            return;
        const char* block = m_pending;
        Blocks(m_lanes, block, m_pending + 32);
        m_pendingSize = 0;
    }
    Blocks(m_lanes, p, end);
    m_pendingSize = int(end - p);
    std::memcpy(m_pending, p, size_t(m_pendingSize));
}

quint64 ContentHasher::Result() const {
    quint64 h;
    if (m_size >= 32) {
        h = Rotl(m_lanes[0], 1) + Rotl(m_lanes[1], 7) + Rotl(m_lanes[2], 12) + Rotl(m_lanes[3], 18);
        for (const quint64 v : m_lanes)
            h = (h ^ Round(0, v)) * P1 + P4;
    } else {
        h = P5;
    }
    h += m_size;
    const char* p = m_pending;
    const char* const end = p + m_pendingSize;
    for (; end - p >= 8; p += 8)
        h = Rotl(h ^ Round(0, Load64(p)), 27) * P1 + P4;
    for (; p < end; ++p)
        h = Rotl(h ^ (quint64(uchar(*p)) * P5), 11) * P1;
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    h ^= h >> 32;
    return h;
}

quint64 ContentHash(QByteArrayView bytes) {
    ContentHasher hasher;
    hasher.Add(bytes);
    return hasher.Result();
}

bool CurrentState(const QString& path, ReadState& state) {
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    state.Size = qint64(st.st_size);
    state.ModifiedSeconds = qint64(st.st_mtim.tv_sec);
    state.ModifiedNanoseconds = qint64(st.st_mtim.tv_nsec);
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    state.Size = info.size();
    const qint64 ms = info.lastModified(QTimeZone::UTC).toMSecsSinceEpoch();
    state.ModifiedSeconds = ms / 1000;
    state.ModifiedNanoseconds = ms % 1000 * 1000000;
#endif
    return true;
}

bool ReadBytes(const QString& path, QByteArray& bytes, QString* error, ReadState* state, qint64 maxSize) {
    if (path.isEmpty()) {
        SetError(error, QStringLiteral("No file name"));
        return false;
    }
    const qint64 limit = maxSize < 0 ? FileLimits::Largest() : maxSize;
#ifdef Q_OS_UNIX
    struct stat st {};
    const int fd = OpenRegular(path, st, error);
    if (fd < 0)
        return false;
    // Before any room is taken: a sparse file can claim any size at all.
    if (qint64(st.st_size) > limit) {
        SetError(error, FileLimits::TooLargeReason(qint64(st.st_size), limit));
        ::close(fd);
        return false;
    }
    QByteArray content;
    // Memory running out is a read that failed, with its reason, never an exception
    // that ends the program.
    try {
        content.reserve(qsizetype(st.st_size));
        LargeMemory::PreferLargePages(content);
        char buffer[65536];
        for (;;) {
            const int injected = InjectedFault(Step::Read, path);
            const ssize_t n = injected ? (errno = injected, -1) : ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                SetError(error, SystemReason(errno));
                ::close(fd);
                return false;
            }
            if (n == 0)
                break;
            // A file that grows while it is read is held to the same limit.
            if (content.size() + qint64(n) > limit) {
                struct stat now {};
                const qint64 size = ::fstat(fd, &now) == 0 ? qint64(now.st_size) : content.size() + qint64(n);
                SetError(error, FileLimits::TooLargeReason(qMax(size, content.size() + qint64(n)), limit));
                ::close(fd);
                return false;
            }
            content.append(buffer, qsizetype(n));
        }
    } catch (const std::bad_alloc&) {
        ::close(fd);
        SetError(error, SystemReason(ENOMEM));
        return false;
    }
    ::close(fd);
    bytes = std::move(content);
    if (state) {
        state->Size = qint64(st.st_size);
        state->ModifiedSeconds = qint64(st.st_mtim.tv_sec);
        state->ModifiedNanoseconds = qint64(st.st_mtim.tv_nsec);
    }
    return true;
#else
    if (!QFileInfo(path).isFile()) {
        SetError(error, NotRegularFileReason());
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, file.errorString());
        return false;
    }
    if (file.size() > limit) {
        SetError(error, FileLimits::TooLargeReason(file.size(), limit));
        return false;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        SetError(error, file.errorString());
        return false;
    }
    bytes = std::move(content);
    if (state)
        CurrentState(path, *state);
    return true;
#endif
}

bool ReadLines(const QString& path, QStringList& lines, QString* error, bool* clean, qint64 maxSize) {
    QString text;
    if (!ReadText(path, text, error, clean, nullptr, maxSize))
        return false;
    lines = SplitLines(text);
    return true;
}

bool ReadText(const QString& path, QString& text, QString* error, bool* clean, ReadState* state,
              qint64 maxSize) {
    QByteArray bytes;
    if (!ReadBytes(path, bytes, error, state, maxSize))
        return false;
    if (state)
        state->Hash = ContentHash(bytes);
    bool decodedCleanly = true;
    try {
        text = Decode(bytes, &decodedCleanly);
    } catch (const std::bad_alloc&) {
        SetError(error, SystemReason(ENOMEM));
        return false;
    }
    bytes = QByteArray(); // the text alone is kept from here on
    if (clean)
        *clean = decodedCleanly;
    const QString resolved = Resolved(path);
    const QMutexLocker lock(&g_foreignMutex);
    if (!decodedCleanly && !ForeignFiles().contains(resolved))
        ForeignFiles().insert(resolved, FreeBackupPath(resolved));
    else if (decodedCleanly)
        ForeignFiles().remove(resolved); // the file was replaced by clean text meanwhile
    return true;
}

QString ForeignBackupPath(const QString& path) {
    const QString resolved = Resolved(path);
    const QMutexLocker lock(&g_foreignMutex);
    const auto it = ForeignFiles().constFind(resolved);
    return it != ForeignFiles().constEnd() ? *it : FreeBackupPath(resolved);
}

bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error, const WriteOptions& options) {
    return WritePieces(
        path,
        [&bytes](QByteArray& piece) {
            piece = bytes;
            return false;
        },
        error, options);
}

bool WritePieces(const QString& path, const Pieces& next, QString* error, const WriteOptions& options) {
    if (path.isEmpty()) {
        SetError(error, QStringLiteral("No file name"));
        return false;
    }
    // A file that did not read cleanly keeps its original bytes beside it before
    // it is replaced for the first time.
    QString resolved;
    QString backup;
    {
        resolved = Resolved(path);
        const QMutexLocker lock(&g_foreignMutex);
        backup = ForeignFiles().value(resolved);
    }
    if (!backup.isEmpty() && QFileInfo(path).isFile()) {
        if (QFileInfo(backup).exists() || QFileInfo(backup).isSymLink())
            backup = FreeBackupPath(resolved);
        QByteArray original;
        if (!ReadBytes(path, original, error) || !WriteBytes(backup, original, error))
            return false;
    }
#ifdef Q_OS_UNIX
    QByteArray target;
    bool exists = false;
    mode_t mode = 0600;
    if (!WriteTarget(path, options.FollowLink, target, exists, mode, error) ||
        !WriteReplacing(path, target, mode, next, options, error))
        return false;
#else
    if ((QFileInfo(path).exists() && !QFileInfo(path).isFile()) ||
        (!options.FollowLink && QFileInfo(path).isSymLink())) {
        SetError(error, NotRegularFileReason());
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        SetError(error, file.errorString());
        return false;
    }
    QByteArray piece;
    bool written = true;
    for (bool more = true; more && written;) {
        piece.resize(0); // keeps its room for the next piece
        more = next(piece);
        written = file.write(piece) == piece.size();
    }
    if (!written || !file.flush() || !file.commit()) {
        SetError(error, file.errorString());
        file.cancelWriting();
        return false;
    }
#endif
    if (!backup.isEmpty()) {
        const QMutexLocker lock(&g_foreignMutex);
        ForeignFiles().remove(resolved);
    }
    return true;
}

bool WriteLines(const QString& path, const QStringList& lines, QString* error, bool byteOrderMark) {
    QByteArray bytes = byteOrderMark ? QByteArray(Utf8ByteOrderMark) : QByteArray();
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return WriteBytes(path, bytes, error);
}

QByteArray Stamp(const QString& path) {
    if (path.isEmpty())
        return QByteArray();
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino)) + ':' +
           QByteArray::number(qlonglong(st.st_size)) + ':' +
           QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
#else
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray();
    return QByteArray::number(info.size()) + ':' +
           QByteArray::number(info.lastModified(QTimeZone::UTC).toMSecsSinceEpoch());
#endif
}

bool MakePrivatePath(const QString& path, QString* error) {
    if (path.isEmpty()) {
        SetError(error, QStringLiteral("No folder"));
        return false;
    }
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir())
        return true;
#ifdef Q_OS_UNIX
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute && !MakePrivatePath(parent, error))
        return false;
    if (::mkdir(QFile::encodeName(absolute).constData(), 0700) == 0)
        return true;
    const int err = errno;
    if (err != EEXIST) {
        SetError(error, SystemReason(err));
        return false;
    }
    // Something stands at the name: a folder made meanwhile, or a file, pipe or link.
    if (QFileInfo(absolute).isDir())
        return true;
    SetError(error, SystemReason(ENOTDIR));
    return false;
#else
    if (QDir().mkpath(absolute))
        return true;
    SetError(error, QStringLiteral("The folder could not be created"));
    return false;
#endif
}

QString JoinFields(const QStringList& cells) {
    QString line;
    for (const QString& cell : cells) {
        line += cell;
        line += u';';
    }
    return line;
}

} // namespace TextFile
