// Which alien a pet goes for: the nearest of a list, passing over aliens gone back to their pool, and
// an aggressive pet whose Enter found nothing choosing the alien that came into reach since.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/pets/behaviours/PetAggressiveBehavior.h"
#include "game/pets/behaviours/PetAggressiveResistanceBehavior.h"
#include "game/pets/behaviours/PetTargets.h"
#include "tests/game/pets/PetScene.h"

namespace {

using Engine::Vector3;
using Gameplay::Characters::Alien;
using Gameplay::Characters::Pet;
using Gameplay::Characters::PetBehaviorKind;
using Gameplay::Characters::PetTargetingBehavior;
namespace PetTargets = Gameplay::Characters::PetTargets;

// Tests the choice of target apart from a real hunt, first in the PetTargets functions and then in
// the two aggressive behaviours. The test writes the owner's aggressionTargets itself, so it
// decides which aliens a pet can choose from and when they appear. The lists hold Engine::Ref
// handles, and one whose alien was released stays in the list but must count as no alien.
class TargetChoice : public PetTesting::PetScene {};

TEST_F(TargetChoice, TheNearestLivingAlienWinsAndTheEarlierOnEqualDistances) {
    Alien& east = StandInAlien(Vector3(3.0f, 0.0f, 0.0f));
    Alien& west = StandInAlien(Vector3(-3.0f, 0.0f, 0.0f));
    // Nearer to the origin than the other two, 2 against 3, so it would win the first check if its
    // old handle still counted.
    Alien& near = StandInAlien(Vector3(0.0f, 0.0f, 2.0f));
    const Engine::Ref<Alien> parked(near);
    near.Release(true);   // back in its pool: its old handle stands for nothing
    const std::vector<Engine::Ref<Alien>> aliens{parked, Engine::Ref<Alien>(east), Engine::Ref<Alien>(west)};

    EXPECT_EQ(PetTargets::Nearest(aliens, Vector3(0.0f)).Get(), &east) << "equal distances: the earlier";
    // From x = -1 the western alien is 2 away and the eastern one 4, so distance now outweighs
    // list order.
    EXPECT_EQ(PetTargets::Nearest(aliens, Vector3(-1.0f, 0.0f, 0.0f)).Get(), &west);
    EXPECT_FALSE(PetTargets::Nearest({parked}, Vector3(0.0f)));
    EXPECT_FALSE(PetTargets::AnyAlive({parked}));
    // Same object, new handle: it must not match the parked one in the list.
    EXPECT_FALSE(PetTargets::Contains(aliens, Engine::Ref<Alien>(near))) << "the alien the pool makes of it next is another";
}

TEST_F(TargetChoice, AnAggressivePetWhoseEnterFoundNoAlienGoesForTheNearestThatCameSince) {
    ASSERT_TRUE(Bake());
    for (const PetBehaviorKind kind : {PetBehaviorKind::Aggressive, PetBehaviorKind::AggressiveResistance}) {
        const std::string name = Infrastructure::ToString(kind);
        Pet& pet = Spawn(Infrastructure::PetType::GermanShepherd, Infrastructure::PetStage::Default, Vector3(0.0f, 0.0f, -1.5f));
        // Enter must find nothing. In the second round the list still holds the aliens of the
        // first.
        owner->aggressionTargets.clear();
        ASSERT_TRUE(pet.StateMachine()->SwitchBehavior(kind));
        // The cast holds because both kinds in the loop are targeting behaviours; a kind added
        // there must be one too.
        auto* behavior = static_cast<PetTargetingBehavior*>(pet.StateMachine()->GetBehavior(kind));
        EXPECT_EQ(behavior->Target(), nullptr) << name;

        Alien& far = StandInAlien(Vector3(6.0f, 0.0f, 0.0f));
        Alien& near = StandInAlien(Vector3(-3.0f, 0.0f, -1.5f));
        // The far alien is listed first, so taking the first entry would be caught. From the pet
        // they are about 6.2 and 3 away.
        owner->aggressionTargets = {Engine::Ref<Alien>(far), Engine::Ref<Alien>(near)};
        const float before = Engine::Distance(pet.GetTransform().GetPosition(), near.GetTransform().GetPosition());
        // The pet may move between chasing and straining, so either kind counts as hunting.
        const auto hunting = [&] {
            const std::optional<PetBehaviorKind> now = KindOf(pet);
            return now == PetBehaviorKind::Aggressive || now == PetBehaviorKind::AggressiveResistance;
        };
        Frames(1);
        EXPECT_TRUE(hunting()) << name << ": neither giving up nor failing";
        EXPECT_EQ(behavior->Target(), &near) << name;

        Seconds(0.5f);
        EXPECT_TRUE(hunting()) << name;
        const Vector3 toNear = near.GetTransform().GetPosition() - pet.GetTransform().GetPosition();
        EXPECT_LT(Engine::Magnitude(toNear), before) << name << ": it went for the alien";
        // A dot product of 0.7 allows about 45 degrees off the straight line.
        EXPECT_GT(glm::dot(pet.GetTransform().Forward(), Engine::Normalized(Vector3(toNear.x, 0.0f, toNear.z))), 0.7f)
            << name << ": facing it";
        // Each round removes its pet, so the front entry is this round's and the next one starts
        // with none.
        spawner->Despawn(spawner->SpawnedPets().front());
        Frames(1);
    }
}

} // namespace
