#include "SettingsFile.h"

#include "FileLimits.h"
#include "TextFile.h"

bool SettingsFile::read(const QString& path) {
    m_values = Settings::Values();
    m_error.clear();
    m_reset.clear();
    m_clean = true;
    QStringList lines;
    if (path.isEmpty()) {
        m_error = QStringLiteral("No file name");
        return false;
    }
    if (!TextFile::ReadLines(path, lines, &m_error, &m_clean,
                             FileLimits::MaxSize(FileLimits::Kind::Settings)))
        return false;
    m_values = Settings::Read(Settings::IniDocument(lines));
    m_reset = Settings::ResetInvalid(m_values);
    return true;
}

bool SettingsFile::write(const QString& path, const Settings::Values& values) {
    m_error.clear();
    m_changed = false;
    const Settings::SaveResult result = Settings::Save(path, values, &m_error);
    m_changed = result == Settings::SaveResult::Saved;
    return result != Settings::SaveResult::Failed;
}
