#pragma once

#include <QIcon>
#include <QString>

// The names, version and icon the program shows to the desktop.
namespace AppIdentity {

// The desktop entry's name without ".desktop"; also the icon's and the metainfo's.
QString DesktopId();
// "1.0"
QString Version();
// The program's icon from the icon theme, or the sizes built into the program.
QIcon Icon();
// Application and organisation name, version, desktop file name and window icon.
// The names are also what the data folder is built from, so they are set first.
void Apply();

} // namespace AppIdentity
