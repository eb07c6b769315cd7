#pragma once

#include <QString>
#include <QStringList>

// Qt's own texts (the buttons of message boxes, file dialogs) in the interface
// language, from the catalogues the system's Qt translations package installs.
namespace QtTranslations {

// Installs the catalogue of the language (1 English, 2 Russian, 3 Lithuanian) in
// place of the one installed before; English needs none. False when the
// language's catalogue is not installed: Qt's texts then stay English.
bool Apply(int language);
// The language last applied (1 until then).
int Current();
// Whether the platform's own file dialog, which speaks the system's language
// rather than ours, also speaks the given interface language.
bool SystemSpeaks(int language, const QStringList& systemUiLanguages);

} // namespace QtTranslations
