#include "DelimitedReader.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <array>

namespace {

constexpr qsizetype ChunkBytes = 256 * 1024;

QString TooLongRecordReason() {
    return QStringLiteral("A record is longer than 4 MB: is a quote left open?");
}

} // namespace

// Where the decoded bytes come from: a plain file, a gzip file, or memory.
class DelimitedReader::Source {
public:
    virtual ~Source() = default;
    // Up to max bytes into out; 0 at the end, -1 on an error (reason in Error()).
    virtual qint64 Read(char* out, qint64 max) = 0;
    virtual qint64 Position() const = 0;
    QString Error;
};

namespace {

class MemorySource final : public DelimitedReader::Source {
public:
    explicit MemorySource(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    qint64 Read(char* out, qint64 max) override {
        const qint64 n = std::min<qint64>(max, m_bytes.size() - m_pos);
        std::copy_n(m_bytes.constData() + m_pos, n, out);
        m_pos += n;
        return n;
    }
    qint64 Position() const override { return m_pos; }

private:
    QByteArray m_bytes;
    qint64 m_pos = 0;
};

class FileSource final : public DelimitedReader::Source {
public:
    explicit FileSource(std::unique_ptr<QFile> file) : m_file(std::move(file)) {}
    qint64 Read(char* out, qint64 max) override {
        const qint64 n = m_file->read(out, max);
        if (n < 0)
            Error = m_file->errorString();
        return n;
    }
    qint64 Position() const override { return m_file->pos(); }

private:
    std::unique_ptr<QFile> m_file;
};

// A gzip file, member after member as gzip itself reads a concatenation.
class GzipSource final : public DelimitedReader::Source {
public:
    explicit GzipSource(std::unique_ptr<QFile> file) : m_file(std::move(file)) {
        m_ready = inflateInit2(&m_stream, 15 + 16) == Z_OK;
    }
    ~GzipSource() override {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    GzipSource(const GzipSource&) = delete;
    GzipSource& operator=(const GzipSource&) = delete;

    qint64 Read(char* out, qint64 max) override {
        if (!m_ready) {
            Error = QStringLiteral("Not enough memory to decompress");
            return -1;
        }
        m_stream.next_out = reinterpret_cast<Bytef*>(out);
        m_stream.avail_out = uInt(std::min<qint64>(max, ChunkBytes));
        const uInt room = m_stream.avail_out;
        while (m_stream.avail_out == room) {
            if (m_stream.avail_in == 0) {
                const qint64 n = m_file->read(m_input.data(), qint64(m_input.size()));
                if (n < 0) {
                    Error = m_file->errorString();
                    return -1;
                }
                if (n == 0) {
                    if (m_midMember) {
                        Error = QStringLiteral("The compressed file ends too early");
                        return -1;
                    }
                    return 0;
                }
                m_stream.next_in = reinterpret_cast<Bytef*>(m_input.data());
                m_stream.avail_in = uInt(n);
            }
            m_midMember = true;
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            if (result == Z_STREAM_END) {
                m_midMember = false;
                inflateReset(&m_stream);
            } else if (result != Z_OK && result != Z_BUF_ERROR) {
                Error = QStringLiteral("The compressed data are damaged");
                return -1;
            }
        }
        return qint64(room - m_stream.avail_out);
    }
    qint64 Position() const override { return m_file->pos(); }

private:
    std::unique_ptr<QFile> m_file;
    z_stream m_stream{};
    std::array<char, 64 * 1024> m_input{};
    bool m_ready = false;
    bool m_midMember = false;
};

} // namespace

DelimitedReader::DelimitedReader() = default;
DelimitedReader::~DelimitedReader() = default;

bool DelimitedReader::Open(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        m_error = file->errorString();
        return false;
    }
    m_fileSize = file->size();
    // gzip's magic number; no text table starts with these bytes.
    m_compressed = file->peek(2) == QByteArray("\x1f\x8b", 2);
    if (m_compressed)
        m_source = std::make_unique<GzipSource>(std::move(file));
    else
        m_source = std::make_unique<FileSource>(std::move(file));
    return true;
}

void DelimitedReader::SetWantedFields(const QList<int>& fields) {
    m_wanted.clear();
    for (const int field : fields)
        if (field >= 0) {
            if (field >= m_wanted.size())
                m_wanted.resize(field + 1, false);
            m_wanted[field] = true;
        }
}

void DelimitedReader::OpenBytes(const QByteArray& bytes) {
    m_fileSize = bytes.size();
    m_source = std::make_unique<MemorySource>(bytes);
}

bool DelimitedReader::Fail(const QString& error) {
    m_error = error;
    return false;
}

bool DelimitedReader::Fill() {
    if (m_atEnd || !m_source)
        return false;
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    const qsizetype had = m_buffer.size();
    m_buffer.resize(had + ChunkBytes);
    const qint64 n = m_source->Read(m_buffer.data() + had, ChunkBytes);
    m_buffer.resize(had + std::max<qint64>(n, 0));
    m_fileRead = m_source->Position();
    if (n < 0) {
        m_atEnd = true;
        return Fail(m_source->Error);
    }
    if (n == 0)
        m_atEnd = true;
    return n > 0;
}

bool DelimitedReader::Ensure(qsizetype bytes) {
    while (m_buffer.size() - m_pos < bytes)
        if (!Fill())
            return false;
    return true;
}

bool DelimitedReader::Byte(char& c) {
    if (m_pos >= m_buffer.size() && !Fill())
        return false;
    c = m_buffer[m_pos++];
    return true;
}

void DelimitedReader::DetectSeparator() {
    // The first record whole, or as much of it as a record may hold.
    qsizetype scanned = m_pos;
    bool quoted = false;
    std::array<qsizetype, 3> counts{};
    const std::array<char, 3> candidates{'\t', ';', ','};
    for (;;) {
        if (scanned >= m_buffer.size()) {
            if (m_buffer.size() - m_pos > MaxRecordBytes)
                break;
            const qsizetype offset = scanned - m_pos;
            if (!Fill())
                break;
            scanned = m_pos + offset;
        }
        const char c = m_buffer[scanned++];
        if (c == '"' && m_quoting == Quoting::Rfc4180)
            quoted = !quoted;
        else if (c == '\n' && !quoted)
            break;
        else if (!quoted)
            for (size_t i = 0; i < candidates.size(); ++i)
                counts[i] += c == candidates[i];
    }
    // A tie goes to the earlier candidate: a name holds a comma far more often than a tab.
    const auto most = std::max_element(counts.begin(), counts.end());
    m_separator = *most > 0 ? candidates[size_t(most - counts.begin())] : ',';
}

QString DelimitedReader::Field(const QByteArray& bytes) {
    const QString text = m_decoder(bytes);
    if (m_decoder.hasError()) {
        m_clean = false;
        m_decoder.resetState();
    }
    return text;
}

bool DelimitedReader::Next(QStringList& fields) {
    fields.resize(0);
    if (!m_error.isEmpty() || !m_source)
        return false;
    if (!m_started) {
        m_started = true;
        Fill();
        if (m_buffer.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
        if (m_separator == 0)
            DetectSeparator();
        if (!m_error.isEmpty())
            return false;
    }
    char c = 0;
    // Blank lines are passed over, looked at before they are taken: a CR at the end of
    // the buffer needs the next byte, and a refill drops what was taken.
    for (;;) {
        if (!Ensure(1))
            return false;
        const char first = m_buffer[m_pos];
        if (first == '\n') {
            ++m_pos;
            ++m_line;
            continue;
        }
        if (first == '\r' && Ensure(2) && m_buffer[m_pos + 1] == '\n') {
            m_pos += 2;
            ++m_line;
            continue;
        }
        if (!m_error.isEmpty())
            return false;
        break;
    }
    m_recordLine = m_line;
    QByteArray field;
    qsizetype recordBytes = 0;
    auto take = [&](char byte) {
        field += byte;
        return ++recordBytes <= MaxRecordBytes;
    };
    for (;;) {
        field.resize(0); // keeps its room for the next field
        if (m_quoting == Quoting::Rfc4180 && Byte(c)) {
            if (c == '"') {
                for (;;) {
                    if (!Byte(c)) {
                        if (!m_error.isEmpty())
                            return false;
                        break; // the file ends inside the quotes: the field ends with it
                    }
                    if (c == '"') {
                        if (!Byte(c))
                            break;
                        if (c != '"') {
                            Unread();
                            break;
                        }
                    }
                    if (c == '\n')
                        ++m_line;
                    if (!take(c))
                        return Fail(TooLongRecordReason());
                }
            } else {
                Unread();
            }
        }
        // The unquoted field, or what follows a closing quote (kept, as spreadsheets do),
        // taken a run of bytes at a time.
        const qsizetype unquotedStart = field.size();
        for (;;) {
            if (m_pos >= m_buffer.size() && !Fill()) {
                if (!m_error.isEmpty())
                    return false;
                AppendField(fields, field);
                ++m_record;
                return true;
            }
            const char* const data = m_buffer.constData();
            const qsizetype size = m_buffer.size();
            qsizetype end = m_pos;
            while (end < size && data[end] != m_separator && data[end] != '\n')
                ++end;
            recordBytes += end - m_pos;
            if (recordBytes > MaxRecordBytes)
                return Fail(TooLongRecordReason());
            field.append(data + m_pos, end - m_pos);
            m_pos = end;
            if (end == size)
                continue;
            if (data[m_pos++] == m_separator)
                break;
            if (field.size() > unquotedStart && field.endsWith('\r'))
                field.chop(1);
            ++m_line;
            AppendField(fields, field);
            ++m_record;
            return true;
        }
        AppendField(fields, field);
    }
}

void DelimitedReader::AppendField(QStringList& fields, const QByteArray& bytes) {
    const qsizetype column = fields.size();
    const bool wanted = m_wanted.isEmpty() || (column < m_wanted.size() && m_wanted[column]);
    fields.append(wanted ? Field(bytes) : QString());
}
