// The hunt's steady state allocates nothing: pets biting an aggressor that strikes back, with the
// hit effects of both sides coming from their warm pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/pets/behaviours/PetNewAttackBehavior.h"
#include "tests/game/pets/combat/CombatScene.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace PetCombatTesting;
using Infrastructure::UpgradeType;

class HuntAllocation : public CombatScene {
protected:
    // The state alone is not enough, since a pet may be in NewAttack before its attack has
    // started. The behaviour is read only after the kind matches, and the pet must already have a
    // state machine.
    static bool Biting(const Pet& pet) {
        const auto* attack = pet.StateMachine()->GetBehavior<Gameplay::Characters::PetNewAttackBehavior>();
        return KindOf(pet) == PetBehaviorKind::NewAttack && attack->AttackStarted();
    }
};

TEST_F(HuntAllocation, AFightWithAnAggressorThatStrikesBackAllocatesNothingOnceWarm) {
    SetLevel(UpgradeType::GroupCapture, 1);
    // The huge health keeps the alien alive throughout, and the short cooldown of 0.2 makes it
    // strike often enough to fill the pools and to hit again while allocations are counted.
    RegisterAlien(AlienJson("Aggressor", R"("maxHealth": 100000)", R"("damage": 1, "hitCooldown": 0.2)"));
    std::vector<Pet*> pets;
    for (int i = 0; i < 2; ++i) pets.push_back(&SpawnPet(Vector3(-0.5f + static_cast<float>(i), 0.0f, -1.5f)));
    Seconds(2.5f);
    int strikes = 0;
    // Subscribed before the counter exists, so the cost of subscribing is not charged to the
    // fight.
    for (Pet* pet : pets) pet->OnHealthChange.Subscribe([&](Pet&, float, float) { ++strikes; });
    SpawnAlien(Vector3(0.0f, 0.0f, 2.5f));
    Seconds(5.0f);
    ASSERT_TRUE(std::ranges::all_of(pets, [](const Pet* pet) { return Biting(*pet); }));
    ASSERT_GT(strikes, 0) << "warm: the pets' hit effects have been handed out and back";

    const int warmStrikes = strikes;
    // Counting begins with this object, so nothing but the stepping may stand between it and the
    // first check.
    EngineTests::ScopedAllocationCount allocations;
    Seconds(3.0f);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GE(strikes - warmStrikes, 2) << "the aggressor struck back while counted";
    EXPECT_TRUE(std::ranges::all_of(pets, [](const Pet* pet) { return Biting(*pet); }));
}

} // namespace
