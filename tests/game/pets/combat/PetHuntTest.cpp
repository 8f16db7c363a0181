// Pets hunting on a small ground: how many bite one alien, the leap and the bite's damage, the body
// carried home and handed over once, and a body the pool took back while a pet carried it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/navigation/NavMeshAgent.h"
#include "game/economy/PetOwnerBackpack.h"
#include "game/pets/PetMouth.h"
#include "game/pets/behaviours/PetNewAttackBehavior.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/pets/config/PetStageData.h"
#include "tests/game/pets/combat/CombatScene.h"

namespace {

using namespace PetCombatTesting;
using Infrastructure::PlayerSavedData;
using Infrastructure::UpgradeType;

// Plays hunts from an idle pack to the catch and checks the stages on the way: who bites, how fast
// health falls, who carries the body and what the owner receives. A subscription to AlienGrabbed
// counts the catches, and the tests run on for two seconds so that a second one would show. The
// pool lends the same object out again, so an address cannot tell an old alien from a new one; an
// Engine::Ref taken earlier can, as it turns empty once the alien goes back.
class PetHunt : public CombatScene {
protected:
    // Three pets behind the owner, idling by the time this returns.
    std::vector<Pet*> SpawnIdlePack(int count) {
        std::vector<Pet*> pets;
        // One unit apart from x = -1: a count of 3 gives -1, 0 and 1, a count of 1 gives -1 alone.
        for (int i = 0; i < count; ++i) pets.push_back(&SpawnPet(Vector3(-1.0f + static_cast<float>(i), 0.0f, -1.5f)));
        Seconds(2.5f);
        for (const Pet* pet : pets) EXPECT_EQ(KindOf(*pet), PetBehaviorKind::Idle);
        return pets;
    }
    static bool Biting(const Pet& pet) {
        const auto* attack = pet.StateMachine()->GetBehavior<Gameplay::Characters::PetNewAttackBehavior>();
        return KindOf(pet) == PetBehaviorKind::NewAttack && attack->AttackStarted();
    }
};

// The parameter is the number of pets allowed on one alien, not the upgrade level.
class PetGroupCapture : public PetHunt, public ::testing::WithParamInterface<int> {};

TEST_P(PetGroupCapture, AtMostGroupCapturePetsBiteOneAlienAndTheOthersGoForAnother) {
    const int groupCapture = GetParam();
    // Levels count from 0, so three pets per alien is level 2.
    SetLevel(UpgradeType::GroupCapture, groupCapture - 1);
    const std::vector<Pet*> pets = SpawnIdlePack(3);
    // Comes two frames before the nearer alien, so the pets already have something to go for when
    // the one in reach appears and have to be drawn off it.
    Alien& beyond = SpawnAlien(Vector3(-6.0f, 0.0f, 0.0f));   // the aggression zone only
    Frames(2);
    Alien& inReach = SpawnAlien(Vector3(0.0f, 0.0f, 2.5f));
    Seconds(0.5f);

    // The limit is checked from three sides that must agree: the alien's count of biters, the
    // pets' own targets and the list of unoccupied aliens.
    EXPECT_EQ(inReach.DamageDealerCount(), groupCapture);
    const auto biters = std::ranges::count_if(pets, [&](const Pet* pet) { return pet->TargetAlien() == &inReach; });
    EXPECT_EQ(biters, groupCapture);
    const std::vector<Engine::Ref<Alien>> free = Unoccupied();
    EXPECT_EQ(std::ranges::count(free, Engine::Ref<Alien>(inReach)), 0) << "an alien with GroupCapture biters is occupied";
    for (const Pet* pet : pets) {
        if (pet->TargetAlien() == &inReach) {
            EXPECT_TRUE(Biting(*pet));
            continue;
        }
        const std::optional<PetBehaviorKind> kind = KindOf(*pet);
        // Either kind will do, since a pet chases first and strains once the leash holds it back.
        EXPECT_TRUE(kind == PetBehaviorKind::Aggressive || kind == PetBehaviorKind::AggressiveResistance)
            << "a pet with no room on the alien in reach goes for the other one";
        EXPECT_FALSE(inReach.HasDamageDealer(*pet));
    }
    EXPECT_EQ(beyond.DamageDealerCount(), 0);
}

// With 1 two pets are left over for the other alien, with 2 one is, and with 3 none, so the last
// case tests only the biters.
INSTANTIATE_TEST_SUITE_P(PetsPerAlien, PetGroupCapture, ::testing::Values(1, 2, 3));

TEST_F(PetHunt, PetsLeapBiteWithTheUpgradedStrengthAndOneCarriesTheBodyHomeForASingleCatch) {
    SetLevel(UpgradeType::CaptureSpeed, 1);   // twice the bite
    SetLevel(UpgradeType::GroupCapture, 1);   // two pets per alien
    RegisterAlien(AlienJson("Coward", R"("maxHealth": 90)", R"("weight": 1, "experienceToPlayer": 10)"));
    int grabbed = 0;
    owner->AlienGrabbed.Subscribe([&] { ++grabbed; });
    const std::vector<Pet*> pets = SpawnIdlePack(2);
    Alien& alien = SpawnAlien(Vector3(0.0f, 0.0f, 2.5f));
    // Taken while the alien lives, to tell later whether it went back to the pool.
    const Engine::Ref<Alien> caught(alien);

    ASSERT_TRUE(Until([&] { return Biting(*pets[0]) && Biting(*pets[1]); }, 1.0f));
    // Level 1 of CaptureSpeed doubles the bite, hence the factor 2 on the unupgraded damage.
    const float dps = pets[0]->Settings().GetDamage(0, Infrastructure::PetStage::Default) * 2.0f;
    EXPECT_FLOAT_EQ(pets[0]->DamagePerSecond(), dps);
    for (const Pet* pet : pets) {
        EXPECT_FALSE(pet->Agent()->IsEnabled()) << "riding on the alien, off the mesh";
        const Vector3 apart = pet->GetTransform().GetPosition() - alien.GetTransform().GetPosition();
        EXPECT_NEAR(std::hypot(apart.x, apart.z), pet->StageData().DistanceToTargetAfterJump(), 0.05f);
    }
    const float before = HealthOf(alien);
    Seconds(0.5f);
    // Two pets biting at dps for half a second take 2 * dps * 0.5. The margin is one frame of both
    // bites, since damage arrives frame by frame.
    EXPECT_NEAR(before - HealthOf(alien), 2.0f * dps * 0.5f, 2.0f * dps * kFrame + 1e-3f) << "two biters";

    ASSERT_TRUE(Until([&] { return !alien.IsAlive(); }, 3.0f));
    // The wait stops on the frame the alien dies; one more lets the pets switch to carrying.
    Frames(1);
    for (const Pet* pet : pets) EXPECT_EQ(KindOf(*pet), PetBehaviorKind::Hunter);
    const auto carriers = std::ranges::count_if(pets, [](const Pet* pet) { return pet->CarriesTarget(); });
    ASSERT_EQ(carriers, 1) << "the first pet to grab the body carries it; the other runs home empty";
    // Falling back to the second pet is right only because the assert above found exactly one
    // carrier.
    const Pet& carrier = pets[0]->CarriesTarget() ? *pets[0] : *pets[1];
    EXPECT_EQ(carrier.Mouth()->Target(), &alien.GrabBody()->GetTransform());

    ASSERT_TRUE(Until([&] { return grabbed > 0; }, 5.0f));
    EXPECT_LT(DistanceToOwner(carrier), carrier.StageData().GivePreyDistance() + 0.1f);
    // Time for the pet that ran home empty to cause a second catch, if it could.
    Seconds(2.0f);
    EXPECT_EQ(grabbed, 1);
    EXPECT_EQ(owner->Backpack()->CurrentCount(), 1);
    EXPECT_FLOAT_EQ(PlayerSavedData::PetOwnerExperience(), 10.0f);
    EXPECT_FALSE(caught) << "the alien went back to its pool";
    for (const Pet* pet : pets) {
        EXPECT_EQ(pet->TargetAlien(), nullptr);
        const std::optional<PetBehaviorKind> kind = KindOf(*pet);
        EXPECT_TRUE(kind == PetBehaviorKind::Follow || kind == PetBehaviorKind::Idle);
    }
}

TEST_F(PetHunt, ABodyThePoolTookBackWhileAPetCarriedItIsNotCaughtAsTheAlienMadeOfItSince) {
    RegisterAlien(AlienJson("Coward", R"("maxHealth": 5)"));
    int grabbed = 0;
    owner->AlienGrabbed.Subscribe([&] { ++grabbed; });
    Pet& pet = *SpawnIdlePack(1)[0];
    Alien& alien = SpawnAlien(Vector3(0.0f, 0.0f, 3.0f));
    ASSERT_TRUE(Until([&] { return pet.CarriesTarget(); }, 3.0f));

    // Released and spawned with no frame run in between, so the pet has no step in which to drop
    // the old body before the object lives again.
    alien.Release(true);
    // Farther off than the alien at 6 that the group test keeps out of biting reach, so the full
    // health checked below stays untouched.
    Alien& reused = SpawnAlien(Vector3(0.0f, 0.0f, -7.0f));
    ASSERT_EQ(&reused, &alien) << "the pool lends the same object out again";
    // Empty although the address is the same: the pet's target stood for the alien's earlier life.
    EXPECT_EQ(pet.TargetAlien(), nullptr);
    ASSERT_TRUE(Until([&] { return KindOf(pet) != PetBehaviorKind::Hunter; }, 3.0f));
    Seconds(2.0f);   // longer than any body's flight to the backpack

    EXPECT_EQ(grabbed, 0);
    EXPECT_EQ(owner->Backpack()->CurrentCount(), 0);
    // From here on, each check looks for a mark that a mistaken catch would leave on the new
    // alien.
    EXPECT_TRUE(reused.IsAlive());
    EXPECT_FALSE(reused.IsGrabbed());
    EXPECT_FALSE(reused.IsResource());
    EXPECT_FLOAT_EQ(HealthOf(reused), reused.Character()->GetHealth()->MaxHealth());
    EXPECT_TRUE(reused.GetSceneObject().IsActiveInHierarchy());
}

TEST_F(PetHunt, ACarrierKilledOnTheWayHomeGivesTheBodyToItsOwnerRatherThanTakingItAlong) {
    RegisterAlien(AlienJson("Coward", R"("maxHealth": 5)"));
    int grabbed = 0;
    owner->AlienGrabbed.Subscribe([&] { ++grabbed; });
    Pet& pet = *SpawnIdlePack(1)[0];
    Alien& alien = SpawnAlien(Vector3(0.0f, 0.0f, 3.0f));
    const Engine::Ref<Alien> caught(alien);
    ASSERT_TRUE(Until([&] { return pet.CarriesTarget(); }, 3.0f));

    pet.TakeDamage(1.0e6f);
    // Checked without running a frame, so the handover has to happen inside TakeDamage itself.
    EXPECT_TRUE(alien.IsResource()) << "handed over as the pet falls";
    ASSERT_TRUE(Until([&] { return grabbed > 0; }, 3.0f)) << "the body reaches the backpack";
    EXPECT_EQ(owner->Backpack()->CurrentCount(), 1);
    EXPECT_FALSE(caught) << "the alien went back to its pool whole";
    Seconds(2.0f);
    EXPECT_EQ(grabbed, 1);
    // Getting the same address back shows that the object survived the pet and is free in its
    // pool.
    EXPECT_EQ(Common::ObjectPool::Pool::Get<Alien>(kTestAlien, Vector3(5.0f, 0.0f, 5.0f)), &alien)
        << "lent out again, not destroyed with the pet";
}

} // namespace
