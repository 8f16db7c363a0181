#include "app/RunSeed.h"

#include <chrono>
#include <random>

namespace App {

std::uint64_t DrawSeed() {
    std::random_device device;
    const auto clock = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The clock keeps two runs apart where random_device is a fixed sequence.
    const std::uint64_t drawn = (std::uint64_t{device()} << 32 | device()) ^ (clock * 0x9E3779B97F4A7C15ull);
    return drawn & kLargestDrawnSeed;
}

std::uint64_t RunSeed(const LaunchOptions& options) { return options.seed ? *options.seed : DrawSeed(); }

} // namespace App
