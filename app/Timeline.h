#pragma once
// The --timeline file: the run report (RunReport.h) as one JSON line each time game time passes
// another multiple of the interval (--timeline-every, 10 s by default), so a run can be drawn over
// time. A run of 60 s at 10 s gives six lines, at 10, 20, ... 60 s; a paused game (time scale 0)
// writes nothing while it stands. Each line reaches the file as it is written, so a tool can follow
// a run while it plays.
#include <cstdint>
#include <filesystem>

#include "app/StreamedFile.h"

namespace Engine {
class World;
}

namespace App {

class RunCounters;

class Timeline {
public:
    static constexpr double kDefaultEvery = 10.0;   // game seconds

    // False, with a log line naming the file, when it cannot be created. `every` is in game seconds, above 0.
    bool Open(const std::filesystem::path& file, double every, std::uint64_t seed);

    // After each frame; writes a line when game time reached the next mark.
    void Observe(const Engine::World& world, const RunCounters& counters);
    // False, with a log line, when a line did not reach the file.
    bool Close();

    int LinesWritten() const { return _lines; }

private:
    StreamedFile _file;
    double _every = kDefaultEvery;
    std::uint64_t _seed = 0;
    long long _marksPassed = 0;
    int _lines = 0;
};

} // namespace App
