/*
 * Follows an alien through its whole life: bitten, targeted, killed, grabbed, turned into a
 * resource, parked in the pool and lent out again. Each test drives one alien or a pair directly
 * through calls such as TakeDamage, TryGrab and Release, and steps the scene only where time,
 * physics or triggers must act. Death comes before grabbing, and Release comes before the object
 * carrying the alien is destroyed. CarryAway splits a dead alien between two parents, and
 * PlacementsBelow shows whether the pool put it back together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlienScene.h"
#include "engine/animation/Animator.h"
#include "engine/core/LifetimeRef.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/aliens/AlienAnimator.h"
#include "engine/core/Ref.h"
#include "game/aliens/Alien.h"
#include "game/player/characters/Health.h"
#include "game/player/characters/NonPlayableCharacter.h"
#include "game/player/characters/Ragdoll.h"

using namespace AlienTesting;
using Engine::Vector3;
using Gameplay::Characters::Alien;
using Gameplay::Characters::AlienTemplate;
using Kind = Gameplay::Characters::AlienBehaviorKind;

namespace {

// A regenerating coward that idles for good, so only the test moves it.
const std::string kStill = R"({"character": {"maxHealth": 30, "regenerationHealth": 10, "regenerationDelay": 0.5},
                               "config": {"stayTime": [60, 60]}})";

// The blood test relies on the 0.7 offset and the 0.1 second delay, so its expected values must
// change along with these. With damage at 0, a strike back at the biter costs the pet no health.
const std::string kStillAggressor = R"({"character": {"maxHealth": 30, "regenerationHealth": 10, "regenerationDelay": 0.5},
                                         "config": {"stayTime": [60, 60], "damage": 0},
                                         "alien": {"alienType": "Aggressor", "bloodOffset": [0, 0.7, 0], "bloodDelay": 0.1}})";

// What a pet's mouth and the owner do with a caught alien: the grab body under the mouth, the whole
// alien under the body resource.
struct Carry {
    // Both objects belong to the scene's world; a reference here dangles once its object is
    // destroyed.
    Engine::SceneObject& mouth;
    Engine::SceneObject& resource;
};

// The alien must already be dead, since TryGrab refuses a living one and body is used right after.
// The checks are EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value. Afterwards the grab body hangs under the mouth and the alien's root under the resource,
// several units apart.
Carry CarryAway(AlienScene& scene, Alien& alien) {
    Engine::SceneObject& mouth = scene.world.CreateObject("Mouth");
    mouth.GetTransform().SetPosition(Vector3(3.0f, 0.4f, 0.0f));
    Engine::Rigidbody* body = nullptr;
    EXPECT_TRUE(alien.TryGrab(body));
    body->GetTransform().SetParent(&mouth.GetTransform(), true);
    // Moving the mouth before the alien becomes a resource means the point must follow the carried
    // body, not the place where the alien fell.
    mouth.GetTransform().SetPosition(Vector3(4.0f, 0.4f, 1.0f));
    Engine::Transform* point = nullptr;
    EXPECT_TRUE(alien.TryGetAsResource(point));
    Engine::SceneObject& resource = scene.world.CreateObject("AlienResource");
    resource.GetTransform().SetPosition(point->GetPosition());
    alien.GetTransform().SetParent(&resource.GetTransform(), true);
    resource.GetTransform().SetPosition(Vector3(-2.0f, 1.5f, 3.0f));
    return {mouth, resource};
}

// One part's place in the hierarchy. The parent is compared by address, so a part hung under the
// wrong node shows even when its local position matches.
struct Placement {
    Engine::Transform* parent;
    Vector3 localPosition;
    Engine::Quaternion localRotation;
};

// Walks the tree with an explicit stack, so an unchanged hierarchy gives the same order each time
// and two lists can be compared index by index. With children A and B, where B holds B1 and A
// holds A1, the order is A, B, B1, A1. The root itself is left out, because spawning and carrying
// change its parent and position.
std::vector<Placement> PlacementsBelow(Engine::Transform& root) {
    std::vector<Placement> placements;
    std::vector<Engine::Transform*> pending{&root};
    while (!pending.empty()) {
        Engine::Transform* node = pending.back();
        pending.pop_back();
        for (Engine::Transform* child : node->Children()) {
            placements.push_back({child->GetParent(), child->GetLocalPosition(), child->GetLocalRotation()});
            pending.push_back(child);
        }
    }
    return placements;
}

} // namespace

TEST(Alien, OnlyTheFirstBiteOnAFullHealthAlienBleedsUntilItHasHealed) {
    AlienScene scene;
    Alien& alien = scene.SpawnAuthored(kStillAggressor, Vector3(2.0f, 0.0f, 1.0f));
    TestPet& pet = scene.AddPet(Vector3(3.0f, 0.0f, 1.0f));
    scene.Frames(2);
    alien.TakeDamage(1.0f, &pet);
    const double bitten = scene.Now();
    scene.Frames(3);
    // Three frames, or 0.05 seconds, after the first bite: its blood is still pending, and this
    // bite on an injured alien must not add a second effect.
    alien.TakeDamage(1.0f, &pet);
    EXPECT_TRUE(scene.bloodPlays.empty()) << "a moment after the bite, not at once";
    scene.Seconds(0.2f);
    ASSERT_EQ(scene.bloodPlays.size(), 1u);
    // The effect can only start on a frame, so one and a half frames, 0.025 seconds, are allowed
    // around the configured delay.
    EXPECT_NEAR(scene.bloodTimes[0] - bitten, 0.1, 1.5 * kFrame);
    EXPECT_LT(Engine::Distance(scene.bloodPlays[0], alien.GetTransform().GetPosition() + Vector3(0.0f, 0.7f, 0.0f)), 1e-3f)
        << "above the alien, which stood its ground";

    alien.TakeDamage(1.0f, &pet);
    scene.Seconds(0.2f);
    EXPECT_EQ(scene.bloodPlays.size(), 1u) << "later bites on an injured alien do not bleed";
    // A timeout is not checked here; an alien still injured after three seconds would not bleed
    // again, and the last count would stay at 1.
    scene.Until([&] { return !alien.IsInjured(); }, 3.0f);
    alien.TakeDamage(1.0f, &pet);
    scene.Seconds(0.2f);
    EXPECT_EQ(scene.bloodPlays.size(), 2u) << "healed to full, it bleeds again";
}

TEST(Alien, TheBiterBecomesTheTargetAndLeavingTheFarZoneForgetsOnlyThatPet) {
    struct LeaveCase {
        bool targetLeaves;
        bool targetKept;
    };
    // The same move is made once by the target and once by the bystander, so forgetting the target
    // on just any departure would fail the second case.
    for (const LeaveCase test : {LeaveCase{true, false}, LeaveCase{false, true}}) {
        AlienScene scene;
        Alien& alien = scene.SpawnAuthored(kStill);
        TestPet& biter = scene.AddPet(Vector3(1.0f, 0.0f, 0.0f));
        TestPet& other = scene.AddPet(Vector3(-1.0f, 0.0f, 0.0f));
        // Both pets need to be registered inside the zone first, so that moving away counts as
        // leaving it.
        scene.Frames(2);
        alien.TakeDamage(1.0f, &biter);
        EXPECT_EQ(alien.TargetPet(), &biter);
        (test.targetLeaves ? biter : other).GetTransform().SetPosition(Vector3(15.0f, 0.0f, 0.0f));
        scene.Frames(3);
        EXPECT_EQ(alien.TargetPet() == &biter, test.targetKept) << test.targetLeaves;
    }
}

TEST(Alien, DamageDealersAreCountedOnceAndDestroyedPetsStopCounting) {
    AlienScene scene;
    Alien& alien = scene.SpawnAuthored(kStill);
    TestPet& first = scene.AddPet(Vector3(1.0f, 0.0f, 0.0f));
    TestPet& second = scene.AddPet(Vector3(-1.0f, 0.0f, 0.0f));
    alien.AddDamageDealer(first);
    // Adding the same pet again must not raise the count, so the total after the next line is 2
    // and a single removal is enough to forget it.
    alien.AddDamageDealer(first);
    alien.AddDamageDealer(second);
    EXPECT_EQ(alien.DamageDealerCount(), 2);
    alien.RemoveDamageDealer(first);
    EXPECT_EQ(alien.DamageDealerCount(), 1);
    EXPECT_FALSE(alien.HasDamageDealer(first));
    alien.AddDamageDealer(first);
    // A pet destroyed mid-bite never removes itself; it must not keep the alien occupied.
    scene.world.DestroyImmediate(second.GetSceneObject());
    // No frame is stepped after the destruction, so the count itself has to pass over the dead
    // pet. From here on, the reference second must not be used.
    EXPECT_EQ(alien.DamageDealerCount(), 1);
    EXPECT_TRUE(alien.HasDamageDealer(first));
}

TEST(Alien, OnlyADeadAlienIsGrabbedOrTurnedIntoABodyAndOnlyOnce) {
    AlienScene scene;
    Alien& alien = scene.SpawnAuthored(kStill);
    scene.Frames(2);
    Engine::Rigidbody* body = nullptr;
    Engine::Transform* point = nullptr;
    EXPECT_FALSE(alien.TryGrab(body)) << "a mouth cannot take a part of a living alien";
    EXPECT_FALSE(alien.TryGetAsResource(point));
    EXPECT_FALSE(alien.IsGrabbed());
    EXPECT_FALSE(alien.IsResource());

    // 1000 is far above the maximum health of 30, and a null attacker is accepted: a death needs
    // no biter.
    alien.TakeDamage(1000.0f, nullptr);
    scene.Seconds(0.5f);
    EXPECT_TRUE(alien.TryGrab(body));
    EXPECT_EQ(body, alien.GrabBody());
    Engine::Rigidbody* second = nullptr;
    EXPECT_FALSE(alien.TryGrab(second)) << "the second pet gets nothing";
    // A refused call leaves the out parameter as it was, so a caller that starts with null can
    // tell it got nothing.
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(alien.IsGrabbed());

    // Having been grabbed does not stop the body from becoming a resource; the two claims are
    // separate, and each is granted once.
    EXPECT_TRUE(alien.TryGetAsResource(point));
    EXPECT_EQ(point, &alien.GrabBody()->GetTransform());
    EXPECT_TRUE(alien.GrabBody()->IsKinematic()) << "the fallen body froze";
    const Vector3 frozen = point->GetPosition();
    Engine::Transform* again = nullptr;
    EXPECT_FALSE(alien.TryGetAsResource(again));
    EXPECT_EQ(again, nullptr);
    scene.Seconds(0.5f);
    EXPECT_LT(Engine::Distance(point->GetPosition(), frozen), 1e-4f);
    EXPECT_TRUE(alien.IsResource());
}

TEST(Alien, AGrabbedBodyHangsStillFromTheMouthThatCarriesIt) {
    AlienScene scene;
    Alien& alien = scene.Spawn(kCoward);
    scene.Frames(2);
    alien.TakeDamage(1000.0f, nullptr);
    scene.Seconds(1.5f);
    Engine::SceneObject& mouth = scene.world.CreateObject("Mouth");
    // The 0.6 gap gives the body a clear offset from the mouth, so snapping to the mouth would
    // show as well as falling.
    mouth.GetTransform().SetPosition(alien.GrabBody()->GetTransform().GetPosition() + Vector3(0.0f, 0.6f, 0.0f));
    Engine::Rigidbody* body = nullptr;
    ASSERT_TRUE(alien.TryGrab(body));
    body->GetTransform().SetParent(&mouth.GetTransform(), true);
    const Vector3 held = body->GetTransform().GetLocalPosition();
    // In 60 frames the mouth travels 3 units along x and 1.2 along z. The body's local position
    // stays constant only if it follows every step and physics does not pull it back.
    for (int frame = 0; frame < 60; ++frame) {
        mouth.GetTransform().Translate(Vector3(0.05f, 0.0f, 0.02f));
        scene.Frames(1);
    }
    EXPECT_LT(Engine::Distance(body->GetTransform().GetLocalPosition(), held), 1e-3f) << "carried, not dropped";
    EXPECT_FALSE(body->GetSceneObject().GetComponent<Engine::Collider>()->IsEnabled()) << "and it bumps into nothing";
}

TEST(Alien, APooledAlienComesBackWholeAliveAndInANewGenerationWhileOldHandlesReadAsGone) {
    AlienScene scene;
    Alien& alien = scene.Spawn(kAggressor, Vector3(1.0f, 0.0f, 1.0f));
    Engine::Transform& root = alien.GetTransform();
    // Recorded before any frame is stepped, so walking or dying has not yet moved a limb.
    const std::vector<Placement> built = PlacementsBelow(root);
    scene.Seconds(0.5f);
    const Engine::Ref<Alien> chased(alien);
    ASSERT_EQ(chased.Get(), &alien);

    alien.TakeDamage(1000.0f, nullptr);
    scene.Seconds(1.5f);
    Carry carry = CarryAway(scene, alien);
    EXPECT_EQ(chased.Get(), &alien) << "the same life all the way to the backpack";
    // The alien's root is still a child of the resource, so it has to be parked before that object
    // is destroyed or it would be destroyed too. The checks that follow step no frame, so parking
    // must take effect at once.
    alien.Release(true);
    scene.world.Destroy(carry.resource);   // the owner drops the body object once the alien is parked
    EXPECT_EQ(chased.Get(), nullptr) << "a parked alien is gone for its holders";
    EXPECT_EQ(carry.mouth.GetTransform().GetChildCount(), 0) << "the mouth let go of the body part";

    // Every part is home again, posed as built, before it waits in the pool.
    const std::vector<Placement> parked = PlacementsBelow(root);
    // Stops the test on a size mismatch, as the loop below indexes both lists by the same i.
    ASSERT_EQ(parked.size(), built.size());
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(parked[i].parent, built[i].parent) << i;
        EXPECT_LT(Engine::Distance(parked[i].localPosition, built[i].localPosition), 1e-4f) << i;
    }
    EXPECT_TRUE(alien.GrabBody()->IsKinematic());
    EXPECT_FALSE(alien.GrabBody()->GetSceneObject().GetComponent<Engine::Collider>()->IsEnabled());
    scene.Frames(2);

    Alien& reused = scene.Spawn(kAggressor, Vector3(-3.0f, 0.0f, 2.0f));
    ASSERT_EQ(&reused, &alien) << "the pool lends the parked alien out again";
    // The address is the same as before, so the handle cannot rely on the pointer alone: it has to
    // tell one loan of the object from the next.
    EXPECT_EQ(chased.Get(), nullptr) << "a stale handle never reaches the live alien made of it";
    EXPECT_FALSE(chased);
    const Engine::Ref<Alien> fresh(reused);
    EXPECT_EQ(fresh.Get(), &reused);
    EXPECT_FALSE(fresh == chased);
    EXPECT_TRUE(reused.IsAlive());
    EXPECT_FALSE(reused.IsInjured());
    EXPECT_FALSE(reused.IsGrabbed());
    EXPECT_FALSE(reused.IsResource());
    EXPECT_EQ(reused.TargetPet(), nullptr);
    EXPECT_EQ(reused.CurrentBehavior(), Kind::Idle);
    // A lent alien stays under its kind's pool container; the resource it was carried by is no
    // longer its parent.
    EXPECT_EQ(root.GetParent(), Common::ObjectPool::Pool::GetContainer(Common::ObjectPool::Pool::IdOf(kAggressor)));
    EXPECT_LT(Engine::Distance(root.GetPosition(), Vector3(-3.0f, 0.0f, 2.0f)), 0.05f);

    scene.Until([&] { return reused.CurrentBehavior() == Kind::Walk; }, 5.0f);
    const Vector3 start = root.GetPosition();
    scene.Seconds(1.0f);
    EXPECT_GT(Engine::Distance(root.GetPosition(), start), 0.5f) << "it walks again";
    Engine::Rigidbody* body = nullptr;
    EXPECT_FALSE(reused.TryGrab(body)) << "nothing grabs a live alien";
    reused.TakeDamage(1000.0f, nullptr);
    // No frame passes between the death and the grab, so a body can be caught the moment it dies.
    EXPECT_TRUE(reused.TryGrab(body)) << "and it can be caught again in its new life";
}

// Watchers hold Refs to the alien, which read as gone once it is parked: they could not end these themselves.
TEST(Alien, ParkingEndsWhatWasWatchingItsDeath) {
    AlienScene scene;
    Alien& alien = scene.Spawn(kCoward);
    scene.Frames(2);
    int deaths = 0;
    alien.OnDie.Subscribe([&](Alien&) { ++deaths; });
    alien.Release(true);   // parked alive, as a level going away parks its aliens
    scene.Frames(2);
    Alien& reused = scene.Spawn(kCoward);
    // Unless the same object comes back, a count of zero deaths would prove nothing about the old
    // subscription.
    ASSERT_EQ(&reused, &alien);
    scene.Frames(2);
    reused.TakeDamage(1000.0f, nullptr);
    scene.Frames(2);
    EXPECT_EQ(deaths, 0) << "the next loan's death is not the watched one's";
}

TEST(Alien, AnAlienThatLostABodyPartIsDestroyedInsteadOfPooled) {
    AlienScene scene;
    Alien& alien = scene.Spawn(kCoward);
    scene.Frames(2);
    alien.TakeDamage(1000.0f, nullptr);
    scene.Frames(2);
    Carry carry = CarryAway(scene, alien);
    // The grab body is a child of the mouth by now, so it is destroyed along with it and the alien
    // can no longer be made whole.
    scene.world.DestroyImmediate(carry.mouth);   // the carrying pet went, the body part with it
    const Engine::LifetimeRef<Alien> lost(alien);   // destroyed, not merely parked
    alien.Release(true);
    // The check waits for one step, which leaves room for a destruction carried out at the end of
    // the frame.
    scene.Frames(1);
    EXPECT_FALSE(lost.IsAlive());

    Alien& next = scene.Spawn(kCoward, Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(next.IsAlive());
    ASSERT_NE(next.GrabBody(), nullptr);
    // The replacement owns its grab body, so the pool did not hand out the incomplete alien.
    EXPECT_TRUE(next.GrabBody()->GetTransform().IsChildOf(next.GetTransform()));
}

// A switch to a behaviour the kind lacks is ignored and leaves the current one running. No frame
// is stepped, so SwitchBehavior must accept or refuse immediately.
TEST(Alien, AnAlienOfTheCowardKindCannotAttackAndAnAggressorCannotPanic) {
    AlienScene scene;
    Alien& coward = scene.Spawn(kCoward);
    Alien& aggressor = scene.Spawn(kAggressor, Vector3(3.0f, 0.0f, 0.0f));
    coward.SwitchBehavior(Kind::Attack);
    aggressor.SwitchBehavior(Kind::Panic);
    EXPECT_EQ(coward.CurrentBehavior(), Kind::Idle);
    EXPECT_EQ(aggressor.CurrentBehavior(), Kind::Idle);
    coward.SwitchBehavior(Kind::Panic);
    aggressor.SwitchBehavior(Kind::Attack);
    EXPECT_EQ(coward.CurrentBehavior(), Kind::Panic);
    EXPECT_EQ(aggressor.CurrentBehavior(), Kind::Attack);
}

// Expected values are read from each alien's own configuration instead of being written out, so
// rebalancing the assets does not break the test.
TEST(Alien, TheCatchWorthComesFromTheConfiguration) {
    AlienScene scene;
    Alien& coward = scene.Spawn(kCoward);
    Alien& aggressor = scene.Spawn(kAggressor, Vector3(3.0f, 0.0f, 0.0f));
    scene.Frames(1);
    for (Alien* alien : {&coward, &aggressor}) {
        EXPECT_EQ(alien->Weight(), alien->Config().Weight());
        EXPECT_FLOAT_EQ(alien->ExperienceToPlayer(), alien->Config().ExperienceToPlayer());
        EXPECT_EQ(alien->Cost().size(), alien->Config().Cost().size());
        ASSERT_TRUE(alien->ResourceData().has_value());
        EXPECT_FLOAT_EQ(alien->Character()->GetHealth()->MaxHealth(), alien->Config().Character().MaxHealth());
    }
    EXPECT_EQ(coward.AlienType(), Gameplay::Characters::AlienType::Coward);
    EXPECT_EQ(aggressor.AlienType(), Gameplay::Characters::AlienType::Aggressor);
}
