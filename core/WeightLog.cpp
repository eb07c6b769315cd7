#include "WeightLog.h"

#include "Bounds.h"
#include "Diary.h"
#include "FileLimits.h"
#include "NumberText.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace WeightLog {

namespace {

const QString Suffix = QStringLiteral(".weight");
const QString PartialSuffix = QStringLiteral(".partial");

QString Stem(const QDate& day) {
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

Reading ReadPath(const QString& path) {
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    QByteArray bytes;
    double kilograms = 0;
    // One number: the need file's limit fits it and keeps a huge file from being read whole.
    if (!TextFile::ReadBytes(path, bytes, nullptr, nullptr, FileLimits::MaxSize(FileLimits::Kind::Need)) ||
        bytes.contains('\0') || !NumberText::TryTextToFloat(QString::fromUtf8(bytes).trimmed(), kilograms) ||
        !Bounds::Contains(Bounds::Quantity::WeightKg, kilograms))
        return {State::Damaged, 0};
    return {State::Weight, kilograms};
}

} // namespace

QString FileName(const QDate& day) {
    return Stem(day) + Suffix;
}

std::optional<QDate> DayOfFileName(const QString& fileName) {
    return Diary::DayOfFileName(fileName, Suffix);
}

Reading ReadDay(const QString& folder, const QDate& day) {
    return ReadPath(QDir(folder).filePath(FileName(day)));
}

Refusal WriteDay(const QString& folder, const QDate& day, double kilograms, bool replaceDamaged,
                 QString* error) {
    if (!Bounds::Contains(Bounds::Quantity::WeightKg, kilograms))
        return Refusal::OutOfRange;
    const QString path = QDir(folder).filePath(FileName(day));
    if (ReadPath(path).Status == State::Damaged) {
        if (!replaceDamaged)
            return Refusal::DamagedFile;
        const QString aside = AsidePath(folder, day);
        if (!QFile::rename(path, aside)) {
            if (error)
                *error = QStringLiteral("The damaged file could not be moved to %1.")
                             .arg(QDir::toNativeSeparators(aside));
            return Refusal::WriteFailed;
        }
    }
    // Private like the rest of the diary.
    if (!TextFile::MakePrivatePath(folder, error))
        return Refusal::WriteFailed;
    // Plain text without a byte-order mark, like the need file.
    if (!TextFile::WriteLines(path, {NumberText::FloatToText(kilograms)}, error, false))
        return Refusal::WriteFailed;
    return Refusal::None;
}

bool RemoveDay(const QString& folder, const QDate& day, QString* error) {
    const QString path = QDir(folder).filePath(FileName(day));
    const Reading reading = ReadPath(path);
    if (reading.Status != State::Weight)
        return reading.Status == State::None;
    QFile file(path);
    if (!file.remove()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString AsidePath(const QString& folder, const QDate& day) {
    const QDir dir(folder);
    // Not "YYYY-MM-DD.weight", so it is never read as the day's weight.
    for (int n = 1;; ++n) {
        const QString path =
            dir.filePath(Stem(day) + QStringLiteral(".damaged-") + QString::number(n) + Suffix);
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return path;
    }
}

QList<Entry> Load(const QString& folder, const QDate& first, const QDate& last) {
    QList<Entry> entries;
    if (!first.isValid() || !last.isValid() || first > last)
        return entries;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*") + Suffix}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const std::optional<QDate> day = DayOfFileName(name);
        if (!day || *day < first || *day > last)
            continue;
        const Reading reading = ReadPath(dir.filePath(name));
        if (reading.Status == State::Weight)
            entries.append({*day, reading.Kilograms});
    }
    // The names sort by date already; the order is part of the promise.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Date < b.Date; });
    return entries;
}

QString PartialFileName(const QDate& day) {
    return Stem(day) + PartialSuffix;
}

bool IsPartial(const QString& folder, const QDate& day) {
    const QString path = QDir(folder).filePath(PartialFileName(day));
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

bool SetPartial(const QString& folder, const QDate& day, bool partial, QString* error) {
    if (IsPartial(folder, day) == partial)
        return true;
    const QString path = QDir(folder).filePath(PartialFileName(day));
    if (!partial) {
        QFile file(path);
        if (file.remove())
            return true;
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!TextFile::MakePrivatePath(folder, error))
        return false;
    // The words only tell a reader of the folder what the file is for.
    return TextFile::WriteLines(path, {QStringLiteral("not fully logged")}, error, false);
}

QSet<QDate> PartialDays(const QString& folder, const QDate& first, const QDate& last) {
    QSet<QDate> days;
    if (!first.isValid() || !last.isValid() || first > last)
        return days;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*") + PartialSuffix}, QDir::Files | QDir::System, QDir::Name);
    for (const QString& name : names)
        if (const std::optional<QDate> day = Diary::DayOfFileName(name, PartialSuffix);
            day && *day >= first && *day <= last)
            days.insert(*day);
    return days;
}

} // namespace WeightLog
