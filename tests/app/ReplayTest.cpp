/*
 * Checks what replaying an input script does to a run: which launch options a recording fills in,
 * what warning it earns and when it is refused. The tests parse small JSON texts into InputScript
 * objects and pass them to ReplayOptions, ReplayWarning and ReplayRefusal. A recording is an
 * object with a header, whereas a plain script is a bare array of events, and the tests hold the
 * two against each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/InputScript.h"
#include "app/Replay.h"

namespace {

using App::InputScript;
using App::LaunchOptions;

// A recording of two touches and 600 frames; `cutOff` ends the text inside a third event instead.
InputScript Recording(const std::string& header, bool cutOff = false) {
    // The cut-off text stops in the middle of an event object and has neither the closing bracket
    // nor the "end" entry, yet parsing it must still succeed.
    std::string error;
    auto script = InputScript::Parse(R"({"header": )" + header +
                                         R"(, "events": [{"frame": 4, "type": "down"}, {"frame": 9, "type": "up"})" +
                                         (cutOff ? R"(, {"frame": 1)" : R"(], "end": {"frames": 600}})"),
                                     error);
    EXPECT_TRUE(script) << error;
    // EXPECT_TRUE does not leave the function, so a failed parse still needs something to return:
    // an empty script.
    return script ? std::move(*script) : InputScript{};
}

constexpr const char* kHeader = R"({"format": 1, "build": "0.1+a", "dataDigest": "fnv1a64:1", "seed": 77, "level": 1})";

TEST(Replay, ARecordingBringsItsSeedLevelAndLengthUnlessTheCommandLineGivesThem) {
    const InputScript recording = Recording(kHeader);
    const LaunchOptions open = App::ReplayOptions({}, recording);
    EXPECT_EQ(open.seed, 77u);
    EXPECT_EQ(open.level, 1);
    EXPECT_EQ(open.frames, 600);

    LaunchOptions given;
    given.seed = 5;
    given.level = 0;
    // Seconds and frames both set a length. Giving either one must keep the recording's 600 frames
    // out, or the run would have two limits.
    given.seconds = 3.0;
    const LaunchOptions kept = App::ReplayOptions(given, recording);
    EXPECT_EQ(kept.seed, 5u);
    EXPECT_EQ(kept.level, 0);
    EXPECT_FALSE(kept.frames) << "--seconds is the length";

    std::string error;
    const auto plain = InputScript::Parse(R"([{"frame": 4, "type": "down"}])", error);
    ASSERT_TRUE(plain) << error;
    const LaunchOptions unchanged = App::ReplayOptions({}, *plain);
    EXPECT_FALSE(unchanged.seed || unchanged.level || unchanged.frames) << "a plain script brings nothing";

    // With no "end" entry the length comes from the last complete event, the "up" on frame 9; the
    // half-written third event does not count.
    const LaunchOptions cut = App::ReplayOptions({}, Recording(kHeader, true));
    EXPECT_EQ(cut.frames, 9) << "a cut-off recording ends with its last event";
}

// One pairing of the running game's build and data digest with the recording's "0.1+a" and
// "fnv1a64:1". The whole line is compared, so any change of wording shows up here.
struct WarningCase {
    const char* name;
    const char* build;
    const char* digest;
    const char* line;   // empty: nothing to say
};

TEST(Replay, SaysInOneLineWhatDiffersFromTheRecordingsSession) {
    const InputScript recording = Recording(kHeader);
    const WarningCase cases[] = {
        {"the same", "0.1+a", "fnv1a64:1", ""},
        {"data", "0.1+a", "fnv1a64:2",
         "[Replay] This recording was made with other authored data: the replay may play differently."},
        {"build", "0.2+b", "fnv1a64:1",
         "[Replay] This recording was made with another build (0.1+a, this is 0.2+b): the replay may play differently."},
        {"both", "0.2+b", "fnv1a64:2",
         "[Replay] This recording was made with another build (0.1+a, this is 0.2+b) and other authored data: the "
         "replay may play differently."},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(App::ReplayWarning(recording, test.build, test.digest), test.line) << test.name;
    }
    // Build and digest match here, which leaves the cut-off as the only thing to report.
    EXPECT_EQ(App::ReplayWarning(Recording(kHeader, true), "0.1+a", "fnv1a64:1"),
              "[Replay] The recording was cut off (its session never closed it): replaying its events up to frame 9.");
    // Build and digest match again, so the higher format number alone must cause this warning.
    EXPECT_NE(App::ReplayWarning(Recording(R"({"format": 2, "build": "0.1+a", "dataDigest": "fnv1a64:1"})"), "0.1+a",
                                 "fnv1a64:1")
                  .find("a newer recording format (2)"),
              std::string::npos);
}

TEST(Replay, RefusesTheBuiltInPlayerOnARecordingOnly) {
    LaunchOptions autoplay;
    autoplay.autoplay = true;
    // The same options are used for both scripts, so only the kind of script decides between
    // refusal and an empty answer.
    EXPECT_NE(App::ReplayRefusal(autoplay, Recording(kHeader)).find("drop --autoplay"), std::string::npos);
    std::string error;
    const auto plain = InputScript::Parse(R"([{"frame": 4, "type": "down"}])", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(App::ReplayRefusal(autoplay, *plain), "") << "a plain script may steer beside the built-in player";
}

} // namespace
