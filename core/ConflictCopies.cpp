#include "ConflictCopies.h"

#include "Languages.h"

#include "DataPaths.h"
#include "Diary.h"
#include "FileLimits.h"
#include "MealList.h"
#include "ProductTable.h"
#include "TextFile.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace ConflictCopies {

namespace {

// The tag each tool puts between a file's name and its extension; group 1 is the name.
const QRegularExpression& TagPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^(.+?)(?:"
                       // Syncthing: ".sync-conflict-<date>-<time>-<short device id>"; older
                       // versions wrote no device id.
                       "\\.sync-conflict-\\d{8}-\\d{6}(?:-[A-Z0-9]{7})?"
                       // Nextcloud and ownCloud desktop clients: " (conflicted copy [<user> ]<date> <time>)"
                       "| \\(conflicted copy (?:[^()]* )?\\d{4}-\\d{2}-\\d{2} \\d{6}\\)"
                       // Their older clients: "_conflict-<date>-<time>"
                       "|_conflict-\\d{8}-\\d{6}"
                       // Dropbox: " (<user or computer>'s conflicted copy <date>)", a number after
                       // the date when that name is taken.
                       "| \\([^()]+['\u2019]s conflicted copy \\d{4}-\\d{2}-\\d{2}(?: \\(\\d+\\))?\\)"
                       // Seafile: " (SFConflict [<user> ]<date and time>)"
                       "| \\(SFConflict [^()]+\\))$"));
    return pattern;
}

// The name without the outermost tag, or empty when it has none.
QString WithoutTag(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= 0)
        return QString();
    const QRegularExpressionMatch match = TagPattern().match(QStringView(fileName).left(dot));
    if (!match.hasMatch())
        return QString();
    return match.captured(1) + fileName.mid(dot);
}

QList<Copy> CopiesIn(const QString& folder, const QStringList& filters, bool (*isOurs)(const QString&)) {
    QList<Copy> copies;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return copies;
    for (const QString& name : dir.entryList(filters, QDir::Files, QDir::Name)) {
        const QString original = OriginalName(name);
        if (!original.isEmpty() && isOurs(original))
            copies.append({dir.filePath(name), original});
    }
    return copies;
}

bool IsDayFile(const QString& name) {
    return Diary::DayOfFileName(name).has_value();
}

bool IsProductTable(const QString& name) {
    for (const Languages::Language& language : Languages::All)
        if (name == ProductTable::FileName(language.Number))
            return true;
    return false;
}

} // namespace

QString OriginalName(const QString& fileName) {
    QString name = WithoutTag(fileName);
    if (name.isEmpty())
        return name;
    // A conflict of a conflict copy carries two tags, the newer outside.
    for (QString inner = WithoutTag(name); !inner.isEmpty(); inner = WithoutTag(name))
        name = inner;
    return name;
}

QList<Copy> DayFileCopies(const QString& diaryFolder) {
    QList<Copy> copies = CopiesIn(diaryFolder, {QStringLiteral("*.cal")}, IsDayFile);
    // Day file names sort by date; the copies of one day by their own names.
    std::stable_sort(copies.begin(), copies.end(),
                     [](const Copy& a, const Copy& b) { return a.OriginalName < b.OriginalName; });
    return copies;
}

QList<Copy> ProductTableCopies(const QString& dataFolder) {
    return CopiesIn(dataFolder, {QStringLiteral("Fendaro_*.txt")}, IsProductTable);
}

std::optional<double> DayTotal(const QString& path) {
    QList<Diary::Row> rows;
    int damaged = 0;
    if (!Diary::ReadDay(path, rows, &damaged) || damaged != 0)
        return std::nullopt;
    return Diary::DayTotal(rows);
}

std::optional<LineDifference> CompareTables(const QString& originalPath, const QString& copyPath) {
    const qint64 limit = FileLimits::MaxSize(FileLimits::Kind::ProductTable);
    QByteArray originalBytes;
    QByteArray copyBytes;
    if ((!originalPath.isEmpty() &&
         !TextFile::ReadBytes(originalPath, originalBytes, nullptr, nullptr, limit)) ||
        !TextFile::ReadBytes(copyPath, copyBytes, nullptr, nullptr, limit))
        return std::nullopt;
    // Each line of the original pairs off one equal line of the copy; what is left differs.
    QHash<QString, int> unmatched;
    const QStringList originalLines = TextFile::SplitLines(TextFile::Decode(originalBytes));
    originalBytes.clear();
    for (const QString& line : originalLines)
        ++unmatched[line];
    LineDifference difference;
    for (const QString& line : TextFile::SplitLines(TextFile::Decode(copyBytes))) {
        auto found = unmatched.find(line);
        if (found != unmatched.end() && found.value() > 0)
            --found.value();
        else
            ++difference.OnlyInCopy;
    }
    for (int count : std::as_const(unmatched))
        difference.OnlyInOriginal += count;
    return difference;
}

QStringList ReadReported(const QString& dataFolder) {
    QByteArray bytes;
    if (!TextFile::ReadBytes(DataPaths(dataFolder).ConflictsShownFile(), bytes, nullptr, nullptr,
                             FileLimits::MaxSize(FileLimits::Kind::Settings)))
        return {};
    QStringList names = TextFile::SplitLines(TextFile::Decode(bytes));
    names.removeAll(QString());
    return names;
}

bool WriteReported(const QString& dataFolder, const QStringList& relativePaths, QString* error) {
    QByteArray bytes;
    for (const QString& path : relativePaths)
        bytes += path.toUtf8() + '\n';
    return TextFile::WriteBytes(DataPaths(dataFolder).ConflictsShownFile(), bytes, error);
}

} // namespace ConflictCopies
