// The pet owner on a small alien ground: its zones sized by the leash upgrade, the four target lists, the
// owner's experience, losing the last pet and the hand-over of a caught alien's body.
#include "game/pets/owner/PetOwner.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/physics/SphereCollider.h"
#include "game/economy/AlienResource.h"
#include "game/infrastructure/Pool.h"
#include "game/infrastructure/providers/PrefabData.h"
#include "game/infrastructure/providers/PrefabProvider.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/pets/AttackRadiusCircle.h"
#include "game/player/characters/InteractionZone.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/player/characters/NonPlayableCharacter.h"
#include "game/progression/PlayerUpgrades.h"
#include "engine/ui/Text.h"
#include "game/widgets/popups/PopUp.h"
#include "tests/game/aliens/AlienScene.h"
#include "tests/support/TestStore.h"

namespace {

using Engine::Vector3;
using Gameplay::Characters::Alien;
using Gameplay::Characters::AlienHandle;
using Gameplay::Characters::AttackRadiusCircle;
using Gameplay::Characters::InteractionZone;
using Gameplay::Characters::PetInfo;
using Gameplay::Characters::PetOwner;
using Gameplay::Characters::PetOwnerConfig;
using Gameplay::Characters::PetOwnerRadiusData;
using Gameplay::Characters::PlayerUpgrades;
using Gameplay::Characters::ProgressStatData;
using Gameplay::Resources::ResourceCost;
using Infrastructure::PlayerSavedData;
using Infrastructure::UpgradeType;
using Meat = ResourceCost;

// The same name registers the body's template, tells the owner which prefab to use and finds the
// pool queue in the last test, so all three uses must stay equal.
constexpr const char* kBodyTemplate = "TestAlienBody";

// Leash 4 then 5; backpack 1 then 3, so a coward (weight 1) fits at first and an aggressor (weight 2) does not.
std::shared_ptr<const PlayerUpgrades> Upgrades() {
    const ResourceCost price;
    // The row index is the upgrade level, so BackpackCapacity at 1 reads the 3. No test here buys
    // an upgrade; levels are written straight into the saved data, and the default price plays no
    // part.
    return std::make_shared<const PlayerUpgrades>(
        ProgressStatData<PetOwnerRadiusData>("", "", "", {{price, {4, 14, 18}}, {price, {5, 15, 19}}}),
        ProgressStatData<float>("", "", "", {{price, 1.0f}, {price, 1.2f}}),
        ProgressStatData<float>("", "", "", {{price, 1.5f}}),
        ProgressStatData<int>("", "", "", {{price, 1}, {price, 3}}),
        ProgressStatData<int>("", "", "", {{price, 1}, {price, 2}}));
}

// Levels count from zero, so with maxLevel 3 the last one is level 2. Thresholds 100 and 200 lead
// out of levels 0 and 1; the 300 belongs to level 2, where nothing more is earned.
std::shared_ptr<const PetOwnerConfig> Config() {
    return PetOwnerConfig::Read(AlienTesting::ReaderOf(
                                    R"({"maxLevel": 3, "petOwnerLevels": [{"experienceToNextLevel": 100},
                                                                           {"experienceToNextLevel": 200},
                                                                           {"experienceToNextLevel": 300}]})"),
                                Upgrades());
}

// Tests act by raising the zones' own events and read the lists straight afterwards, so an alien
// can enter twice or in an unusual order wherever it stands. The subscriptions keep a pointer to
// the scene, so it must not be copied or moved once built.
struct OwnerScene : AlienTesting::AlienScene {
    Testing::TestStore store;
    PetOwner* owner = nullptr;
    InteractionZone* attackZone = nullptr;
    InteractionZone* aggressionZone = nullptr;
    AttackRadiusCircle* circle = nullptr;
    int canNotAttack = 0;
    int loseAllPets = 0;
    int grabbed = 0;

