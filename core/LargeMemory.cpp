/*
 * Asks Linux to back large buffers with huge pages, and asks glibc to hand freed heap memory back;
 * elsewhere both do nothing.
 */
#include "LargeMemory.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace LargeMemory {

void PreferLargePages(void* data, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t Large = uintptr_t(2) << 20;
    // Smaller buffers come from the heap's shared pages and gain little.
    if (!data || bytes < 4 * Large)
        return;
    // Only whole 2 MB pages inside the buffer are advised: begin rounds up and end rounds down, so
    // a 1 MB start with a 9 MB size advises 2 to 10 MB.
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + Large - 1) & ~(Large - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(Large - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void ReturnFreed() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace LargeMemory
