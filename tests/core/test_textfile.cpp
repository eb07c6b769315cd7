// Whole-file text reading and writing: byte-order marks, line ends, the field
// split, and what a failed read or write reports.
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>

#include <cerrno>
#endif

namespace {

// Writes each UTF-16 code unit of text as two bytes in the chosen order, with no mark in front.
// Characters beyond U+FFFF come out as their two surrogate units. For example, Ž (U+017D) gives 7D
// 01 in little-endian and 01 7D in big-endian.
QByteArray Utf16(const QString& text, bool littleEndian) {
    QByteArray bytes;
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        bytes +=
            littleEndian ? QByteArray{&lo, 1} + QByteArray{&hi, 1} : QByteArray{&hi, 1} + QByteArray{&lo, 1};
    }
    return bytes;
}

// Writes each code point as four bytes, most significant byte first in be and reversed in le.
// toUcs4 joins surrogate pairs, so U+1F34E becomes 00 01 F3 4E in big-endian and 4E F3 01 00 in
// little-endian.
QByteArray Utf32(const QString& text, bool littleEndian) {
    QByteArray bytes;
    for (const char32_t c : text.toUcs4()) {
        const char be[4] = {char(c >> 24), char((c >> 16) & 0xFF), char((c >> 8) & 0xFF), char(c & 0xFF)};
        const char le[4] = {be[3], be[2], be[1], be[0]};
        bytes += QByteArray(littleEndian ? le : be, 4);
    }
    return bytes;
}

