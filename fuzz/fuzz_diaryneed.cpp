// The daily need kept beside a diary day: one number, or anything a hand leaves there.
#include "Bounds.h"
#include "Diary.h"
#include "FuzzSupport.h"

#include <QDir>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QDate date(2026, 12, 12);
    const QString folder = QDir(FuzzSupport::ScratchFolder()).filePath(QStringLiteral("needs"));
    static const bool made =
        QDir().mkpath(folder) &&
        Diary::WriteDay(folder, date, {Diary::SplitLine(QStringLiteral("Rice;100 g;130;100;130;"))}, 2000);
    FUZZ_CHECK(made);
    FuzzSupport::Put(QStringLiteral("needs/") + Diary::NeedFileName(date), FuzzSupport::Bytes(data, size));

    // A need is taken only when it is one the personal data can give; else the fallback stands.
    const double fallback = 2100;
    const QList<Diary::Day> history = Diary::LoadHistory(folder, fallback);
    FUZZ_CHECK(history.size() == 1);
    const Diary::Day& day = history.first();
    FUZZ_CHECK(!day.Damaged && day.Total == 130);
    if (day.OwnNeed)
        FUZZ_CHECK(Bounds::Contains(Bounds::Quantity::DailyNeedKcal, day.Need));
    else
        FUZZ_CHECK(day.Need == fallback);
    FUZZ_CHECK(std::isfinite(Diary::DayPercentage(day)));
    const MealList::Forecast forecast = Diary::DayForecast(day);
    FUZZ_CHECK(std::isfinite(forecast.Kilograms) && std::isfinite(forecast.Grams));

    // A need the diary writes is read back as written (to the fifteen digits written).
    if (day.OwnNeed) {
        FUZZ_CHECK(Diary::WriteNeed(folder, date, day.Need));
        const QList<Diary::Day> again = Diary::LoadHistory(folder, fallback);
        FUZZ_CHECK(again.size() == 1 && again.first().OwnNeed);
        FUZZ_CHECK(std::abs(again.first().Need - day.Need) <= 1e-12 * day.Need);
    }
    return 0;
}
