#pragma once
// Counts the global operator new calls made while a ScopedAllocationCount lives, so a test can
// show that a per-frame path allocates nothing once it has warmed up.
namespace EngineTests {

class ScopedAllocationCount {
public:
    ScopedAllocationCount();
    ~ScopedAllocationCount();
    ScopedAllocationCount(const ScopedAllocationCount&) = delete;
    ScopedAllocationCount& operator=(const ScopedAllocationCount&) = delete;

    int Count() const;

private:
    int _startCount;
};

} // namespace EngineTests
