#pragma once

#include "Settings.h"

#include <QString>

// The settings file (an INI file, see Settings) as a reader and a writer.
class SettingsFile {
public:
    // The file's values. A missing or unreadable file (a pipe or a device among them)
    // gives the defaults and false, with the reason in errorString().
    bool read(const QString& path);
    const Settings::Values& Values() const { return m_values; }
    // The keys whose values the last read found outside their valid set or range and
    // gave their defaults instead (see Settings::ResetInvalid).
    const QStringList& ResetKeys() const { return m_reset; }
    // Whether the last read found valid text (see TextFile::Decode).
    bool ReadCleanly() const { return m_clean; }

    // Stores the values that differ from the file, atomically; a file that exists but
    // cannot be read is not overwritten. False with the reason in errorString().
    bool write(const QString& path, const Settings::Values& values);
    // Whether the last successful write changed the file (false: it already held every value).
    bool Changed() const { return m_changed; }
    QString errorString() const { return m_error; }

private:
    Settings::Values m_values;
    QString m_error;
    QStringList m_reset;
    bool m_clean = true;
    bool m_changed = false;
};
