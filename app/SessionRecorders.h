#pragma once
// The files a session writes as it goes, --record and --timeline, started together and fed from
// the frame loop: Capture before each frame's step, Observe after it, Finish once the run ends.
// Either may be absent; with neither, every call does nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "app/LaunchOptions.h"
#include "app/Recorder.h"
#include "app/Timeline.h"

namespace Engine {
class World;
}

namespace App {

class RunCounters;

class SessionRecorders {
public:
    // After the save store is open and the level chosen, so the header names the level that plays.
    // False, with a log line, when a file cannot be created.
    bool Start(const LaunchOptions& options, std::uint64_t seed, const std::string& dataDigest);

    void Capture(Engine::World& world) {
        if (_recorder) _recorder->Capture(world);
    }
    void Observe(const Engine::World& world, const RunCounters& counters) {
        if (_timeline) _timeline->Observe(world, counters);
    }
    // False when a file did not get every byte (each says so in its own log line).
    bool Finish(const Engine::World& world);

private:
    std::optional<Recorder> _recorder;
    std::optional<Timeline> _timeline;
};

} // namespace App
