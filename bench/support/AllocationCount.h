#pragma once
// Every benchmark program counts heap allocations through a replaced global operator new, so a
// benchmark can report allocations per frame (the figure to read for steady-state paths is 0).
namespace Bench {

long long AllocationCount();

} // namespace Bench
