#include "BundleFolder.h"

#include "DataPaths.h"
#include "Languages.h"

#include "ProductTable.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace BundleFolder {

namespace {

bool HoldsTables(const QString& dir) {
    for (const Languages::Language& language : Languages::All)
        if (QFileInfo::exists(DataPaths::BundleTableFile(dir, language.Number)))
            return true;
    return false;
}

} // namespace

QString Find(const QString& appDir, const QString& installedDir, const QString& olderInstalledDir) {
    const QStringList candidates = {
        appDir + QStringLiteral("/../share/fendaro"),
        // appDir is Contents/MacOS in a macOS application bundle.
        appDir + QStringLiteral("/Library/Application Support/Quorvent/Fendaro"),
        appDir + QStringLiteral("/../Resources/Quorvent/Fendaro"),
        installedDir,
        // Where earlier versions installed them: tables left or put there are still found.
        appDir + QStringLiteral("/../share/Quorvent/Fendaro"),
        olderInstalledDir,
    };
    for (const QString& dir : candidates)
        if (!dir.isEmpty() && HoldsTables(dir))
            return QDir::cleanPath(dir);
    return QDir::cleanPath(candidates.first());
}

} // namespace BundleFolder
