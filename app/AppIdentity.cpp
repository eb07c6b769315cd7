#include "AppIdentity.h"

#include <QGuiApplication>

namespace AppIdentity {

QString DesktopId() {
    return QStringLiteral(FENDARO_APP_ID);
}

QString Version() {
    return QStringLiteral(FENDARO_VERSION);
}

QIcon Icon() {
    QIcon builtIn;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(DesktopId()), QSize(size, size));
    // An installed theme may draw its own version of the icon; the built-in one
    // keeps a window of an uninstalled build from showing a blank icon.
    return QIcon::fromTheme(DesktopId(), builtIn);
}

void Apply() {
    QCoreApplication::setApplicationName(QStringLiteral("Fendaro"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvent"));
    QCoreApplication::setApplicationVersion(Version());
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setDesktopFileName(DesktopId());
        QGuiApplication::setWindowIcon(Icon());
    }
}

} // namespace AppIdentity
