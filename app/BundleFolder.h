#pragma once

#include <QString>

// Where the initial product tables that the first start copies into the data folder are.
namespace BundleFolder {

// The first of these folders that holds a product table: beside the binary (a build
// tree, or an installation moved as a whole: bin/ beside share/fendaro), inside a
// macOS application bundle, installedDir, then where installations before the lower-case
// folder put them (share/Quorvent/Fendaro beside the binary, olderInstalledDir). When
// none holds one, the first: the loader then names the table that belongs there.
QString Find(const QString& appDir, const QString& installedDir, const QString& olderInstalledDir);

} // namespace BundleFolder
