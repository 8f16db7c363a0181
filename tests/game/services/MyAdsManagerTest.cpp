/*
 * Checks when the code passed to an interstitial request gets to run. With a manager in the world
 * the request is held and its continuation runs once on a later frame; with none it runs inside
 * the call. Since requests go through a static function, the tests differ in whether a manager
 * exists and in when the world is stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/services/MyAdsManager.h"

namespace Zorvane::Scripts::MyAds {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Asks for an interstitial from inside the frame, where game code asks.
class Asker : public Engine::Component {
public:
    // The flag is cleared before asking, so one set flag makes one request however many frames
    // follow.
    void Update() override {
        if (!ask) return;
        ask = false;
        askedAtFrame = GetWorld().GetTime().frameCount;
        MyAdsManager::InterstitialShow([this] { ranAtFrames.push_back(GetWorld().GetTime().frameCount); }, "Restart",
                                       false);
    }
    bool ask = false;
    int askedAtFrame = -1;
    // Gets one entry per run, so a continuation run twice shows as size 2.
    std::vector<int> ranAtFrames;
};

TEST(MyAdsManager, AnInterstitialRequestContinuesExactlyOnceOnALaterFrame) {
    Engine::World world;
    // One asks before the manager's update of the frame, one after it: both wait for a later frame.
    auto& early = world.CreateObject("Early").AddComponent<Asker>();
    world.CreateObject("Services").AddComponent<MyAdsManager>();
    auto& late = world.CreateObject("Late").AddComponent<Asker>();
    world.Step(kFrame);
    for (Asker* asker : {&early, &late}) {
        asker->ask = true;
        // Five frames leave time for an unwanted second run to appear.
        for (int frame = 0; frame < 5; ++frame) world.Step(kFrame);
        ASSERT_EQ(asker->ranAtFrames.size(), 1u);
        EXPECT_GT(asker->ranAtFrames[0], asker->askedAtFrame);
    }

    bool ran = false;
    MyAdsManager::InterstitialShow([&ran] { ran = true; }, "Next Level", false);
    EXPECT_FALSE(ran) << "never inside the call";
    world.Step(kFrame);
    EXPECT_TRUE(ran);
}

// The inner request is made while the first continuation runs. It must wait for the next frame;
// handled in the same one, a continuation that keeps asking would never let the frame end.
TEST(MyAdsManager, AContinuationThatAsksAgainWaitsForTheFrameAfter) {
    Engine::World world;
    world.CreateObject("Services").AddComponent<MyAdsManager>();
    world.Step(kFrame);
    std::vector<int> frames;
    MyAdsManager::InterstitialShow(
        [&] {
            frames.push_back(world.GetTime().frameCount);
            MyAdsManager::InterstitialShow([&] { frames.push_back(world.GetTime().frameCount); }, "Restart", false);
        },
        "Next Level", false);
    for (int frame = 0; frame < 4; ++frame) world.Step(kFrame);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST(MyAdsManager, EveryRequestIsLoggedAndWithoutAManagerTheGameContinuesAtOnce) {
    Engine::World world;
    Engine::ScopedLogCapture log;
    int runs = 0;
    MyAdsManager::InterstitialShow([&runs] { ++runs; }, "Restart", false);
    EXPECT_EQ(runs, 1);
    // Matched as one exact piece of text, so any change to the wording or spacing of the log line
    // fails here.
    EXPECT_TRUE(log.Contains(
        "[MyAds] InterstitialShow isInterstitialLoaded - FalseisShowingAds - False interstitialTimerOver - False"));
    EXPECT_TRUE(log.Contains("No ads manager"));
    MyAdsManager::InterstitialShow({}, "Restart", false);   // no continuation: nothing to run
}

// Held continuations go away with their manager, so objects they capture are not touched after a
// teardown.
TEST(MyAdsManager, AManagerDestroyedBeforeTheFrameDropsItsContinuations) {
    Engine::World world;
    auto& manager = world.CreateObject("Services").AddComponent<MyAdsManager>();
    world.Step(kFrame);
    int runs = 0;
    MyAdsManager::InterstitialShow([&runs] { ++runs; }, "Restart", false);
    world.DestroyImmediate(manager.GetSceneObject());
    for (int frame = 0; frame < 3; ++frame) world.Step(kFrame);
    EXPECT_EQ(runs, 0);
}

} // namespace
} // namespace Zorvane::Scripts::MyAds