    explicit OwnerScene(std::shared_ptr<const PetOwnerConfig> config = Config()) {
        Engine::Templates::Register(kBodyTemplate, [](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& body = w.CreateObject(kBodyTemplate);
            body.AddComponent<Gameplay::Resources::AlienResource>();
            return body;
        });
        // Far from the aliens' area, so only the test's own reports reach the zones.
        world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = w.CreateObject("Owner");
            root.GetTransform().SetPosition(Vector3(15.0f, 0.0f, 15.0f));
            attackZone = &Zone(w, root, "AttackZone");
            aggressionZone = &Zone(w, root, "AggressionZone");
            circle = &w.CreateObject("Circle", &root.GetTransform()).AddComponent<AttackRadiusCircle>();
            owner = &root.AddComponent<PetOwner>();
            PetOwner::Parts parts;
            parts.attackZone = attackZone;
            parts.aggressionZone = aggressionZone;
            parts.attackRadiusCircle = circle;
            parts.alienResourcePrefab = kBodyTemplate;
            // Setup comes last because the parts it gets must exist by then, and it runs inside
            // the lambda so the owner is wired ahead of its first frame.
            owner->Setup(parts, config);
            return root;
        });
        owner->CanNotAttackTarget.Subscribe([this] { ++canNotAttack; });
        owner->LoseAllPets.Subscribe([this] { ++loseAllPets; });
        owner->AlienGrabbed.Subscribe([this] { ++grabbed; });
    }

    static InteractionZone& Zone(Engine::World& w, Engine::SceneObject& root, const char* name) {
        Engine::SceneObject& object = w.CreateObject(name, &root.GetTransform());
        auto& sphere = object.AddComponent<Engine::SphereCollider>();
        sphere.SetTrigger(true);
        auto& zone = object.AddComponent<InteractionZone>();
        zone.SetCollider(sphere);
        return zone;
    }

    // The zone events carry a collider, not an alien, so the owner has to find the alien from it.
    // Both pointers are followed unchecked: the alien needs a character, and that character a
    // collider.
    static Engine::Collider& ColliderOf(Alien& alien) { return *alien.Character()->GetCollider(); }
    void EnterAttack(Alien& alien) { attackZone->OnZoneEnter.Raise(ColliderOf(alien)); }
    void ExitAttack(Alien& alien) { attackZone->OnZoneExit.Raise(ColliderOf(alien)); }
    void EnterAggression(Alien& alien) { aggressionZone->OnZoneEnter.Raise(ColliderOf(alien)); }
    void ExitAggression(Alien& alien) { aggressionZone->OnZoneExit.Raise(ColliderOf(alien)); }
    static void Kill(Alien& alien) { alien.TakeDamage(1.0e6f, nullptr); }
};

// Turns handles into plain pointers so that a list can be compared with an expected one. Vector
// equality checks length, identity and order, so these tests also fix the order in which aliens
// are listed.
std::vector<Alien*> Of(const std::vector<AlienHandle>& list) {
    std::vector<Alien*> aliens;
    for (const AlienHandle& handle : list) aliens.push_back(handle.Get());
    return aliens;
}

// With a leash of 4 the attack radius is 3.7, which is 0.3 less, and the aggression radius 8,
// twice the leash; a leash of 5 gives 4.7 and 10. The rope, half the aggression radius, is the
// leash itself.
TEST(PetOwner, ZonesFollowTheLeashUpgradeAndClampPastTheTable) {
    struct ZoneCase {
        int level;
        float attack;
        float aggression;
    };
    // Level 7 lies past the two rows and must read the last one; level -2 lies before them and
    // must read the first. No frame runs between a change and its checks, so the zones must resize
    // at once.
    constexpr ZoneCase kCases[] = {{0, 3.7f, 8.0f}, {1, 4.7f, 10.0f}, {7, 4.7f, 10.0f}, {-2, 3.7f, 8.0f}};
    OwnerScene scene;
    scene.Frames(1);   // the owner listens to upgrades from its first frame on
    for (const ZoneCase& test : kCases) {
        PlayerSavedData::SetUpgradeLevel(UpgradeType::CaptureRadius, test.level);
        EXPECT_NEAR(scene.attackZone->Radius(), test.attack, 1e-4f) << test.level;
        EXPECT_NEAR(scene.aggressionZone->Radius(), test.aggression, 1e-4f) << test.level;
        EXPECT_NEAR(scene.owner->RopeMaxLength(), test.aggression / 2.0f, 1e-4f) << test.level;
    }
}

