#pragma once

#include "LangText.h"

#include <QStringList>

// What the window says about the values of its settings file.
namespace SettingsTexts {

// Values outside their valid set or range read as their defaults: the message, the file
// and the keys reset, one line each. English for an unknown language.
QString ResetMessage(int language, const QString& file, const QStringList& keys);

} // namespace SettingsTexts
