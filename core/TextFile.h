#pragma once

#include <QStringList>

#include <array>

class QByteArray;

// Whole-file text reading and writing shared by the product tables and meal lists.
namespace TextFile {

// UTF-8 unless a UTF-8 or UTF-16 (either byte order) byte-order mark says otherwise.
// Invalid sequences become replacement characters; nothing here fails.
QString Decode(const QByteArray& bytes);

// Lines end at CR, LF or CR LF; a break at the very end adds no empty line.
QStringList SplitLines(const QString& text);

// True when a file at the path can be opened for reading.
bool fexists(const QString& path);

// Reads and decodes the whole file. On failure returns false with a reason.
bool ReadLines(const QString& path, QStringList& lines, QString* error = nullptr);

// Writes UTF-8 with a byte-order mark, LF after every line, atomically: the old
// file stays untouched unless the new one was written completely.
// Without the mark when byteOrderMark is false (files other programs read as plain text).
bool WriteLines(const QString& path, const QStringList& lines, QString* error = nullptr,
                bool byteOrderMark = true);

// Cuts a line into its first five ";"-terminated fields. A field without its
// ";" reads as empty, and so does every later one; text after the fifth ";" is ignored.
std::array<QString, 5> SplitFields(const QString& line);

// The five cells each followed by ";".
QString JoinFields(const QStringList& cells);

} // namespace TextFile
