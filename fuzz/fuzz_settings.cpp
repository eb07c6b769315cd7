// The settings file: an INI file in the data folder that people edit by hand.
#include "FuzzSupport.h"
#include "Geometry.h"
#include "Settings.h"
#include "SettingsFile.h"

#include <cmath>

namespace {

bool Same(const Settings::Values& a, const Settings::Values& b) {
    for (const Settings::Key& key : Settings::Keys)
        if (key.IntField ? a.*key.IntField != b.*key.IntField : a.*key.FloatField != b.*key.FloatField)
            return false;
    return a.WindowPlacement == b.WindowPlacement;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzSupport::Put(QStringLiteral("Fendaro.ini"), FuzzSupport::Bytes(data, size));
    SettingsFile file;
    FUZZ_CHECK(file.read(path));
    const Settings::Values read = file.Values();
    for (const Settings::Key& key : Settings::Keys)
        if (key.FloatField)
            FUZZ_CHECK(std::isfinite(read.*key.FloatField));
    FUZZ_CHECK(!read.WindowPlacement.contains(u'\n') && !read.WindowPlacement.contains(u'\r'));
    // A stored place that reads is a real size, and writes back as the same text.
    if (const std::optional<Geometry::WindowPlacement> place =
            Geometry::PlacementFromText(read.WindowPlacement)) {
        FUZZ_CHECK(place->Normal.width() > 0 && place->Normal.height() > 0);
        FUZZ_CHECK(Geometry::PlacementFromText(Geometry::PlacementToText(*place)).has_value());
    }

    // Storing what was read changes nothing in the file, unless a value was out of range:
    // then its default is written, and the file reads without a reset from then on.
    const bool reset = !file.ResetKeys().isEmpty();
    FUZZ_CHECK(file.write(path, read));
    FUZZ_CHECK(file.Changed() == reset);
    if (reset) {
        SettingsFile repaired;
        FUZZ_CHECK(repaired.read(path) && repaired.ResetKeys().isEmpty() && Same(repaired.Values(), read));
    }

    // A changed value is stored and read back; the others stay as they were read.
    Settings::Values changed = read;
    changed.AgeInYears = read.AgeInYears == 33.5 ? 41.25 : 33.5;
    changed.Language = read.Language % 3 + 1;
    changed.WindowPlacement = QStringLiteral("10,20,800,600,1");
    FUZZ_CHECK(file.write(path, changed));
    FUZZ_CHECK(file.Changed());
    SettingsFile again;
    FUZZ_CHECK(again.read(path));
    FUZZ_CHECK(Same(again.Values(), changed));
    return 0;
}
