/*
 * Checks PlayerSavedData's static getters, setters and events against a preference store that the
 * test controls. The calls take no store argument, so each test builds a TestStore first and then
 * looks at the same data through it. A write passes through three observable stages: the getter
 * returns the new value, a change event may be raised, and the value reaches the disk copy when
 * FlushAtFrameEnd runs. OpenOnDisk shows that last stage separately from the live store. The
 * events are static too, so a subscription made in a test has to end with it.
 */
#include "game/infrastructure/saving/PlayerSavedData.h"

#include "tests/support/EventRecorder.h"
#include "tests/support/TestStore.h"

#include <gtest/gtest.h>

namespace {

using Infrastructure::EnumMembers;
using Infrastructure::PlayerSavedData;
using Infrastructure::UpgradeType;
using Testing::EventRecorder;

TEST(PlayerSavedData, FreshInstallDefaults) {
    Testing::TestStore store;
    // Walking the enumeration instead of a fixed list means an upgrade added later is checked for
    // level 0 as well.
    for (const auto& upgrade : EnumMembers<UpgradeType>()) {
        EXPECT_EQ(PlayerSavedData::GetUpgradeLevel(upgrade.value), 0) << upgrade.name;
    }
    EXPECT_EQ(PlayerSavedData::UnblockedPetCellCount(), 3);
    EXPECT_EQ(PlayerSavedData::PetOwnerLevel(), 0);
    EXPECT_EQ(PlayerSavedData::PetOwnerExperience(), 0.0f);
}

TEST(PlayerSavedData, UpgradeLevelIsStoredWithItsFlushAskedForWhenItsEventIsRaised) {
    struct Case {
        UpgradeType type;
        const char* key;
    };
    // The keys are spelled out because they are the save format and do not always follow the
    // enumerator: BackpackCapacity is stored as BackpackSizeUpgrade and GroupCapture as
    // GroupAttackUpgrade. Deriving a key from the enumerator name would lose the levels players
    // already have.
    constexpr Case kCases[] = {
        {UpgradeType::CaptureRadius, "CaptureRadiusUpgrade"}, {UpgradeType::MoveSpeed, "MoveSpeedUpgrade"},
        {UpgradeType::CaptureSpeed, "CaptureSpeedUpgrade"},   {UpgradeType::BackpackCapacity, "BackpackSizeUpgrade"},
        {UpgradeType::GroupCapture, "GroupAttackUpgrade"},
    };
    Testing::TestStore store;
    for (const auto [type, key] : kCases) {
        // These starting values fail the checks below if the event is never raised: requested
        // stays false and readBack stays -1 instead of 4.
        bool requested = false;
        int readBack = -1;
        // Sampling inside the handler is what tests the order. A listener must already find the
        // new level stored and the save requested, so raising the event before either step would
        // fail here.
        const Engine::EventToken token = PlayerSavedData::OnUpgradeLevelChanged.Subscribe([&](UpgradeType changed) {
            EXPECT_EQ(changed, type);
            requested = store->SaveRequested();
            readBack = PlayerSavedData::GetUpgradeLevel(changed);
        });
        PlayerSavedData::SetUpgradeLevel(type, 4);
        // The handler captures this iteration's locals by reference, while the event outlives
        // them, so it has to be removed before the next pass.
        PlayerSavedData::OnUpgradeLevelChanged.Unsubscribe(token);
        EXPECT_TRUE(requested) << key;
        EXPECT_EQ(readBack, 4) << key;
        EXPECT_TRUE(store.FlushAtFrameEnd()) << key;
        // The fallback of -1 keeps a missing key from passing as a stored level.
        EXPECT_EQ(store.OpenOnDisk()->GetInt(key, -1), 4) << key;
    }
}

TEST(PlayerSavedData, WritingTheSameUpgradeLevelAgainRaisesAgain) {
    Testing::TestStore store;
    EventRecorder<UpgradeType> changes(PlayerSavedData::OnUpgradeLevelChanged);
    PlayerSavedData::SetUpgradeLevel(UpgradeType::MoveSpeed, 2);
    PlayerSavedData::SetUpgradeLevel(UpgradeType::MoveSpeed, 2);
    // Equal values are not filtered out: two writes of 2 give two entries, so listeners must cope
    // with an event that changes nothing.
    EXPECT_EQ(changes.Values, (std::vector<UpgradeType>{UpgradeType::MoveSpeed, UpgradeType::MoveSpeed}));
    EXPECT_TRUE(store->SaveRequested());
}

TEST(PlayerSavedData, UpgradeOutsideTheEnumerationReadsZeroAndWritesNothing) {
    Testing::TestStore store;
    const auto unknown = static_cast<UpgradeType>(5);
    EventRecorder<UpgradeType> changes(PlayerSavedData::OnUpgradeLevelChanged);
    // An unknown upgrade has to be dropped before any step of a normal write: no event, no pending
    // change and no save.
    PlayerSavedData::SetUpgradeLevel(unknown, 3);
    EXPECT_EQ(PlayerSavedData::GetUpgradeLevel(unknown), 0);
    EXPECT_TRUE(changes.Values.empty());
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(store->SaveCount(), 0);
}

TEST(PlayerSavedData, OwnerLevelAndExperienceRaiseAtOnceAndAskForAFlush) {
    Testing::TestStore store;
    EventRecorder<int> levels(PlayerSavedData::OnLevelChanged);
    EventRecorder<float> experience(PlayerSavedData::OnExperienceChanged);
    PlayerSavedData::SetPetOwnerLevel(2);
    PlayerSavedData::SetPetOwnerExperience(12.5f);
    EXPECT_EQ(levels.Values, (std::vector<int>{2}));
    EXPECT_EQ(experience.Values, (std::vector<float>{12.5f}));
    EXPECT_EQ(PlayerSavedData::PetOwnerLevel(), 2);
    EXPECT_EQ(PlayerSavedData::PetOwnerExperience(), 12.5f);
    // The getters above already return 2 and 12.5, yet the key is absent on disk, so the setters
    // ask for a flush and do not perform one.
    EXPECT_FALSE(store.OpenOnDisk()->HasKey("PET_OWNER_LEVEL")) << "on disk with the frame's flush";

    EXPECT_TRUE(store.FlushAtFrameEnd());
    const auto disk = store.OpenOnDisk();
    EXPECT_EQ(disk->GetInt("PET_OWNER_LEVEL"), 2);
    EXPECT_EQ(disk->GetFloat("PET_OWNER_EXPERIENCE"), 12.5f);
}

TEST(PlayerSavedData, UnlockedCellsAskForAFlushAndRaiseNothing) {
    Testing::TestStore store;
    EventRecorder<UpgradeType> upgrades(PlayerSavedData::OnUpgradeLevelChanged);
    EventRecorder<int> levels(PlayerSavedData::OnLevelChanged);
    // 5 differs from the fresh-install count of 3, so reading it back proves that the write took
    // effect.
    PlayerSavedData::SetUnblockedPetCellCount(5);
    EXPECT_EQ(PlayerSavedData::UnblockedPetCellCount(), 5);
    EXPECT_TRUE(store.FlushAtFrameEnd());
    EXPECT_EQ(store.OpenOnDisk()->GetInt("UNLOCK_PET_CELL_COUNT"), 5);
    EXPECT_TRUE(upgrades.Values.empty());
    EXPECT_TRUE(levels.Values.empty());
}

} // namespace
