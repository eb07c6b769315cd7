#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

QString ScratchFolder() {
    // In memory where there is such a folder: the writers sync every file they write.
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/fendaro-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/fendaro-fuzz-XXXXXX"));
    if (!folder.isValid())
        Fail(__FILE__, __LINE__, "no scratch folder");
    return folder.path();
}

QString Put(const QString& name, QByteArrayView bytes) {
    const QDir folder(ScratchFolder());
    const QString path = folder.filePath(name);
    // The copies a write keeps of a file that did not read cleanly: one more each run
    // would pile up and slow every later search for a free name.
    for (const QString& backup :
         folder.entryList({name + QStringLiteral(".bak*")}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(backup));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        Fail(__FILE__, __LINE__, "the scratch file cannot be written");
    return path;
}

void Fail(const char* file, int line, const char* what) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

QString OrderTablePath() {
    return QDir(ScratchFolder()).filePath(QStringLiteral("Fendaro_en.txt"));
}

OrderCache::Key OrderKey() {
    OrderCache::Key key;
    key.File.Size = 4096;
    key.File.ModifiedSeconds = 1765584000;
    key.File.ModifiedNanoseconds = 250000000;
    key.File.Hash = 0x0123456789abcdefULL;
    key.Collation = QByteArrayLiteral("en_US icu-72 collator-1");
    return key;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace FuzzSupport
