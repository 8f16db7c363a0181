/*
 * Works out how a run replays a script: which options the recording fills in, whether the run must
 * be refused, and what to warn about. All three functions are pure and key on the script's header.
 */
#include "app/Replay.h"

#include <vector>

namespace App {

LaunchOptions ReplayOptions(const LaunchOptions& given, const InputScript& script) {
    LaunchOptions options = given;
    const auto& header = script.Header();
    if (!header) return options;
    if (!options.seed) options.seed = header->seed;
    if (!options.level) options.level = header->level;
    // Either limit from the command line wins over the recorded length, so a run given only
    // seconds gets no frame count.
    if (options.frames || options.seconds) return options;
    options.frames = script.RecordedFrames();
    // A session that was killed ends where its last event was read.
    if (script.CutOff() && !script.Entries().empty()) options.frames = script.Entries().back().frame;
    return options;
}

// The refusal depends on the header: a plain list of events may run together with --autoplay.
std::string ReplayRefusal(const LaunchOptions& given, const InputScript& script) {
    if (given.autoplay && script.Header()) {
        return "--autoplay cannot replay a recording: its events already hold every touch of the session, the "
               "built-in player's too; drop --autoplay";
    }
    return {};
}

std::string ReplayWarning(const InputScript& script, std::string_view build, std::string_view dataDigest) {
    const auto& header = script.Header();
    if (!header) return {};
    std::vector<std::string> differences;
    // Only a newer format is reported; an older or equal one passes silently.
    if (header->format > RecordingHeader::kFormat) {
        differences.push_back("a newer recording format (" + std::to_string(header->format) + ")");
    }
    if (header->build != build) {
        differences.push_back("another build (" + (header->build.empty() ? "unnamed" : header->build) + ", this is " +
                              std::string(build) + ")");
    }
    if (header->dataDigest != dataDigest) differences.push_back("other authored data");
    std::string line;
    if (!differences.empty()) {
        line = "[Replay] This recording was made with ";
        for (size_t index = 0; index < differences.size(); ++index) {
            // Three differences read "a, b and c": index 1 is preceded by a comma, index 2, the
            // last, by "and".
            if (index > 0) line += index + 1 == differences.size() ? " and " : ", ";
            line += differences[index];
        }
        line += ": the replay may play differently.";
    }
    if (script.CutOff()) {
        const int lastFrame = script.Entries().empty() ? 0 : script.Entries().back().frame;
        // The tag is added only when no difference has started the line; otherwise this continues
        // as a second sentence.
        line += std::string(line.empty() ? "[Replay] " : " ") + "The recording was cut off (its session never closed it): " +
                "replaying its events up to frame " + std::to_string(lastFrame) + ".";
    }
    return line;
}

} // namespace App
