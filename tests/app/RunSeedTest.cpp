// The run's seed, end to end: every bit of --seed plays, and a run without one draws its own and
// reports it, so it can be played again.
#include <gtest/gtest.h>

#include "app/RunSeed.h"
#include "tests/app/GameProcess.h"

namespace {

// Long enough that the built-in player's walk depends on the aliens' random choices.
constexpr const char* kPlay = "--headless --autoplay --seconds 20";

nlohmann::json Play(const std::string& options) {
    Testing::TempFolder folder;
    const auto report = folder.File("report.json");
    const auto run = Testing::RunLeashbound(folder, std::string(kPlay) + " --report " + report.string() + " " + options);
    EXPECT_EQ(run.status, 0) << run.output;
    return Testing::ReadReport(report);
}

} // namespace

TEST(RunSeed, EveryBitOfTheSeedPlays) {
    const auto low = Play("--seed 1");
    const auto high = Play("--seed 4294967297");
    ASSERT_TRUE(low.contains("player")) << low.dump();
    EXPECT_EQ(low["seed"], 1u);
    EXPECT_EQ(high["seed"], 4294967297u);
    EXPECT_NE(low["player"], high["player"]) << "seeds 1 and 2^32 + 1 play different games";
}

TEST(RunSeed, ARunWithoutASeedReportsTheOneItDrewAndPlaysAgainWithIt) {
    const auto first = Play("");
    const auto second = Play("");
    ASSERT_TRUE(first.contains("seed") && first["seed"].is_number_unsigned()) << first.dump();
    EXPECT_NE(first["seed"], second["seed"]) << "each run draws its own seed";
    EXPECT_LE(first["seed"].get<std::uint64_t>(), App::kLargestDrawnSeed) << "any JSON reader shows it exactly";
    EXPECT_EQ(Play("--seed " + first["seed"].dump()), first) << "the reported seed plays the same run";
}
