/*
 * Runs the local ad adapter together with the real ads manager and checks that the game's
 * continuation runs once, whether the ad is shown, fails, is not there or loses its adapter
 * midway. Requests go in through the manager's static functions, the adapter answers during later
 * world steps, and the manager then calls the continuation. The world therefore has to be stepped
 * for anything after the request to happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/services/ads/LocalAdNetworkAdapter.h"
#include "game/services/ads/MyAdsManager.h"
#include "tests/game/services/ads/AdsScene.h"

namespace Zorvane::Scripts::MyAds {
namespace {

using Testing::AdsScene;

// Puts the adapter on the manager's own object. Without the extra frame the adapter would not yet
// have reported an ad, and the manager would treat the next request as having nothing to show.
LocalAdNetworkAdapter& AddAdapter(AdsScene& scene, LocalAdBehaviour behaviour, float placeholderSeconds) {
    auto& adapter = scene.manager->GetSceneObject().AddComponent<LocalAdNetworkAdapter>();
    adapter.Setup({behaviour, placeholderSeconds, 1.0f});
    scene.world.Step(Testing::kFrame);   // its first frame reports what is loaded
    return adapter;
}

struct AdapterCase {
    const char* name;
    LocalAdBehaviour behaviour;
    float placeholderSeconds;
    bool loads;
    int shown;         // placeholders the adapter put up
    // True when the continuation has already run by the time InterstitialShow returns.
    bool continuedAtOnce;
};

// A failing adapter still reports an ad as loaded, so its request is accepted and the failure
// arrives later. With None nothing is loaded, so the manager itself continues during the call.
constexpr AdapterCase kAdapterCases[] = {
    {"ok in a window", LocalAdBehaviour::Ok, 2.0f, true, 1, false},
    {"ok headless", LocalAdBehaviour::Ok, 0.0f, true, 1, false},
    {"fail", LocalAdBehaviour::Fail, 2.0f, true, 0, false},
    {"none", LocalAdBehaviour::None, 2.0f, false, 0, true},
};

TEST(LocalAdNetworkAdapter, ShowsFailsOrHasNothingAndTheGameAlwaysContinuesOnce) {
    for (const AdapterCase& c : kAdapterCases) {
        AdsScene scene;
        LocalAdNetworkAdapter& adapter = AddAdapter(scene, c.behaviour, c.placeholderSeconds);
        EXPECT_EQ(MyAdsManager::IsInterstitialLoaded(), c.loads) << c.name;
        // Passes the first interstitial delay of 1 second; before that the manager would refuse
        // the request whatever the adapter does.
        scene.Step(1.1f);
        std::vector<std::string> placeholders;
        Engine::Connection shown = adapter.OnPlaceholderShown.Connect(
            [&](LocalAdNetworkAdapter::AdKind, const std::string& place) { placeholders.push_back(place); });
        int runs = 0;
        MyAdsManager::InterstitialShow([&runs] { ++runs; }, "Next Level", false);
        EXPECT_EQ(runs, c.continuedAtOnce ? 1 : 0) << c.name << ": the adapter answers on its own time";
        if (c.placeholderSeconds > 0.0f && c.shown > 0) {
            // Stops 0.1 seconds short of the end, at 1.9 of 2 seconds, to show that the
            // placeholder is still up and the game still waits.
            scene.Step(c.placeholderSeconds - 0.1f);
            EXPECT_TRUE(adapter.IsShowingPlaceholder()) << c.name;
            EXPECT_EQ(runs, 0) << c.name;
        }
        scene.Step(c.placeholderSeconds + 0.1f);
        EXPECT_EQ(runs, 1) << c.name;
        EXPECT_FALSE(adapter.IsShowingPlaceholder()) << c.name;
        EXPECT_FALSE(MyAdsManager::IsShowingAds()) << c.name;
        EXPECT_EQ(static_cast<int>(placeholders.size()), c.shown) << c.name;
        EXPECT_EQ(adapter.InterstitialsShown(), c.shown) << c.name;
        scene.Step(1.1f);
        EXPECT_EQ(MyAdsManager::IsInterstitialLoaded(), c.loads) << c.name << ": the next one is loaded after a while";
    }
}

TEST(LocalAdNetworkAdapter, ARewardedVideoGrantsItsRewardOnceWatched) {
    AdsScene scene;
    AddAdapter(scene, LocalAdBehaviour::Ok, 1.0f);
    std::vector<bool> heard;
    MyAdsManager::RewardedShow([&heard](bool reward) { heard.push_back(reward); }, "Double Reward");
    scene.Step(0.5f);
    EXPECT_TRUE(heard.empty());
    // Brings the total to 1.1 seconds, just past the 1-second placeholder.
    scene.Step(0.6f);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(scene.analytics.client->Count("rewarded_complete"), 1);
}

TEST(LocalAdNetworkAdapter, AnAdapterThatGoesAwayDuringAShowStillLetsTheGameContinue) {
    AdsScene scene;
    Engine::SceneObject& network = scene.world.CreateObject("Network");
    auto& adapter = network.AddComponent<LocalAdNetworkAdapter>();
    adapter.Setup({LocalAdBehaviour::Ok, 5.0f, 1.0f});
    scene.Step(1.1f);
    int runs = 0;
    MyAdsManager::InterstitialShow([&runs] { ++runs; }, "Next Level", false);
    scene.Step(0.5f);
    ASSERT_EQ(runs, 0);
    scene.world.Destroy(network);
    scene.Step(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(MyAdsManager::IsShowingAds());
}

} // namespace
} // namespace Zorvane::Scripts::MyAds
