// Writes the seeds that the program's own writers make: kept orders for the key
// fuzz_ordercache checks against, a diary day and its need, a settings file.
// make_corpus <corpus folder> (the folder holding one folder per target).
#include "DataPaths.h"
#include "Diary.h"
#include "FuzzSupport.h"
#include "OrderCache.h"
#include "SettingsFile.h"
#include "WeightLog.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <numeric>
#include <vector>

namespace {

bool Copy(const QString& from, const QString& to) {
    QFile::remove(to);
    if (QFile::copy(from, to))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(to));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    const QDir out(corpus.filePath(QStringLiteral("fuzz_ordercache")));
    const QString table = FuzzSupport::OrderTablePath();
    // No rows, a few rows in file order, a few reversed, and a shuffled hundred.
    std::vector<std::vector<quint32>> orders(4);
    orders[1] = {0, 1, 2, 3, 4};
    orders[2] = {4, 3, 2, 1, 0};
    orders[3].resize(100);
    std::iota(orders[3].begin(), orders[3].end(), quint32(0));
    for (size_t i = 0; i < orders[3].size(); ++i)
        std::swap(orders[3][i], orders[3][(i * 37 + 11) % orders[3].size()]);
    for (size_t i = 0; i < orders.size(); ++i) {
        const QString seed = out.filePath(QStringLiteral("kept-order-%1.order").arg(orders[i].size()));
        QFile::remove(seed);
        if (!OrderCache::Store(table, FuzzSupport::OrderKey(), orders[i], orders[i].size()) ||
            !QFile::rename(DataPaths::OrderCacheFor(table), seed)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(seed));
            return 1;
        }
    }

    // A day of three rows, one with unknown nutrients, and its need.
    const QDate day(2026, 12, 13);
    const QList<Diary::Row> rows = {
        Diary::SplitLine(QStringLiteral("Apple, raw;150 g;52;150;78;0.45;0.3;20.7;")),
        Diary::SplitLine(QStringLiteral("Rice, white, boiled;1 kg 200 g;130;1200;1560;32.4;3.6;338.4;")),
        Diary::SplitLine(QStringLiteral("Own soup;300 g;45.5;300;136.5;;;;"))};
    const QString folder = FuzzSupport::ScratchFolder();
    if (!Diary::WriteDay(folder, day, rows, 2150.5) ||
        !Copy(QDir(folder).filePath(Diary::DayFileName(day)),
              corpus.filePath(QStringLiteral("fuzz_diaryday/day.cal"))) ||
        !Copy(QDir(folder).filePath(Diary::NeedFileName(day)),
              corpus.filePath(QStringLiteral("fuzz_diaryneed/day.need"))))
        return 1;

    // The day's weight.
    if (WeightLog::WriteDay(folder, day, 72.4) != WeightLog::Refusal::None ||
        !Copy(QDir(folder).filePath(WeightLog::FileName(day)),
              corpus.filePath(QStringLiteral("fuzz_weight/day.weight"))))
        return 1;

    // The settings a first calculation leaves, with the window's place.
    Settings::Values values;
    values.FirstRunOfProgram = 0;
    values.Language = 2;
    values.AgeInYears = 34;
    values.Gender = 2;
    values.HeightInCm = 165.5;
    values.WeightInKg = 61.2;
    values.ActivityType = 3;
    values.CaloriesPerDayToMaintainYourWeight = 2112;
    values.WindowPlacement = QStringLiteral("120,80,1024,700,0");
    const QString ini = QDir(folder).filePath(QStringLiteral("Fendaro.ini"));
    SettingsFile settings;
    if (!settings.write(ini, values) ||
        !Copy(ini, corpus.filePath(QStringLiteral("fuzz_settings/Fendaro.ini"))))
        return 1;
    return 0;
}
