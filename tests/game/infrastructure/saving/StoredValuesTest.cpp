// Values no run of the game writes, as a hand-edited or broken save holds them: each reads as what the game can
// use, with one log line naming its key, and the next read is quiet.
#include "engine/base/Log.h"
#include "game/infrastructure/saving/BoolDataValueSavable.h"
#include "game/infrastructure/saving/IntDataValueSavable.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/infrastructure/saving/Statistics.h"
#include "tests/support/TestStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using Engine::PreferenceStore;
using Infrastructure::PlayerSavedData;
using Infrastructure::Statistics;

// One damaged entry and the reading expected from it. The store function writes the raw preference
// directly, going round the game's setters, and the read function goes through the accessor the
// game uses.
struct StoredCase {
    const char* name;
    // Has to match the key that the store function writes, because the test looks for it in the
    // log line.
    const char* key;
    std::function<void(PreferenceStore&)> store;
    std::function<double()> read;   // what the game reads
    // A double holds the int, float and flag results exactly, so one comparison serves every row.
    double expected;
};

// Each row pairs a bad value with its replacement: a level number of 0 becomes 1, and one team
// cell becomes DefaultCellCount. The row with INT_MAX clamps before it reads, because the upper
// limit of 19 comes from the caller. That clamp runs on both reads, so the second one must find 19
// already in place and stay silent. The savable rows show how keys are built: the name "PET CAGE
// 3" is stored under "BoolDataValue PET CAGE 3".
const StoredCase kStoredCases[] = {
    {"a negative owner level", "PET_OWNER_LEVEL", [](PreferenceStore& s) { s.SetInt("PET_OWNER_LEVEL", -3); },
     [] { return PlayerSavedData::PetOwnerLevel(); }, 0},
    {"an owner level past the level table", "PET_OWNER_LEVEL",
     [](PreferenceStore& s) { s.SetInt("PET_OWNER_LEVEL", INT_MAX); },
     [] {
         PlayerSavedData::ClampPetOwnerLevel(19);
         return PlayerSavedData::PetOwnerLevel();
     },
     19},
    {"an owner experience stored as text", "PET_OWNER_EXPERIENCE",
     [](PreferenceStore& s) { s.SetString("PET_OWNER_EXPERIENCE", "lots"); },
     [] { return PlayerSavedData::PetOwnerExperience(); }, 0},
    {"a negative owner experience", "PET_OWNER_EXPERIENCE",
     [](PreferenceStore& s) { s.SetFloat("PET_OWNER_EXPERIENCE", -40.0f); },
     [] { return PlayerSavedData::PetOwnerExperience(); }, 0},
    {"a negative upgrade level", "MoveSpeedUpgrade", [](PreferenceStore& s) { s.SetInt("MoveSpeedUpgrade", -2); },
     [] { return PlayerSavedData::GetUpgradeLevel(Infrastructure::UpgradeType::MoveSpeed); }, 0},
    {"fewer team cells than at the start", "UNLOCK_PET_CELL_COUNT",
     [](PreferenceStore& s) { s.SetInt("UNLOCK_PET_CELL_COUNT", 1); },
     [] { return PlayerSavedData::UnblockedPetCellCount(); }, PlayerSavedData::DefaultCellCount},
    {"a cage flag of \"yes\"", "BoolDataValue PET CAGE 3",
     [](PreferenceStore& s) { s.SetString("BoolDataValue PET CAGE 3", "yes"); },
     [] { return Infrastructure::BoolDataValueSavable("PET CAGE 3").Value() ? 1 : 0; }, 0},
    {"a cage flag of 7", "BoolDataValue PET CAGE 3", [](PreferenceStore& s) { s.SetInt("BoolDataValue PET CAGE 3", 7); },
     [] { return Infrastructure::BoolDataValueSavable("PET CAGE 3").Value() ? 1 : 0; }, 0},
    {"a level number of 0", "Level", [](PreferenceStore& s) { s.SetInt("Level", 0); },
     [] { return Statistics::PlayerLevel(); }, 1},
    {"a negative level index", "CurrentLevelNumber", [](PreferenceStore& s) { s.SetInt("CurrentLevelNumber", -1); },
     [] { return Statistics::CurrentLevelIndex(); }, 0},
    {"a completion flag of 2", "TutorialCompleted", [](PreferenceStore& s) { s.SetInt("TutorialCompleted", 2); },
     [] { return Statistics::TutorialCompleted() ? 1 : 0; }, 0},
    {"a savable count below its lowest", "IntDataValue Heap", [](PreferenceStore& s) { s.SetInt("IntDataValue Heap", -5); },
     [] { return Infrastructure::IntDataValueSavable("Heap", 0).Value(); }, 0},
};

TEST(StoredValues, AValueNoRunWritesReadsAsOneTheGameUsesWithOneLineNamingItsKey) {
    for (const StoredCase& stored : kStoredCases) {
        SCOPED_TRACE(stored.name);
        // Several rows damage the same key, such as PET_OWNER_LEVEL, so each gets a store of its
        // own and starts without the previous row's value.
        Testing::TestStore store;
        stored.store(store.Store());
        // Capture begins after the bad value is planted, so only lines logged by the reads are
        // counted.
        Engine::ScopedLogCapture log;
        EXPECT_EQ(stored.read(), stored.expected);
        // The repeated read must give the same value without logging again, which the count below
        // confirms.
        EXPECT_EQ(stored.read(), stored.expected);
        // This has to be an ASSERT, since calling front() on an empty list in the next check would
        // be undefined. A failure therefore ends the whole test and leaves the later rows unread.
        ASSERT_EQ(log.Lines().size(), 1u) << "one line for two reads";
        // The quotes are part of the search, so "Level" is not satisfied by a line that only names
        // "CurrentLevelNumber".
        EXPECT_NE(log.Lines().front().find(std::string("\"") + stored.key + "\""), std::string::npos) << log.Lines().front();
    }
}

TEST(StoredValues, ValuesTheGameWritesReadAsTheyAreAndQuietly) {
    Testing::TestStore store;
    Engine::ScopedLogCapture log;
    // The values sit on the edges of what is accepted: owner level 19 under a clamp of 19, the
    // default cell count and player level 1. A range check that is off by one would log here or
    // change the value.
    PlayerSavedData::SetPetOwnerLevel(19);
    PlayerSavedData::ClampPetOwnerLevel(19);
    PlayerSavedData::SetPetOwnerExperience(12.5f);
    PlayerSavedData::SetUnblockedPetCellCount(PlayerSavedData::DefaultCellCount);
    Statistics::SetPlayerLevel(1);
    EXPECT_EQ(PlayerSavedData::PetOwnerLevel(), 19);
    EXPECT_EQ(PlayerSavedData::PetOwnerExperience(), 12.5f);
    EXPECT_EQ(PlayerSavedData::UnblockedPetCellCount(), PlayerSavedData::DefaultCellCount);
    EXPECT_EQ(Statistics::PlayerLevel(), 1);
    // The streamed front() is evaluated only when the check fails, which is when the list has a
    // line to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

} // namespace
