/*
 * Checks how ParseLaunchOptions turns a list of command-line words into a result that carries the
 * filled options and an error text. The first tests feed it accepted command lines and compare the
 * fields, including what some of them hold when their option is left out. A table of bad command
 * lines then pins the wording of the refusals, for single values as well as for options that do
 * not fit together. The last test checks how RefusalText wraps such a reason for display. Each
 * test parses its own input, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <utility>

#include "app/LaunchOptions.h"

using App::ParseLaunchOptions;

TEST(LaunchOptions, ReadsEveryOption) {
    const auto result = ParseLaunchOptions({"--headless", "--frames", "30", "--seconds", "2.5", "--save-dir", "saves",
                                            "--seed", "42", "--report", "r.json", "--realtime", "--level", "1", "--autoplay",
                                            "--assets-dir", "data", "--script", "walk.json"});
    // Has to be a fatal check: the lines below dereference optional fields such as seconds and
    // saveDir, which may be empty after a refused command line.
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.options.headless);
    EXPECT_TRUE(result.options.realtime);
    EXPECT_TRUE(result.options.autoplay);
    EXPECT_EQ(result.options.frames, 30);
    EXPECT_DOUBLE_EQ(*result.options.seconds, 2.5);
    EXPECT_EQ(result.options.saveDir->string(), "saves");
    EXPECT_EQ(result.options.seed, 42u);
    EXPECT_EQ(result.options.report->string(), "r.json");
    EXPECT_EQ(result.options.level, 1);
    EXPECT_EQ(result.options.assetsDir->string(), "data");
    EXPECT_EQ(result.options.script->string(), "walk.json");
}

TEST(LaunchOptions, ReadsTheScreenshotFrameAndEveryBitOfTheSeed) {
    const auto shot = ParseLaunchOptions({"--screenshot", "shot.png", "--at-frame", "12", "--frames", "12"});
    ASSERT_TRUE(shot.ok()) << shot.error;
    EXPECT_EQ(shot.options.screenshot->string(), "shot.png");
    EXPECT_EQ(shot.options.atFrame, 12) << "the last frame of the run can be pictured";
    // A screenshot without --at-frame pictures frame 1, so frames count from 1 and the table below
    // refuses frame 0.
    EXPECT_EQ(ParseLaunchOptions({"--screenshot", "shot.png"}).options.atFrame, 1);

    // 4294967297 is 2^32 + 1, so a seed squeezed through 32 bits would come out as 1. The next
    // value is 2^64 - 1, the largest seed that fits.
    EXPECT_EQ(ParseLaunchOptions({"--seed", "4294967297"}).options.seed, 4294967297u) << "not cut to 32 bits";
    EXPECT_EQ(ParseLaunchOptions({"--seed", "18446744073709551615"}).options.seed, 18446744073709551615u);
    EXPECT_FALSE(ParseLaunchOptions({"--headless"}).options.seed) << "no seed given: the run draws one";
}

TEST(LaunchOptions, ReadsTheRecordingAndTimelineFiles) {
    const auto result = ParseLaunchOptions({"--record", "session.json", "--timeline", "t.jsonl", "--timeline-every", "0.5"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.options.record->string(), "session.json");
    EXPECT_EQ(result.options.timeline->string(), "t.jsonl");
    EXPECT_DOUBLE_EQ(*result.options.timelineEvery, 0.5);
    EXPECT_FALSE(ParseLaunchOptions({"--timeline", "t.jsonl"}).options.timelineEvery) << "absent: the default interval";
}

TEST(LaunchOptions, ReadsTheAdAdapterBehaviourAndDeveloperMode) {
    const std::pair<const char*, App::AdsOption> modes[] = {
        {"ok", App::AdsOption::Ok}, {"fail", App::AdsOption::Fail}, {"none", App::AdsOption::None}};
    for (const auto& [text, mode] : modes) {
        const auto result = ParseLaunchOptions({"--ads", text});
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.options.ads, mode) << text;
    }
    EXPECT_EQ(ParseLaunchOptions({}).options.ads, App::AdsOption::Ok);
    EXPECT_TRUE(ParseLaunchOptions({"--dev"}).options.developer);
    EXPECT_FALSE(ParseLaunchOptions({}).options.developer) << "a player's run has no developer tools";
}

// One refused command line. The message only has to occur somewhere in the error, so a row can pin
// the option's name without fixing the whole sentence.
struct BadCommandLine {
    std::vector<std::string> arguments;
    const char* message;   // a fragment of the refusal
};

TEST(LaunchOptions, RefusesBadOptionsValuesAndCombinationsWithAReason) {
    // Several rows sit just past a limit. 18446744073709551616 is 2^64, one more than the largest
    // seed, and frame 11 of a 10-frame run is one too late, while frame 12 of 12 is accepted
    // above. "nan" and "inf" are refused although common number parsers read them. The same-file
    // rows spell one path in two ways: "a/../s.json" and "s.json" match only once the paths are
    // normalised.
    const BadCommandLine cases[] = {
        {{"--nonsense"}, "unknown option '--nonsense'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "bad value 'ten' for --frames"},
        {{"--frames", "-3"}, "bad value '-3' for --frames"},
        {{"--frames", "99999999999"}, "bad value '99999999999' for --frames"},
        {{"--seconds", "1.5s"}, "for --seconds"},
        {{"--seconds", "nan"}, "for --seconds"},
        {{"--seed", "-1"}, "bad value '-1' for --seed"},
        {{"--seed", "18446744073709551616"}, "for --seed"},
        {{"--level", "-2"}, "bad value '-2' for --level"},
        {{"--save-dir", ""}, "for --save-dir"},
        {{"--ads", "maybe"}, "bad value 'maybe' for --ads"},
        {{"--ads"}, "--ads needs a value"},
        {{"--at-frame", "0", "--screenshot", "a.png"}, "bad value '0' for --at-frame"},
        {{"--at-frame", "5"}, "add --screenshot"},
        {{"--headless", "--screenshot", "a.png"}, "drop --headless"},
        {{"--screenshot", "a.png", "--frames", "10", "--at-frame", "50"}, "the run ends at frame 10"},
        {{"--screenshot", "a.png", "--frames", "10", "--at-frame", "11"}, "the run ends at frame 10"},
        {{"--record", ""}, "for --record"},
        {{"--timeline", "t.jsonl", "--timeline-every", "0"}, "bad value '0' for --timeline-every"},
        {{"--timeline", "t.jsonl", "--timeline-every", "-1"}, "for --timeline-every"},
        {{"--timeline", "t.jsonl", "--timeline-every", "inf"}, "for --timeline-every"},
        {{"--timeline-every", "5"}, "add --timeline FILE"},
        {{"--script", "a/../s.json", "--record", "s.json"}, "name the same file"},
        {{"--audio-out", ""}, "for --audio-out"},
        {{"--script", "s.json", "--audio-out", "./s.json"}, "name the same file"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto result = ParseLaunchOptions(arguments);
        // The failure text prints the first argument, so each row needs at least one; an empty
        // command line is valid anyway.
        EXPECT_FALSE(result.ok()) << arguments.front();
        EXPECT_NE(result.error.find(message), std::string::npos) << "got: " << result.error;
    }
}

TEST(LaunchOptions, ARefusalShowsTheReasonThenTheUsage) {
    const std::string text = App::RefusalText("unknown option '--x'");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test: the reason must come first and the usage directly on the next line.
    EXPECT_EQ(text.rfind("leashbound: unknown option '--x'\nUsage: leashbound", 0), 0u) << text;
}
