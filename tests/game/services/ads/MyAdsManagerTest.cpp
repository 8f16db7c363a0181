/*
 * Plays the ad network's part against the ads manager: tests connect to its show hooks, or call
 * its feedback functions directly, and watch what the game's continuation hears. The manager is
 * driven through static functions, while its delays advance only as the scene's world is stepped.
 * The short timers from AdsScene set the step lengths used here: 1 second before the first
 * interstitial, 2 between interstitials, 3 after a rewarded video and 0.5 for the alert. Analytics
 * events are read back from the recording client.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/services/ads/MyAdsManager.h"
#include "tests/game/services/ads/AdsScene.h"

namespace Zorvane::Scripts::MyAds {
namespace {

using Testing::AdsScene;

// What the network does when it is asked to show an interstitial.
enum class Network { Closes, FailsToShow, NotReady, NothingLoaded };

// One way an interstitial request can end, with what the game should see of it.
struct InterstitialCase {
    const char* name;
    Network network;
    bool shown;              // the show hook was raised
    bool waitsForTheClose;   // the continuation runs only when the advertisement closes
};

// Failing and not being ready both raise the show hook first, and then continue within the same
// call. Only a real show makes the game wait, and with nothing loaded the hook is not raised.
constexpr InterstitialCase kInterstitialCases[] = {
    {"closed", Network::Closes, true, true},
    {"failed to show", Network::FailsToShow, true, false},
    {"network not ready", Network::NotReady, true, false},
    {"nothing loaded", Network::NothingLoaded, false, false},
};

TEST(MyAdsManager, EveryInterstitialOutcomeRunsTheContinuationOnceAndTimesTheNextOne) {
    for (const InterstitialCase& c : kInterstitialCases) {
        AdsScene scene;
        if (c.network != Network::NothingLoaded) MyAdsManager::InterstitialLoaded();
        // 1.1 seconds clears the first delay of 1 second, so the outcome depends on the network
        // alone.
        scene.Step(1.1f);
        ASSERT_TRUE(MyAdsManager::InterstitialTimerOver()) << c.name;
        std::vector<std::string> shownAt;
        Engine::Connection network = MyAdsManager::InterstitialShowAction.Connect([&](const std::string& place) {
            shownAt.push_back(place);
            // These answers arrive from inside the hook, before InterstitialShow has returned, so
            // the manager has to cope with the show ending while it is still starting it.
            if (c.network == Network::FailsToShow) MyAdsManager::FailedToShow("no fill");
            if (c.network == Network::NotReady) MyAdsManager::InterstitialShowFeedback(false, "Stub");
        });

        int runs = 0;
        MyAdsManager::InterstitialShow([&runs] { ++runs; }, "Next Level", false);
        EXPECT_EQ(!shownAt.empty(), c.shown) << c.name;
        EXPECT_EQ(runs, c.waitsForTheClose ? 0 : 1) << c.name;
        if (c.waitsForTheClose) {
            EXPECT_TRUE(MyAdsManager::IsShowingAds()) << c.name;
            // Half a second passes with the advertisement open. It also shows where the next delay
            // starts: 1.9 seconds after the close, 2.4 after the request, the 2-second timer is
            // still not over.
            scene.Step(0.5f);
            EXPECT_EQ(runs, 0) << c.name << ": nothing but the close continues";
            MyAdsManager::InterstitialShowFeedback(true, "Stub");
            MyAdsManager::InterstitialClosed(AdsResult::Watched);
        }
        EXPECT_EQ(runs, 1) << c.name;
        EXPECT_FALSE(MyAdsManager::IsShowingAds()) << c.name;
        // A network that also reports a close (or a failure) later never runs it again.
        MyAdsManager::InterstitialClosed(AdsResult::Watched);
        MyAdsManager::FailedToShow("late");
        EXPECT_EQ(runs, 1) << c.name;

        // With nothing loaded no show took place, so that row has no restarted delay to measure.
        if (c.shown) {
            EXPECT_FALSE(MyAdsManager::InterstitialTimerOver()) << c.name << ": the loop delay starts again";
            // The two steps bracket the loop delay of 2 seconds: 1.9 is too early and 2.1 is
            // enough.
            scene.Step(1.9f);
            EXPECT_FALSE(MyAdsManager::InterstitialTimerOver()) << c.name;
            scene.Step(0.2f);
            EXPECT_TRUE(MyAdsManager::InterstitialTimerOver()) << c.name;
        }
    }
}

TEST(MyAdsManager, BeforeTheFirstDelayOrWithoutAManagerTheGameContinuesAtOnce) {
    {
        // Only the manager's first frame has run, so the interstitial is loaded but the first
        // delay is not over.
        AdsScene scene;
        MyAdsManager::InterstitialLoaded();
        int runs = 0;
        int shows = 0;
        Engine::Connection network = MyAdsManager::InterstitialShowAction.Connect([&](const std::string&) { ++shows; });
        Engine::ScopedLogCapture log;
        MyAdsManager::InterstitialShow([&runs] { ++runs; }, "Restart", false);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(shows, 0);
        // The message is matched character for character, including the missing space between a
        // value and the next label.
        EXPECT_TRUE(log.Contains(
            "[MyAds] InterstitialShow isInterstitialLoaded - TrueisShowingAds - False interstitialTimerOver - False"));
    }
    ::Testing::AnalyticsScope::Reset();
    // This world has no manager component. Marking an ad as loaded must not make the request wait,
    // since no manager is there to finish the show.
    Engine::World empty;
    MyAdsManager::InterstitialLoaded();
    int runs = 0;
    MyAdsManager::InterstitialShow([&runs] { ++runs; }, "Restart", false);
    EXPECT_EQ(runs, 1);
    MyAdsManager::InterstitialShow({}, "Restart", false);   // no continuation: nothing to run
    ::Testing::AnalyticsScope::Reset();
}

// No network is connected here, so the first show stays open until the test closes it.
TEST(MyAdsManager, ASecondRequestDuringAShowContinuesAtOnceAndOnlyTheFirstWaits) {
    AdsScene scene;
    MyAdsManager::InterstitialLoaded();
    scene.Step(1.1f);
    int first = 0;
    int second = 0;
    MyAdsManager::InterstitialShow([&first] { ++first; }, "Next Level", false);
    // The second request must run its own continuation without replacing the stored one; otherwise
    // the close would leave the first caller waiting forever.
    MyAdsManager::InterstitialShow([&second] { ++second; }, "Restart", false);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    MyAdsManager::InterstitialClosed(AdsResult::Watched);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(MyAdsManager, AShownInterstitialIsReportedStepByStepWithItsPlace) {
    AdsScene scene;
    MyAdsManager::InterstitialLoaded();
    scene.Step(1.1f);
    // Drops what was recorded during setup, so the list compared below holds only the events of
    // this show.
    scene.analytics.client->events.clear();
    MyAdsManager::InterstitialShow({}, "Next Level", false);
    MyAdsManager::InterstitialShowFeedback(true, "Stub");
    MyAdsManager::InterstitialClosed(AdsResult::Watched);
    const std::vector<std::string> expected = {"interstitial_started", "video_ads_available", "video_ads_started",
                                               "video_ads_watch", "interstitial_complete"};
    EXPECT_EQ(scene.analytics.client->Names(), expected);
    // The place given with the request has to appear on every event of the show, including those
    // sent later from the feedback and the close, so the manager must remember it until the end.
    for (const auto& event : scene.analytics.client->events) {
        const auto* placement = ::Testing::RecordingAnalyticsClient::Parameter(event, "placement");
        ASSERT_NE(placement, nullptr) << event.name;
        EXPECT_EQ(std::get<std::string>(*placement), "Next Level") << event.name;
        EXPECT_TRUE(event.sent) << event.name;
    }
    const auto* available = scene.analytics.client->Last("video_ads_available");
    EXPECT_EQ(std::get<std::string>(*::Testing::RecordingAnalyticsClient::Parameter(*available, "ad_type")), "interstitial");
    EXPECT_EQ(std::get<std::string>(*::Testing::RecordingAnalyticsClient::Parameter(*available, "result")), "success");
}

// One way a rewarded video can end, with the calls the network makes and the results expected from
// them.
struct RewardedCase {
    const char* name;
    bool loaded;
    bool available;    // the network could show it
    bool rewarded;
    bool clicked;
    bool gotReward;    // what the continuation hears
    const char* watch;   // the "video_ads_watch" result, or null when none is sent
};

// A click takes precedence over watching in the reported result, but it does not cost the player
// the reward: that row reports "clicked" and still hears true.
constexpr RewardedCase kRewardedCases[] = {
    {"watched", true, true, true, false, true, "watched"},
    {"canceled", true, true, false, false, false, "canceled"},
    {"clicked and rewarded", true, true, true, true, true, "clicked"},
    {"network not ready", true, false, false, false, false, nullptr},
    {"nothing loaded", false, false, false, false, false, nullptr},
};

// Unlike an interstitial's, this continuation receives an answer, and it must hear exactly one,
// false included, so that the caller can always go on.
TEST(MyAdsManager, EveryRewardedOutcomeTellsTheContinuationAndDelaysTheNextInterstitial) {
    for (const RewardedCase& c : kRewardedCases) {
        AdsScene scene;
        MyAdsManager::InterstitialLoaded();
        if (c.loaded) MyAdsManager::RewardedLoaded(true);
        scene.Step(1.1f);
        int shows = 0;
        Engine::Connection network = MyAdsManager::RewardedShowAction.Connect([&](const std::string&) {
            ++shows;
            // Refuses from inside the hook, so the continuation has been answered before
            // RewardedShow returns.
            if (!c.available) MyAdsManager::RewardedShowFeedback(false, "Stub");
        });
        std::vector<bool> heard;
        MyAdsManager::RewardedShow([&heard](bool reward) { heard.push_back(reward); }, "Double Reward");
        if (c.available) {
            EXPECT_TRUE(heard.empty()) << c.name;
            EXPECT_FALSE(MyAdsManager::IsRewardedLoaded()) << c.name << ": a shown video is used up";
            MyAdsManager::RewardedShowFeedback(true, "Stub");
            if (c.rewarded) MyAdsManager::RewardedReward();
            if (c.clicked) MyAdsManager::RewardedClicked();
            // The argument is true in each row that gets here, also for the canceled one, which
            // must still hear false. The reward therefore depends on RewardedReward having been
            // called, not on this value.
            MyAdsManager::RewardedClosed(true);
        }
        ASSERT_EQ(heard.size(), 1u) << c.name;
        EXPECT_EQ(heard[0], c.gotReward) << c.name;
        EXPECT_EQ(shows, c.loaded ? 1 : 0) << c.name;
        const auto* watch = scene.analytics.client->Last("video_ads_watch");
        EXPECT_EQ(watch != nullptr, c.watch != nullptr) << c.name;
        if (watch && c.watch) {
            EXPECT_EQ(std::get<std::string>(*::Testing::RecordingAnalyticsClient::Parameter(*watch, "result")), c.watch)
                << c.name;
        }
        EXPECT_EQ(scene.analytics.client->Count("rewarded_complete"), c.gotReward ? 1 : 0) << c.name;
        // A request with nothing loaded showed no video, so the after-reward delay is not checked
        // for it.
        if (!c.loaded) continue;
        EXPECT_FALSE(MyAdsManager::InterstitialTimerOver()) << c.name;
        // 2.5 seconds is past the 2-second loop delay but short of the 3 seconds after a reward,
        // so it tells the two apart; the next step reaches 3.1. The network that was not ready is
        // held to the same delay.
        scene.Step(2.5f);
        EXPECT_FALSE(MyAdsManager::InterstitialTimerOver()) << c.name << ": the after-reward delay is the longer one";
        scene.Step(0.6f);
        EXPECT_TRUE(MyAdsManager::InterstitialTimerOver()) << c.name;
    }
}

// With automatic showing on, nobody calls InterstitialShow: the timer raises the alert, and the
// show follows after the announced delay.
TEST(MyAdsManager, AnAnnouncedInterstitialWaitsItsAlertInRealTimeEvenWithTheGameFrozen) {
    GameData::AdsData data = Testing::ShortTimers();
    data.InterstitialAutoShow = true;
    AdsScene scene(data);
    MyAdsManager::InterstitialLoaded();
    std::vector<float> alerts;
    std::vector<std::string> shows;
    Engine::Connection alert = MyAdsManager::AlertInterstitialShow.Connect([&](float delay) { alerts.push_back(delay); });
    Engine::Connection network =
        MyAdsManager::InterstitialShowAction.Connect([&](const std::string& place) { shows.push_back(place); });
    // The first delay ends at about 1 second, so roughly 0.05 of the 0.5-second alert has already
    // run here.
    scene.Step(1.05f);
    ASSERT_EQ(alerts, std::vector<float>{0.5f});
    // Freezes game time for the rest of the wait. The next steps bring the alert to about 0.45 and
    // then 0.6 seconds; an alert counted in scaled time would never end.
    scene.world.GetTime().timeScale = 0.0f;
    scene.Step(0.4f);
    EXPECT_TRUE(shows.empty());
    scene.Step(0.15f);
    EXPECT_EQ(shows, std::vector<std::string>{MyAdsManager::kDefaultPlace});
    scene.world.GetTime().timeScale = 1.0f;
}

TEST(MyAdsManager, RewardedEnableTellsEverySubscriberTheCurrentAvailability) {
    AdsScene scene;
    MyAdsManager::RewardedLoaded(true);
    std::vector<bool> first;
    std::vector<bool> second;
    Engine::Connection a = MyAdsManager::RewardedEnable([&first](bool available) { first.push_back(available); });
    Engine::Connection b = MyAdsManager::RewardedEnable([&second](bool available) { second.push_back(available); });
    // Each new subscription announces the current state to all subscribers, so the first hears it
    // again when the second joins. Handlers must accept the same value twice in a row.
    EXPECT_EQ(first, (std::vector<bool>{true, true}));
    EXPECT_EQ(second, std::vector<bool>{true});
    // After this the change to false reaches only the second subscriber, and the first stays at
    // two calls.
    MyAdsManager::RewardedDisable(a);
    MyAdsManager::RewardedLoaded(false);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace Zorvane::Scripts::MyAds
