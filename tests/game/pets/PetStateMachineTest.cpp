/*
 * Steps a pet's behaviour machine through time and checks which behaviour is current: following,
 * idling, dying or one of the combat kinds. The inputs are the owner's velocity and its two target
 * lists; a test writes them, advances some frames and reads the kind back, since the machine
 * reacts in its tick and not at the moment of the change. Combat behaviours are replaced by probes
 * that count their calls, put into the machine after the pet has spawned. Placement at spawn and
 * the allocation cost of a following pack are checked in the same scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/player/characters/Health.h"
#include "game/pets/PetAnimator.h"
#include "game/pets/PetAnimatorParameters.h"
#include "game/pets/behaviours/BasePetBehavior.h"
#include "game/pets/behaviours/PetFollowBehavior.h"
#include "tests/game/pets/PetScene.h"
#include "tests/support/AllocationCounter.h"

using Engine::Vector3;
using Gameplay::Characters::Alien;
using Gameplay::Characters::BasePetBehavior;
using Gameplay::Characters::Pet;
using Gameplay::Characters::PetBehaviorContext;
using Gameplay::Characters::PetBehaviorKind;
using Infrastructure::PetStage;
using Infrastructure::PetType;
using PetTesting::PetScene;

namespace {

namespace Parameters = Gameplay::Characters::PetAnimatorParameters;

// Stands in for a combat behaviour: counts its calls and does nothing else.
class ProbeBehavior final : public BasePetBehavior {
public:
    using BasePetBehavior::BasePetBehavior;
    void Enter() override { ++enters; }
    // Requests no switch, so a probe that has been entered stays current until something outside
    // it switches.
    void Tick() override { ++ticks; }
    void Exit() override { ++exits; }
    int enters = 0;
    int ticks = 0;
    int exits = 0;
};

class StateMachineTest : public PetScene {
protected:
    // Takes the reference before ownership moves into the machine. The move transfers only the
    // pointer, so the reference stays good for as long as the machine keeps the probe; replacing
    // that slot or removing the pet ends its life.
    ProbeBehavior& AddProbe(Pet& pet, PetBehaviorKind kind) {
        auto probe = std::make_unique<ProbeBehavior>(pet.StateMachine()->Context());
        ProbeBehavior& reference = *probe;
        EXPECT_TRUE(pet.StateMachine()->AddBehavior(kind, std::move(probe)));
        return reference;
    }
    // How far ahead of the owner, along its facing, the pet is.
    float Ahead(const Pet& pet) const {
        // Projects the offset onto the facing, so sideways distance does not count. With the owner
        // at the origin facing +z, a pet at (1, 0, -2) gives -2, which means two units behind.
        return glm::dot(pet.GetTransform().GetPosition() - OwnerPosition(), owner->OwnerTransform().Forward());
    }
    float Yaw(const Pet& pet) const { return pet.GetTransform().GetEulerAngles().y; }
};

} // namespace

TEST_F(StateMachineTest, AGivenSpawnPointIsUsedOnlyWithinTheLeash) {
    ASSERT_TRUE(Bake());
    // This point is about 1.8 from the origin, since 1.5² + 1² = 3.25, and is kept; the one at
    // distance 10 below is rejected.
    Pet& near = Spawn(PetType::GermanShepherd, PetStage::Default, Vector3(1.5f, 0.0f, 1.0f));
    EXPECT_LT(Horizontal(near.GetTransform().GetPosition(), Vector3(1.5f, 0.0f, 1.0f)), 0.01f);
    Pet& far = Spawn(PetType::GermanShepherd, PetStage::Default, Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_NEAR(Horizontal(far.RopePoint().GetPosition(), owner->RopePoint().GetPosition()),
                far.StageData().StartDistanceToOwner(), 0.05f)
        << "beyond the leash: placed beside the owner instead";
}

TEST_F(StateMachineTest, APetWhoseEveryTryIsWalledInAppearsOnTheOwner) {
    // A closed room around the owner, narrower than the start distance.
    for (const float side : {-1.0f, 1.0f}) {
        // Each wall is 0.4 thick and centred 1.8 out, so it covers 1.6 to 2.0, and its length of 4
        // makes the corners meet. The boxes have to be in place before Bake for the mesh to leave
        // them out.
        Floor().AddBox(Vector3(side * 1.8f, 1.0f, 0.0f), Vector3(0.4f, 2.0f, 4.0f));
        Floor().AddBox(Vector3(0.0f, 1.0f, side * 1.8f), Vector3(4.0f, 2.0f, 0.4f));
    }
    ASSERT_TRUE(Bake());
    Pet& pet = Spawn();
    EXPECT_LT(Horizontal(pet.GetTransform().GetPosition(), OwnerPosition()), 0.05f);
    EXPECT_EQ(KindOf(pet), PetBehaviorKind::Follow);
}

TEST_F(StateMachineTest, ALonePetFollowsBehindItsWalkingOwnerAndAPackGathersAhead) {
    ASSERT_TRUE(Bake());
    Pet& lone = Spawn();
    owner->velocity = Vector3(0.0f, 0.0f, 2.0f);
    Seconds(4.0f);
    EXPECT_EQ(KindOf(lone), PetBehaviorKind::Follow);
    const float loneAhead = Ahead(lone);
    // Behind by the stage's solo distance, and a little more for the smoothed destination's lag.
    EXPECT_LT(loneAhead, -lone.StageData().AdditionalDistanceToPlayerWhenSolo()) << "a lone pet walks behind";
    EXPECT_LT(DistanceToOwner(lone), 2.0f);
    const float speed = lone.Animator()->GetAnimator()->GetFloat(Parameters::kSpeed);
    // The expected value is a ratio: a pet with a top speed of 4 behind an owner walking at 2
    // would show 0.5.
    EXPECT_NEAR(speed, 2.0f / lone.Agent()->GetSpeed(), 0.1f) << "the run plays at the share of top speed";

    Pet& second = Spawn(PetType::JackRussellTerrier, PetStage::Small);
    owner->velocity = Vector3(-2.0f, 0.0f, 0.0f);
    Seconds(5.0f);
    // The sum lets one pet drop back a little as long as the pair is ahead on average. The next
    // two checks then hold each pet to a minimum: had the lone pet been at -1.2, both must now be
    // beyond -0.9.
    EXPECT_GT(Ahead(lone) + Ahead(second), 0.0f) << "a pack walks ahead";
    EXPECT_GT(Ahead(lone), loneAhead + 0.3f);
    EXPECT_GT(Ahead(second), loneAhead + 0.3f);
    EXPECT_GT(Engine::Distance(lone.GetTransform().GetPosition(), second.GetTransform().GetPosition()), 0.5f)
        << "kept apart";
}

TEST_F(StateMachineTest, APetIdlesBesideItsStandingOwnerAfterTheStayTimeAndAtOnceOnLaterArrivals) {
    ASSERT_TRUE(Bake());
    Pet& pet = Spawn();
    const float stay = pet.Settings().OwnerTargetStayTime();
    // Samples 0.1 s before the stay time runs out and, after the next wait, 0.1 s past it.
    Seconds(stay - 0.1f);
    EXPECT_EQ(KindOf(pet), PetBehaviorKind::Follow);
    Seconds(0.2f);
    ASSERT_EQ(KindOf(pet), PetBehaviorKind::Idle);
    EXPECT_TRUE(pet.Agent()->IsStopped());
    EXPECT_TRUE(pet.Animator()->GetAnimator()->GetBool(Parameters::kLongIdle));

    owner->velocity = Vector3(3.0f, 0.0f, 0.0f);
    Frames(1);
    EXPECT_EQ(KindOf(pet), PetBehaviorKind::Follow) << "the owner walks off";
    EXPECT_FALSE(pet.Agent()->IsStopped());
    EXPECT_FALSE(pet.Animator()->GetAnimator()->GetBool(Parameters::kLongIdle));
    Seconds(2.0f);
    owner->velocity = Vector3(0.0f);

    // Arrived at the end of one frame: idle in the next, with no further wait.
    int arrivedFrame = -1;
    // Bounded, so a pet that never idles fails the checks after the loop instead of hanging the
    // run.
    for (int frame = 0; frame < 600 && KindOf(pet) != PetBehaviorKind::Idle; ++frame) {
        Frames(1);
        const Engine::NavMeshAgent& agent = *pet.Agent();
        // Rebuilds the arrival condition from outside: still following, within leash length, and
        // no farther from the destination than the stopping distance. Only the first such frame is
        // recorded. If that is frame 40, the pet has to be idle after frame 41; were it still
        // following, frame 42 would fail the comparison below.
        if (arrivedFrame < 0 && KindOf(pet) == PetBehaviorKind::Follow && DistanceToOwner(pet) <= owner->ropeMaxLength &&
            agent.GetRemainingDistance() <= agent.GetStoppingDistance()) {
            arrivedFrame = frame;
        } else if (arrivedFrame >= 0) {
            EXPECT_EQ(frame, arrivedFrame + 1);
        }
    }
    EXPECT_EQ(KindOf(pet), PetBehaviorKind::Idle);
    // Guards against a loop that ended without seeing an arrival, in which case the comparison
    // inside it never ran.
    EXPECT_GE(arrivedFrame, 0);
}

TEST_F(StateMachineTest, APetThatDiesInAnyBehaviourSpinsAndShrinksAway) {
    ASSERT_TRUE(Bake());
    struct Case {
        const char* name;
        float before;         // seconds before the blow
        bool ownerWalks;
        PetBehaviorKind kind;
    };
    // The two cases differ in what the pet is doing when struck: half a second behind a walking
    // owner leaves it following, while two seconds beside a standing one outlast the stay time.
    const Case cases[] = {{"following", 0.5f, true, PetBehaviorKind::Follow}, {"idling", 2.0f, false, PetBehaviorKind::Idle}};
    for (const auto& [name, before, ownerWalks, kind] : cases) {
        owner->velocity = ownerWalks ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f);
        Pet& pet = Spawn();
        Seconds(before);
        ASSERT_EQ(KindOf(pet), kind) << name;
        int died = 0;
        pet.OnDie.Subscribe([&](Pet&) { ++died; });
        pet.TakeDamage(10000.0f);
        EXPECT_EQ(KindOf(pet), kind) << name << ": the machine notices on its next tick";
        Frames(1);
        EXPECT_EQ(KindOf(pet), PetBehaviorKind::Death) << name;
        EXPECT_FALSE(pet.Agent()->IsEnabled());
        float yaw = Yaw(pet);
        for (int frame = 0; frame < 5; ++frame) {
            Frames(1);
            // DeltaAngle handles the wrap at a full turn: from 355 to 5 degrees it gives 10, where
            // plain subtraction would give -350.
            EXPECT_NEAR(Engine::DeltaAngle(yaw, Yaw(pet)), 10.0f, 1e-3f) << name << ": 10 degrees a frame";
            yaw = Yaw(pet);
        }
        const Engine::Ref<Engine::SceneObject> object(pet.GetSceneObject());
        EXPECT_LT(pet.GetTransform().GetLocalScale().x, 1.0f);
        EXPECT_GT(pet.GetTransform().GetLocalScale().x, 0.0f);
        EXPECT_EQ(died, 0);
        // Several frames of the death have already passed, so waiting its whole duration again is
        // sure to reach the end.
        Seconds(pet.Settings().DeathProcessDuration());
        EXPECT_EQ(died, 1) << name;
        EXPECT_FALSE(object) << name << ": removed by the spawner";
    }
}

TEST_F(StateMachineTest, FollowAndIdleTurnToTheCombatKindsAndAnEmptySlotKeepsTheCurrentOne) {
    ASSERT_TRUE(Bake());
    Pet& pet = Spawn();
    owner->velocity = Vector3(2.0f, 0.0f, 0.0f);
    const Engine::Ref<Alien> alien(StandInAlien(Vector3(5.0f, 0.0f, 5.0f)));
    owner->attackTargets = {alien};
    {
        Engine::ScopedLogCapture log;
        // A null behaviour empties the slot. The pet then has a target but nothing to switch to,
        // and a whole second of ticks may log the complaint only once.
        ASSERT_TRUE(pet.StateMachine()->AddBehavior(PetBehaviorKind::NewAttack, nullptr));
        Seconds(1.0f);
        EXPECT_EQ(KindOf(pet), PetBehaviorKind::Follow) << "without an attack behaviour it keeps following";
        EXPECT_LT(DistanceToOwner(pet), owner->ropeMaxLength);
        EXPECT_EQ(log.Count("has no NewAttack behaviour"), 1);
    }

    ProbeBehavior& attack = AddProbe(pet, PetBehaviorKind::NewAttack);
    // Restarts the wait between attacks from the present moment. For a walking owner it is still
    // running after 0.4 s and over by 0.6 s, which the two checks below sample.
    pet.LastEndAttackTime = static_cast<float>(world.GetTime().time);
    Seconds(0.4f);
    EXPECT_EQ(attack.enters, 0) << "not ready while the owner walks";
    Seconds(0.2f);
    EXPECT_EQ(attack.enters, 1);
    EXPECT_EQ(KindOf(pet), PetBehaviorKind::NewAttack);
    const int ticks = attack.ticks;
    Frames(3);
    EXPECT_EQ(attack.ticks, ticks + 3);

    // Aliens in the aggression zone: Follow strains while the owner walks, Idle goes for them.
    ProbeBehavior& resistance = AddProbe(pet, PetBehaviorKind::AggressiveResistance);
    ProbeBehavior& aggressive = AddProbe(pet, PetBehaviorKind::Aggressive);
    // Emptied so that only the aggression list can prompt the next switch.
    owner->attackTargets.clear();
    owner->aggressionTargets = {alien};
    // The probe never leaves by itself, so the test has to put the pet back into Follow.
    pet.StateMachine()->SwitchBehavior<Gameplay::Characters::PetFollowBehavior>();
    EXPECT_EQ(attack.exits, 1);
    Frames(1);
    EXPECT_EQ(resistance.enters, 1);
    owner->velocity = Vector3(0.0f);
    // The zone is empty during the switch and refilled after it, so the reaction counted below
    // comes from Idle's own tick.
    owner->aggressionTargets.clear();
    pet.StateMachine()->SwitchBehavior(PetBehaviorKind::Idle);
    owner->aggressionTargets = {alien};
    Frames(1);
    EXPECT_EQ(aggressive.enters, 1);
    EXPECT_EQ(KindOf(pet), PetBehaviorKind::Aggressive);
}

TEST_F(StateMachineTest, SwitchingToTheCurrentKindExitsAndEntersAgain) {
    ASSERT_TRUE(Bake());
    Pet& pet = Spawn();
    ProbeBehavior& probe = AddProbe(pet, PetBehaviorKind::Hunter);
    EXPECT_TRUE(pet.StateMachine()->SwitchBehavior(PetBehaviorKind::Hunter));
    // Selecting the same kind is not skipped: the first switch enters once, the second exits and
    // enters again, giving two entries and one exit.
    EXPECT_TRUE(pet.StateMachine()->SwitchBehavior(PetBehaviorKind::Hunter));
    EXPECT_EQ(probe.enters, 2);
    EXPECT_EQ(probe.exits, 1);
    EXPECT_FALSE(pet.StateMachine()->AddBehavior(PetBehaviorKind::Hunter, nullptr)) << "never the current one";
}

TEST_F(StateMachineTest, AFollowingPackAllocatesNothingOnceWarm) {
    ASSERT_TRUE(Bake());
    for (const auto& type : Infrastructure::EnumMembers<PetType>()) Spawn(type.value, PetStage::Default);
    owner->velocity = Vector3(1.5f, 0.0f, 1.0f);
    // This first second lets buffers and caches fill; counting starts only when the counter is
    // constructed after it.
    Seconds(1.0f);
    EngineTests::ScopedAllocationCount allocations;
    Seconds(1.0f);
    EXPECT_EQ(allocations.Count(), 0);
}
