// A caught alien's way into the backpack on the real character: the pet owner makes the body from the
// "AlienResource" template, the body flies onto the backpack, the catch completes when it lands, and the
// body and the alien go back to their own pools whole, whatever happens to the character meanwhile.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/base/Log.h"
#include "game/economy/AlienResource.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/PetOwnerBackpack.h"
#include "game/economy/objects/AlienResourceTemplate.h"
#include "game/infrastructure/Pool.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/pets/owner/PetOwner.h"
#include "game/shell/templates/PlayerTemplate.h"
#include "tests/game/aliens/AlienScene.h"
#include "tests/support/TestStore.h"

namespace {

using Common::ObjectPool::Pool;
using Engine::Vector3;
using Gameplay::Characters::Alien;
using Gameplay::Characters::AlienHandle;
using Gameplay::Characters::PetOwner;
using Gameplay::Characters::PlayerTemplate;
using Gameplay::Resources::AlienResource;
using Gameplay::Resources::AlienResourceTemplate;
using Infrastructure::PlayerSavedData;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    // Compares each axis on its own, so the accepted region is a box around the expected point and
    // not a sphere.
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vector3(tolerance)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Every parked object of the template still exists: a pool must never lend out a destroyed one.
::testing::AssertionResult PoolHoldsOnlyLiving(std::string_view templateName) {
    // The queue holds the parked objects only; those on loan are not looked at.
    const auto& queue = Pool::GetQueue(Pool::IdOf(templateName));
    for (size_t i = 0; i < queue.Count(); ++i) {
        if (!queue.At(i).IsAlive()) return ::testing::AssertionFailure() << templateName << " entry " << i << " is destroyed";
    }
    return ::testing::AssertionSuccess();
}

// Compares addresses, so it asks for this very object and not for an equal one. An item on loan,
// or parked under another template, gives false.
bool IsParked(const Common::ObjectPool::IPoolable& item, std::string_view templateName) {
    const auto& queue = Pool::GetQueue(Pool::IdOf(templateName));
    for (size_t i = 0; i < queue.Count(); ++i) {
        if (queue.At(i).item == &item) return true;
    }
    return false;
}

// Adds the real player character to the alien scene and records each completed catch. The pointers
// belong to the world and are dead once a test destroys the character.
struct CatchScene : AlienTesting::AlienScene {
    Testing::TestStore store;
    Engine::SceneObject* character = nullptr;
    PetOwner* owner = nullptr;
    Engine::Transform* backpack = nullptr;
    int grabbed = 0;
    Vector3 backpackAtGrab{0.0f};

    CatchScene() {
        // Saved progress is static and outlives a scene. Resetting it lets a test compare the
        // experience with that of a single alien.
        PlayerSavedData::SetPetOwnerLevel(0);
        PlayerSavedData::SetPetOwnerExperience(0.0f);
        // Registered before any catch, since the owner makes the body from this template; the
        // destructor takes the registration back so that the next scene can make its own.
        AlienResourceTemplate::RegisterTemplate();
        character = &PlayerTemplate::Build(world, PlayerTemplate::Settings::Load());
        // About 17 units from the origin, where most of the aliens die, so the body has a real
        // distance to fly.
        character->GetTransform().SetPosition(Vector3(12.0f, 0.0f, 12.0f));
        owner = character->GetComponent<PetOwner>();
        backpack = character->GetTransform().Find(PlayerTemplate::kModelName)->Find("Backpack");
        owner->AlienGrabbed.Subscribe([this] {
            ++grabbed;
            // Recorded at the moment of the event, because the backpack may have moved by the time
            // a test compares positions.
            backpackAtGrab = backpack->GetPosition();
        });
        Frames(2);
    }
    ~CatchScene() { Engine::Templates::Unregister(AlienResourceTemplate::kTemplateName); }

