/*
 * Turns the argument list into a filled LaunchOptions, or into one line saying why it is refused.
 * ParseLaunchOptions walks the arguments once, looking each up in a table of flags and then in a
 * table of options that take a value, whose handlers convert the text and write straight into the
 * result. Rules between options are checked after that walk, so they hold whatever order the
 * options came in. Nothing here prints or exits: the reason travels back in the result, and
 * RefusalText joins it to the usage text.
 */
#include "app/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace App {

namespace {

// Takes the whole text or nothing: from_chars stops at the first character it cannot use, so "12x"
// leaves next short of end and is refused. Empty text, a leading space or plus sign and a number
// too big for the type fail as well. A minus sign passes for a signed type, which is why the int
// handlers test the range themselves.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && next == end;
}

// The length stod reports must match the text: "1.5s" gives 3 against a size of 4 and is refused.
// stod also reads "inf" and "nan", which the finite test turns away. The sign is left to the
// handlers.
bool ParseSeconds(const std::string& text, double& value) {
    try {
        size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && std::isfinite(value);
    } catch (const std::exception&) {
        // stod throws when the text holds no number, as when it is empty, and when the number does
        // not fit a double; both become an ordinary refusal.
        return false;
    }
}

std::string CheckRecordingOptions(const LaunchOptions& options) {
    if (options.timelineEvery && !options.timeline) {
        return "--timeline-every sets how often --timeline writes: add --timeline FILE";
    }
    // lexically_normal works on the text alone, so neither file has to exist yet: "out/../a.json"
    // and "a.json" count as the same file.
    if (options.audioOut && options.script && options.audioOut->lexically_normal() == options.script->lexically_normal()) {
        return "--audio-out and --script name the same file: the sound would overwrite the events it replays";
    }
    if (options.record && options.script && options.record->lexically_normal() == options.script->lexically_normal()) {
        return "--record and --script name the same file: the recording would overwrite the events it replays";
    }
    return {};
}

// Options that are fine alone but cannot work together.
std::string CheckCombinations(const LaunchOptions& options, bool atFrameGiven) {
    if (options.screenshot && options.headless) {
        return "--screenshot needs a window (it renders offscreen without a display): drop --headless";
    }
    // atFrame starts at 1, so its value cannot tell a given "--at-frame 1" from the default; the
    // separate flag can.
    if (atFrameGiven && !options.screenshot) return "--at-frame names the frame --screenshot saves: add --screenshot FILE";
    // The default frame counts here too: --screenshot with --frames 0 compares 1 with 0 and is
    // refused, while --frames 1 passes.
    if (options.screenshot && options.frames && options.atFrame > *options.frames) {
        return "bad value '" + std::to_string(options.atFrame) + "' for --at-frame: the run ends at frame " +
               std::to_string(*options.frames) + " (--frames)";
    }
    return {};
}

} // namespace

// Nothing ties this text to the tables in ParseLaunchOptions or to the defaults in LaunchOptions,
// so a change to either has to be made here as well.
std::string Usage() {
    return "Usage: leashbound [options]\n"
           "  --headless           run without a window (fixed 1/60 s frames, as fast as possible)\n"
           "  --realtime           with --headless, run at wall-clock speed\n"
           "  --autoplay           a built-in player plays: frees pets, hunts aliens, empties the backpack at home\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds of game time\n"
           "  --save-dir DIR       keep the saved game in DIR instead of the user's data folder\n"
           "  --seed N             seed the game's random numbers, 0 to 2^64-1 (without it each run draws a\n"
           "                       seed; the report shows the seed, so any run can be played again)\n"
           "  --level N            start at level index N (0 is the first level; kept for later runs)\n"
           "  --report FILE        write a JSON summary of the game's state at exit\n"
           "  --assets-dir DIR     read authored data from DIR\n"
           "  --script FILE        replay the timed input events in FILE (a JSON list in time order, or a\n"
           "                       --record recording: its seed, level and length unless given here; see README)\n"
           "  --screenshot FILE    save the frame given by --at-frame as a PNG (offscreen without a display)\n"
           "  --at-frame N         the frame --screenshot saves, 1 being the first (default 1); the run stops\n"
           "                       after it unless --frames or --seconds say otherwise\n"
           "  --ads ok|fail|none   what the local ad adapter does: shows advertisements (default), fails every\n"
           "                       show, or has none\n"
           "  --dev                developer run: the developer panel (the DEV button) and keys, analytics in the log\n"
           "  --record FILE        write every input event of the session (touches, keys, the built-in player's\n"
           "                       touches) with its frame, the seed and the level, replayable with --script FILE\n"
           "  --timeline FILE      write the report as one JSON line every --timeline-every game seconds\n"
           "  --timeline-every S   seconds of game time between --timeline lines (default 10)\n"
           "  --audio-out FILE     write the run's mixed sound, in game time, to FILE as a WAV (headless too)\n"
           "  --help               show this text\n"
           "Exit status: 0 when the run went well; 1 when the game could not run or a file could not be written\n"
           "(wrong authored data, a missing folder, a full disk, a screenshot frame the run never reached);\n"
           "2 for a bad option, value or input script.\n";
}

