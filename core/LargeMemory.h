#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

// A whole table is read into a few large buffers at once. In the system's small pages
// the first touch of every 4 KB of them costs a page fault (a quarter of a start-up);
// in large pages a few hundred do. Only a hint: where large pages are not to be had,
// nothing changes.
namespace LargeMemory {

// For the buffer's reserved room, before it is first written.
void PreferLargePages(void* data, size_t bytes);

template <typename T> void PreferLargePages(std::vector<T>& buffer) {
    PreferLargePages(buffer.data(), buffer.capacity() * sizeof(T));
}
// (data() would give a null buffer room of its own.)
inline void PreferLargePages(QString& buffer) {
    if (buffer.capacity() > 0)
        PreferLargePages(buffer.data(), size_t(buffer.capacity()) * sizeof(QChar));
}
inline void PreferLargePages(QByteArray& buffer) {
    if (buffer.capacity() > 0)
        PreferLargePages(buffer.data(), size_t(buffer.capacity()));
}

// Gives memory freed by a large table back to the system, so that the next one read
// does not come on top of it.
void ReturnFreed();

} // namespace LargeMemory
