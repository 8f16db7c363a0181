/*
 * Replaces the C allocation functions, operator new and delete, and the two sync calls with
 * versions that count and then do the real work. Each allocating call runs Count first, which
 * raises a process-wide and a per-thread total and offers the call to AllocationStacks::Record.
 * Frees are not counted, so the totals only grow, and a cost is the difference of two readings.
 */
#include "bench/support/AllocationCount.h"
#include "bench/support/AllocationStacks.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <sys/syscall.h>
#include <unistd.h>

// glibc's own allocator under the replaced one, as its manual describes for replacing malloc.
extern "C" {
// The replacements reach glibc by these names, since calling malloc from inside the new malloc
// would re-enter it without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);
}

namespace {
std::atomic<long long> gAllocations{0};
// Plain integers are enough here, because each thread touches only its own copy.
thread_local long long tThreadAllocations = 0;
thread_local long long tThreadSyncs = 0;

void Count() {
    // Relaxed order will do: the total has to be exact, but no other data is published through it.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    ++tThreadAllocations;
    Bench::AllocationStacks::Record();
}
} // namespace

namespace Bench {
long long AllocationCount() { return gAllocations.load(); }
long long ThreadAllocationCount() { return tThreadAllocations; }
long long ThreadSyncCount() { return tThreadSyncs; }
} // namespace Bench

extern "C" {
void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
    // Counts every call, also one that shrinks a block or leaves it where it is.
    Count();
    return __libc_realloc(memory, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    Count();
    *memory = __libc_memalign(alignment, size);
    // The error is handed back as the return value, as POSIX asks, not through errno.
    return *memory ? 0 : 12;   // ENOMEM
}
void free(void* memory) { __libc_free(memory); }

// Counted, then passed to the kernel as the C library would.
int fsync(int descriptor) {
    // Counted before the call, so a sync that fails counts too. The raw system call is needed
    // because fsync by name would lead back here.
    ++tThreadSyncs;
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}
int fdatasync(int descriptor) {
    ++tThreadSyncs;
    return static_cast<int>(syscall(SYS_fdatasync, descriptor));
}
}

// operator new goes through the malloc above, so each allocation counts once.
namespace {
// malloc(0) may return null, which operator new would take for exhausted memory and throw, so an
// empty request asks for one byte.
void* Allocate(std::size_t size) { return std::malloc(size == 0 ? 1 : size); }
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
// The size is ignored, as free needs only the pointer.
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