    // A coward killed where it stands, as the pets leave it.
    Alien& DeadAlien(Vector3 position) {
        // The frames before and after the hit let the alien settle into life and then into death
        // before a test goes on.
        Alien& alien = Spawn(AlienTesting::kCoward, position);
        Frames(2);
        alien.TakeDamage(1.0e6f, nullptr);
        Frames(2);
        return alien;
    }
    // Finds the body through the alien's parent, which works only while the alien rides under it.
    // An alien without a parent gives null.
    static AlienResource* BodyOf(const Alien& alien) {
        const Engine::Transform* parent = alien.GetTransform().GetParent();
        return parent ? parent->GetSceneObject().GetComponent<AlienResource>() : nullptr;
    }
};

TEST(AlienCatch, TheBodyFliesOntoTheBackpackAndTheCatchCountsWhenItLands) {
    CatchScene scene;
    ASSERT_NE(scene.owner, nullptr);
    ASSERT_NE(scene.backpack, nullptr);
    Alien& alien = scene.DeadAlien(Vector3(0.0f));
    // Taken while the alien is still out on loan, so it can show later that the loan has ended.
    const AlienHandle caught(alien);

    scene.owner->GetAlienAsResource(alien);
    AlienResource* body = CatchScene::BodyOf(alien);
    ASSERT_NE(body, nullptr) << "the alien rides under its body";
    EXPECT_EQ(body->Weight(), alien.Weight());
    EXPECT_EQ(body->Type(), Infrastructure::Enums::ResourceType::Alien);
    EXPECT_TRUE(body->HasFlight());
    EXPECT_EQ(scene.grabbed, 0) << "nothing is counted before the body arrives";
    EXPECT_EQ(scene.owner->Backpack()->CurrentCount(), 0);

    // Still in flight: the body must have come closer than the origin, where it started, without
    // the catch being counted.
    scene.Seconds(0.2f);
    EXPECT_EQ(scene.grabbed, 0);
    const float halfway = glm::distance(body->GetTransform().GetPosition(), scene.backpack->GetPosition());
    EXPECT_LT(halfway, glm::distance(Vector3(0.0f), scene.backpack->GetPosition()));

    // Half a second after the start in total, by which time the flight is over.
    scene.Seconds(0.3f);
    EXPECT_EQ(scene.grabbed, 1);
    // The backpack counts weight, not the number of bodies.
    EXPECT_EQ(scene.owner->Backpack()->CurrentCount(), alien.Weight());
    EXPECT_FLOAT_EQ(PlayerSavedData::PetOwnerExperience(), alien.ExperienceToPlayer());
    EXPECT_TRUE(Near(body->GetTransform().GetPosition(), scene.backpackAtGrab)) << "it landed on the backpack";
    EXPECT_FALSE(caught) << "the alien is back in its pool";
    // Both objects must be in their own queues and also separated. An alien still parented to a
    // parked body would move and hide with it.
    EXPECT_TRUE(IsParked(alien, AlienTesting::kCoward));
    EXPECT_TRUE(IsParked(*body, AlienResourceTemplate::kTemplateName));
    EXPECT_NE(alien.GetTransform().GetParent(), &body->GetTransform());
    EXPECT_FALSE(body->GetSceneObject().IsActiveSelf());

    // Destruction can be deferred, so two more frames run before the queues are searched for
    // destroyed entries.
    scene.Frames(2);
    EXPECT_TRUE(PoolHoldsOnlyLiving(AlienTesting::kCoward));
    EXPECT_TRUE(PoolHoldsOnlyLiving(AlienResourceTemplate::kTemplateName));
}

TEST(AlienCatch, TheCatchIsPaidOnceWhenTheBackpackEmptiesAtHomeAndTheDumpIsReported) {
    CatchScene scene;
    // The resource counts are static too; the checks below expect them to start from 0.
    Gameplay::Resources::ResourceHandler::ResetEntries();
    Alien& alien = scene.DeadAlien(Vector3(0.0f));
    // Read before the catch, while the alien still belongs to this test and has not gone back to
    // its pool.
    const int payout = alien.Cost().front().ResourceCount();
    scene.owner->GetAlienAsResource(alien);
    scene.Seconds(0.6f);
    ASSERT_EQ(scene.grabbed, 1);
    EXPECT_EQ(Gameplay::Resources::ResourceHandler::GetResourceCount(Infrastructure::Enums::ResourceType::Alien), 0)
        << "the heap holder's conversion leaves the payout to the backpack";

    // The capture stays open over both entering and leaving home, so a second dump report on the
    // way out would raise the count to 2.
    Engine::ScopedLogCapture log;
    scene.owner->EnterToBaseHome();
    EXPECT_EQ(Gameplay::Resources::ResourceHandler::GetResourceCount(Infrastructure::Enums::ResourceType::Alien), payout);
    EXPECT_TRUE(log.Contains("DumpingMeatOnBase: is full = False"));
    scene.owner->ExitFromBaseHome();
    EXPECT_EQ(log.Count("DumpingMeatOnBase"), 1) << "an empty backpack reports nothing";
}

TEST(AlienCatch, TheNextCatchReusesTheBodyAndTheAlienComesBackFromItsPoolAtItsOwnSize) {
    CatchScene scene;
    Alien& first = scene.DeadAlien(Vector3(0.0f));
    // The size before the flight shrinks the body. A reused alien must return to it, or it would
    // get smaller with every catch.
    const Vector3 builtScale = first.GetTransform().GetLocalScale();
    scene.owner->GetAlienAsResource(first);
    // Kept only to compare identity: the second catch must be given the same body from the pool.
    AlienResource* firstBody = CatchScene::BodyOf(first);
    scene.Seconds(0.5f);
    ASSERT_EQ(scene.grabbed, 1);

    Alien& second = scene.DeadAlien(Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(&second, &first) << "the pool lends the parked alien again";
    EXPECT_TRUE(Near(second.GetTransform().GetLocalScale(), builtScale)) << "not the size the body shrank to";
    scene.owner->GetAlienAsResource(second);
    EXPECT_EQ(CatchScene::BodyOf(second), firstBody);
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.grabbed, 2);
    // Two catches add up, as the character has not been home in between to empty the backpack.
    EXPECT_EQ(scene.owner->Backpack()->CurrentCount(), 2 * second.Weight());
}

TEST(AlienCatch, ACharacterGoneMidFlightStillGivesTheBodyAndTheAlienBackToTheirPools) {
    CatchScene scene;
    Alien& alien = scene.DeadAlien(Vector3(0.0f));
    scene.owner->GetAlienAsResource(alien);
    AlienResource* body = CatchScene::BodyOf(alien);
    ASSERT_NE(body, nullptr);
    // Well inside the flight, which the first test shows to be unfinished even after 0.2 seconds.
    scene.Seconds(0.1f);

    scene.world.Destroy(*scene.character);   // a level restart takes the character away
    // Longer than the rest of the flight, so a landing that still tried to complete the catch
    // would show up as a grab. The owner and backpack pointers must not be used from here on.
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.grabbed, 0);
    // With no owner left to finish the catch, both objects must still find their way back, or each
    // restart in mid-flight would drain the pools.
    EXPECT_TRUE(IsParked(alien, AlienTesting::kCoward));
    EXPECT_TRUE(IsParked(*body, AlienResourceTemplate::kTemplateName));
    EXPECT_NE(alien.GetTransform().GetParent(), &body->GetTransform());
    EXPECT_TRUE(PoolHoldsOnlyLiving(AlienTesting::kCoward));
    EXPECT_TRUE(PoolHoldsOnlyLiving(AlienResourceTemplate::kTemplateName));
}

TEST(AlienCatch, ABodyReleasedWithItsAlienStillUnderItHandsTheAlienToItsOwnPoolFirst) {
    CatchScene scene;
    Alien& alien = scene.DeadAlien(Vector3(0.0f));
    scene.owner->GetAlienAsResource(alien);
    AlienResource* body = CatchScene::BodyOf(alien);
    ASSERT_NE(body, nullptr);

    Pool::ReleaseAll(AlienResourceTemplate::kTemplateName);   // as a level being cleared does
    // Checked without running a frame, so the whole return has to happen inside the release call.
    EXPECT_TRUE(IsParked(alien, AlienTesting::kCoward));
    EXPECT_TRUE(IsParked(*body, AlienResourceTemplate::kTemplateName));
    // A parked body with a child left under it would bring the old alien along on its next loan.
    EXPECT_TRUE(body->GetTransform().Children().empty());
    // Waits past the usual landing time to make sure that no leftover of the flight fires later.
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.grabbed, 0) << "a flight cut short never completes the catch";
}

} // namespace
