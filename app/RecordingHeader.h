#pragma once
// What a recording (--record) says about its session besides the events: enough to replay it as it
// was (the seed, the level, the length) and to say so when a replay runs on another build or on
// other authored data. Written by the Recorder, read back by InputScript.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace App {

struct RecordingHeader {
    static constexpr int kFormat = 1;   // raised when the recording's layout changes

    int format = kFormat;
    std::string build;                  // BuildVersion() of the recording game
    std::string dataDigest;             // AuthoredDataDigest() of its assets
    std::optional<std::uint64_t> seed;
    std::optional<int> level;           // the level index the session started at
    bool autoplay = false;              // its events include the built-in player's touches
};

nlohmann::ordered_json ToJson(const RecordingHeader& header);
// False with `error` naming the field for a header a replay cannot use. Members it does not know
// are left alone: a newer build may say more about its session.
bool ReadRecordingHeader(const nlohmann::json& json, RecordingHeader& header, std::string& error);

} // namespace App
