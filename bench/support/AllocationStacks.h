#pragma once
// Where allocations come from, for finding what a frame allocates: between Start() and StopAndPrint(),
// every allocation on the thread that called Start() keeps its call stack, and StopAndPrint() lists the
// stacks by how often they allocated. Symbol names need the program linked with exported symbols.
#include <cstdio>

namespace Bench::AllocationStacks {

void Start();
void StopAndPrint(std::FILE* out, int stacksShown = 25);

// Called by the counting allocator on each allocation.
void Record();

} // namespace Bench::AllocationStacks
