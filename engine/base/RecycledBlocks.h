#pragma once
// Heap blocks kept for reuse by size: what the frame starts and ends many times (routine frames and
// records, Bullet's shapes, proxies and tree nodes) comes back from here instead of the heap once play
// has run a while, so a steady frame allocates nothing. Blocks are never returned to the heap; the
// memory held is the most ever in use at once. Any thread may allocate and release.
#include <cstddef>
#include <new>

namespace Engine::RecycledBlocks {

// At least `bytes`, aligned to `alignment` (16 unless asked for more). Never null: throws std::bad_alloc.
void* Allocate(std::size_t bytes, std::size_t alignment = 16);
// A block from Allocate, or null.
void Release(void* block) noexcept;

// For std::allocate_shared and containers whose nodes come and go every frame.
template <typename T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <typename U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T), alignof(T) > 16 ? alignof(T) : 16)); }
    void deallocate(T* block, std::size_t) noexcept { Release(block); }
    template <typename U>
    bool operator==(const Allocator<U>&) const noexcept { return true; }
};

} // namespace Engine::RecycledBlocks
