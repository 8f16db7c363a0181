/*
 * Replaces the program's global operator new and delete with versions over malloc and free, and
 * counts the calls to new while a ScopedAllocationCount lives. The count is a running total that
 * is not reset; each scope subtracts the total it started from.
 */
#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// A depth, not a flag, so an inner scope that ends leaves the outer one counting.
int gCounting = 0;
int gAllocations = 0;

void* Allocate(std::size_t size) {
    if (gCounting > 0) ++gAllocations;
    // malloc(0) may return null, which operator new would take for a failure.
    return std::malloc(size == 0 ? 1 : size);
}
} // namespace

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace EngineTests {

ScopedAllocationCount::ScopedAllocationCount() : _startCount(gAllocations) { ++gCounting; }
ScopedAllocationCount::~ScopedAllocationCount() { --gCounting; }
int ScopedAllocationCount::Count() const { return gAllocations - _startCount; }

} // namespace EngineTests
