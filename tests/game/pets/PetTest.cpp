/*
 * Checks what a pet does by itself: taking up a new level, readiness to attack, damage and speed,
 * the leash limit, keeping clear of other pets, healing, braking smoke and being noticed by zones.
 * Tests steer it through the owner's fields, by direct calls or by moving its transform. Work done
 * per frame needs a step before it shows, while queries such as IsReadyAttackAgain and
 * GetSeparation answer from the state at the moment of the call. Expected values come from the
 * pet's own settings or from formulas written out beside the cases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/infrastructure/PooledParticle.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/characters/Health.h"
#include "game/player/characters/InteractionZone.h"
#include "game/pets/PetAnimator.h"
#include "game/pets/PetAnimatorParameters.h"
#include "game/pets/PetEffects.h"
#include "tests/game/pets/PetScene.h"

using Common::ObjectPool::PooledParticle;
using Engine::Vector3;
using Gameplay::Characters::Pet;
using Gameplay::Characters::PetState;
using Infrastructure::PetStage;
using Infrastructure::PetType;
using PetTesting::PetScene;

namespace {

namespace Parameters = Gameplay::Characters::PetAnimatorParameters;

class PetTest : public PetScene {
protected:
    // The same clock and type as LastEndAttackTime, so the two can be subtracted directly.
    float Now() const { return static_cast<float>(world.GetTime().time); }

    // The pet's heal effects that are out of the pool (playing or lingering).
    std::vector<PooledParticle*> HealEffects() const {
        std::vector<PooledParticle*> effects;
        for (PooledParticle* effect : world.FindObjectsOfType<PooledParticle>()) {
            // Effects are recognised by a part of their name, so renaming the heal effect would
            // make this list come back empty.
            if (effect->GetName().find("PetHeal") != std::string::npos) effects.push_back(effect);
        }
        return effects;
    }
};

} // namespace

TEST_F(PetTest, ALevelUpRestoresFullHealthAtTheNewMaximum) {
    ASSERT_TRUE(Bake());
    auto state = std::make_shared<PetState>(PetState{0});
    Pet& pet = Spawn(PetType::GermanShepherd, PetStage::Default, std::nullopt, state);
    // Without an injury first, a level-up that failed to refill the health could go unnoticed.
    pet.TakeDamage(30.0f);
    std::vector<std::string> heard;
    // Both events write to one list, so their order is tested as well as their values: the level
    // is announced before the new maximum.
    pet.OnLevelUpdated.Subscribe([&](Pet&, int level) { heard.push_back("level " + std::to_string(level)); });
    pet.OnHealthInit.Subscribe([&](Pet&, float max) { heard.push_back("init " + std::to_string(static_cast<int>(max))); });

    // The record is shared with the pet, but changing it announces nothing; the pet takes up the
    // new level in AddLevelCallback.
    state->Level = 4;   // the collection levels its record up
    pet.AddLevelCallback();
    const float expected = pet.Settings().GetHealth(4, PetStage::Default);
    EXPECT_FLOAT_EQ(pet.MaxHealth(), expected);
    EXPECT_FLOAT_EQ(pet.GetHealth()->MaxHealth(), expected);
    EXPECT_FLOAT_EQ(pet.GetHealth()->CurrentHealth(), expected);
    EXPECT_EQ(heard, (std::vector<std::string>{"level 4", "init " + std::to_string(static_cast<int>(expected))}));
}

TEST_F(PetTest, ReadinessToAttackAgainDependsOnWhetherTheOwnerWalks) {
    ASSERT_TRUE(Bake());
    Pet& pet = Spawn();
    // Moves the clock far enough that subtracting up to 0.6 s below still gives a positive time.
    Seconds(1.0f);
    struct Case {
        bool ownerWalks;
        float sinceAttack;
        bool ready;
    };
    // The limit for a standing owner lies between 0.05 s and 0.2 s, for a walking one between 0.45
    // s and 0.6 s. The pair at 0.2 s shows that walking alone changes the answer.
    const Case cases[] = {{false, 0.05f, false}, {false, 0.2f, true}, {true, 0.2f, false}, {true, 0.45f, false},
                          {true, 0.6f, true}};
    for (const auto& [ownerWalks, sinceAttack, ready] : cases) {
        owner->velocity = ownerWalks ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f);
        pet.LastEndAttackTime = Now() - sinceAttack;
        EXPECT_EQ(pet.IsReadyAttackAgain(), ready) << (ownerWalks ? "walking, " : "standing, ") << sinceAttack;
    }
}

TEST_F(PetTest, DamagePerSecondScalesWithTheOwnersCaptureSpeedAndSpeedWithItsMoveSpeed) {
    ASSERT_TRUE(Bake());
    // Set before the spawn, so that the pet's first speed already contains the owner's factor.
    owner->captureSpeed = 2.5f;
    owner->moveSpeed = 1.5f;
    Pet& pet = Spawn(PetType::Doberman, PetStage::Small, std::nullopt, std::make_shared<PetState>(PetState{2}));
    EXPECT_FLOAT_EQ(pet.DamagePerSecond(), pet.Settings().GetDamage(2, PetStage::Small) * 2.5f);
    const float fast = pet.Agent()->GetSpeed();
    owner->moveSpeed = 1.0f;
    pet.InitSpeed();
    // With a creation speed of 4, the spawn gives 4 · 1.5 = 6 and the second InitSpeed gives 4 ·
    // 1.0, so 4 · 1.5 matches 6 again. Working from the current speed would leave 6 and yield 9.
    EXPECT_FLOAT_EQ(pet.Agent()->GetSpeed() * 1.5f, fast) << "from the agent's speed at creation, not compounded";
}

TEST_F(PetTest, TheLeashLimitPullsAPetBackToExactlyOnePointOneLeashLengths) {
    ASSERT_TRUE(Bake());
    Pet& pet = Spawn();
    Seconds(0.2f);
    // With a leash length of 3, the pet is put at 6 and has to be back at 3.3 after one frame.
    pet.GetTransform().SetPosition(Vector3(2.0f * owner->ropeMaxLength, 0.0f, 0.0f));   // a shove by physics
    Frames(1);
    EXPECT_NEAR(DistanceToOwner(pet), 1.1f * owner->ropeMaxLength, 1e-3f);
    EXPECT_NEAR(pet.GetTransform().GetPosition().z, 0.0f, 1e-3f) << "straight back towards the owner";

    // Walking away faster than the pet can keep up never stretches it past the limit.
    owner->velocity = Vector3(0.0f, 0.0f, 12.0f);
    float farthest = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        // Keeps the largest distance over all 90 frames, because a brief overshoot would not show
        // in the last one.
        farthest = std::max(farthest, DistanceToOwner(pet));
    }
    EXPECT_LE(farthest, 1.1f * owner->ropeMaxLength + 1e-3f);
    EXPECT_GT(farthest, owner->ropeMaxLength) << "the owner really outran the pet";
}

TEST_F(PetTest, TheLeashLimitLeavesAPetOffTheMeshOrWithoutItsAgentAlone) {
    Pet& unbaked = Spawn();   // no mesh: the agent is off it
    Frames(1);
    // Three leash lengths is well past the limit of 1.1, so a pet left at this spot proves that
    // the limit was not applied.
    const Vector3 far(3.0f * owner->ropeMaxLength, 0.0f, 0.0f);
    unbaked.GetTransform().SetPosition(far);
    Frames(2);
    EXPECT_LT(Engine::Distance(unbaked.GetTransform().GetPosition(), far), 1e-4f);

    ASSERT_TRUE(Bake());
    Pet& leaping = Spawn();
    Frames(1);
    // The mesh exists by now, so the disabled agent is the only reason left for the limit to let
    // this pet be.
    leaping.Agent()->SetEnabled(false);   // as during an attack leap
    leaping.GetTransform().SetPosition(-far);
    Frames(2);
    EXPECT_LT(Engine::Distance(leaping.GetTransform().GetPosition(), -far), 1e-4f);
}

TEST_F(PetTest, SeparationPushesApartOnTheGroundAndNotAtAllFromAPetOnTheSameSpot) {
    ASSERT_TRUE(Bake());
    Pet& a = Spawn();
    Pet& b = Spawn();
    // Two pets: separation distance clamp(2 - 0.1 * 2, 1, 2) = 1.8; span 1.8 - 3 * agent radius.
    const float separation = 1.8f;
    // With an agent radius of 0.3 the span is 1.8 - 0.9 = 0.9. The pet 0.6 away is then pushed by
    // 1.2 · 2 / 0.9, about 2.67, and the one 1.2 away by half of that.
    const float span = separation - 3.0f * a.Agent()->GetRadius();
    struct Case {
        Vector3 offset;   // b from a
        float push;       // along -offset's ground direction
    };
    const Case cases[] = {
        {Vector3(0.0f), 0.0f},
        {Vector3(0.0f, 0.5f, 0.0f), 0.0f},   // straight above: no ground direction
        {Vector3(0.6f, 0.0f, 0.0f), (separation - 0.6f) * 2.0f / span},
        {Vector3(0.0f, 0.0f, -1.2f), (separation - 1.2f) * 2.0f / span},
        {Vector3(1.9f, 0.0f, 0.0f), 0.0f},   // beyond the separation distance
    };
    const Vector3 at(5.0f, 0.0f, 5.0f);
    for (const auto& [offset, push] : cases) {
        a.GetTransform().SetPosition(at);
        b.GetTransform().SetPosition(at + offset);
        // The list contains the asking pet too, and it must add nothing to its own result. No
        // frame runs between placing the pets and asking, so their agents cannot move them first.
        const Vector3 result = a.GetSeparation(owner->Pets(), 1.0f);
        const Vector3 ground(offset.x, 0.0f, offset.z);
        // Two pets on one spot have no direction between them, and normalising a zero vector would
        // not give a usable one, so the expected push is zero.
        const Vector3 expected = Engine::Magnitude(ground) > 0.0f ? -Engine::Normalized(ground) * push : Vector3(0.0f);
        EXPECT_LT(Engine::Distance(result, expected), 1e-4f) << offset.x << " " << offset.y << " " << offset.z;
    }
}

TEST_F(PetTest, WideAgentsStillPushApartRatherThanTogether) {
    ASSERT_TRUE(Bake());
    Pet& a = Spawn();
    Pet& b = Spawn();
    // The span would be 1.8 - 3 = -1.2, and dividing by it would turn the push into a pull towards
    // the other pet. That pet stands on the +x side, so the result has to point to -x.
    a.Agent()->SetRadius(1.0f);   // 3 radii exceed the separation distance
    a.GetTransform().SetPosition(Vector3(0.0f));
    b.GetTransform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
    const Vector3 push = a.GetSeparation(owner->Pets(), 1.0f);
    EXPECT_LT(push.x, 0.0f);
    EXPECT_TRUE(std::isfinite(push.x));
}

TEST_F(PetTest, HealingAFullPetStartsNothing) {
    ASSERT_TRUE(Bake());
    Pet& pet = Spawn();
    Frames(1);
    const size_t before = HealEffects().size();
    pet.StartHeal(100.0f);
    EXPECT_FALSE(pet.IsHealing());
    EXPECT_EQ(HealEffects().size(), before);
}

TEST_F(PetTest, AnInjuredPetHealsAtTheGivenRateUntilFullThenTheEffectLingersAndReturns) {
    ASSERT_TRUE(Bake());
    Pet& pet = Spawn();
    Frames(1);
    const float max = pet.GetHealth()->MaxHealth();
    pet.TakeDamage(60.0f);
    // At 100 a second the missing 60 takes 0.6 s: about 30 is back after 0.3 s, and the health is
    // full by the check at 0.7 s.
    pet.StartHeal(100.0f);
    ASSERT_TRUE(pet.IsHealing());
    ASSERT_EQ(HealEffects().size(), 1u);
    // The list is a temporary, but the effect belongs to the world and is only deactivated on its
    // return to the pool, so it can still be asked at the end.
    PooledParticle& effect = *HealEffects().front();
    EXPECT_EQ(effect.GetTransform().GetParent(), &pet.GetTransform()) << "the effect rides on the pet";
    Seconds(0.3f);
    EXPECT_NEAR(pet.GetHealth()->CurrentHealth(), max - 60.0f + 30.0f, 2.0f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(pet.GetHealth()->CurrentHealth(), max);
    EXPECT_FALSE(pet.IsHealing());
    EXPECT_TRUE(effect.GetSceneObject().IsActiveInHierarchy()) << "lingers after healing ends";
    // Healing ended at about 0.6 s, so the effect is seen active some 0.1 s later and gone by some
    // 1.7 s later.
    Seconds(1.6f);
    EXPECT_FALSE(effect.GetSceneObject().IsActiveInHierarchy()) << "back in its pool";
}

TEST_F(PetTest, ADeadPetTakesNoDamageAndNoHealing) {
    ASSERT_TRUE(Bake());
    Pet& pet = Spawn();
    int starts = 0;
    pet.OnStartDie.Subscribe([&](Pet&) { ++starts; });
    pet.TakeDamage(10000.0f);
    ASSERT_TRUE(pet.IsDead());
    int changes = 0;
    // Subscribed after the fatal blow, so the drop to zero is not counted and any change heard
    // from here on is a failure.
    pet.OnHealthChange.Subscribe([&](Pet&, float, float) { ++changes; });
    pet.TakeDamage(5.0f);
    pet.GetHeal(50.0f);
    pet.StartHeal(50.0f);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(pet.IsHealing());
    pet.GetHealth()->Empty();   // an emptied health reports again; the death starts once
    EXPECT_EQ(starts, 1);
}

TEST_F(PetTest, BrakingSmokeShowsOnlyWhileAResistingPetIsDraggedBackwards) {
    ASSERT_TRUE(Bake());
    Pet& pet = Spawn();
    Frames(1);
    Gameplay::Characters::PetEffects& effects = *pet.Effects();
    pet.StartResistance();
    pet.Animator()->SetAggressive(true);
    pet.CalculateAnimatorSpeed(true);
    EXPECT_FALSE(pet.CanResist()) << "not before the tug's clip event";
    // Resistance has been started but takes hold only when the clip reaches its event, so the
    // animator needs these frames.
    Seconds(0.5f);
    ASSERT_TRUE(pet.CanResist());

    Engine::NavMeshAgent& agent = *pet.Agent();
    // With rotation updates on, the agent would turn round and walk forwards to the point behind
    // it. Turning them off keeps the facing, so the same destination drags the pet backwards.
    agent.SetUpdateRotation(false);
    const Vector3 back = pet.GetTransform().GetPosition() - pet.GetTransform().Forward() * 3.0f;
    agent.SetDestination(back);
    Seconds(0.2f);
    pet.CalculateAnimatorSpeed(true);
    EXPECT_TRUE(effects.IsSmokeActive());
    EXPECT_LT(pet.Animator()->GetAnimator()->GetFloat(Parameters::kSpeedForward), -0.9f);
    // Passing false has to leave the smoke as it was, on in this case, instead of switching it
    // off.
    pet.CalculateAnimatorSpeed(false);
    EXPECT_TRUE(effects.IsSmokeActive()) << "only the straining behaviours change it";

    agent.SetDestination(pet.GetTransform().GetPosition() + pet.GetTransform().Forward() * 3.0f);
    Seconds(0.3f);
    pet.CalculateAnimatorSpeed(true);
    EXPECT_FALSE(effects.IsSmokeActive()) << "walking forwards";

    pet.EndResistance();
    EXPECT_FALSE(pet.CanResist());
    // The same backward drag as before, but after EndResistance. The smoke was already off, so
    // this checks that moving backwards does not bring it back.
    agent.SetDestination(back);
    Seconds(0.3f);
    pet.CalculateAnimatorSpeed(true);
    EXPECT_FALSE(effects.IsSmokeActive()) << "no longer resisting";
}

TEST_F(PetTest, AZoneHearsAPetWalkInAndOut) {
    ASSERT_TRUE(Bake());
    Engine::SceneObject& zoneObject = world.CreateObject("Zone");
    zoneObject.GetTransform().SetPosition(Vector3(6.0f, 0.0f, 0.0f));
    auto& sphere = zoneObject.AddComponent<Engine::SphereCollider>();
    sphere.SetTrigger(true);
    // The zone reaches from x = 5 to x = 7, away from where the pet appears, so nothing may be
    // heard before the owner walks.
    sphere.SetRadius(1.0f);
    auto& zone = zoneObject.AddComponent<Gameplay::Characters::InteractionZone>();
    std::vector<std::string> heard;
    zone.OnZoneEnter.Subscribe([&](Engine::Collider& other) { heard.push_back("enter " + other.GetName()); });
    zone.OnZoneExit.Subscribe([&](Engine::Collider& other) { heard.push_back("exit " + other.GetName()); });
    Pet& pet = Spawn(PetType::JackRussellTerrier, PetStage::Small);
    Seconds(0.2f);
    EXPECT_TRUE(heard.empty());
    // Two seconds at 3 units a second lead the pet 6 units towards the zone, and the 2.5 s back
    // are longer, so it leaves again. Comparing the whole list also rules out repeated events.
    owner->velocity = Vector3(3.0f, 0.0f, 0.0f);
    Seconds(2.0f);
    owner->velocity = Vector3(-3.0f, 0.0f, 0.0f);
    Seconds(2.5f);
    const std::string name = pet.GetName();
    EXPECT_EQ(heard, (std::vector<std::string>{"enter " + name, "exit " + name}));
}
