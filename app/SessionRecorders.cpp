/*
 * Opens the files the options ask for and, at the end, closes both and folds their results into
 * one verdict.
 */
#include "app/SessionRecorders.h"

#include "app/BuildVersion.h"
#include "engine/core/World.h"
#include "game/infrastructure/saving/Statistics.h"

namespace App {

bool SessionRecorders::Start(const LaunchOptions& options, std::uint64_t seed, const std::string& dataDigest) {
    if (options.record) {
        RecordingHeader header;
        header.build = std::string(BuildVersion());
        header.dataDigest = dataDigest;
        header.seed = seed;
        header.level = Infrastructure::Statistics::CurrentLevelIndex();
        header.autoplay = options.autoplay;
        // A failure here returns before the timeline is opened.
        if (!_recorder.emplace().Open(*options.record, header)) return false;
    }
    if (options.timeline) {
        if (!_timeline.emplace().Open(*options.timeline, options.timelineEvery.value_or(Timeline::kDefaultEvery), seed)) {
            return false;
        }
    }
    return true;
}

bool SessionRecorders::Finish(const Engine::World& world) {
    bool written = true;
    if (_recorder) written = _recorder->Finish(world.GetTime().frameCount) && written;
    // Close stands left of &&, so the timeline is closed even when the recording has already
    // failed.
    if (_timeline) written = _timeline->Close() && written;
    return written;
}

} // namespace App
