/*
 * Runs the analytics manager in a small game world with a recording client and checks the names,
 * the order and the parameters of the events that come out. GameRun stands for one launch: it sets
 * up the world, the client and the level timer and takes a first frame. The manager is driven
 * through static calls and its counters are kept in the test store, which is why a test opens a
 * store before its run. Saving and reopening that store and then building another GameRun plays
 * the part of a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/analytics/LevelLengthTimer.h"
#include "game/services/analytics/MyAnalyticsManager.h"
#include "tests/support/RecordingAnalyticsClient.h"
#include "tests/support/TestStore.h"

namespace Zorvane::Scripts::MyAnalytics {
namespace {

using ::Testing::RecordingAnalyticsClient;
constexpr float kFrame = 1.0f / 60.0f;

// A missing parameter is recorded as a failure and yields T{}, so the rest of the test still runs.
// T has to be the type the variant really holds: std::get does not convert and throws when, say, a
// float is read as an int.
template <typename T>
T ParameterOf(const RecordingAnalyticsClient::Event& event, const char* name) {
    const AnalyticsValue* value = RecordingAnalyticsClient::Parameter(event, name);
    EXPECT_NE(value, nullptr) << event.name << " has no " << name;
    return value ? std::get<T>(*value) : T{};
}

// One run of the game: a world with the analytics manager and its level timer, on the given store.
struct GameRun {
    explicit GameRun(bool withTimer = true) : analytics(world) {
        if (withTimer) world.CreateObject("Timer").AddComponent<LevelLengthTimer>();
        world.Step(kFrame);
    }
    RecordingAnalyticsClient& Client() { return *analytics.client; }
    void Step(float seconds) {
        // The loop counts frames and not game time, so it ends even while timeScale is 0. The
        // small margin keeps the rounding error of the summed frames from adding a step when the
        // sum lands just short of the target.
        for (float passed = 0.0f; passed < seconds - 1e-6f; passed += kFrame) world.Step(kFrame);
    }

    // The world has to stand before analytics, whose constructor takes it. Members are built in
    // this order and destroyed in reverse, so the scope goes first and the world after it.
    Engine::World world;
    ::Testing::AnalyticsScope analytics;
};

TEST(MyAnalyticsManager, TheFirstLaunchSendsSessionFirstAndTheCountersCarryOverToTheNextRun) {
    ::Testing::TestStore store;
    {
        GameRun first;
        EXPECT_EQ(first.Client().Names(), (std::vector<std::string>{"session_first", "session_start"}));
        EXPECT_EQ(MyAnalyticsManager::SessionCounter(), 1);
        MyAnalyticsManager::LevelStart("0", "default", "easy");
        MyAnalyticsManager::LevelWin(0);
        MyAnalyticsManager::LevelStart("1", "default", "easy");
    }
    // The first run is torn down at the brace above before its counters are saved and read back,
    // and the second run is built after the reopening.
    store.Store().Save();
    store.Reopen();
    GameRun second;
    EXPECT_EQ(second.Client().Names(), std::vector<std::string>{"session_start"});
    EXPECT_EQ(MyAnalyticsManager::SessionCounter(), 2);
    EXPECT_EQ(MyAnalyticsManager::LevelIncrementalNumber(), 2);
    EXPECT_EQ(MyAnalyticsManager::TotalLevelStartCounter(), 2);
    // The level that was being played when the game closed is the same level, not a new one.
    MyAnalyticsManager::LevelStart("1", "default", "easy");
    const auto* start = second.Client().Last("level_start");
    ASSERT_NE(start, nullptr);
    // Levels 0 and 1 make two distinct levels and two starts; starting 1 again leaves the number
    // at 2 and raises the count to 3.
    EXPECT_EQ(ParameterOf<int>(*start, "level_number"), 2);
    EXPECT_EQ(ParameterOf<int>(*start, "level_count"), 3);
}

TEST(MyAnalyticsManager, AReplayCountsAsAStartButNotAsANewLevel) {
    ::Testing::TestStore store;
    GameRun run;
    MyAnalyticsManager::LevelStart("0", "default", "easy");
    MyAnalyticsManager::LevelRestart(true);
    MyAnalyticsManager::LevelStart("0", "default", "easy");
    MyAnalyticsManager::LevelFailed(0, 0);
    MyAnalyticsManager::LevelStart("0", "default", "easy");
    // Three starts of level 0, the later ones after a restart and a failure, give a total of 3 but
    // a single distinct level.
    EXPECT_EQ(MyAnalyticsManager::LevelIncrementalNumber(), 1);
    EXPECT_EQ(MyAnalyticsManager::TotalLevelStartCounter(), 3);
    EXPECT_EQ(run.Client().Count("level_restart"), 1);
    EXPECT_EQ(run.Client().Count("level_failed"), 1);
    EXPECT_EQ(run.Client().Count("level_finish"), 1) << "a restart sends no finish";
}

struct LoopCase {
    int distinctLevel;   // the n-th distinct level started
    bool randomizer;
    int loop;
    bool random;
};

// With 10 unique levels the expected loop is n / 10 + 1 in whole numbers: 9 gives 1, 10 and 11
// give 2, 20 gives 3. The random flag begins one level later than loop 2, at 11, and stays false
// with the randomizer off.
constexpr LoopCase kLoopCases[] = {
    {9, true, 1, false},  {10, true, 2, false}, {11, true, 2, true},
    {20, true, 3, true},  {11, false, 2, false}, {20, false, 3, false},
};

TEST(MyAnalyticsManager, TheLoopNumberAndTheRandomFlagFollowTheDistinctLevelsPlayed) {
    for (const LoopCase& c : kLoopCases) {
        ::Testing::TestStore store;
        GameRun run;
        MyAnalyticsManager::SetUniqueLevelsCount(10);
        MyAnalyticsManager::SetLevelsRandomizer(c.randomizer);
        for (int level = 1; level <= c.distinctLevel; ++level) {
            // Neighbouring starts never share an id, unlike a replay: level 11 is sent as 1 again,
            // right after 0 for level 10, and is still expected to count as new.
            MyAnalyticsManager::LevelStart(std::to_string(level % 10), "default", "easy");
        }
        const auto* start = run.Client().Last("level_start");
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(ParameterOf<int>(*start, "level_number"), c.distinctLevel);
        EXPECT_EQ(ParameterOf<int>(*start, "level_loop"), c.loop) << c.distinctLevel;
        EXPECT_EQ(ParameterOf<bool>(*start, "level_random"), c.random) << c.distinctLevel << " " << c.randomizer;
    }
}

TEST(MyAnalyticsManager, BeforeTheLevelCountIsKnownEveryLevelIsInTheFirstLoop) {
    ::Testing::TestStore store;
    GameRun run;
    for (int level = 0; level < 12; ++level) MyAnalyticsManager::LevelStart(std::to_string(level), "default", "easy");
    EXPECT_EQ(MyAnalyticsManager::LevelLoop(), 1);
    EXPECT_FALSE(MyAnalyticsManager::LevelRandom());
}

TEST(MyAnalyticsManager, AWinOnTheFirstLevelSendsNoCompletionAndARestartedLevelFinishesAsChosen) {
    ::Testing::TestStore store;
    GameRun run;
    MyAnalyticsManager::SetUniqueLevelsCount(1);
    MyAnalyticsManager::LevelStart("0", "default", "easy");
    MyAnalyticsManager::LevelWin(0);
    EXPECT_EQ(run.Client().Count("level_finish"), 1);
    EXPECT_EQ(run.Client().Count("level_completed"), 0);

    MyAnalyticsManager::LevelStart("1", "default", "easy");
    // With one unique level the second distinct level is already past the set, so it counts as
    // random; the restart below changes what its finish reports, not what its start does.
    ASSERT_TRUE(MyAnalyticsManager::LevelRandom());
    MyAnalyticsManager::LevelRestart(true);
    MyAnalyticsManager::LevelStart("1", "default", "easy");
    EXPECT_TRUE(ParameterOf<bool>(*run.Client().Last("level_start"), "level_random")) << "the start still says random";
    MyAnalyticsManager::LevelWin(0);
    const auto* finish = run.Client().Last("level_finish");
    EXPECT_FALSE(ParameterOf<bool>(*finish, "level_random"));
    EXPECT_EQ(run.Client().Count("level_completed"), 1);
    const auto* completed = run.Client().Last("level_completed");
    // The expected id is 2 for a level that was started as "1", because it is the second distinct
    // level of this run.
    EXPECT_EQ(ParameterOf<int>(*completed, "level_id"), 2);
}

TEST(MyAnalyticsManager, TheLevelTimeCountsWholeGameSecondsUntilTheFinish) {
    ::Testing::TestStore store;
    GameRun run;
    MyAnalyticsManager::LevelStart("0", "default", "easy");
    run.Step(0.9f);
    MyAnalyticsManager::LevelWin(0);
    EXPECT_FLOAT_EQ(ParameterOf<float>(*run.Client().Last("level_finish"), "time"), 0.0f) << "won within a second";

    // The second level is timed from zero: 2.5 s and 0.6 s make 3.1, reported as 3. Counting the 5
    // frozen seconds would give 8, and carrying over the 0.9 s of the first level would bring it
    // to about 4.
    MyAnalyticsManager::LevelStart("1", "default", "easy");
    run.Step(2.5f);
    run.world.GetTime().timeScale = 0.0f;
    run.Step(5.0f);
    run.world.GetTime().timeScale = 1.0f;
    run.Step(0.6f);
    MyAnalyticsManager::LevelFailed(40, 0);
    const auto* finish = run.Client().Last("level_finish");
    EXPECT_FLOAT_EQ(ParameterOf<float>(*finish, "time"), 3.0f) << "frozen time does not count";
    EXPECT_EQ(ParameterOf<int>(*finish, "progress"), 40);
    EXPECT_EQ(ParameterOf<std::string>(*finish, "result"), "lose");
    run.Step(3.0f);
    EXPECT_FLOAT_EQ(LevelLengthTimer::Value(), 3.0f) << "kept after the finish";
}

TEST(MyAnalyticsManager, OwnerLevelUpsBaseUnloadsAndAdvertisementsGoOutAsNamedEvents) {
    ::Testing::TestStore store;
    GameRun run;
    // The events of the launch are dropped first, so that the indexes 0 to 2 below point at the
    // events of this test.
    run.Client().events.clear();
    MyAnalyticsManager::LevelUp(3);
    MyAnalyticsManager::DumpingMeatOnBaseEvent(true);
    MyAnalyticsManager::AdsEvent("video_ads_watch", "rewarded", "Double Reward", "watched", false);
    MyAnalyticsManager::RewardedClosed("Double Reward", false);
    MyAnalyticsManager::BannerShow();
    const std::vector<std::string> expected = {"level_up", "dumping_meat_on_base", "video_ads_watch", "banner_started"};
    EXPECT_EQ(run.Client().Names(), expected) << "a rewarded video closed without reward sends no completion";
    EXPECT_EQ(ParameterOf<int>(run.Client().events[0], "level"), 3);
    EXPECT_TRUE(ParameterOf<bool>(run.Client().events[1], "isFull"));
    EXPECT_FALSE(ParameterOf<bool>(run.Client().events[2], "connection"));
}

} // namespace
} // namespace Zorvane::Scripts::MyAnalytics
