/*
 * Checks the guide arrow that points a character to a target: when it appears, how it fades with
 * distance, which way it faces and how it is removed. Activate creates the arrow but leaves it
 * hidden, and the frames after that decide whether it shows, so the tests step the world between
 * activating and reading. Some scenes use the default settings and others route over the
 * navigation mesh. The mesh is built before the component is added, so a route can be found from
 * the first frame.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/player/navigation/GpsArrow.h"
#include "game/player/navigation/PlayerGPS.h"

namespace {

using Engine::Vector3;
using Gameplay::Characters::GpsArrow;
using Gameplay::Characters::PlayerGPS;

constexpr float kFrame = 1.0f / 60.0f;

// A character standing at the origin of a 20 x 20 ground, with a target somewhere on or off it.
struct GpsScene {
    Engine::World world;
    Engine::SceneObject& character = world.CreateObject("Character");
    Engine::SceneObject& target = world.CreateObject("Target");
    PlayerGPS* gps = nullptr;

    explicit GpsScene(PlayerGPS::Settings settings = {}) {
        auto& ground = world.CreateObject("Ground").AddComponent<Engine::NavMeshSource>();
        ground.GetGeometry().AddGround(Vector3(0.0f), Engine::Vector2(20.0f, 20.0f));
        world.System<Engine::NavigationWorld>().Build({});
        gps = &character.AddComponent<PlayerGPS>();
        gps->Setup({}, std::move(settings));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // Hidden arrows have to count too: the first test expects 1 while the arrow's object is still
    // inactive.
    int ArrowCount() const { return static_cast<int>(world.FindObjectsOfType<GpsArrow>(true).size()); }
};

PlayerGPS::Settings OnTheMesh() {
    PlayerGPS::Settings settings;
    settings.useNavMesh = true;
    return settings;
}

} // namespace

TEST(PlayerGPS, ActivatingTwiceLeavesOneArrowThatShowsAfterAFrame) {
    GpsScene scene;
    scene.target.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 8.0f));
    scene.gps->Activate(scene.target.GetTransform());
    scene.gps->Activate(scene.target.GetTransform());
    EXPECT_EQ(scene.ArrowCount(), 1);
    EXPECT_FALSE(scene.gps->Arrow()->GetSceneObject().IsActiveSelf()) << "hidden until the next frame";
    scene.Frames(1);
    EXPECT_TRUE(scene.gps->Arrow()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(scene.gps->Arrow()->Text()->GetText(), "8M.");
}

TEST(PlayerGPS, FadesWithDistanceAndPointsAlongTheRoute) {
    struct Case {
        const char* name;
        Vector3 target;
        float fadeLength;
        float alpha;
    };
    // The half-way case fixes the fade's start for a linear fade: (3.5 - 1) / 5 = 0.5, so it
    // begins at 1 unit. At 7 units the result 6 / 5 is held at 1. With no length there is nothing
    // to divide by, and the alpha goes straight from 0 to 1 at the start.
    const Case cases[] = {
        {"inside the fade start", Vector3(0.5f, 0.0f, 0.0f), 5.0f, 0.0f},
        {"half way through the fade", Vector3(0.0f, 0.0f, 3.5f), 5.0f, 0.5f},
        {"beyond the fade", Vector3(-7.0f, 0.0f, 0.0f), 5.0f, 1.0f},
        {"a fade of no length, past its start", Vector3(0.0f, 0.0f, -2.0f), 0.0f, 1.0f},
        {"a fade of no length, before its start", Vector3(0.0f, 0.0f, 0.5f), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        PlayerGPS::Settings settings = OnTheMesh();
        // Changes the length only; the start keeps its default in every case.
        settings.hideDistance.y = c.fadeLength;
        GpsScene scene(settings);
        scene.target.GetTransform().SetPosition(c.target);
        scene.gps->Activate(scene.target.GetTransform());
        scene.Frames(3);
        GpsArrow* arrow = scene.gps->Arrow();
        ASSERT_NE(arrow, nullptr) << c.name;
        EXPECT_NEAR(arrow->GetAlpha(), c.alpha, 1e-3f) << c.name;
        const Vector3 forward = arrow->GetTransform().Forward();
        // Nothing stands on the ground, so the route is a straight line to the target. A dot
        // product above 0.99 allows about 8 degrees of error, and it must hold even where the
        // arrow is fully faded.
        EXPECT_GT(glm::dot(forward, Engine::Normalized(c.target)), 0.99f) << c.name;
    }
}

TEST(PlayerGPS, ATargetFarOffTheMeshKeepsTheArrowHiddenUntilItComesBack) {
    GpsScene scene(OnTheMesh());
    // The ground ends at z = 10, so this target is 30 units past the edge, while z = 6 below is
    // back on it.
    scene.target.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 40.0f));
    scene.gps->Activate(scene.target.GetTransform());
    scene.Frames(5);
    EXPECT_FALSE(scene.gps->Arrow()->GetSceneObject().IsActiveSelf());
    scene.target.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 6.0f));
    scene.Frames(1);
    EXPECT_TRUE(scene.gps->Arrow()->GetSceneObject().IsActiveSelf()) << "it kept trying every frame";
}

TEST(PlayerGPS, StopDuringASlideKillsTheTweenAndRemovesTheArrow) {
    GpsScene scene;
    scene.target.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 8.0f));
    scene.gps->Activate(scene.target.GetTransform());
    scene.Frames(3);
    Engine::Transform* inner = scene.gps->Arrow()->Arrow();
    // Asserted first, because without a running tween the check after Stop would pass without
    // proving anything.
    ASSERT_TRUE(Engine::Tweens::IsTweening(*inner));
    scene.gps->Stop();
    EXPECT_FALSE(Engine::Tweens::IsTweening(*inner));
    EXPECT_EQ(scene.gps->Arrow(), nullptr);
    EXPECT_EQ(scene.ArrowCount(), 0);
    // Further frames must not bring the guide back to life after Stop.
    scene.Frames(3);
    EXPECT_FALSE(scene.gps->IsActive());
}
