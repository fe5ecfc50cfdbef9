/*
 * Asks the kernel for the size of physical memory and glibc's allocator for the size of the heap.
 */
#include "engine/platform/memory.h"

#include <malloc.h>
#include <unistd.h>

namespace engine {

std::int64_t systemMegabytes() {
    return std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

std::int64_t heapBytesInUse() {
    const auto heap = mallinfo2();
    // Blocks inside the arenas and blocks mapped on their own are counted apart.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

}  // namespace engine
