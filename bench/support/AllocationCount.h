#pragma once
// Every benchmark program counts heap allocations and disk syncs, so a benchmark can report allocations
// per frame (the figure to read for steady-state paths is 0). The C allocator itself is replaced, so what
// the libraries allocate with malloc (Bullet, Detour, SQLite) counts as well as operator new.
namespace Bench {

// Every allocation of the process so far, on any thread.
long long AllocationCount();
// The allocations made on the calling thread: what a frame costs, without a writer thread's work.
long long ThreadAllocationCount();
// Disk syncs (fsync, fdatasync) made on the calling thread: a database commit on the game thread shows here.
long long ThreadSyncCount();

} // namespace Bench
