#include "engine/base/RecycledBlocks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define LEASHBOUND_RECYCLE_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEASHBOUND_RECYCLE_BLOCKS 0
#endif
#endif
#ifndef LEASHBOUND_RECYCLE_BLOCKS
#define LEASHBOUND_RECYCLE_BLOCKS 1
#endif

namespace Engine::RecycledBlocks {

namespace {

// Under the address sanitizer every block goes to the heap and back, so a use after release is reported
// instead of landing in a recycled block.
constexpr bool kRecycle = LEASHBOUND_RECYCLE_BLOCKS != 0;

// Each block starts with this header; what the caller gets starts kHeader bytes later.
struct Header {
    std::uint32_t sizeClass;
    void* base;   // what malloc returned
};
constexpr std::size_t kHeader = 16;
static_assert(sizeof(Header) <= kHeader);

// 16-byte steps up to 512, then doubling up to 16 KiB; larger blocks go straight to the heap and back.
constexpr std::size_t kFineStep = 16;
constexpr std::size_t kFineLimit = 512;
constexpr std::size_t kFineClasses = kFineLimit / kFineStep;
constexpr std::size_t kCoarseClasses = 5;   // 1, 2, 4, 8, 16 KiB
constexpr std::size_t kClasses = kFineClasses + kCoarseClasses;
constexpr std::uint32_t kUnpooled = 0xFFFFFFFFu;

struct FreeBlock {
    FreeBlock* next;
};

std::mutex gMutex;
std::array<FreeBlock*, kClasses> gFree{};

// A class's blocks are carved from slabs of their own, so what comes and goes often stays together and
// the objects the heap gives out between them stay packed.
constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr std::size_t kFewestPerSlab = 8;

std::uint32_t ClassOf(std::size_t bytes) {
    if (bytes <= kFineLimit) return static_cast<std::uint32_t>((bytes + kFineStep - 1) / kFineStep - (bytes > 0 ? 1 : 0));
    std::size_t size = 1024;
    for (std::uint32_t coarse = 0; coarse < kCoarseClasses; ++coarse, size *= 2) {
        if (bytes <= size) return static_cast<std::uint32_t>(kFineClasses + coarse);
    }
    return kUnpooled;
}

std::size_t BytesOf(std::uint32_t sizeClass) {
    if (sizeClass < kFineClasses) return (sizeClass + 1) * kFineStep;
    return std::size_t{1024} << (sizeClass - kFineClasses);
}

// Puts a new slab's blocks on the class's free list; called with the lock held.
void CarveSlab(std::uint32_t sizeClass) {
    const std::size_t stride = BytesOf(sizeClass) + kHeader;
    const std::size_t count = std::max(kFewestPerSlab, kSlabBytes / stride);
    auto* slab = static_cast<char*>(std::malloc(stride * count));
    if (!slab) throw std::bad_alloc();
    for (std::size_t i = count; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(slab + i * stride);
        block->next = gFree[sizeClass];
        gFree[sizeClass] = block;
    }
}

} // namespace

void* Allocate(std::size_t bytes, std::size_t alignment) {
    if (alignment > kHeader || !kRecycle) {
        // Rare (Bullet asks for 16): a padded block from the heap, the header just before the aligned start.
        void* base = std::malloc(bytes + alignment + kHeader);
        if (!base) throw std::bad_alloc();
        const auto start = (reinterpret_cast<std::uintptr_t>(base) + kHeader + alignment - 1) & ~(alignment - 1);
        auto* header = reinterpret_cast<Header*>(start - kHeader);
        header->sizeClass = kUnpooled;
        header->base = base;
        return reinterpret_cast<void*>(start);
    }
    const std::uint32_t sizeClass = ClassOf(bytes);
    void* base = nullptr;
    if (sizeClass != kUnpooled) {
        std::lock_guard lock(gMutex);
        if (!gFree[sizeClass]) CarveSlab(sizeClass);
        FreeBlock* block = gFree[sizeClass];
        gFree[sizeClass] = block->next;
        base = block;
    } else {
        base = std::malloc(bytes + kHeader);
        if (!base) throw std::bad_alloc();
    }
    auto* header = static_cast<Header*>(base);
    header->sizeClass = sizeClass;
    header->base = base;
    return static_cast<char*>(base) + kHeader;
}

void Release(void* block) noexcept {
    if (!block) return;
    const auto* header = reinterpret_cast<const Header*>(static_cast<char*>(block) - kHeader);
    void* base = header->base;
    const std::uint32_t sizeClass = header->sizeClass;
    if (sizeClass == kUnpooled) {
        std::free(base);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(base);
    std::lock_guard lock(gMutex);
    freed->next = gFree[sizeClass];
    gFree[sizeClass] = freed;
}

} // namespace Engine::RecycledBlocks
