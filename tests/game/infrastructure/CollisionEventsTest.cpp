/*
 * Checks that CollisionEvents<Pickup> narrows a CollisionChecker's events down to objects carrying
 * a Pickup. The checker sits on a zone or the ground and relays contacts; the filter subscribes to
 * it when constructed and raises its own events with the Pickup found. Heard writes these down as
 * text, so one comparison covers their order and number. The filter needs its checker while it
 * unsubscribes, so each test declares the world first and lets the filter go before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/infrastructure/CollisionChecker.h"
#include "game/infrastructure/CollisionEvents.h"

using namespace Engine;
using Infrastructure::CollisionChecker;
using Infrastructure::CollisionEvents;

namespace {

constexpr float kStep = 0.02f;   // one fixed step per frame

// An empty marker: its presence on an object is all the filter looks for.
class Pickup : public Component {};

void StepFrames(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kStep);
}

SceneObject& MakeFloatingBall(World& world, std::string name, Vector3 position) {
    SceneObject& ball = world.CreateObject(std::move(name));
    ball.GetTransform().SetPosition(position);
    // Without gravity the balls stay where they are put, so only the tests move them in or out of
    // the zone.
    ball.AddComponent<Rigidbody>().SetUseGravity(false);
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    return ball;
}

CollisionChecker& MakeCheckedZone(World& world, Vector3 position) {
    SceneObject& zone = world.CreateObject("Zone");
    zone.GetTransform().SetPosition(position);
    auto& sphere = zone.AddComponent<SphereCollider>();
    sphere.SetRadius(1.0f);
    sphere.SetTrigger(true);
    return zone.AddComponent<CollisionChecker>();
}

// Each line joins the event and the component's name, as in "Enter Coin".
struct Heard {
    std::vector<std::string> lines;
    void Add(const char* what, const Component& target) { lines.push_back(std::string(what) + " " + target.GetName()); }
};

TEST(CollisionEvents, TriggerEventsReachOnlyObjectsCarryingTheTarget) {
    World world;
    CollisionChecker& checker = MakeCheckedZone(world, Vector3(0.0f));
    int relayedEnters = 0;
    checker.OnTriggerEnteredEvent.Subscribe([&](Collider&) { ++relayedEnters; });
    CollisionEvents<Pickup> pickups(checker);
    Heard heard;
    pickups.OnTargetTriggerEnteredEvent.Subscribe([&](Pickup& p) { heard.Add("Enter", p); });
    pickups.OnTargetTriggerExitEvent.Subscribe([&](Pickup& p) { heard.Add("Exit", p); });

    // At 0.5 from the centre with radius 0.25, both balls lie wholly inside the zone of radius 1,
    // and 1.0 apart they do not touch each other. The Pickup is added before the first step, so it
    // is there when the enter event comes.
    SceneObject& coin = MakeFloatingBall(world, "Coin", Vector3(0.0f, 0.0f, 0.5f));
    coin.AddComponent<Pickup>();
    SceneObject& rock = MakeFloatingBall(world, "Rock", Vector3(0.0f, 0.0f, -0.5f));
    StepFrames(world, 2);
    EXPECT_EQ(relayedEnters, 2) << "the checker relays every collider";
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"Enter Coin"}));

    // Both balls leave, but only the coin's exit may be heard.
    coin.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    rock.GetTransform().SetPosition(Vector3(-10.0f, 0.0f, 0.0f));
    StepFrames(world, 2);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"Enter Coin", "Exit Coin"}));
}

TEST(CollisionEvents, CollisionEventsHandOverTheOtherBodysTarget) {
    World world;
    SceneObject& ground = world.CreateObject("Ground");
    ground.GetTransform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    ground.AddComponent<BoxCollider>().SetSize(Vector3(20.0f, 1.0f, 20.0f));
    CollisionChecker& checker = ground.AddComponent<CollisionChecker>();
    CollisionEvents<Pickup> pickups(checker);
    Heard heard;
    pickups.OnTargetCollisionEnteredEvent.Subscribe([&](Pickup& p) { heard.Add("Hit", p); });

    SceneObject& crate = world.CreateObject("Crate");
    crate.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<SphereCollider>();
    crate.AddComponent<Pickup>();
    // Lands like the crate but carries no Pickup, and starts 3 to the side so that the two do not
    // meet.
    SceneObject& stone = world.CreateObject("Stone");
    stone.GetTransform().SetPosition(Vector3(3.0f, 1.0f, 0.0f));
    stone.AddComponent<Rigidbody>();
    stone.AddComponent<SphereCollider>();
    // 60 steps of 0.02 s make 1.2 s, while a free fall of 1 m takes about 0.45 s under earth
    // gravity.
    StepFrames(world, 60);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"Hit Crate"}));
}

TEST(CollisionEvents, AFilterDestroyedBeforeItsCheckerLeavesNoHandlerBehind) {
    World world;
    CollisionChecker& checker = MakeCheckedZone(world, Vector3(0.0f));
    auto pickups = std::make_unique<CollisionEvents<Pickup>>(checker);
    // Proves that the filter did subscribe; without this, the checks after the reset would pass
    // even if it never had.
    EXPECT_TRUE(checker.OnTriggerEnteredEvent.HasSubscribers());
    pickups.reset();
    EXPECT_FALSE(checker.OnTriggerEnteredEvent.HasSubscribers());
    EXPECT_FALSE(checker.OnCollisionExitEvent.HasSubscribers());

    SceneObject& coin = MakeFloatingBall(world, "Coin", Vector3(0.0f));
    coin.AddComponent<Pickup>();
    StepFrames(world, 2);   // a handler left behind would touch the freed filter here
}

} // namespace
