// A day file of the food diary: in the data folder, which a sync tool or a hand may change.
#include "Diary.h"
#include "FuzzSupport.h"
#include "NumberText.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    const QDate date(2026, 12, 13);
    const QString folder = QDir(FuzzSupport::ScratchFolder()).filePath(QStringLiteral("diary"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(Diary::DayFileName(date));
    FuzzSupport::Put(QStringLiteral("diary/") + Diary::DayFileName(date), bytes);
    QFile::remove(QDir(folder).filePath(Diary::NeedFileName(date)));

    QList<Diary::Row> rows;
    int damaged = 99;
    QString error;
    FUZZ_CHECK(Diary::ReadDay(path, rows, &damaged, &error));
    FUZZ_CHECK(damaged == Diary::DamagedLine(bytes));
    const qsizetype lines = TextFile::SplitLines(TextFile::Decode(bytes)).size();
    FUZZ_CHECK(rows.size() == lines && damaged >= -1 && damaged <= lines);
    // A sound day has whole grams and a kcal number on every line.
    if (damaged == 0)
        for (const Diary::Row& row : rows) {
            int grams = 0;
            double kcal = 0;
            FUZZ_CHECK(NumberText::TryTextToInt(row[Diary::Grams], grams));
            FUZZ_CHECK(NumberText::TryTextToFloat(row[Diary::Kcal], kcal));
        }

    // The history shows the day, damaged or with its rows, and finite sums.
    const QList<Diary::Day> history = Diary::LoadHistory(folder, 2000);
    FUZZ_CHECK(history.size() == ((rows.isEmpty() && damaged == 0) ? 0 : 1));
    for (const Diary::Day& day : history) {
        FUZZ_CHECK(day.Date == date && day.Damaged == (damaged != 0) && !day.OwnNeed && day.Need == 2000);
        FUZZ_CHECK(day.Damaged || day.Rows == rows.size());
        FUZZ_CHECK(std::isfinite(day.Total));
        for (int c = MealList::FirstNutrient; c <= MealList::LastNutrient; ++c)
            FUZZ_CHECK(std::isfinite(day.Sums.Sum(c)) && day.Sums.Unknown(c) >= 0 &&
                       day.Sums.Unknown(c) <= day.Rows && day.Sums.IsComplete(c) == !!day.Sums.Total(c));
        FUZZ_CHECK(std::isfinite(Diary::DayPercentage(day)));
        const MealList::Forecast forecast = Diary::DayForecast(day);
        FUZZ_CHECK(std::isfinite(forecast.Kilograms) && std::isfinite(forecast.Grams));
    }

    // Written again, the rows read back the same and a damaged line stays the damaged one,
    // unless the text was not valid (it may hold what UTF-8 cannot say).
    FUZZ_CHECK(Diary::WriteDay(folder, date, rows, 2000, &error));
    QList<Diary::Row> again;
    int damagedAgain = 99;
    FUZZ_CHECK(Diary::ReadDay(path, again, &damagedAgain) && again.size() == rows.size());
    if (damaged >= 0)
        FUZZ_CHECK(again == rows && damagedAgain == damaged);
    return 0;
}
