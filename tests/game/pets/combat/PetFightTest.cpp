// The fight around the bite: a pet straining at its stiff leash while its owner walks away from an
// alien, an alien escaping the attack zone from under its biters, and an aggressor striking back.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/rope/Rope.h"
#include "game/aliens/behaviors/AlienAttackBehavior.h"
#include "game/aliens/templates/AlienModelPose.h"
#include "game/pets/behaviours/PetNewAttackBehavior.h"
#include "game/pets/spawn/RopeLeash.h"
#include "tests/game/pets/combat/CombatScene.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace PetCombatTesting;
using Infrastructure::UpgradeType;

// Runs whole fights frame by frame in a CombatScene and checks the state the pets, the alien, the
// leash and the owner end up in. Each test places pets and aliens at chosen distances from the
// owner, waits for the behaviour those distances should bring about, then measures. Where a test
// changes the upgrade level or registers an alien, it does so before spawning anything. The
// helpers read the spawner, the pet's state machine and the owner's target list afresh on each
// call.
class PetFight : public CombatScene {
protected:
    Pet& SpawnIdlePet(Vector3 point = Vector3(0.0f, 0.0f, -1.5f)) {
        Pet& pet = SpawnPet(point);
        Seconds(2.5f);
        EXPECT_EQ(KindOf(pet), PetBehaviorKind::Idle);
        return pet;
    }
    // Found by the pet's address, so it works only while the spawner still lists the pet. It
    // throws rather than returning null, which gtest reports as a failure of the running test.
    Gameplay::Characters::RopeLeash& LeashOf(const Pet& pet) const {
        for (const auto& info : spawner->SpawnedPets()) {
            if (info->GetPet() == &pet) return *info->GetRopeLeash();
        }
        throw std::logic_error("the pet has no leash");
    }
    // Being in NewAttack is not enough, AttackStarted must hold too. The kind is tested first, so
    // the attack behaviour is read only while it is the current one.
    static bool Biting(const Pet& pet) {
        const auto* attack = pet.StateMachine()->GetBehavior<Gameplay::Characters::PetNewAttackBehavior>();
        return KindOf(pet) == PetBehaviorKind::NewAttack && attack->AttackStarted();
    }
    bool InAttackTargets(const Alien& alien) const {
        return std::ranges::any_of(owner->AttackTargets(), [&](const Engine::Ref<Alien>& handle) { return handle.Get() == &alien; });
    }
};

TEST_F(PetFight, APetStrainsOnAStiffLeashTowardsAnAlienItsOwnerWalksAwayFromAndNeverPassesTheLeashLimit) {
    Pet& pet = SpawnIdlePet();
    const Alien& alien = SpawnAlien(Vector3(0.0f, 0.0f, 4.5f));   // the aggression zone only
    ASSERT_TRUE(Until([&] { return KindOf(pet) == PetBehaviorKind::AggressiveResistance; }, 2.0f))
        << "the pet chases until the aggression distance, then strains";
    EXPECT_FLOAT_EQ(LeashOf(pet).GetRope()->GetStretchingScale(), Gameplay::Characters::RopeLeash::kZeroStretching);

    // Straight away from the alien at +Z, so the gap grows until the pet has to give up straining.
    stick.SetDirection({0.0f, -1.0f});
    int strainingFrames = 0;
    float farthest = 0.0f;
    float towardsAlien = 1.0f;   // the least share of the pet's offset that points at the alien
    for (int frame = 0; frame < 240 && KindOf(pet) == PetBehaviorKind::AggressiveResistance; ++frame) {
        Frames(1);
        // The frame just run may have ended the strain and put the leash back to its default, so
        // such a frame must not be measured.
        if (KindOf(pet) != PetBehaviorKind::AggressiveResistance) break;
        ++strainingFrames;
        // Distances are taken only on the mesh; frames off it still count as straining and still
        // have their direction checked.
        if (pet.Agent()->IsOnNavMesh()) farthest = std::max(farthest, DistanceToOwner(pet));
        const Vector3 offset = pet.GetTransform().GetPosition() - OwnerPosition();
        const Vector3 toAlien = alien.GetTransform().GetPosition() - OwnerPosition();
        // The dot product of two flattened unit vectors is 1 straight at the alien, 0 sideways and
        // negative behind the owner. The 0.5 asked for below means within 60 degrees.
        towardsAlien = std::min(towardsAlien, glm::dot(Engine::Normalized(Vector3(offset.x, 0.0f, offset.z)),
                                                       Engine::Normalized(Vector3(toAlien.x, 0.0f, toAlien.z))));
        EXPECT_FLOAT_EQ(LeashOf(pet).GetRope()->GetStretchingScale(), Gameplay::Characters::RopeLeash::kZeroStretching);
    }
    // Keeps the next two checks from passing empty: with no frame measured, farthest would still
    // be 0 and towardsAlien still 1.
    EXPECT_GT(strainingFrames, 20) << "dragged along while the alien is in the aggression zone";
    EXPECT_LE(farthest, kRope * Pet::kLeashLimit + 1e-3f);
    EXPECT_GT(towardsAlien, 0.5f) << "pulling on the alien's side of its owner";

    ASSERT_TRUE(Until([&] { return KindOf(pet) == PetBehaviorKind::Follow; }, 4.0f)) << "the alien is out of reach";
    // The strain must undo its own changes: the leash stretches as before and the agent turns the
    // pet again.
    EXPECT_FLOAT_EQ(LeashOf(pet).GetRope()->GetStretchingScale(), LeashOf(pet).DefaultStretching());
    EXPECT_TRUE(pet.Agent()->GetUpdateRotation());
}