TEST(PetOwner, AnAlienMovesFromTheAggressionTargetsIntoTheAttackTargetsAndBack) {
    OwnerScene scene;
    Alien& first = scene.Spawn(AlienTesting::kCoward, Vector3(0.0f));
    Alien& second = scene.Spawn(AlienTesting::kCoward, Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_EQ(OwnerScene::ColliderOf(first).GetSceneObject().GetComponent<Alien>(), &first);

    scene.EnterAggression(first);
    scene.EnterAggression(second);
    scene.EnterAggression(first);   // no alien is listed twice
    EXPECT_EQ(Of(scene.owner->AggressionTargets()), (std::vector<Alien*>{&first, &second}));

    scene.EnterAttack(first);
    EXPECT_EQ(Of(scene.owner->AttackTargets()), (std::vector<Alien*>{&first}));
    EXPECT_EQ(Of(scene.owner->AggressionTargets()), (std::vector<Alien*>{&second}));
    // This list holds the alien that was taken out of the aggression targets by its attack entry,
    // and it empties again when the alien is put back.
    EXPECT_EQ(Of(scene.owner->TargetsInAggressionAndAttackZones()), (std::vector<Alien*>{&first}));

    // The alien returns behind second, although it was listed first before: the order is that of
    // joining, not of spawning.
    scene.ExitAttack(first);
    EXPECT_TRUE(scene.owner->AttackTargets().empty());
    EXPECT_TRUE(scene.owner->AllTargetInAttackZone().empty());
    EXPECT_TRUE(scene.owner->TargetsInAggressionAndAttackZones().empty());
    EXPECT_EQ(Of(scene.owner->AggressionTargets()), (std::vector<Alien*>{&second, &first}));

    scene.ExitAggression(second);
    EXPECT_EQ(Of(scene.owner->AggressionTargets()), (std::vector<Alien*>{&first}));
    EXPECT_EQ(scene.canNotAttack, 0);
}

// An aggressor weighs 2 and the backpack holds 1, so heavy is noted as inside the attack zone but
// is not made a target. Admission is decided on entry, and room gained later does not reopen the
// decision.
TEST(PetOwner, RefusedAlienIsNotReadmittedWhenRoomFrees) {
    OwnerScene scene;
    scene.Frames(1);
    Alien& heavy = scene.Spawn(AlienTesting::kAggressor, Vector3(0.0f));
    Alien& another = scene.Spawn(AlienTesting::kAggressor, Vector3(1.0f, 0.0f, 0.0f));

    scene.EnterAttack(heavy);
    EXPECT_TRUE(scene.owner->AttackTargets().empty());
    EXPECT_EQ(Of(scene.owner->AllTargetInAttackZone()), (std::vector<Alien*>{&heavy}));
    EXPECT_EQ(scene.canNotAttack, 1);
    scene.EnterAttack(another);   // the player has been told already
    EXPECT_EQ(scene.canNotAttack, 1);

    PlayerSavedData::SetUpgradeLevel(UpgradeType::BackpackCapacity, 1);
    // Makes sure the room really grew from 1 to 3; without this, the empty list below could just
    // mean that the upgrade had not arrived.
    ASSERT_EQ(scene.owner->Backpack()->Capacity(), 3);
    EXPECT_TRUE(scene.owner->AttackTargets().empty());
    scene.EnterAttack(heavy);   // a repeated report of an alien still inside changes nothing
    EXPECT_TRUE(scene.owner->AttackTargets().empty());

    // Leaving clears the record that heavy is inside, so the next entry counts as new and is
    // judged against the new room: 2 fits into 3.
    scene.ExitAttack(heavy);
    scene.EnterAttack(heavy);
    EXPECT_EQ(Of(scene.owner->AttackTargets()), (std::vector<Alien*>{&heavy}));
}

// Growing room admits nobody, but shrinking it is acted on at once: from 3 to 1, an aggressor of
// weight 2 no longer fits and loses its place as a target.
TEST(PetOwner, AShrinkingBackpackDropsTheAttackTargetsThatNoLongerFit) {
    OwnerScene scene;
    scene.Frames(1);
    PlayerSavedData::SetUpgradeLevel(UpgradeType::BackpackCapacity, 1);
    Alien& heavy = scene.Spawn(AlienTesting::kAggressor, Vector3(0.0f));
    scene.EnterAggression(heavy);
    scene.EnterAttack(heavy);
    ASSERT_EQ(Of(scene.owner->AttackTargets()), (std::vector<Alien*>{&heavy}));

    PlayerSavedData::SetUpgradeLevel(UpgradeType::BackpackCapacity, 0);
    EXPECT_TRUE(scene.owner->AttackTargets().empty());
    EXPECT_TRUE(scene.owner->TargetsInAggressionAndAttackZones().empty());
    // Neither zone has reported an exit, so heavy goes back to the aggression targets and stays
    // listed as inside the attack zone.
    EXPECT_EQ(Of(scene.owner->AggressionTargets()), (std::vector<Alien*>{&heavy}));
    EXPECT_EQ(Of(scene.owner->AllTargetInAttackZone()), (std::vector<Alien*>{&heavy}));
    EXPECT_EQ(scene.canNotAttack, 1);
}

TEST(PetOwner, AnAlienThatDiesLeavesAllFourListsAtOnce) {
    OwnerScene scene;
    Alien& attackFirst = scene.Spawn(AlienTesting::kCoward, Vector3(0.0f));
    Alien& aggressionFirst = scene.Spawn(AlienTesting::kCoward, Vector3(1.0f, 0.0f, 0.0f));
    // Both zones report in one step: an alien may then sit in the aggression and the attack targets at once.
    scene.EnterAttack(attackFirst);
    scene.EnterAggression(attackFirst);
    scene.EnterAggression(aggressionFirst);
    scene.EnterAttack(aggressionFirst);
    // attackFirst joined the aggression targets when it was already inside the attack zone, so
    // nothing moved it out; aggressionFirst was moved by its attack entry. The starting lists are
    // pinned here because an empty list later proves little unless it was filled before.
    ASSERT_EQ(Of(scene.owner->AggressionTargets()), (std::vector<Alien*>{&attackFirst}));
    ASSERT_EQ(Of(scene.owner->TargetsInAggressionAndAttackZones()), (std::vector<Alien*>{&aggressionFirst}));

    scene.Frames(2);   // their health is set up at their first frame
    OwnerScene::Kill(attackFirst);
    OwnerScene::Kill(aggressionFirst);
    EXPECT_TRUE(scene.owner->AggressionTargets().empty());
    EXPECT_TRUE(scene.owner->AttackTargets().empty());
    EXPECT_TRUE(scene.owner->AllTargetInAttackZone().empty());
    EXPECT_TRUE(scene.owner->TargetsInAggressionAndAttackZones().empty());

    scene.EnterAggression(attackFirst);   // a dead alien walking in is dropped at once
    EXPECT_TRUE(scene.owner->AggressionTargets().empty());
}

// Reaching the threshold is enough: 50 + 50 = 100 moves level 0 to 1. At level 1, 150 stays below
// 200 and is kept, while 450 gives one level and leaves 0, not 250.
TEST(PetOwner, ExperienceLevelsUpOnceAndStopsAtTheLastLevel) {
    struct ExperienceCase {
        int level;
        float before;
        float gained;
        int levelAfter;
        float after;
    };
    // Thresholds 100, 200; MaxLevel 3, so level 2 earns nothing.
    constexpr ExperienceCase kCases[] = {
        {0, 0.0f, 150.0f, 1, 0.0f},    // the surplus is dropped
        {0, 50.0f, 30.0f, 0, 80.0f},   {0, 50.0f, 50.0f, 1, 0.0f},
        {1, 0.0f, 150.0f, 1, 150.0f},  {1, 0.0f, 450.0f, 2, 0.0f},   // one level per call
        {2, 10.0f, 500.0f, 2, 10.0f},  {-1, 0.0f, 120.0f, 0, 0.0f},  // a damaged level reads the first threshold
    };
    OwnerScene scene;
    for (const ExperienceCase& test : kCases) {
        PlayerSavedData::SetPetOwnerLevel(test.level);
        PlayerSavedData::SetPetOwnerExperience(test.before);
        scene.owner->GetExperience(test.gained, Vector3(0.0f));
        EXPECT_EQ(PlayerSavedData::PetOwnerLevel(), test.levelAfter) << test.level << " +" << test.gained;
        EXPECT_FLOAT_EQ(PlayerSavedData::PetOwnerExperience(), test.after) << test.level << " +" << test.gained;
    }
}

TEST(PetOwner, GainedExperienceRisesAsAPopUpOverWhereItWasGainedButNotAtTheLastLevel) {
    OwnerScene scene;
    UI::PopUps::RegisterPopUpTemplates();
    Gameplay::Providers::PrefabProvider::Instance()->SetPrefabData(std::make_shared<const Gameplay::Providers::PrefabData>(
        Gameplay::Providers::PrefabData::Read(AlienTesting::ReaderOf(R"({"expPopUp": "ExpPopUp"})"))));
    // Searches the world afresh on each call. A pop-up that is back in its pool is not found,
    // which is how the checks below tell that it has vanished.
    const auto popUps = [&scene] {
        std::vector<UI::PopUps::ExpPopUp*> found;
        for (UI::PopUps::ExpPopUp* popUp : scene.world.FindObjectsOfType<UI::PopUps::ExpPopUp>()) found.push_back(popUp);
        return found;
    };
    PlayerSavedData::SetPetOwnerLevel(0);
    PlayerSavedData::SetPetOwnerExperience(0.0f);
    const Vector3 caught(3.0f, 0.0f, 4.0f);
    scene.owner->GetExperience(12.7f, caught);
    auto shown = popUps();
    ASSERT_EQ(shown.size(), 1u);
    // The amount is cut to a whole number, not rounded: 12.7 shows as 12, not 13.
    EXPECT_EQ(shown[0]->Label()->GetText(), "+12exp");
    EXPECT_LE(Engine::Distance(shown[0]->GetTransform().GetPosition(), caught + Vector3(0.0f, 2.0f, 0.0f)), 0.5f + 1e-4f)
        << "two metres over the catch, scattered by half a metre at most";
    // 150 steps of 1/60 second make 2.5 seconds, enough for the rise and the fade to end.
    for (int frame = 0; frame < 150; ++frame) scene.world.Step(1.0f / 60.0f);
    EXPECT_TRUE(popUps().empty()) << "risen, faded and back in its pool";

    PlayerSavedData::SetPetOwnerLevel(2);   // MaxLevel 3: the last level earns nothing
    scene.owner->GetExperience(12.0f, caught);
    EXPECT_TRUE(popUps().empty());
}

// With an empty level list the threshold comes from a fallback, and 150 has to reach it. Level 7
// is below 14, the last level under MaxLevel 15, so one level is gained and the surplus dropped.
TEST(PetOwner, ALevelPastTheAuthoredListReadsTheLastThreshold) {
    OwnerScene scene(std::make_shared<const PetOwnerConfig>());   // MaxLevel 15 and no level entries
    PlayerSavedData::SetPetOwnerLevel(7);
    PlayerSavedData::SetPetOwnerExperience(0.0f);
    scene.owner->GetExperience(150.0f, Vector3(0.0f));
    EXPECT_EQ(PlayerSavedData::PetOwnerLevel(), 8);
    EXPECT_FLOAT_EQ(PlayerSavedData::PetOwnerExperience(), 0.0f);
}

TEST(PetOwner, RemovingTheLastPetLosesAllPets) {
    OwnerScene scene;
    // The two records have the same contents, so the owner has to tell them apart by identity:
    // removing first twice must leave second on its leash.
    const auto first = std::make_shared<PetInfo>(nullptr, nullptr);
    const auto second = std::make_shared<PetInfo>(nullptr, nullptr);
    scene.owner->AddNewPet(first);
    scene.owner->AddNewPet(second);
    scene.owner->RemovePet(first);
    EXPECT_EQ(scene.loseAllPets, 0);
    scene.owner->RemovePet(first);   // not on a leash any more
    EXPECT_EQ(scene.loseAllPets, 0);
    scene.owner->RemovePet(second);
    EXPECT_EQ(scene.loseAllPets, 1);
    EXPECT_EQ(scene.owner->PetsCount(), 0);
}

// Walks through a target without a pet, a target with a pet, and a pet without a target. One frame
// is stepped before each look to give the circle its update.
TEST(PetOwner, TheRadiusCircleShowsOnlyWithPetsAndAnAttackTarget) {
    OwnerScene scene;
    Alien& alien = scene.Spawn(AlienTesting::kCoward, Vector3(0.0f));
    scene.EnterAttack(alien);
    scene.Frames(1);
    EXPECT_FALSE(scene.circle->IsShown());
    scene.owner->AddNewPet(std::make_shared<PetInfo>(nullptr, nullptr));
    scene.Frames(1);
    EXPECT_TRUE(scene.circle->IsShown());
    scene.ExitAttack(alien);
    scene.Frames(1);
    EXPECT_FALSE(scene.circle->IsShown());
}

TEST(PetOwner, ACaughtAlienGoesIntoTheBackpackOnceAndBothGoBackToTheirPools) {
    OwnerScene scene;
    PlayerSavedData::SetPetOwnerLevel(0);
    PlayerSavedData::SetPetOwnerExperience(0.0f);
    Alien& alien = scene.Spawn(AlienTesting::kCoward, Vector3(0.0f));
    // Taken while the alien is in play. A plain reference could not show that the alien has gone
    // back to its pool, but the handle turns false.
    const AlienHandle caught(alien);
    scene.Frames(2);
    OwnerScene::Kill(alien);
    scene.Frames(2);

    // The alien is handed over dead. One call counts the catch, puts one body into the backpack,
    // pays the experience and returns the alien to its pool.
    scene.owner->GetAlienAsResource(alien);
    EXPECT_EQ(scene.grabbed, 1);
    EXPECT_EQ(scene.owner->Backpack()->CurrentCount(), 1);
    EXPECT_FLOAT_EQ(PlayerSavedData::PetOwnerExperience(), 10.0f);
    EXPECT_FALSE(caught);   // back in its pool

    scene.owner->GetAlienAsResource(alien);   // a second pet handing the same body over
    EXPECT_EQ(scene.grabbed, 1);
    EXPECT_EQ(scene.owner->Backpack()->CurrentCount(), 1);

    scene.Frames(2);
    const auto& bodies = Common::ObjectPool::Pool::GetQueue(Common::ObjectPool::Pool::IdOf(kBodyTemplate));
    // An empty queue would let the loop below pass without checking anything.
    ASSERT_FALSE(bodies.Empty());
    // The queue must hold living objects; a body destroyed instead of returned would leave a dead
    // entry to be handed out later.
    for (size_t i = 0; i < bodies.Count(); ++i) EXPECT_TRUE(bodies.At(i).IsAlive()) << i;
}

} // namespace
