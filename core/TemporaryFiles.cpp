#include "TemporaryFiles.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace TemporaryFiles {

namespace {

// mkstemp's replacement characters.
bool IsSuffixCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

constexpr qsizetype SuffixSize = 6;

} // namespace

bool IsWritersTemporaryName(const QString& fileName) {
    // "." + the target's name + "." + the suffix. Every file we write has an extension,
    // which tells ours from a user's ".notes.backup".
    const qsizetype dot = fileName.size() - SuffixSize - 1;
    if (dot < 2 || !fileName.startsWith(u'.') || fileName.at(dot) != u'.')
        return false;
    const qsizetype inner = fileName.indexOf(u'.', 1);
    if (inner <= 1 || inner >= dot - 1)
        return false;
    for (qsizetype i = dot + 1; i < fileName.size(); ++i)
        if (!IsSuffixCharacter(fileName.at(i)))
            return false;
    return true;
}

QList<Failure> RemoveLeftovers(const QString& folder, qint64 minimumAgeSeconds) {
    QList<Failure> failures;
#ifdef Q_OS_UNIX
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return failures;
    const int dirFd = ::dirfd(dir);
    const qint64 now = qint64(std::time(nullptr));
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!IsWritersTemporaryName(name))
            continue;
        // Judged by what stands at the name itself: a link is never followed.
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (now - qint64(st.st_mtime) < minimumAgeSeconds)
            continue; // may be a save still under way
        if (::unlinkat(dirFd, entry->d_name, 0) != 0 && errno != ENOENT) {
            const int err = errno;
            failures.append({QDir(folder).filePath(name), qt_error_string(err)});
        }
    }
    ::closedir(dir);
#else
    // Elsewhere the writers use QSaveFile, whose temporaries are its own business.
    Q_UNUSED(folder);
    Q_UNUSED(minimumAgeSeconds);
#endif
    return failures;
}

} // namespace TemporaryFiles
