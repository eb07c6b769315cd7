#pragma once

#include "OrderCache.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share: a scratch folder for readers that take a path, and a
// check that stops the run with the reason, so libFuzzer keeps the input.
namespace FuzzSupport {

// A folder of this process, removed when it ends.
QString ScratchFolder();
// Writes bytes to name in the scratch folder, with no backup of an earlier one beside
// it, and returns its path.
QString Put(const QString& name, QByteArrayView bytes);
// The input as bytes, without a copy.
inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A file's bytes; the check fails when it cannot be read.
QByteArray FileBytes(const QString& path);

[[noreturn]] void Fail(const char* file, int line, const char* what);

// The table file the kept-order seeds and target describe; a kept order is checked
// against these values only, so they need not be those of a real file.
QString OrderTablePath();
OrderCache::Key OrderKey();

} // namespace FuzzSupport

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            FuzzSupport::Fail(__FILE__, __LINE__, #condition);                                               \
    } while (false)