TEST_F(PetFight, AnAlienLeavingTheAttackZoneUnderItsBitersSendsThemToAggressiveAndFreesThem) {
    // Level 1 lets two pets bite one alien; at level 0 the second would find it occupied and the
    // wait for both would time out.
    SetLevel(UpgradeType::GroupCapture, 1);
    // Enough health to outlive the bites, so the alien leaves the zone alive.
    RegisterAlien(AlienJson("Coward", R"("maxHealth": 10000)"));
    Pet& first = SpawnPet(Vector3(-1.0f, 0.0f, -1.0f));
    Pet& second = SpawnPet(Vector3(-1.0f, 0.0f, 1.0f));
    Seconds(2.5f);
    Alien& alien = SpawnAlien(Vector3(2.5f, 0.0f, 0.0f));
    ASSERT_TRUE(Until([&] { return Biting(first) && Biting(second); }, 1.0f));
    ASSERT_EQ(alien.DamageDealerCount(), 2);

    // Out of the attack zone (3.7) yet within the leash limit (4.4), so leaving the zone is what counts.
    MoveAlien(alien, Vector3(4.2f, 0.0f, 0.0f));
    // No frame is run between this wait and the loop, so both pets must have let go by the time
    // the owner's list has dropped the alien.
    ASSERT_TRUE(Until([&] { return !InAttackTargets(alien); }, 1.0f));
    for (const Pet* pet : {&first, &second}) {
        EXPECT_EQ(KindOf(*pet), PetBehaviorKind::Aggressive);
        EXPECT_LT(DistanceToOwner(*pet), kRope * Pet::kLeashLimit);
        EXPECT_EQ(pet->TargetAlien(), nullptr);
        EXPECT_TRUE(pet->Agent()->IsEnabled()) << "back on the mesh";
    }
    EXPECT_EQ(alien.DamageDealerCount(), 0);
    const float health = HealthOf(alien);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(HealthOf(alien), health) << "nobody bites it any more";
}

TEST_F(PetFight, ABittenAggressorStrikesTheBitingPetBackOnItsRhythm) {
    RegisterAlien(AlienJson("Aggressor", R"("maxHealth": 100000)", R"("damage": 12, "hitCooldown": 2)"));
    Pet& pet = SpawnIdlePet();
    struct Strike {
        double time;
        float damage;
    };
    std::vector<Strike> strikes;
    float last = HealthOf(pet);
    // `last` moves on with every change, so each entry holds the drop of that change alone. A rise
    // in health would be recorded too, as negative damage.
    pet.OnHealthChange.Subscribe([&](Pet&, float current, float) {
        strikes.push_back({Now(), last - current});
        last = current;
    });
    Alien& alien = SpawnAlien(Vector3(0.0f, 0.0f, 2.5f));
    ASSERT_TRUE(Until([&] { return alien.IsInjured(); }, 1.0f));
    const double bitten = Now();
    Seconds(9.0f);

    constexpr float kImpact = Gameplay::Characters::AlienModelPose::kStrikeImpact * Gameplay::Characters::AlienTemplate::kStrikeLength;
    // One round is the swing up to the impact, the delay after the hit and the cooldown. The 2.0f
    // repeats hitCooldown from the JSON above, so the two must change together.
    constexpr float kRhythm = kImpact + Gameplay::Characters::AlienAttackBehavior::kAfterHitDelay + 2.0f;
    // Strikes are due at kImpact, then one and two kRhythm later; a fourth would have to fit
    // kImpact + 3 * kRhythm into the nine seconds. The assert also guards the indexing below.
    ASSERT_EQ(strikes.size(), 3u);
    EXPECT_NEAR(strikes[0].time - bitten, kImpact, 3.0 * kFrame);
    for (size_t i = 0; i < strikes.size(); ++i) {
        EXPECT_FLOAT_EQ(strikes[i].damage, 12.0f) << i;
        if (i > 0) {
            EXPECT_NEAR(strikes[i].time - strikes[i - 1].time, kRhythm, 2.5 * kFrame) << i;
        }
    }
    EXPECT_TRUE(Biting(pet)) << "the pet bites on through the strikes";
    EXPECT_EQ(alien.TargetPet(), &pet);
}

// Cowards, so what is counted is the pets' side: the bite, the ride and the strain.
TEST_F(PetFight, BitingAndStrainingPetsAllocateNothingOnceWarm) {
    SetLevel(UpgradeType::GroupCapture, 1);
    RegisterAlien(AlienJson("Coward", R"("maxHealth": 100000)"));
    std::vector<Pet*> pets;
    for (int i = 0; i < 3; ++i) pets.push_back(&SpawnPet(Vector3(-1.0f + static_cast<float>(i), 0.0f, -1.5f)));
    Seconds(2.5f);
    SpawnAlien(Vector3(0.0f, 0.0f, 2.5f));
    // Five units from the owner, past the attack zone, so it can be strained at but not bitten.
    SpawnAlien(Vector3(-5.0f, 0.0f, 0.0f));   // the third pet strains towards it
    Seconds(5.0f);
    ASSERT_EQ(std::ranges::count_if(pets, [](const Pet* pet) { return Biting(*pet); }), 2);
    // Created after the warm-up and the check above, so only the two seconds below are counted.
    EngineTests::ScopedAllocationCount allocations;
    Seconds(2.0f);
    EXPECT_EQ(allocations.Count(), 0);
    // Counted again to show that the zero was measured while two pets were still biting.
    EXPECT_EQ(std::ranges::count_if(pets, [](const Pet* pet) { return Biting(*pet); }), 2);
}

} // namespace
