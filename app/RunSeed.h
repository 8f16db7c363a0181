#pragma once
// The seed a run plays with: the --seed given, or a fresh one drawn for each run. The report shows
// it, so any run, seeded or not, can be played again with --seed.
#include <cstdint>

#include "app/LaunchOptions.h"

namespace App {

// Drawn seeds fit in 53 bits, so every JSON reader shows them exactly (a double holds them whole).
inline constexpr std::uint64_t kLargestDrawnSeed = (std::uint64_t{1} << 53) - 1;

std::uint64_t DrawSeed();   // from the system's entropy source, mixed with the clock
std::uint64_t RunSeed(const LaunchOptions& options);

} // namespace App
