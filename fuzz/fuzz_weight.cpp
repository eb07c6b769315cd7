// The weight of a day kept in the diary folder: one number, or anything a hand or a sync
// tool leaves there.
#include "Bounds.h"
#include "FuzzSupport.h"
#include "WeightLog.h"

#include <QDir>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    const QDate day(2026, 12, 13);
    const QString folder = QDir(FuzzSupport::ScratchFolder()).filePath(QStringLiteral("weights"));
    QDir().mkpath(folder);
    const QString path = FuzzSupport::Put(QStringLiteral("weights/") + WeightLog::FileName(day), bytes);

    // A file there is a plausible weight or damaged, and the history lists it only when sound.
    const WeightLog::Reading reading = WeightLog::ReadDay(folder, day);
    FUZZ_CHECK(reading.Status != WeightLog::State::None);
    const QList<WeightLog::Entry> entries = WeightLog::Load(folder, day.addDays(-1), day);
    if (reading.Status == WeightLog::State::Weight) {
        FUZZ_CHECK(Bounds::Contains(Bounds::Quantity::WeightKg, reading.Kilograms));
        FUZZ_CHECK(entries.size() == 1 && entries.first() == (WeightLog::Entry{day, reading.Kilograms}));
        // Stored again, it reads back as stored (to the digits written).
        FUZZ_CHECK(WeightLog::WriteDay(folder, day, reading.Kilograms) == WeightLog::Refusal::None);
        const WeightLog::Reading again = WeightLog::ReadDay(folder, day);
        FUZZ_CHECK(again.Status == WeightLog::State::Weight);
        FUZZ_CHECK(std::abs(again.Kilograms - reading.Kilograms) <= 1e-12 * reading.Kilograms);
    } else {
        FUZZ_CHECK(entries.isEmpty());
        // A damaged file is never written over without the user's consent, nor removed.
        FUZZ_CHECK(WeightLog::WriteDay(folder, day, 70) == WeightLog::Refusal::DamagedFile);
        WeightLog::RemoveDay(folder, day);
        FUZZ_CHECK(FuzzSupport::FileBytes(path) == bytes);
    }
    return 0;
}
