/*
 * Checks the command line parser with one long valid line, whose values are read back one by one,
 * and with a list of lines it must refuse.
 */
#include <gtest/gtest.h>

#include "app/LaunchOptions.h"

using App::ParseLaunchOptions;

TEST(LaunchOptions, ReadsEveryOption) {
    const auto result = ParseLaunchOptions({"--headless", "--frames", "30", "--seconds", "2.5", "--save-dir", "saves",
                                            "--seed", "42", "--report", "r.json", "--realtime", "--level", "1", "--autoplay"});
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
}

TEST(LaunchOptions, RejectsBadOptionsAndValues) {
    // Covers an unknown option, a missing value, words and trailing letters in numbers, negative
    // numbers, an empty path and a word without dashes. "nan" needs its own case because standard
    // number parsing accepts it.
    const std::vector<std::vector<std::string>> bad = {
        {"--nonsense"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--seconds", "1.5s"},
        {"--seconds", "nan"}, {"--seed", "-1"}, {"--level", "-2"}, {"--save-dir", ""}, {"headless"},
    };
    for (const auto& arguments : bad) {
        // The message uses the first argument, so no list may be empty.
        EXPECT_FALSE(ParseLaunchOptions(arguments).ok()) << arguments.front();
    }
}