// Returns the file's raw bytes, or an empty array when the file cannot be opened, so a missing
// file compares equal to an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    // Each row gives raw bytes, the text Decode must return, and whether Decode must report them
    // as cleanly decoded; bytes without a mark are read as UTF-8.
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clean");
        // The word mixes letters from two scripts, so that decoding with the wrong encoding or
        // byte order changes the text.
        const QString word = QStringLiteral("Žirniai ёж");
        QTest::newRow("UTF-8 without BOM") << word.toUtf8() << word << true;
        QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF") + word.toUtf8() << word << true;
        QTest::newRow("UTF-16 LE BOM") << QByteArray("\xFF\xFE") + Utf16(word, true) << word << true;
        QTest::newRow("UTF-16 BE BOM") << QByteArray("\xFE\xFF") + Utf16(word, false) << word << true;
        // A mark with nothing after it yields an empty string and still counts as clean.
        QTest::newRow("only a BOM") << QByteArray("\xEF\xBB\xBF") << QString() << true;
        QTest::newRow("empty") << QByteArray() << QString() << true;
        // Bad bytes become replacement characters; the rest stays readable.
        QTest::newRow("invalid UTF-8") << QByteArray("a\xFF"
                                                     "b\xC3")
                                       << QStringLiteral("a\uFFFDb\uFFFD") << false;
        // These five bytes are the mark, one full unit for 'a', and one lone trailing byte that
        // becomes a single replacement character.
        QTest::newRow("odd-length UTF-16") << QByteArray("\xFF\xFE"
                                                         "a\0b",
                                                         5)
                                           << QStringLiteral("a\uFFFD") << false;
        // NUL is an ordinary character: it is kept and does not end the text.
        QTest::newRow("NUL bytes") << QByteArray("a\0b", 3) << QString::fromUtf8("a\0b", 3) << true;
        // FF FE 00 00 is the UTF-32 mark, not UTF-16 starting with a NUL.
        const QString wide = QStringLiteral("Obuolys \U0001F34E");
        QTest::newRow("UTF-32 LE BOM") << QByteArray("\xFF\xFE\0\0", 4) + Utf32(wide, true) << wide << true;
        QTest::newRow("UTF-32 BE BOM") << QByteArray("\0\0\xFE\xFF", 4) + Utf32(wide, false) << wide << true;
        // A lead byte with its continuation missing at the end becomes one replacement character.
        QTest::newRow("UTF-8 cut short") << QByteArray("a\xC3") << QStringLiteral("a\uFFFD") << false;
        // After the mark, 00 00 00 61 is 'a', and the single byte left over becomes one
        // replacement character.
        QTest::newRow("UTF-32 cut short")
            << QByteArray("\0\0\xFE\xFF\0\0\0a\0", 9) << QStringLiteral("a\uFFFD") << false;
        // A Windows-1251 table read as UTF-8.
        QTest::newRow("Windows-1251")
            << QByteArray("\xDF\xE1\xEB\xEE\xEA\xEE;52;")
            << QString(6, QChar::ReplacementCharacter) + QStringLiteral(";52;") << false;
        // Units that are no character: lone surrogates and UTF-32 beyond U+10FFFF. They
        // could not be written back, so they read as bad bytes do.
        QTest::newRow("UTF-16 lone high") << QByteArray("\xFF\xFE"
                                                        "a\0\x00\xD8"
                                                        "b\0",
                                                        8)
                                          << QStringLiteral("a\uFFFDb") << false;
        // In big-endian order, 'a' is followed by a low surrogate with nothing before it, which
        // becomes one replacement character.
        QTest::newRow("UTF-16 lone low at the end")
            << QByteArray("\xFE\xFF\0a\xDC\x00", 6) << QStringLiteral("a\uFFFD") << false;
        // A low surrogate followed by a high one is no pair, so each unit becomes its own
        // replacement character.
        QTest::newRow("UTF-16 pair reversed")
            << QByteArray("\xFF\xFE\x00\xDC\x3D\xD8", 6) << QStringLiteral("\uFFFD\uFFFD") << false;
        // A high surrogate followed by a low one, D83C DF4E, decodes to the single character
        // U+1F34E and counts as clean.
        QTest::newRow("UTF-16 pair") << QByteArray("\xFF\xFE\x3C\xD8\x4E\xDF", 6)
                                     << QStringLiteral("\U0001F34E") << true;
        // The big-endian units are 'a', 0x00110000 and 'b'; the middle unit is one past the last
        // code point.
        QTest::newRow("UTF-32 beyond U+10FFFF")
            << QByteArray("\0\0\xFE\xFF\0\0\0a\0\x11\0\0\0\0\0b", 16) << QStringLiteral("a\uFFFDb") << false;
        // FFFFFFFF read as a unit is also out of range and gives one replacement character.
        QTest::newRow("UTF-32 all ones")
            << QByteArray("\xFF\xFE\0\0\xFF\xFF\xFF\xFF", 8) << QStringLiteral("\uFFFD") << false;
        // The little-endian unit 0x0000D800 is a surrogate value, which is rejected in UTF-32 as
        // well; the 'b' after it survives.
        QTest::newRow("UTF-32 surrogate")
            << QByteArray("\xFF\xFE\0\0\x00\xD8\0\0b\0\0\0", 12) << QStringLiteral("\uFFFDb") << false;
        // 0x0010FFFF, the highest code point, is accepted and counts as clean.
        QTest::newRow("UTF-32 last character")
            << QByteArray("\0\0\xFE\xFF\0\x10\xFF\xFF", 8) << QStringLiteral("\U0010FFFF") << true;
        // ED A0 80 would encode a surrogate, and each of its three bytes becomes a replacement
        // character.
        QTest::newRow("UTF-8 surrogate")
            << QByteArray("a\xED\xA0\x80") << QStringLiteral("a\uFFFD\uFFFD\uFFFD") << false;
        // A BOM only counts at the very start.
        QTest::newRow("BOM later on") << QByteArray("a\xEF\xBB\xBF") << QStringLiteral("a\uFEFF") << true;
        // A U+FEFF right after the mark is the text's own, as a written file holds it.
        QTest::newRow("UTF-8 BOM twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                       "a")
                                         << QStringLiteral("\uFEFFa") << true;
        // Only the first FF FE is taken as the mark; the second is text, U+FEFF, followed by 'a'.
        QTest::newRow("UTF-16 BOM twice") << QByteArray("\xFF\xFE\xFF\xFE"
                                                        "a\0",
                                                        6)
                                          << QStringLiteral("\uFEFFa") << true;
    }
    // decodedCleanly starts as the opposite of the expected flag, so the check passes only if
    // Decode actually writes it.
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, clean);
        bool decodedCleanly = !clean;
        QCOMPARE(TextFile::Decode(bytes, &decodedCleanly), text);
        QCOMPARE(decodedCleanly, clean);
    }

    // LF, CR LF and a lone CR each end a line. A break at the very end adds no empty line, while
    // breaks with no text before them do produce empty lines.
    void splitLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("LF") << QStringLiteral("a\nb\n")
                            << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n")
                               << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("CR") << QStringLiteral("a\rb")
                            << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("no break at the end")
            << QStringLiteral("a\nb") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("empty lines kept")
            << QStringLiteral("\n\na\n") << QStringList{QString(), QString(), QStringLiteral("a")};
        QTest::newRow("LF CR is two breaks")
            << QStringLiteral("a\n\rb") << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
        // A single CR LF is one empty line, not two.
        QTest::newRow("a single break") << QStringLiteral("\r\n") << QStringList{QString()};
        // An empty text has no lines at all.
        QTest::newRow("nothing") << QString() << QStringList{};
    }
    void splitLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TextFile::SplitLines(text), lines);
    }

    // The written file starts with the UTF-8 mark, and every line, the last one included, ends in
    // a single LF.
    void writeLinesStoresBomAndLineFeeds() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.txt"));
        QString error;
        QVERIFY(
            TextFile::WriteLines(path, {QStringLiteral("Äpfel;1;"), QString(), QStringLiteral("b")}, &error));
        QCOMPARE(ReadAll(path), QByteArray("\xEF\xBB\xBF\xC3\x84pfel;1;\n\nb\n"));
        // An empty list of lines leaves just the mark, so a written file is never zero bytes long.
        QVERIFY(TextFile::WriteLines(path, {}, &error));
        QCOMPARE(ReadAll(path), QByteArray("\xEF\xBB\xBF"));
        // Read back, the lines are the same.
        const QStringList lines = {QStringLiteral("ёж;"), QStringLiteral(" x ")};
        QVERIFY(TextFile::WriteLines(path, lines));
        QStringList read;
        // The spaces around " x " survive the round trip, so reading does not trim lines.
        QVERIFY(TextFile::ReadLines(path, read));
        QCOMPARE(read, lines);
    }

    // A file in another encoding keeps its original bytes beside it before the first overwrite.
    void foreignFileIsBackedUpOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Fendaro_ru.txt"));
        // These bytes are not valid UTF-8 and end in CR LF, so reading them reports the text as
        // unclean.
        const QByteArray cp1251("\xDF\xE1\xEB\xEE\xEA\xEE;52;0.3;0.2;14;\r\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(cp1251) == cp1251.size());
        }
        QStringList lines;
        bool clean = true;
        // The last argument reports whether decoding was clean; false here is what marks the file
        // as foreign.
        QVERIFY(TextFile::ReadLines(path, lines, nullptr, &clean));
        QVERIFY(!clean);
        const QString backup = TextFile::ForeignBackupPath(path);
        // The backup path is the file's path with .bak appended.
        QCOMPARE(backup, path + QStringLiteral(".bak"));
        QVERIFY(!QFileInfo::exists(backup)); // only a write makes it
        QVERIFY(TextFile::WriteLines(path, lines));
        // The backup holds the original bytes exactly, not the decoded lines.
        QCOMPARE(ReadAll(backup), cp1251);
        // Written once, the file is clean text: later saves make no further copies.
        QVERIFY(TextFile::WriteLines(path, {QStringLiteral("x;1;")}));
        // After the second save, only the table and its single backup are in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        // A clean file is never copied.
        const QString other = dir.filePath(QStringLiteral("clean.txt"));
        QVERIFY(TextFile::WriteLines(other, {QStringLiteral("a")}));
        // A file that WriteLines produced reads back as clean.
        QVERIFY(TextFile::ReadLines(other, lines, nullptr, &clean));
        QVERIFY(clean);
        QVERIFY(TextFile::WriteLines(other, {QStringLiteral("b")}));
        QVERIFY(!QFileInfo::exists(other + QStringLiteral(".bak")));
    }

    // A file written piece by piece is the pieces one after another; a piece that cannot
    // be written leaves the old file as it was, and no half-written file beside it.
    void writtenInPieces() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.txt"));
        // The pieces include an empty one and one of 100000 bytes next to short ones.
        const QList<QByteArray> pieces = {"\xEF\xBB\xBF", "", "Apple;52;", QByteArray(100000, 'x'), "\n"};
        // next builds a callback that hands out pieces[at] and advances at. It returns false along
        // with the last piece, so WritePieces must still write the piece delivered with false, as
        // the file comparison confirms.
        auto next = [&pieces](qsizetype& at) {
            return [&pieces, &at](QByteArray& piece) {
                piece = pieces.at(at++);
                return at < pieces.size();
            };
        };
        qsizetype at = 0;
        QVERIFY(TextFile::WritePieces(path, next(at)));
        // at equal to the number of pieces shows the callback ran once per piece and was not
        // called again after it returned false.
        QCOMPARE(at, pieces.size());
        QCOMPARE(ReadAll(path), pieces.join());

        // The counter is static so that the hook can count calls without capturing anything; it is
        // reset to zero before each use.
        static int writes = 0;
        writes = 0;
        TextFile::SetFaultHook([](TextFile::Step step, const QString&) {
            // The third Write step fails with ENOSPC, and every other step goes ahead because the
            // hook returns 0.
            return step == TextFile::Step::Write && ++writes == 3 ? ENOSPC : 0;
        });
        at = 0;
        QString error;
        const bool written = TextFile::WritePieces(path, next(at), &error);
        // The hook is cleared before any check, so a failing check cannot leave it active for
        // later tests.
        TextFile::SetFaultHook(nullptr);
        QVERIFY(!written);
        QCOMPARE(error, qt_error_string(ENOSPC));
        QCOMPARE(ReadAll(path), pieces.join());
        // QDir::Hidden is included so that a leftover hidden temporary file would show up in the
        // listing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("t.txt")});
    }

    // The hash of bytes given piece by piece is that of the whole, wherever the pieces
    // end (inside and across its 32-byte blocks), and any byte changes it.
    void contentHashOfPieces() {
        // The byte at i is i*37+11 wrapped to a char, which gives 100 bytes that vary.
        QByteArray bytes(100, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 37 + 11);
        // The sizes cover empty input, less than one 32-byte block, exactly one block, just over
        // one, two blocks, and 100, which ends four bytes into a fourth block.
        for (const int size : {0, 7, 31, 32, 33, 64, 100}) {
            const QByteArrayView whole = QByteArrayView(bytes).first(size);
            const quint64 expected = TextFile::ContentHash(whole);
            // first steps by 5 and second steps by 13 from first, giving three-piece splits that
            // include empty pieces at either end.
            for (int first = 0; first <= size; first += 5)
                for (int second = first; second <= size; second += 13) {
                    TextFile::ContentHasher hasher;
                    hasher.Add(whole.first(first));
                    hasher.Add(whole.sliced(first, second - first));
                    hasher.Add(whole.sliced(second));
                    QCOMPARE(hasher.Result(), expected);
                }
            if (size > 0) {
                QByteArray changed = whole.toByteArray();
                // Flipping the lowest bit of the middle byte and, separately, dropping the last
                // byte must each change the hash.
                changed[size / 2] = char(changed[size / 2] ^ 1);
                QVERIFY(TextFile::ContentHash(changed) != expected);
                QVERIFY(TextFile::ContentHash(whole.chopped(1)) != expected);
            }
        }
    }

    void failuresSayWhy() {
        QTemporaryDir dir;
        QString error;
        QStringList lines = {QStringLiteral("kept")};
        // A failed read fills error and leaves lines exactly as they were.
        QVERIFY(!TextFile::ReadLines(dir.filePath(QStringLiteral("missing.txt")), lines, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(lines, QStringList{QStringLiteral("kept")});
        error.clear();
        // Missing parent folders are not created, so the write fails.
        QVERIFY(!TextFile::WriteLines(dir.filePath(QStringLiteral("no/such/folder/t.txt")), lines, &error));
        QVERIFY(!error.isEmpty());
        // A folder in the file's place: the write fails and the folder is untouched.
        const QString folder = dir.filePath(QStringLiteral("taken"));
        QVERIFY(QDir().mkdir(folder));
        error.clear();
        // The target path is an existing directory.
        QVERIFY(!TextFile::WriteLines(folder, lines, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(folder).isDir());
    }

    void fexists() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.txt"));
        QVERIFY(!TextFile::fexists(path));
        QVERIFY(TextFile::WriteLines(path, {}));
        QVERIFY(TextFile::fexists(path));
        // An empty path is not a file.
        QVERIFY(!TextFile::fexists(QString()));
        QVERIFY(!TextFile::fexists(dir.path())); // a folder is no file
        // A link to a file counts; a dangling one does not.
        const QString link = dir.filePath(QStringLiteral("link.txt"));
        // The link points to a file that exists, so fexists follows it; once that file is removed,
        // the link dangles.
        QVERIFY(QFile::link(path, link));
        QVERIFY(TextFile::fexists(link));
        QVERIFY(QFile::remove(path));
        QVERIFY(!TextFile::fexists(link));
#ifdef Q_OS_UNIX
        // Opening a pipe for reading waits for a writer: it must be refused, not opened.
        const QString pipe = dir.filePath(QStringLiteral("pipe.cal"));
        // mkfifo with mode 0600 creates a named pipe, owner read and write only, at the path.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // If fexists opened the pipe, the test would hang at this line.
        QVERIFY(!TextFile::fexists(pipe));
#endif
    }
};

// Runs the slots under a QCoreApplication, since no GUI is needed.
QTEST_GUILESS_MAIN(TestTextFile)
#include "test_textfile.moc"
