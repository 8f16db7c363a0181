/*
 * Keeps the call stacks of one thread's allocations in a fixed static table, then groups equal
 * stacks and prints the most frequent first. Start picks the calling thread and opens recording,
 * the allocator calls Record on each allocation, and StopAndPrint closes recording before it reads
 * the table.
 */
#include "bench/support/AllocationStacks.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

namespace Bench::AllocationStacks {

namespace {

constexpr int kDepth = 24;
constexpr int kSkipped = 3;   // Record, Count and the allocator itself
constexpr int kKept = 1 << 15;

struct Stack {
    int depth = 0;
    void* frames[kDepth];
};

// Static, so recording allocates nothing itself.
Stack gStacks[kKept];
std::atomic<int> gCount{0};
std::atomic<bool> gRecording{false};
std::thread::id gThread;
// Set while backtrace runs, so an allocation made by the unwinder itself does not re-enter Record.
thread_local bool tInside = false;

} // namespace

void Start() {
    void* prime[4];
    backtrace(prime, 4);   // its first call loads the unwinder, which allocates
    gCount = 0;
    gThread = std::this_thread::get_id();
    gRecording = true;
}

void Record() {
    if (!gRecording.load(std::memory_order_relaxed) || tInside || std::this_thread::get_id() != gThread) return;
    const int slot = gCount.fetch_add(1);
    // The count goes on rising once the table is full, but later stacks are dropped, hence the min
    // in StopAndPrint.
    if (slot >= kKept) return;
    tInside = true;
    gStacks[slot].depth = backtrace(gStacks[slot].frames, kDepth);
    tInside = false;
}

void StopAndPrint(std::FILE* out, int stacksShown) {
    // Must come first: the map and vectors below allocate, and would otherwise add to the table
    // being read.
    gRecording = false;
    const int count = std::min(gCount.load(), kKept);
    std::map<std::vector<void*>, int> byStack;
    for (int i = 0; i < count; ++i) {
        const Stack& stack = gStacks[i];
        // A full stack of 24 frames leaves 21 as its key; one of 2 frames gives an empty key
        // instead of a range running backwards.
        const int from = std::min(kSkipped, stack.depth);
        ++byStack[std::vector<void*>(stack.frames + from, stack.frames + stack.depth)];
    }
    std::vector<std::pair<int, const std::vector<void*>*>> ranked;
    // Points at the map's own keys, which stay in place while byStack lives.
    for (const auto& [frames, times] : byStack) ranked.emplace_back(times, &frames);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::fprintf(out, "%d allocations recorded, %zu distinct stacks\n", gCount.load(), ranked.size());
    for (int i = 0; i < std::min<int>(stacksShown, static_cast<int>(ranked.size())); ++i) {
        const auto& frames = *ranked[static_cast<size_t>(i)].second;
        std::fprintf(out, "---- %d allocations\n", ranked[static_cast<size_t>(i)].first);
        // The symbols are written straight to the descriptor, so buffered text must go out first
        // to keep the order.
        std::fflush(out);
        backtrace_symbols_fd(const_cast<void**>(frames.data()), static_cast<int>(frames.size()), fileno(out));
    }
}

} // namespace Bench::AllocationStacks
