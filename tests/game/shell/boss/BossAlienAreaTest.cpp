// The boss area in a small scene: the reward cage after the last alien dies, the picks that do not repeat,
// the countdown that brings the boss back, and the cases that must place no cage.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BossScene.h"
#include "engine/storage/AuthoringError.h"
#include "engine/ui/Text.h"
#include "game/pets/cages/CaptivePet.h"

namespace {

using namespace AlienTesting;
using Gameplay::Characters::BossAlienArea;
using Gameplay::Characters::PetCage;
using Gameplay::Characters::PetSpawnData;
using Infrastructure::PetStage;
using Infrastructure::PetType;

// With autoSpawn off, the boss returns only through the countdown that follows a cage. One alien
// at a time means that a single kill empties the area, and three rewards are enough to tell a
// varied order from a repeated one.
constexpr const char* kThreeRewards = R"({"radius": 2, "spawnCooldown": 2, "autoSpawn": false,
    "aliensInArea": [{"alienPrefab": "AlienAggressor", "maxAlienAtTime": 1}],
    "rewards": [{"petType": "GermanShepherd", "petStage": "Small"}, {"petType": "Doberman", "petStage": "Small"},
                {"petType": "JackRussellTerrier", "petStage": "Small"}],
    "cageOffset": [3.5, 0, 0]})";

std::string TextOf(const BossAlienArea& area) { return area.TimerText()->GetText(); }

// Counts cages in the whole world, so it also finds one that the area itself no longer points to.
int CagesIn(const Engine::World& world) { return static_cast<int>(world.FindObjectsOfType<PetCage>().size()); }

TEST(BossAlienArea, ItsRewardsComeOutDifferentUntilEachHasBeenGiven) {
    BossScene scene;
    BossAlienArea& area = scene.AddBoss(kThreeRewards);
    scene.Frames(1);
    EXPECT_FALSE(area.IsTimerShown());
    ASSERT_EQ(area.AlienCount(), 1);

    std::vector<PetType> rewards;
    // One more kill than there are rewards, so the last round shows what happens once each has
    // been given.
    for (int kill = 0; kill < 4; ++kill) {
        BossScene::KillAll(area);
        // Read without running a frame, so the cage has to be placed as part of the last alien's
        // death.
        PetCage* cage = area.CurrentPetCage();
        ASSERT_NE(cage, nullptr) << kill;
        EXPECT_FALSE(cage->IsSavable());
        EXPECT_LT(Engine::Distance(cage->GetTransform().GetPosition(), kBossCentre + kCageOffset), 1e-4f);
        rewards.push_back(cage->GetPetSpawnData().Type());
        scene.Free(*cage);
        // Until gives a negative result when the time runs out. Four seconds leave room for the
        // two-second countdown, and the next kill needs the boss to be back.
        ASSERT_GE(scene.Until([&] { return area.AlienCount() == 1; }, 4.0f), 0.0) << kill;
    }
    // The first three must all differ. The fourth may repeat an earlier reward, but not the one
    // given just before it.
    EXPECT_EQ(std::set<PetType>(rewards.begin(), rewards.begin() + 3).size(), 3u);
    EXPECT_NE(rewards[3], rewards[2]);
    EXPECT_EQ(scene.collection->AllPetsCount(), 4);
}

TEST(BossAlienArea, WithAFullCollectionTheCountdownStartsAndNoCageIsPlaced) {
    BossScene scene(0);
    // Fills the collection before the boss dies; the assertion below confirms that no place is
    // left, which the rest of the test depends on.
    scene.collection->AddNewToCollection(PetType::Doberman, PetStage::Small, nullptr, false);
    ASSERT_FALSE(scene.collection->HasPlaceForPets());
    BossAlienArea& area = scene.AddBoss(kThreeRewards);
    scene.Frames(1);
    BossScene::KillAll(area);
    EXPECT_EQ(area.CurrentPetCage(), nullptr);
    scene.Frames(1);
    EXPECT_EQ(CagesIn(scene.world), 0);
    EXPECT_TRUE(area.IsTimerShown());
    EXPECT_EQ(TextOf(area), "00:02");
    // Time advances in whole frames, so the boss may come back up to two frames away from the
    // exact two seconds.
    EXPECT_NEAR(scene.Until([&] { return area.AlienCount() == 1; }, 4.0f), 2.0, 2.0 * kFrame);
    EXPECT_FALSE(area.IsTimerShown());
}

TEST(BossAlienArea, TheCountdownShowsWholeSecondsAndBringsTheBossBackAtItsEnd) {
    BossScene scene;
    // The fraction is there to show the rounding: 3.9 seconds must display as "00:03" and also
    // last 3 seconds, not 3.9.
    BossAlienArea& area = scene.AddBoss(R"({"spawnCooldown": 3.9, "autoSpawn": false,
        "aliensInArea": [{"alienPrefab": "AlienCoward", "maxAlienAtTime": 1}],
        "rewards": [{"petType": "Doberman"}], "cageOffset": [3.5, 0, 0]})");
    scene.Frames(1);
    BossScene::KillAll(area);
    PetCage* cage = area.CurrentPetCage();
    ASSERT_NE(cage, nullptr);
    // Stays negative if the cage never reports that it is open, which the assertion after Free
    // turns into a failure. The subscription has to come before Free, as the cage opens during
    // that call.
    double openedAt = -1.0;
    cage->OnOpenComplete.Subscribe([&](PetCage&) { openedAt = scene.Now(); });
    scene.Free(*cage);
    ASSERT_GE(openedAt, 0.0);
    EXPECT_EQ(area.CurrentPetCage(), nullptr);

    // Begins with the text already on display, so only changes are added below and "00:03" is not
    // missed.
    std::vector<std::string> shown{TextOf(area)};
    const double back = scene.Until(
        [&] {
            // Text is recorded only while the timer is visible, so whatever it holds after hiding
            // does not join the list.
            if (area.IsTimerShown() && TextOf(area) != shown.back()) shown.push_back(TextOf(area));
            return area.AlienCount() == 1;
        },
        6.0f);
    EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:02", "00:01"}));
    // Measured from the moment the cage opened. The value returned by Until starts later, so it
    // only serves as extra information in a failure message.
    EXPECT_NEAR(scene.Now() - openedAt, 3.0, 2.0 * kFrame) << back;
    EXPECT_FALSE(area.IsTimerShown());
}

