/*
 * Checks the static accessors of Statistics and Settings through the preference keys they use.
 * Flags are kept as integers, with 1 for true and 0 for false, and the tests plant or inspect
 * those raw numbers beside the typed accessors. A Statistics write shows in the live store at once
 * and reaches the disk copy with the flush at the end of the frame. The TestStore has to exist
 * before an accessor is called, since the accessors are static and take no store.
 */
#include "game/infrastructure/saving/Statistics.h"

#include "engine/storage/PreferenceStore.h"
#include "game/infrastructure/saving/Settings.h"
#include "tests/support/TestStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Infrastructure::Settings;
using Infrastructure::Statistics;

// The player level starts at 1 while the level index starts at 0, and vibration is the one flag
// here that starts as true.
TEST(Statistics, FreshInstallDefaults) {
    Testing::TestStore store;
    EXPECT_EQ(Statistics::PlayerLevel(), 1);
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 0);
    EXPECT_FALSE(Statistics::AllLevelsCompleted());
    EXPECT_FALSE(Statistics::TutorialCompleted());
    EXPECT_EQ(Statistics::CurrentTutorialGroup(), 0);
    EXPECT_TRUE(Settings::VibrationEnabled());
}

TEST(Statistics, OnlyAStoredOneReadsAsTrue) {
    struct Case {
        const char* key;
        std::function<bool()> read;
    };
    const Case cases[] = {
        {"AllLevelsCompleted", [] { return Statistics::AllLevelsCompleted(); }},
        {"TutorialCompleted", [] { return Statistics::TutorialCompleted(); }},
        {"Vibration", [] { return Settings::VibrationEnabled(); }},
    };
    Testing::TestStore store;
    for (const Case& c : cases) {
        // 2 and -1 would be true under a plain non-zero test, but must read as false. For
        // Vibration this also shows that its default of true applies to a missing key and not to a
        // bad value.
        for (int stored : {2, -1, 0, 1}) {
            store->SetInt(c.key, stored);
            EXPECT_EQ(c.read(), stored == 1) << c.key << " = " << stored;
        }
    }
}

TEST(Statistics, EveryWriteAsksForTheFlushThatPutsItOnDisk) {
    // The flag readers turn their result into 1 or 0, so one integer comparison serves numbers and
    // flags alike.
    struct Case {
        const char* key;
        std::function<void()> write;
        int stored;
        std::function<int()> readBack;
    };
    const Case cases[] = {
        {"Level", [] { Statistics::SetPlayerLevel(12); }, 12, [] { return Statistics::PlayerLevel(); }},
        {"CurrentLevelNumber", [] { Statistics::SetCurrentLevelIndex(3); }, 3,
         [] { return Statistics::CurrentLevelIndex(); }},
        {"AllLevelsCompleted", [] { Statistics::SetAllLevelsCompleted(true); }, 1,
         [] { return Statistics::AllLevelsCompleted() ? 1 : 0; }},
        {"TutorialCompleted", [] { Statistics::SetTutorialCompleted(true); }, 1,
         [] { return Statistics::TutorialCompleted() ? 1 : 0; }},
        {"CurrentTutorialGroup", [] { Statistics::SetCurrentTutorialGroup(4); }, 4,
         [] { return Statistics::CurrentTutorialGroup(); }},
    };
    for (const Case& c : cases) {
        // A new store for each case ties the flush to this one write. With a shared store, a
        // request left by an earlier case could hide a setter that asks for none.
        Testing::TestStore store;
        c.write();
        EXPECT_TRUE(store.FlushAtFrameEnd()) << c.key;
        // -100 is none of the expected values, so a key that was never written cannot pass.
        EXPECT_EQ(store.OpenOnDisk()->GetInt(c.key, -100), c.stored) << c.key;
        EXPECT_EQ(c.readBack(), c.stored) << c.key;
    }
}

TEST(Statistics, FalseIsStoredAsZero) {
    Testing::TestStore store;
    Statistics::SetTutorialCompleted(true);
    // Writing true first makes false replace a stored 1. The 0 on disk then shows that false is
    // written as a value and does not erase the key, which would read as -100.
    Statistics::SetTutorialCompleted(false);
    store.FlushAtFrameEnd();
    EXPECT_EQ(store.OpenOnDisk()->GetInt("TutorialCompleted", -100), 0);
}

TEST(Settings, VibrationWriteWaitsForTheNextFlush) {
    Testing::TestStore store;
    Settings::SetVibrationEnabled(false);
    EXPECT_FALSE(Settings::VibrationEnabled());
    // The live store holds 0 straight away, while the save count is still 0 and the disk copy has
    // no key.
    EXPECT_EQ(store->GetInt("Vibration", -100), 0);
    EXPECT_EQ(store->SaveCount(), 0);
    EXPECT_FALSE(store.OpenOnDisk()->HasKey("Vibration"));
}

} // namespace
