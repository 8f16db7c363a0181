/*
 * Checks the two warnings shown before an advertisement, driving them through the static events of
 * MyAdsManager. The continuous view counts down in game time while play goes on; the discontinuous
 * one sets the time scale to zero and fills its bar in unscaled time. Most tests raise the alert
 * by hand with no manager in the world, and the last one lets a real manager announce and show the
 * interstitial. Time moves only when a test steps the world, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/ui/prompts/InterstitialAdsContinuousAlertView.h"
#include "game/ui/prompts/InterstitialAdsDiscontinuousAlertView.h"
#include "game/ui/prompts/ServicePrompts.h"
#include "tests/support/RecordingAnalyticsClient.h"
#include "tests/support/TestStore.h"

namespace UI::Ads {
namespace {

using Zorvane::Scripts::MyAds::MyAdsManager;
constexpr float kFrame = 1.0f / 60.0f;

// The small tolerance is for rounding in the running sum: a sum that ends less than a millionth
// short of the time asked for does not add another frame.
void Step(Engine::World& world, float seconds) {
    for (float passed = 0.0f; passed < seconds - 1e-6f; passed += kFrame) world.Step(kFrame);
}

// The label each frame it changed, with the game time it changed at.
struct Countdown {
    // Both lists grow together, so labels[i] appeared at times[i].
    std::vector<std::string> labels;
    std::vector<double> times;
    void Watch(Engine::World& world, const Engine::UI::Text& label, float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += kFrame) {
            // The label is read before the step, so the first entry is the text as it stood when
            // the watch began.
            if (labels.empty() || labels.back() != label.GetText()) {
                labels.push_back(label.GetText());
                times.push_back(world.GetTime().time);
            }
            world.Step(kFrame);
        }
    }
};

TEST(InterstitialAdsContinuousAlertView, CountsWholeSecondsOfGameTimeDownToZeroAndHidesWhenTheAdShows) {
    Engine::World world;
    auto& view = *Prompts::ServicePrompts::BuildContinuousAlert(world, nullptr)
                      .GetComponent<InterstitialAdsContinuousAlertView>();
    world.Step(kFrame);
    EXPECT_FALSE(view.IsShown());
    MyAdsManager::AlertInterstitialShow.Raise(5.0f);
    Countdown countdown;
    // Five seconds lead to zero, and the other 1.5 would catch a label that went on below it or a
    // view that hid by itself.
    countdown.Watch(world, *view.TimeToAdLabel(), 6.5f);
    const std::vector<std::string> expected = {"5 sec to AD", "4 sec to AD", "3 sec to AD",
                                               "2 sec to AD", "1 sec to AD", "0 sec to AD"};
    EXPECT_EQ(countdown.labels, expected);
    for (size_t index = 1; index < countdown.times.size(); ++index) {
        // A change is seen on a whole frame, so a gap may be off by up to one and a half frames,
        // 0.025 s.
        EXPECT_NEAR(countdown.times[index] - countdown.times[index - 1], 1.0, kFrame * 1.5) << index;
    }
    EXPECT_TRUE(view.IsShown()) << "it stays until the advertisement is asked for";
    MyAdsManager::InterstitialShowAction.Raise("default");
    world.Step(kFrame);
    EXPECT_FALSE(view.IsShown());
}

TEST(InterstitialAdsContinuousAlertView, ASecondAlertStartsAgainAndAZeroAlertShowsZeroOnce) {
    Engine::World world;
    auto& view = *Prompts::ServicePrompts::BuildContinuousAlert(world, nullptr)
                      .GetComponent<InterstitialAdsContinuousAlertView>();
    world.Step(kFrame);
    MyAdsManager::AlertInterstitialShow.Raise(5.0f);
    Step(world, 2.5f);
    // With 2.5 s of the 5 gone, 2.5 are left and the label still says 3: a number stays up until
    // its whole second has passed.
    EXPECT_EQ(view.TimeToAdLabel()->GetText(), "3 sec to AD");
    MyAdsManager::AlertInterstitialShow.Raise(4.0f);
    // No step lies between the alert and this check, so the label has to change inside the event
    // call.
    EXPECT_EQ(view.TimeToAdLabel()->GetText(), "4 sec to AD");
    Step(world, 1.5f);
    EXPECT_EQ(view.TimeToAdLabel()->GetText(), "3 sec to AD");

    MyAdsManager::AlertInterstitialShow.Raise(0.0f);
    Countdown countdown;
    countdown.Watch(world, *view.TimeToAdLabel(), 3.0f);
    EXPECT_EQ(countdown.labels, std::vector<std::string>{"0 sec to AD"});
}

struct FreezeCase {
    const char* name;
    float timeScale;
};

// At normal speed alone, a view that simply set the scale to 1 would pass; the 0.25 case shows
// that it gives back what it found.
constexpr FreezeCase kFreezeCases[] = {{"normal speed", 1.0f}, {"slowed", 0.25f}};

TEST(InterstitialAdsDiscontinuousAlertView, FreezesTheGameFillsInRealTimeAndGivesBackTheScaleItFound) {
    for (const FreezeCase& c : kFreezeCases) {
        Engine::World world;
        auto& view = *Prompts::ServicePrompts::BuildDiscontinuousAlert(world, nullptr)
                          .GetComponent<InterstitialAdsDiscontinuousAlertView>();
        world.Step(kFrame);
        world.GetTime().timeScale = c.timeScale;
        MyAdsManager::AlertInterstitialShow.Raise(2.0f);
        world.Step(kFrame);
        world.Step(kFrame);
        EXPECT_TRUE(view.IsShown()) << c.name;
        EXPECT_FLOAT_EQ(world.GetTime().timeScale, 0.0f) << c.name;
        const double frozenAt = world.GetTime().time;
        Step(world, 1.0f);
        // One second and the two frames before it make 1.033 of 2 s, a fill of about 0.52. The
        // frames step at full length though the time scale is zero.
        EXPECT_NEAR(view.ProgressBar()->GetFillAmount(), 0.5f, 0.05f) << c.name;
        EXPECT_DOUBLE_EQ(world.GetTime().time, frozenAt) << c.name << ": no game time passes";
        Step(world, 1.1f);
        EXPECT_FLOAT_EQ(view.ProgressBar()->GetFillAmount(), 1.0f) << c.name;
        EXPECT_FLOAT_EQ(world.GetTime().timeScale, c.timeScale) << c.name;

        // The next alert fills from empty again.
        MyAdsManager::AlertInterstitialShow.Raise(2.0f);
        // Half a second of 2 fills about a quarter; a bar left over from the first alert would
        // still stand at 1.
        Step(world, 0.5f);
        EXPECT_LT(view.ProgressBar()->GetFillAmount(), 0.5f) << c.name;
        // The view goes a quarter of the way through its alert, while the scale is still zero, and
        // the scale has to be back without another step.
        world.DestroyImmediate(view.GetSceneObject());
        EXPECT_FLOAT_EQ(world.GetTime().timeScale, c.timeScale) << c.name << ": a view that goes mid-alert unfreezes";
    }
}

TEST(InterstitialAdsDiscontinuousAlertView, TheAnnouncedInterstitialShowsWhenTheBarIsFull) {
    ::Testing::TestStore store;
    Engine::World world;
    ::Testing::AnalyticsScope analytics(world);
    Zorvane::GameData::AdsData data;
    // The alert is due at 1 s and the advertisement 3 s later, so it shows at about 4 s of
    // unscaled time. The steps below look at 1.1 s (frozen), 3.8 s (not shown yet) and 4.2 s
    // (shown once).
    data.InterstitialFirstTimer = 1.0f;
    data.InterstitialAutoShow = true;
    data.AlertDelay = 3.0f;
    world.CreateObject("Ads").AddComponent<MyAdsManager>().Setup(data);
    auto& view = *Prompts::ServicePrompts::BuildDiscontinuousAlert(world, nullptr)
                      .GetComponent<InterstitialAdsDiscontinuousAlertView>();
    MyAdsManager::InterstitialLoaded();
    std::vector<double> shownAt;
    // Records unscaled time, as game time stands still while the alert freezes it.
    Engine::Connection network = MyAdsManager::InterstitialShowAction.Connect(
        [&](const std::string&) { shownAt.push_back(world.GetTime().unscaledTime); });
    Step(world, 1.1f);
    EXPECT_TRUE(view.IsFreezing());
    Step(world, 2.7f);
    EXPECT_TRUE(shownAt.empty());
    Step(world, 0.4f);
    ASSERT_EQ(shownAt.size(), 1u);
    EXPECT_NEAR(shownAt[0], 4.0, 0.1);
    EXPECT_FALSE(view.IsShown());
    Step(world, 0.2f);
    EXPECT_FLOAT_EQ(world.GetTime().timeScale, 1.0f);
}

} // namespace
} // namespace UI::Ads
