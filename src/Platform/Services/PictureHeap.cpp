#include "Platform/Services/PictureHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {
constexpr std::uintptr_t pageSize = 4096;
// The largest threshold the C library takes: any block smaller than it comes from the heap.
constexpr int largestMappingThreshold = 32 * 1024 * 1024;
} // namespace

void PictureHeap::prepare(std::size_t bytes)
{
    // Pictures below the threshold come from the heap, and freed memory up to twice
    // `bytes` stays there for the next picture instead of going back to the system.
    mallopt(M_MMAP_THRESHOLD, largestMappingThreshold);
    mallopt(M_TRIM_THRESHOLD, int(2 * bytes));
    // A block taken and given back leaves the heap grown by it, its pages untouched.
    void* block = std::malloc(bytes);
    if (!block)
        return;
    const auto start = (reinterpret_cast<std::uintptr_t>(block) + pageSize - 1) & ~(pageSize - 1);
    std::free(block);
    // Only a block at the top of the heap is the heap's to advise on (an allocator of
    // another kind, as the sanitizers bring, keeps blocks elsewhere).
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(pageSize - 1);
    if (start < end && end - start <= 2 * bytes)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

} // namespace platform
