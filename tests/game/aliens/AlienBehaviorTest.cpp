/*
 * Plays whole scenes with aliens and a test pet, and checks how an alien moves between idling,
 * walking, panic, attack and death. Each test spawns aliens from a JSON description, advances the
 * scene by frames or seconds, and then reads the behaviour, the animator, the navigation agent, or
 * the points and strikes that the area and the pet record. Bites are dealt by calling TakeDamage
 * with the pet as the source. Expected times are sums of the template's own constants with a few
 * frames of tolerance, because a change is only seen at the end of a frame. The last two tests
 * cover allocations and repeatability.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "AlienScene.h"
#include "tests/support/AllocationCounter.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/aliens/AlienAnimator.h"
#include "game/aliens/behaviors/AlienAttackBehavior.h"
#include "game/aliens/templates/AlienModelPose.h"
#include "game/player/characters/Health.h"
#include "game/player/characters/NonPlayableCharacter.h"

using namespace AlienTesting;
using Engine::Vector3;
using Gameplay::Characters::Alien;
using Gameplay::Characters::AlienBehaviorKind;
using Kind = Gameplay::Characters::AlienBehaviorKind;

namespace {

// State and parameter names are hashed at compile time, and must be spelled as in the alien's
// animator.
constexpr int kPanic = Engine::Animator::StringToHash("Panic");
constexpr int kStrikeStates[] = {Engine::Animator::StringToHash("Strike0"), Engine::Animator::StringToHash("Strike1"),
                                 Engine::Animator::StringToHash("Strike2")};
// From the strike's start to its damage: the impact event of the strike clip.
constexpr float kImpact = Gameplay::Characters::AlienModelPose::kStrikeImpact * Gameplay::Characters::AlienTemplate::kStrikeLength;
constexpr float kAfterHit = Gameplay::Characters::AlienAttackBehavior::kAfterHitDelay;

// This helper and the next dereference what they find, so they suit only aliens that carry both
// components.
Engine::Animator& AnimatorOf(const Alien& alien) { return *alien.Animator()->GetAnimator(); }
Engine::NavMeshAgent& AgentOf(const Alien& alien) { return *alien.GetSceneObject().GetComponent<Engine::NavMeshAgent>(); }

// A strike may play any of the three states, so a test has to ask for all of them and not for one
// name.
bool IsStriking(const Alien& alien) {
    const int state = AnimatorOf(alien).GetCurrentStateShortNameHash();
    return std::ranges::find(kStrikeStates, state) != std::end(kStrikeStates);
}

// Wraps two fragments of JSON members, written without their outer braces, into a full
// description. A config passed in replaces the default as a whole: one that names only damage and
// hitCooldown carries no stayTime, so a test that depends on it has to repeat it.
std::string Aggressor(std::string_view character, std::string_view config = R"("stayTime": [1, 1])") {
    return std::string(R"({"alien": {"alienType": "Aggressor"}, "character": {)") + std::string(character) +
           R"(}, "config": {)" + std::string(config) + "}}";
}

// As Aggressor, but for the other type: a character of "walkSpeed": 2.5 ends up as {"alien":
// {"alienType": "Coward"}, "character": {"walkSpeed": 2.5}, "config": {"stayTime": [1, 1]}}.
std::string Coward(std::string_view character, std::string_view config = R"("stayTime": [1, 1])") {
    return std::string(R"({"alien": {"alienType": "Coward"}, "character": {)") + std::string(character) +
           R"(}, "config": {)" + std::string(config) + "}}";
}

} // namespace

TEST(AlienIdle, WaitsAStayTimeDrawnFromItsRangeBeforeItWalks) {
    struct StayCase {
        const char* range;
        float min;
        float max;
    };
    // A fixed range, a real range and a zero wait, each with three seeds, so that the bounds are
    // tried on more than one draw.
    for (const StayCase test : {StayCase{"[1, 1]", 1.0f, 1.0f}, StayCase{"[0.5, 2]", 0.5f, 2.0f}, StayCase{"[0, 0]", 0.0f, 0.0f}}) {
        for (int seed : {1, 2, 3}) {
            AlienScene scene(seed);
            Alien& alien = scene.SpawnAuthored(Coward("", std::string(R"("stayTime": )") + test.range));
            EXPECT_EQ(alien.CurrentBehavior(), Kind::Idle) << "an area's new alien starts idle";
            const double waited = scene.Until([&] { return alien.CurrentBehavior() == Kind::Walk; }, 5.0f);
            EXPECT_GE(waited, test.min - 1e-4) << test.range << " seed " << seed;
            // The switch shows only on a frame boundary, so the wait may exceed the range by up to
            // two frames. The lower bound allows for rounding alone.
            EXPECT_LE(waited, test.max + 2.0f * kFrame) << test.range << " seed " << seed;
        }
    }
}

TEST(AlienWalk, PicksPointsOfItsAreaAndArrivesAtEachBeforeIdlingAgain) {
    AlienScene scene;
    // Short stays leave most of the run for walking, so that several arrivals fit into it.
    Alien& alien = scene.SpawnAuthored(Coward(R"("walkSpeed": 2.5)", R"("stayTime": [0.2, 0.4])"));
    int arrivals = 0;
    std::optional<Kind> previous = alien.CurrentBehavior();
    for (int frame = 0; frame < 60 * 40; ++frame) {
        scene.Frames(1);
        const std::optional<Kind> now = alien.CurrentBehavior();
        if (now == Kind::Walk) {
            EXPECT_FLOAT_EQ(AgentOf(alien).GetSpeed(), 2.5f);
        }
        // Walk followed by Idle on the next frame is taken as an arrival. The area's newest
        // recorded point must then be the one the alien was walking to, so it may not pick the
        // next point before it idles.
        if (previous == Kind::Walk && now == Kind::Idle) {
            ++arrivals;
            const Vector3 point = scene.area.wanderPoints.back();
            EXPECT_LT(Engine::Distance(Flat(alien.GetTransform().GetPosition()), Flat(point)), 0.3f) << "arrival " << arrivals;
        }
        previous = now;
    }
    EXPECT_GE(arrivals, 4);
    // Without a recorded point the loop below would pass without checking anything.
    ASSERT_FALSE(scene.area.wanderPoints.empty());
    for (const Vector3 point : scene.area.wanderPoints) {
        EXPECT_LE(Engine::Magnitude(Flat(point)), scene.area.radius + 1e-4f);
    }
    EXPECT_TRUE(scene.area.panicPoints.empty()) << "no panic without a bite";
}

// Health falls from 30 to 10 and regeneration brings it back, which is what ends the panic. The
// stay time of 30 keeps the alien idle before the bite and after it, so walking does not enter the
// picture.
TEST(AlienPanic, ABittenCowardRunsBetweenPanicPointsUntilHealedThenIdles) {
    AlienScene scene;
    Alien& alien = scene.SpawnAuthored(Coward(R"("runSpeed": 5, "maxHealth": 30, "regenerationHealth": 5, "regenerationDelay": 1)",
                                              R"("stayTime": [30, 30])"));
    TestPet& pet = scene.AddPet(Vector3(1.0f, 0.0f, 0.0f));
    scene.Frames(2);
    alien.TakeDamage(20.0f, &pet);
    // The bite is applied between frames, and the behaviour is checked once a frame has run.
    scene.Frames(1);
    EXPECT_EQ(alien.CurrentBehavior(), Kind::Panic);
    EXPECT_TRUE(AnimatorOf(alien).GetBool(kPanic));
    EXPECT_FLOAT_EQ(AgentOf(alien).GetSpeed(), 5.0f);

    float fastest = 0.0f;
    const double panicked = scene.Until(
        [&] {
            // The condition doubles as a probe: it samples the speed whenever it is evaluated and
            // keeps the highest, because the agent may slow down or turn at its points.
            fastest = std::max(fastest, Engine::Magnitude(AgentOf(alien).GetVelocity()));
            return alien.CurrentBehavior() != Kind::Panic;
        },
        10.0f);
    // 20 damage back at 5 per second after a second's wait: full four seconds after the bite.
    EXPECT_NEAR(panicked, 4.0, 0.1);
    EXPECT_EQ(alien.CurrentBehavior(), Kind::Idle);
    EXPECT_FALSE(AnimatorOf(alien).GetBool(kPanic));
    EXPECT_GT(fastest, 4.5f) << "it ran";
    EXPECT_GE(scene.area.panicPoints.size(), 2u) << "it went on to a new point whenever it arrived";
    for (const Vector3 point : scene.area.panicPoints) EXPECT_LE(Engine::Magnitude(Flat(point)), scene.area.panicRadius + 1e-4f);
    EXPECT_TRUE(pet.strikes.empty()) << "cowards never strike";
}

// Regeneration is off, so the alien stays injured and keeps attacking for the whole run. The pet
// stays where it is, within reach.
TEST(AlienAttack, AnAggressorStrikesBackOnItsRhythmAndTheDamageLandsAtTheImpact) {
    AlienScene scene;
    Alien& alien = scene.SpawnAuthored(Aggressor(R"("maxHealth": 100, "regenerationHealth": 0)", R"("damage": 12, "hitCooldown": 2)"));
    TestPet& pet = scene.AddPet(Vector3(1.5f, 0.0f, 0.0f));
    scene.Frames(2);
    alien.TakeDamage(5.0f, &pet);
    EXPECT_EQ(alien.TargetPet(), &pet);
    const double bitten = scene.Now();

    std::vector<double> strikeStarts;
    bool wasStriking = false;
    for (int frame = 0; frame < 60 * 11; ++frame) {
        // Comparing the count before and after a single frame ties each hit to the animator state
        // of the frame in which it landed.
        const size_t before = pet.strikes.size();
        scene.Frames(1);
        const bool striking = IsStriking(alien);
        // Only the change from not striking to striking counts as a start, since one strike spans
        // many frames.
        if (striking && !wasStriking) strikeStarts.push_back(scene.Now());
        wasStriking = striking;
        if (pet.strikes.size() > before) {
            ASSERT_TRUE(striking) << "damage comes only from a strike";
            // Damage may not come before the clip has reached its impact point; the small margin
            // covers rounding.
            EXPECT_GE(AnimatorOf(alien).GetCurrentNormalizedTime(), Gameplay::Characters::AlienModelPose::kStrikeImpact - 1e-4f);
        }
        EXPECT_NE(alien.CurrentBehavior(), Kind::Walk) << "an injured aggressor with its pet near stays on it";
    }
    // Strike, impact, the aftermath, the cooldown, the next strike.
    ASSERT_EQ(pet.strikes.size(), 4u);
    EXPECT_NEAR(pet.strikes[0].time - bitten, kImpact, 2.5 * kFrame);
    for (size_t i = 1; i < pet.strikes.size(); ++i) {
        // The period runs from impact to impact: the after-hit delay, the cooldown of 2 from the
        // config, and then the next strike's way to its own impact.
        EXPECT_NEAR(pet.strikes[i].time - pet.strikes[i - 1].time, kImpact + kAfterHit + 2.0f, 2.5 * kFrame) << i;
        EXPECT_FLOAT_EQ(pet.strikes[i].damage, 12.0f);
    }
    // As many starts as hits: no strike was cut short, and none was still on its way at the end.
    EXPECT_EQ(strikeStarts.size(), 4u);
    const Vector3 facing = alien.GetTransform().Forward();
    // The pet stands along x. For a level unit vector, a dot product above 0.95 means within about
    // 18 degrees of it.
    EXPECT_GT(glm::dot(Flat(facing), Vector3(1.0f, 0.0f, 0.0f)), 0.95f) << "it turned to face the pet";
}

TEST(AlienAttack, WithItsPetGoneItFinishesTheStrikeHarmlesslyAndThenIdlesWithoutSwingingAtNothing) {
    AlienScene scene;
    // No regeneration means that the alien is still injured when its pet is gone, so the absence
    // of further strikes cannot be put down to healing. The far zone of 3 is what the pet leaves
    // when it moves to 12.
    Alien& alien = scene.SpawnAuthored(Aggressor(R"("maxHealth": 100, "regenerationHealth": 0, "farZoneRadius": 3)",
                                                 R"("stayTime": [0.5, 0.5])"));
    TestPet& pet = scene.AddPet(Vector3(1.5f, 0.0f, 0.0f));
    scene.Frames(2);
    alien.TakeDamage(5.0f, &pet);
    const double bitten = scene.Now();
    // Late enough for the strike to have begun and early enough that its impact is still to come.
    scene.Frames(6);
    ASSERT_TRUE(IsStriking(alien));
    pet.GetTransform().SetPosition(Vector3(12.0f, 0.0f, 0.0f));   // out of the far zone before the impact
    // A few frames let the alien notice that the pet has left. The target must go at once, while
    // the behaviour carries on.
    scene.Frames(3);
    EXPECT_EQ(alien.TargetPet(), nullptr);
    EXPECT_EQ(alien.CurrentBehavior(), Kind::Attack) << "the strike under way is finished";

    const double idled = scene.Until([&] { return alien.CurrentBehavior() == Kind::Idle; }, 3.0f);
    EXPECT_GT(idled, 0.0);
    // Measured from the bite and not from the pet's departure. The cooldown is not part of the
    // sum, so the alien does not wait it out in the attack.
    EXPECT_NEAR(scene.Now() - bitten, kImpact + kAfterHit, 3.0 * kFrame) << "idle once the strike's aftermath is over";
    EXPECT_TRUE(pet.strikes.empty()) << "an impact with no target pet deals no damage";

    bool struckAgain = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        scene.Frames(1);
        // Once true it stays true, so a strike in any of the 480 frames is remembered.
        struckAgain = struckAgain || IsStriking(alien);
    }
    EXPECT_FALSE(struckAgain) << "an injured aggressor with no pet to face wanders instead of striking the air";
    EXPECT_TRUE(alien.IsInjured());
}

TEST(AlienAttack, HealedDuringTheAftermathItWalksOffWithoutAnotherStrike) {
    AlienScene scene;
    Alien& alien = scene.SpawnAuthored(
        Aggressor(R"("maxHealth": 100, "regenerationHealth": 50, "regenerationDelay": 0.6)", R"("hitCooldown": 2, "stayTime": [30, 30])"));
    TestPet& pet = scene.AddPet(Vector3(1.5f, 0.0f, 0.0f));
    scene.Frames(2);
    alien.TakeDamage(5.0f, &pet);
    const double bitten = scene.Now();
    // Stops on the frame of the first hit, while the alien is still injured.
    scene.Until([&] { return !pet.strikes.empty(); }, 2.0f);
    EXPECT_TRUE(alien.IsInjured()) << "healed 0.6 s after the bite, after the impact";
    scene.Seconds(0.4f);
    EXPECT_FALSE(alien.IsInjured());
    EXPECT_EQ(alien.CurrentBehavior(), Kind::Attack) << "the aftermath of the strike plays out";
    scene.Until([&] { return alien.CurrentBehavior() != Kind::Attack; }, 3.0f);
    // A healed alien leaves the attack for Walk, whereas the one in the test above, still injured
    // but without a pet, goes to Idle.
    EXPECT_EQ(alien.CurrentBehavior(), Kind::Walk);
    EXPECT_NEAR(scene.Now() - bitten, kImpact + kAfterHit, 3.0 * kFrame);
    scene.Seconds(5.0f);
    // The pet has not moved, so a single strike shows that its presence alone does not start the
    // attack again after healing.
    EXPECT_EQ(pet.strikes.size(), 1u);
}

TEST(AlienWalk, APetComingNearMakesAnAggressorStrikeOnceButACowardOnlyNotesIt) {
    struct NearCase {
        const char* json;
        bool attacks;
    };
    // These strings have to outlive the loop, because the cases hold only pointers into them.
    const std::string aggressor = Aggressor("", R"("stayTime": [0, 0])");
    const std::string coward = Coward("", R"("stayTime": [0, 0])");
    for (const NearCase test : {NearCase{aggressor.c_str(), true}, NearCase{coward.c_str(), false}}) {
        AlienScene scene;
        Alien& alien = scene.SpawnAuthored(test.json);
        // Far off at first, so that the alien begins to walk without a target.
        TestPet& pet = scene.AddPet(Vector3(15.0f, 0.0f, 15.0f));
        scene.Until([&] { return alien.CurrentBehavior() == Kind::Walk; }, 2.0f);
        // Placed relative to the alien, which has already walked an unknown way by now.
        pet.GetTransform().SetPosition(alien.GetTransform().GetPosition() + Vector3(1.0f, 0.0f, 0.0f));
        scene.Frames(3);
        EXPECT_EQ(alien.TargetPet(), &pet) << test.json;
        EXPECT_EQ(alien.CurrentBehavior() == Kind::Attack, test.attacks) << test.json;
        scene.Seconds(4.0f);
        // Nobody bit the alien here, so it is uninjured, and its one strike is not followed by
        // others on the cooldown rhythm.
        EXPECT_EQ(pet.strikes.size(), test.attacks ? 1u : 0u) << "one strike, then back to walking: " << test.json;
        EXPECT_NE(alien.CurrentBehavior(), Kind::Attack) << test.json;
    }
}

TEST(AlienDeath, AKilledAlienStopsAndItsBodyFallsAsARagdoll) {
    AlienScene scene;
    Alien& alien = scene.Spawn(kAggressor, Vector3(1.0f, 0.0f, -2.0f));
    TestPet& pet = scene.AddPet(Vector3(1.0f, 0.0f, -0.5f));
    int deaths = 0;
    alien.OnDie.Subscribe([&](Alien& died) {
        EXPECT_EQ(&died, &alien);
        ++deaths;
    });
    scene.Seconds(0.5f);
    // Starts an attack, so that death interrupts a strike and not a resting alien.
    alien.TakeDamage(20.0f, &pet);
    scene.Seconds(0.2f);
    ASSERT_EQ(alien.CurrentBehavior(), Kind::Attack);
    Engine::Rigidbody& torso = *alien.GrabBody();
    // Taken before the killing blow, as the heights and places after the fall are compared with
    // these.
    const float standing = torso.GetTransform().GetPosition().y;
    const Vector3 root = alien.GetTransform().GetPosition();

    alien.TakeDamage(1000.0f, &pet);
    // A second lethal blow with no frame in between must not raise the event again.
    alien.TakeDamage(1000.0f, &pet);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(alien.IsAlive());
    // IsAlive turns false with the blow itself, while the behaviour and the components are checked
    // after one more frame.
    scene.Frames(1);
    EXPECT_EQ(alien.CurrentBehavior(), Kind::Death);
    EXPECT_FALSE(torso.IsKinematic());
    EXPECT_FALSE(AnimatorOf(alien).IsEnabled()) << "the ragdoll holds the body, not the animator";
    EXPECT_FALSE(AgentOf(alien).IsEnabled());

    scene.Seconds(2.5f);
    const Engine::Transform& fallen = torso.GetTransform();
    EXPECT_LT(fallen.GetPosition().y, standing - 0.05f);
    // Below 0.6 the torso leans more than about 53 degrees from upright.
    EXPECT_LT(glm::dot(fallen.Up(), Engine::Vectors::Up), 0.6f) << "it toppled over";
    EXPECT_LT(Engine::Distance(Flat(fallen.GetPosition()), Flat(root)), 1.5f) << "it fell where it stood";
    // Only the ragdoll's bodies move; the alien's own transform stays where it died.
    EXPECT_LT(Engine::Distance(alien.GetTransform().GetPosition(), root), 1e-4f);
    const double now = scene.Now();
    scene.Seconds(1.0f);
    EXPECT_EQ(alien.CurrentBehavior(), Kind::Death);
    EXPECT_GT(scene.Now(), now);
    // The strike under way at death never reached its impact, even though the scene ran on for
    // several seconds.
    EXPECT_TRUE(pet.strikes.empty());
}

TEST(AlienFrames, WanderingPanickingAndStrikingAliensAllocateNothingOnceWarm) {
    AlienScene scene;
    std::vector<Alien*> aliens;
    for (int i = 0; i < 4; ++i) aliens.push_back(&scene.Spawn(kCoward, Vector3(-3.0f + 2.0f * i, 0.0f, -2.0f)));
    Alien& aggressor = scene.SpawnAuthored(Aggressor(R"("maxHealth": 100, "regenerationHealth": 0)"), Vector3(2.0f, 0.0f, 3.0f));
    TestPet& pet = scene.AddPet(Vector3(3.0f, 0.0f, 3.0f));
    // The scene's records are the test's own bookkeeping. Room is reserved up front so that their
    // growth is not counted against the aliens; a longer run may need larger numbers.
    pet.strikes.reserve(64);
    scene.area.wanderPoints.reserve(256);
    scene.area.panicPoints.reserve(256);
    scene.Seconds(1.0f);
    aggressor.TakeDamage(5.0f, &pet);
    // One coward is bitten and the other three are left to wander, so that panic, walking and
    // striking all occur in the same scene.
    aliens[0]->TakeDamage(5.0f, &pet);
    // Every kind of switch and strike happens once before counting.
    scene.Seconds(8.0f);

    // Counting starts here, after the warm-up, and covers only what the frames below allocate.
    EngineTests::ScopedAllocationCount allocations;
    scene.Seconds(8.0f);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GE(pet.strikes.size(), 4u) << "the aggressor went on striking meanwhile";
}

TEST(AlienFrames, TheSameSeedPlaysTheSameHuntAndAnotherSeedDoesNot) {
    // Plays one whole hunt in a scene of its own and returns where both aliens ended, with the
    // strike count and the pet's health packed into a third vector, so that a single comparison
    // covers everything.
    const auto play = [](int seed) {
        AlienScene scene(seed);
        Alien& coward = scene.Spawn(kCoward, Vector3(-2.0f, 0.0f, 0.0f));
        Alien& aggressor = scene.Spawn(kAggressor, Vector3(2.0f, 0.0f, 0.0f));
        TestPet& pet = scene.AddPet(Vector3(2.0f, 0.0f, 1.5f));
        scene.Seconds(3.0f);
        coward.TakeDamage(10.0f, &pet);
        aggressor.TakeDamage(10.0f, &pet);
        scene.Seconds(12.0f);
        return std::vector<Vector3>{coward.GetTransform().GetPosition(), aggressor.GetTransform().GetPosition(),
                                    Vector3(static_cast<float>(pet.strikes.size()), pet.health, 0.0f)};
    };
    // Compared without tolerance: the same seed has to repeat the run to the last bit of each
    // position, so any source of chance outside the seed would show up here.
    EXPECT_EQ(play(11), play(11));
    EXPECT_NE(play(11), play(12));
}
