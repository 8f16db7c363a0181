/*
 * Counts level completions through a static call and checks that the manager shows its prompt on
 * every third one. The count is kept in the player prefs and the number of displays in the
 * manager.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/RateUsManager.h"
#include "tests/support/TestStore.h"

namespace Zorvane::Scripts::RateUsPopUp {
namespace {

TEST(RateUsManager, ThePromptIsDueEveryThirdCompletionAndTheCountIsStored) {
    Testing::TestStore store;
    Engine::World world;
    auto& manager = world.CreateObject("Services").AddComponent<RateUsManager>();
    // The count wraps at the third call: completions 3, 6 and 9 give displays 1, 2 and 3 and a
    // count of 0.
    for (int completion = 1; completion <= 9; ++completion) {
        RateUsManager::IncreaseNumberOfSessions();
        EXPECT_EQ(manager.DisplayCount(), completion / 3) << completion;
        EXPECT_EQ(RateUsManager::NumberOfSessions(), completion % 3) << completion;
    }
    RateUsManager::IncreaseNumberOfSessions();
    store.Store().Save();
    // The tenth completion stores 1. The default of -1 tells an absent key from a stored number.
    EXPECT_EQ(store.OpenOnDisk()->GetInt(RateUsManager::kNumberOfSessionsKey, -1), 1);
}

TEST(RateUsManager, ASilencedPromptKeepsCountingWithoutShowing) {
    Testing::TestStore store;
    Engine::World world;
    auto& manager = world.CreateObject("Services").AddComponent<RateUsManager>();
    Engine::PlayerPrefs::SetInt(RateUsManager::kNeverShowPopupKey, 1);
    // Silencing stops the display but not the wrap: four completions leave 1.
    for (int completion = 0; completion < 4; ++completion) RateUsManager::IncreaseNumberOfSessions();
    EXPECT_EQ(manager.DisplayCount(), 0);
    EXPECT_EQ(RateUsManager::NumberOfSessions(), 1);
}

TEST(RateUsManager, WithoutAManagerNothingIsCounted) {
    Testing::TestStore store;
    Engine::World world;
    RateUsManager::IncreaseNumberOfSessions();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(RateUsManager::kNumberOfSessionsKey));
}

} // namespace
} // namespace Zorvane::Scripts::RateUsPopUp
