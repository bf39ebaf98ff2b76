#include "Platform/Services/PictureMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {
constexpr std::uintptr_t hugePageBytes = 2 * 1024 * 1024;
// Below this a picture takes too few pages for a huge one to be worth its rounding up.
constexpr std::size_t smallestMapped = 1024 * 1024;

std::uintptr_t roundedUp(std::uintptr_t value, std::uintptr_t step)
{
    return (value + step - 1) / step * step;
}

struct Mapping
{
    void* start = nullptr;
    std::size_t length = 0;
};

void unmap(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// `length` bytes starting on a huge page's boundary, or nothing.
Mapping hugePageAligned(std::size_t length)
{
    const std::size_t reserved = length + hugePageBytes;
    void* region = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (region == MAP_FAILED)
        return {};
    const auto first = reinterpret_cast<std::uintptr_t>(region);
    const std::uintptr_t start = roundedUp(first, hugePageBytes);
    if (start > first)
        munmap(region, start - first);
    const std::uintptr_t end = first + reserved;
    if (end > start + length)
        munmap(reinterpret_cast<void*>(start + length), end - start - length);
    madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);
    return { reinterpret_cast<void*>(start), length };
}
} // namespace

QImage PictureMemory::image(QSize size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows as QImage lays them out, each a whole number of 32-bit words.
    const qsizetype bytesPerLine = (qsizetype(size.width()) * depth + 31) / 32 * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(std::max(0, size.height()));
    if (size.isEmpty() || bytes < smallestMapped)
        return QImage(size, format);
    const Mapping mapping = hugePageAligned(roundedUp(bytes, hugePageBytes));
    if (!mapping.start)
        return QImage(size, format);
    auto* owned = new Mapping(mapping);
    QImage image(static_cast<uchar*>(mapping.start), size.width(), size.height(), bytesPerLine, format, unmap, owned);
    if (image.isNull()) {
        unmap(owned);
        return QImage(size, format);
    }
    return image;
}

} // namespace platform
