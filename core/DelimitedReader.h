#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <memory>

// Reads a delimited table (CSV or TSV) one record at a time, whatever its size, so a
// food database of millions of rows never has to fit in memory: plain or gzip
// compressed, UTF-8 with or without a byte-order mark, LF or CRLF line ends.
//
// Fields are quoted as RFC 4180 says, or taken literally: the tab-separated exports
// of food databases never quote a field and put quotes inside names.
class DelimitedReader {
public:
    enum class Quoting { Rfc4180, None };

    DelimitedReader();
    ~DelimitedReader();
    DelimitedReader(const DelimitedReader&) = delete;
    DelimitedReader& operator=(const DelimitedReader&) = delete;

    // False with the reason in ErrorString() when the file cannot be opened.
    bool Open(const QString& path);
    // Reads from bytes in memory instead (tests, previews).
    void OpenBytes(const QByteArray& bytes);

    // ',', ';' or '\t'. Zero (the default) takes the one found most often outside
    // quotes in the first record, at the first call of Next().
    void SetSeparator(char separator) { m_separator = separator; }
    char Separator() const { return m_separator; }
    void SetQuoting(Quoting quoting) { m_quoting = quoting; }
    // Only these fields of a record are decoded; the others come as empty texts, which
    // spares a wide export most of its work. Empty (the default): all of them.
    void SetWantedFields(const QList<int>& fields);

    // The next record's fields; false at the end of the file, or on a read error, a
    // damaged compressed stream or a record longer than MaxRecordBytes (an unclosed
    // quote swallows the rest of the file), with the reason in ErrorString(). Blank
    // lines are passed over.
    bool Next(QStringList& fields);

    // The record last returned, counted from 1, and the line of the file it began on.
    qint64 Record() const { return m_record; }
    qint64 Line() const { return m_recordLine; }
    // For a progress bar: bytes of the file read so far, of FileSize().
    qint64 FileRead() const { return m_fileRead; }
    qint64 FileSize() const { return m_fileSize; }
    bool Compressed() const { return m_compressed; }
    // False once a field held bytes that are not UTF-8.
    bool ReadCleanly() const { return m_clean; }
    QString ErrorString() const { return m_error; }

    static constexpr qsizetype MaxRecordBytes = 4 << 20;

    class Source; // where the decoded bytes come from

private:
    bool Fill();
    // At least this many bytes from m_pos in the buffer; false at the end or on an error.
    bool Ensure(qsizetype bytes);
    bool Byte(char& c);
    void Unread() { --m_pos; }
    void DetectSeparator();
    QString Field(const QByteArray& bytes);
    void AppendField(QStringList& fields, const QByteArray& bytes);
    bool Fail(const QString& error);

    std::unique_ptr<Source> m_source;
    // A U+FEFF that starts a field is the field's own: only the file's first is a mark.
    QStringDecoder m_decoder{QStringDecoder::Utf8,
                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    QByteArray m_buffer; // decoded bytes not yet parsed start at m_pos
    qsizetype m_pos = 0;
    bool m_atEnd = false;
    bool m_started = false;
    char m_separator = 0;
    Quoting m_quoting = Quoting::Rfc4180;
    QList<bool> m_wanted;
    qint64 m_record = 0;
    qint64 m_line = 1;
    qint64 m_recordLine = 0;
    qint64 m_fileRead = 0;
    qint64 m_fileSize = 0;
    bool m_compressed = false;
    bool m_clean = true;
    QString m_error;
};
