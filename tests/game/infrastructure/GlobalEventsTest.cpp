/*
 * Checks typed global event channels: a call reaches whoever is subscribed at that moment, and a
 * channel enters a shared list when it gains its first subscriber. The channels are reached
 * through static calls and stay listed after their subscribers leave, so state can pass from one
 * test to the next. The event types are therefore split up so that a test with strict demands on
 * its channel has a type of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/infrastructure/GlobalEvents.h"

using Infrastructure::GlobalEvents;
using Infrastructure::GlobalEventsMaitenance;

namespace {

// Nothing here may subscribe to this type: a single subscription would list its channel for good,
// and the test that expects it unlisted would then depend on the order of the tests.
struct NeverSubscribed { int value = 0; };
struct LevelStarted { int index = 0; };
struct Scored { int points = 0; };
struct Connected { int index = 0; };

bool IsListed(const Infrastructure::GlobalEventsBase& channel) {
    const auto& channels = GlobalEventsMaitenance::Channels();
    return std::count(channels.begin(), channels.end(), &channel) > 0;
}

TEST(GlobalEvents, CallWithoutSubscribersCreatesTheChannelAndDoesNothingElse) {
    GlobalEvents<NeverSubscribed>::Call({7});
    auto& channel = GlobalEvents<NeverSubscribed>::EventSystemInstance();
    EXPECT_FALSE(channel.HasSubscribers());
    EXPECT_FALSE(IsListed(channel)) << "only a first subscriber lists a channel";
}

TEST(GlobalEvents, SubscribersHearCallsUntilTheyUnsubscribe) {
    std::vector<int> heard;
    auto token = GlobalEvents<LevelStarted>::Happened().Subscribe([&](LevelStarted e) { heard.push_back(e.index); });
    GlobalEvents<LevelStarted>::Call({3});
    EXPECT_TRUE(GlobalEvents<LevelStarted>::Happened().Unsubscribe(token));
    GlobalEvents<LevelStarted>::Call({4});
    EXPECT_EQ(heard, (std::vector<int>{3}));
}

TEST(GlobalEvents, AConnectionListsTheChannelAndHearsCallsUntilItEnds) {
    std::vector<int> heard;
    {
        // The connection lives in the inner block, so its destructor ends the subscription at the
        // closing brace and the later event 2 goes unheard.
        const Engine::Connection connection =
            GlobalEvents<Connected>::Happened().Connect([&](Connected e) { heard.push_back(e.index); });
        EXPECT_TRUE(IsListed(GlobalEvents<Connected>::EventSystemInstance()));
        GlobalEvents<Connected>::Call({1});
    }
    GlobalEvents<Connected>::Call({2});
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_FALSE(GlobalEvents<Connected>::EventSystemInstance().HasSubscribers());
}

TEST(GlobalEvents, AChannelIsListedOnceHoweverOftenItGainsAFirstSubscriber) {
    auto& happened = GlobalEvents<Scored>::Happened();
    // Each round goes from no subscribers to two and back to none, so the channel gains a first
    // subscriber three times, yet must be counted once.
    for (int round = 0; round < 3; ++round) {
        auto first = happened.Subscribe([](Scored) {});
        auto second = happened.Subscribe([](Scored) {});
        happened.Unsubscribe(first);
        happened.Unsubscribe(second);
    }
    const auto& channels = GlobalEventsMaitenance::Channels();
    EXPECT_EQ(std::count(channels.begin(), channels.end(), &GlobalEvents<Scored>::EventSystemInstance()), 1);
}

TEST(GlobalEvents, ClearAllDropsEverySubscriberOfListedChannels) {
    int calls = 0;
    GlobalEvents<LevelStarted>::Happened().Subscribe([&](LevelStarted) { ++calls; });
    GlobalEvents<Scored>::Happened().Subscribe([&](Scored) { ++calls; });
    // Both handlers hold a reference to the local counter, so they must be gone before this test
    // returns.
    GlobalEventsMaitenance::ClearAll();
    GlobalEvents<LevelStarted>::Call({});
    GlobalEvents<Scored>::Call({});
    EXPECT_EQ(calls, 0);
}

} // namespace
