#include "ConflictNotice.h"

#include "ConflictCopies.h"
#include "ConflictTexts.h"
#include "DataPaths.h"
#include "Dialogs.h"
#include "Diary.h"
#include "NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace ConflictNotice {

namespace {

// A message of a few copies stays readable; the rest come at the next start.
constexpr qsizetype Shown = 10;

QString TotalText(const QString& path, int language) {
    if (!QFileInfo::exists(path))
        return ConflictTexts::Missing(language);
    const std::optional<double> total = ConflictCopies::DayTotal(path);
    if (!total)
        return ConflictTexts::Unreadable(language);
    return ConflictTexts::Kcal(language).arg(NumberText::FloatToText(NumberText::RoundHalfEven(*total)));
}

QString DayLine(const ConflictCopies::Copy& copy, int language) {
    const QString original = QFileInfo(copy.Path).dir().filePath(copy.OriginalName);
    const std::optional<QDate> day = Diary::DayOfFileName(copy.OriginalName);
    return ConflictTexts::DayLine(language).arg(day ? day->toString(Qt::ISODate) : copy.OriginalName,
                                                TotalText(original, language),
                                                TotalText(copy.Path, language));
}

QString TableLine(const ConflictCopies::Copy& copy, int language) {
    const QString original = QFileInfo(copy.Path).dir().filePath(copy.OriginalName);
    const bool missing = !QFileInfo::exists(original);
    const std::optional<ConflictCopies::LineDifference> difference =
        ConflictCopies::CompareTables(missing ? QString() : original, copy.Path);
    const QString unreadable = ConflictTexts::Unreadable(language);
    const QString inTable = missing      ? ConflictTexts::Missing(language)
                            : difference ? QString::number(difference->OnlyInOriginal)
                                         : unreadable;
    const QString inCopy = difference ? QString::number(difference->OnlyInCopy) : unreadable;
    return ConflictTexts::TableLine(language).arg(copy.OriginalName, inTable, inCopy);
}

} // namespace

void ReportNew(const QString& dataFolder, int language, Dialogs& dialogs) {
    if (dataFolder.isEmpty())
        return;
    const QDir data(dataFolder);
    const QList<ConflictCopies::Copy> days =
        ConflictCopies::DayFileCopies(DataPaths(dataFolder).DiaryFolder());
    const QList<ConflictCopies::Copy> tables = ConflictCopies::ProductTableCopies(dataFolder);
    const QStringList before = ConflictCopies::ReadReported(dataFolder);
    const QSet<QString> reported(before.begin(), before.end());

    // Only copies still there are remembered, so the list never outgrows the folder.
    QStringList remembered;
    QString lines;
    qsizetype told = 0;
    qsizetype untold = 0;
    const auto consider = [&](const ConflictCopies::Copy& copy, bool day) {
        const QString key = data.relativeFilePath(copy.Path);
        if (reported.contains(key)) {
            remembered.append(key);
            return;
        }
        if (told == Shown) {
            ++untold;
            return;
        }
        ++told;
        remembered.append(key);
        lines += QStringLiteral("\n\n") + (day ? DayLine(copy, language) : TableLine(copy, language)) +
                 u'\n' + ConflictTexts::CopyPlace(language).arg(QDir::toNativeSeparators(copy.Path));
    };
    for (const ConflictCopies::Copy& copy : days)
        consider(copy, true);
    for (const ConflictCopies::Copy& copy : tables)
        consider(copy, false);

    if (remembered != before)
        ConflictCopies::WriteReported(dataFolder, remembered); // unwritten, the copies are told about again
    if (told == 0)
        return;
    QString message = ConflictTexts::Found(language) + lines;
    if (untold > 0)
        message += QStringLiteral("\n\n") + ConflictTexts::More(language).arg(untold);
    dialogs.Message(message);
}

} // namespace ConflictNotice
