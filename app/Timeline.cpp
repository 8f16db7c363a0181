#include "app/Timeline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/RunReport.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace App {

namespace {

// A mark counts as reached a hair before it: 600 frames of 1/60 s sum to a shade under 10 s.
constexpr double kMarkTolerance = 1e-6;

} // namespace

bool Timeline::Open(const std::filesystem::path& file, double every, std::uint64_t seed) {
    _every = every;
    _seed = seed;
    std::string error;
    if (!_file.Open(file, error)) {
        Engine::Log::Error("[Timeline] Cannot write " + file.string() + ": " + error);
        return false;
    }
    return true;
}

void Timeline::Observe(const Engine::World& world, const RunCounters& counters) {
    if (!_file.IsOpen()) return;
    // Marks are counted, not summed, so the hundredth mark sits at 100 intervals exactly.
    const double nextMark = static_cast<double>(_marksPassed + 1) * _every;
    const double time = world.GetTime().time;
    if (time < nextMark - kMarkTolerance) return;
    _file.Append(BuildRunReport(world, &counters, _seed).dump() + '\n');
    _file.Flush();
    ++_lines;
    // A frame longer than the interval skips the marks it stepped over instead of repeating itself.
    _marksPassed = std::max(_marksPassed + 1, static_cast<long long>(std::floor(time / _every + kMarkTolerance)));
}

bool Timeline::Close() {
    if (!_file.IsOpen()) return true;
    std::string error;
    if (!_file.Close(error)) {
        Engine::Log::Error("[Timeline] Cannot write " + _file.Path().string() + ": " + error);
        return false;
    }
    return true;
}

} // namespace App