TEST(BossAlienArea, WithNoRewardsItPlacesNoCageAndCountsDownAtOnce) {
    BossScene scene;
    BossAlienArea& area = scene.AddBoss(R"({"spawnCooldown": 2, "autoSpawn": false,
        "aliensInArea": [{"alienPrefab": "AlienCoward", "maxAlienAtTime": 1}]})");
    scene.Frames(1);
    BossScene::KillAll(area);
    scene.Frames(1);
    EXPECT_EQ(area.CurrentPetCage(), nullptr);
    EXPECT_EQ(CagesIn(scene.world), 0);
    EXPECT_TRUE(area.IsTimerShown());
    // With no cage to wait for, the two-second countdown alone must bring the boss back within the
    // three seconds allowed.
    EXPECT_GE(scene.Until([&] { return area.AlienCount() == 1; }, 3.0f), 0.0);
}

TEST(BossAlienArea, ABossBackWhileItsRewardStandsDropsNoSecondCage) {
    BossScene scene;
    // The area's own top-up brings the boss back every two seconds, whatever the cage.
    BossAlienArea& area = scene.AddBoss(R"({"spawnCooldown": 2, "autoSpawn": true,
        "aliensInArea": [{"alienPrefab": "AlienCoward", "maxAlienAtTime": 1}],
        "rewards": [{"petType": "Doberman"}, {"petType": "GermanShepherd"}]})");
    scene.Frames(1);
    BossScene::KillAll(area);
    PetCage* first = area.CurrentPetCage();
    ASSERT_NE(first, nullptr);
    // Nobody frees the first cage, so the boss returns while its reward is still standing; that is
    // the situation under test.
    ASSERT_GE(scene.Until([&] { return area.AlienCount() == 1; }, 3.0f), 0.0);
    BossScene::KillAll(area);
    scene.Frames(2);
    // The same pointer and a count of one show that the old cage was neither replaced nor joined
    // by another. The timer stays hidden because the reward has not been collected.
    EXPECT_EQ(area.CurrentPetCage(), first);
    EXPECT_EQ(CagesIn(scene.world), 1);
    EXPECT_FALSE(area.IsTimerShown());
}

TEST(BossAlienArea, TheTimerReadsMinutesAndSeconds) {
    struct TimerCase {
        int seconds;
        const char* text;
    };
    // Hours are dropped rather than added to the minutes: 3675 seconds are 61 minutes and 15
    // seconds, which reads "01:15", just like 75 seconds. The longest time shown in full is 3599,
    // as "59:59".
    constexpr TimerCase kCases[] = {{75, "01:15"}, {0, "00:00"}, {3, "00:03"}, {59, "00:59"},
                                    {600, "10:00"}, {3599, "59:59"}, {3675, "01:15"}};
    for (auto [seconds, text] : kCases) EXPECT_EQ(BossAlienArea::FormatTimer(seconds), text) << seconds;
}

TEST(BossAlienArea, ItsLevelParametersAddRewardsAndTheCagePlaceToAnAreasOwn) {
    BossScene scene;
    BossAlienArea& area = scene.AddBoss(kThreeRewards);
    EXPECT_EQ(area.AreaConfig().Radius(), 2.0f);
    ASSERT_EQ(area.Rewards().size(), 3u);
    EXPECT_EQ(area.Rewards()[1].Type(), PetType::Doberman);
    EXPECT_LT(Engine::Distance(area.PetCageSpawnPoint()->GetPosition(), kBossCentre + kCageOffset), 1e-4f);

    struct FaultCase {
        const char* parameters;
        const char* expected;
    };
    // Each document holds one fault: an unknown name, an unknown value, an array that is too short
    // and a number below its range. The expected text starts with the path, so the message must
    // blame the right field.
    constexpr FaultCase kFaults[] = {
        {R"({"reward": []})", "/reward: unknown field"},
        {R"({"rewards": [{"petType": "Poodle"}]})", "/rewards/0/petType: expected one of"},
        {R"({"cageOffset": [1, 2]})", "/cageOffset"},
        {R"({"spawnCooldown": 0})", "/spawnCooldown: expected a number from 0.01 to 3600, found 0"},
    };
    for (auto [parameters, expected] : kFaults) {
        std::string fault;
        // If nothing is thrown, the text stays empty and both searches below fail, so a parameter
        // set accepted by mistake is caught too.
        try {
            scene.AddBoss(parameters);
        } catch (const Engine::AuthoringError& error) {
            fault = error.what();
        }
        EXPECT_NE(fault.find("test_level.json"), std::string::npos) << parameters;
        EXPECT_NE(fault.find(expected), std::string::npos) << parameters << " gave: " << fault;
    }
}

} // namespace
