#pragma once
// The command line of the leashbound executable: one set of options, parsed in one place,
// documented by Usage(). A bad option or value is an error the caller turns into exit status 2.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

// What the local ad adapter does: shows advertisements, fails every show, or has none to show.
enum class AdsOption { Ok, Fail, None };

struct LaunchOptions {
    bool help = false;
    bool headless = false;
    bool realtime = false;                 // headless runs at wall-clock speed instead of flat out
    bool autoplay = false;                 // the built-in player plays, through the touch screen
    std::optional<int> frames;             // stop after this many frames
    std::optional<double> seconds;         // stop after this much game time
    std::optional<std::filesystem::path> saveDir;
    std::optional<std::uint64_t> seed;     // all 64 bits play; absent: the run draws one
    std::optional<int> level;                      // start at this level index (checked against the list at start)
    std::optional<std::filesystem::path> report;   // JSON summary written at exit
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::filesystem::path> script;       // timed input events to replay
    std::optional<std::filesystem::path> screenshot;   // PNG of the frame --at-frame
    int atFrame = 1;                                   // the first frame is 1; never past --frames
    std::optional<std::filesystem::path> record;       // the session's input events, replayable with --script
    std::optional<std::filesystem::path> timeline;     // report snapshots over game time, JSON lines
    std::optional<double> timelineEvery;               // game seconds between snapshots; absent: the default
    std::optional<std::filesystem::path> audioOut;     // the run's mixed sound, a WAV file in game time
    AdsOption ads = AdsOption::Ok;
    bool developer = false;   // --dev: the developer panel and keys, analytics echoed to the log
};

struct ParseResult {
    LaunchOptions options;
    std::string error;   // empty when the command line was fine
    bool ok() const { return error.empty(); }
};

ParseResult ParseLaunchOptions(const std::vector<std::string>& arguments);
std::string Usage();
// What a refused command line prints before exiting with 2: the reason, then the usage.
std::string RefusalText(const std::string& reason);

} // namespace App
