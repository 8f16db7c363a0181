/*
 * Moves a small collider in and out of a trigger zone and compares the zone's enter and exit
 * reports, kept as strings in arrival order. Reports only come from stepping the world, so each
 * test places the visitor or changes the zone, runs some frames and then reads the list. The later
 * zone tests cover the cases where no exit is reported: a restart, a disabled collider and a
 * deactivated zone. The last test stands apart and needs no frames at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerScene.h"
#include "engine/physics/SphereCollider.h"
#include "game/pets/AttackRadiusCircle.h"
#include "game/player/characters/InteractionZone.h"

using namespace PlayerTesting;
using Engine::Vector3;
using Gameplay::Characters::InteractionZone;

namespace {

// A zone of radius 1 at the origin and a small kinematic visitor that code moves around.
struct ZoneScene : Scene {
    InteractionZone& zone;
    Engine::SceneObject& visitor;
    std::vector<std::string> reports;

    // The base Scene is constructed first, so its world and ground exist by the time the two
    // makers run.
    ZoneScene() : zone(MakeZone(world)), visitor(MakeVisitor(world)) {
        zone.OnZoneEnter.Subscribe([this](Engine::Collider& other) { reports.push_back("enter " + other.GetName()); });
        zone.OnZoneExit.Subscribe([this](Engine::Collider& other) { reports.push_back("exit " + other.GetName()); });
    }

    void Place(Vector3 position) { visitor.GetTransform().SetPosition(position); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(reports.begin(), reports.end(), line)); }

private:
    static InteractionZone& MakeZone(Engine::World& world) {
        Engine::SceneObject& object = world.CreateObject("Zone");
        object.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
        auto& sphere = object.AddComponent<Engine::SphereCollider>();
        sphere.SetTrigger(true);
        auto& zone = object.AddComponent<InteractionZone>();
        zone.Init(1.0f);
        return zone;
    }
    static Engine::SceneObject& MakeVisitor(Engine::World& world) {
        Engine::SceneObject& object = world.CreateObject("Visitor");
        // Five units out is beyond the reach of a zone of radius 1, so a fresh scene starts
        // without an overlap.
        object.GetTransform().SetPosition(Vector3(-5.0f, 1.0f, 0.0f));
        // Kinematic, so gravity and contacts leave the visitor where Place puts it.
        object.AddComponent<Engine::Rigidbody>().SetKinematic(true);
        object.AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
        return object;
    }
};

} // namespace

TEST(InteractionZone, ReportsAColliderPassingThroughOnceEachWay) {
    ZoneScene scene;
    for (int frame = 0; frame <= 120; ++frame) {
        // Goes from x = -3 to 3 in 120 steps of 0.05 units. The two radii sum to 1.25, so the
        // visitor cannot jump over the zone between frames.
        scene.Place(Vector3(-3.0f + 6.0f * static_cast<float>(frame) / 120.0f, 1.0f, 0.0f));
        scene.Frames(1);
    }
    scene.Frames(5);
    EXPECT_EQ(scene.reports, (std::vector<std::string>{"enter Visitor", "exit Visitor"}));
}

TEST(InteractionZone, InitSetsTheSphereRadius) {
    ZoneScene scene;
    // At a distance of 2 the visitor is outside the reach of 1 + 0.25. After Init(3.0f) the reach
    // is 3.25, so it counts as entering although it never moved.
    scene.Place(Vector3(2.0f, 1.0f, 0.0f));
    scene.Frames(5);
    EXPECT_TRUE(scene.reports.empty());
    scene.zone.Init(3.0f);
    EXPECT_FLOAT_EQ(scene.zone.Radius(), 3.0f);
    scene.Frames(5);
    EXPECT_EQ(scene.reports, (std::vector<std::string>{"enter Visitor"}));
}

TEST(InteractionZone, RestartReportsAColliderStillInsideExactlyOnceMore) {
    ZoneScene scene;
    scene.Place(Vector3(0.0f, 1.0f, 0.0f));
    scene.Frames(5);
    ASSERT_EQ(scene.Count("enter Visitor"), 1);
    scene.zone.Restart();
    EXPECT_TRUE(scene.zone.IsRestarting());
    scene.Frames(10);
    EXPECT_FALSE(scene.zone.IsRestarting());
    EXPECT_EQ(scene.reports, (std::vector<std::string>{"enter Visitor", "enter Visitor"})) << "no exit in between";
}

TEST(InteractionZone, ADisabledColliderLeavesWithoutAnExitAndEntersAgainWhenEnabled) {
    ZoneScene scene;
    scene.Place(Vector3(0.0f, 1.0f, 0.0f));
    scene.Frames(5);
    auto* sphere = scene.visitor.GetComponent<Engine::SphereCollider>();
    // Only the collider is switched; the visitor stays in place, so the second entry can come from
    // nothing but enabling it again.
    sphere->SetEnabled(false);
    scene.Frames(5);
    EXPECT_EQ(scene.reports, (std::vector<std::string>{"enter Visitor"}));
    sphere->SetEnabled(true);
    scene.Frames(5);
    EXPECT_EQ(scene.reports, (std::vector<std::string>{"enter Visitor", "enter Visitor"}));
}

TEST(InteractionZone, ARestartCutShortByDeactivationLeavesTheColliderOn) {
    ZoneScene scene;
    scene.Place(Vector3(0.0f, 1.0f, 0.0f));
    scene.Frames(5);
    scene.zone.Restart();
    // No frame has run since Restart, so the deactivation catches it unfinished. The collider must
    // be on afterwards, or the zone would stay deaf for good.
    scene.zone.GetSceneObject().SetActive(false);
    scene.Frames(5);
    scene.zone.GetSceneObject().SetActive(true);
    scene.Frames(5);
    EXPECT_TRUE(scene.zone.GetComponent<Engine::SphereCollider>()->IsEnabled());
    EXPECT_EQ(scene.Count("enter Visitor"), 2) << "the zone works again once back";
}

TEST(AttackRadiusCircle, ScalesToTheRadiusAndShowsAndHidesItsObject) {
    Engine::World world;
    Engine::SceneObject& object = world.CreateObject("Circle");
    auto& circle = object.AddComponent<Gameplay::Characters::AttackRadiusCircle>();
    circle.SetRadius(2.5f);
    // The scale equals the radius, not the diameter, on all three axes.
    EXPECT_EQ(object.GetTransform().GetLocalScale(), Vector3(2.5f));
    circle.Hide();
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_FALSE(circle.IsShown());
    circle.Show();
    EXPECT_TRUE(object.IsActiveInHierarchy());
}