std::string RefusalText(const std::string& reason) { return "leashbound: " + reason + "\n" + Usage(); }

ParseResult ParseLaunchOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    LaunchOptions& options = result.options;
    bool atFrameGiven = false;
    using Handler = std::function<bool(const std::string&)>;
    // Both tables reach into the local result, by pointer here and by reference in the handlers
    // below, so they must not outlive this call.
    const std::map<std::string, bool*> flags = {
        {"--help", &options.help}, {"-h", &options.help}, {"--headless", &options.headless}, {"--realtime", &options.realtime},
        {"--autoplay", &options.autoplay}, {"--dev", &options.developer}};
    // A handler returns false for a value it will not take, and the loop below words the error.
    // The path handlers store the text before testing it for empty, so options can be partly
    // filled when an error is set. Giving an option twice keeps the later value.
    const std::map<std::string, Handler> valued = {
        {"--frames", [&](const std::string& v) { int n = 0; if (!ParseNumber(v, n) || n < 0) return false; options.frames = n; return true; }},
        {"--seconds", [&](const std::string& v) { double s = 0; if (!ParseSeconds(v, s) || s < 0) return false; options.seconds = s; return true; }},
        {"--seed", [&](const std::string& v) { std::uint64_t n = 0; if (!ParseNumber(v, n)) return false; options.seed = n; return true; }},
        {"--level", [&](const std::string& v) { int n = 0; if (!ParseNumber(v, n) || n < 0) return false; options.level = n; return true; }},
        {"--save-dir", [&](const std::string& v) { options.saveDir = v; return !v.empty(); }},
        {"--report", [&](const std::string& v) { options.report = v; return !v.empty(); }},
        {"--assets-dir", [&](const std::string& v) { options.assetsDir = v; return !v.empty(); }},
        {"--script", [&](const std::string& v) { options.script = v; return !v.empty(); }},
        {"--screenshot", [&](const std::string& v) { options.screenshot = v; return !v.empty(); }},
        {"--ads", [&](const std::string& v) {
             // The match is exact, so "OK" is refused like any unknown mode.
             const std::map<std::string, AdsOption> modes = {{"ok", AdsOption::Ok}, {"fail", AdsOption::Fail}, {"none", AdsOption::None}};
             auto mode = modes.find(v);
             if (mode == modes.end()) return false;
             options.ads = mode->second;
             return true;
         }},
        {"--at-frame", [&](const std::string& v) { int n = 0; if (!ParseNumber(v, n) || n < 1) return false; options.atFrame = n; atFrameGiven = true; return true; }},
        {"--record", [&](const std::string& v) { options.record = v; return !v.empty(); }},
        {"--timeline", [&](const std::string& v) { options.timeline = v; return !v.empty(); }},
        {"--audio-out", [&](const std::string& v) { options.audioOut = v; return !v.empty(); }},
        {"--timeline-every", [&](const std::string& v) { double s = 0; if (!ParseSeconds(v, s) || s <= 0) return false; options.timelineEvery = s; return true; }},
    };

    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (auto flag = flags.find(argument); flag != flags.end()) {
            *flag->second = true;
            continue;
        }
        auto option = valued.find(argument);
        if (option == valued.end()) {
            result.error = "unknown option '" + argument + "'";
            return result;
        }
        if (i + 1 >= arguments.size()) {
            result.error = "option " + argument + " needs a value";
            return result;
        }
        // Whatever follows is the value, even when it looks like an option: "--report --headless"
        // names the report file "--headless" and does not set the headless flag. The increment
        // also keeps the loop from reading the value as an option.
        const std::string& value = arguments[++i];
        if (!option->second(value)) {
            result.error = "bad value '" + value + "' for " + argument;
            return result;
        }
    }
    if (options.realtime && !options.headless) options.realtime = false;   // a window always runs in real time
    result.error = CheckCombinations(options, atFrameGiven);
    // Runs only when the first check found nothing, so the caller gets a single reason and the
    // earlier one is not overwritten.
    if (result.error.empty()) result.error = CheckRecordingOptions(options);
    return result;
}

} // namespace App
