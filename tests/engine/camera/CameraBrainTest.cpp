/*
 * Checks where CameraBrain puts the main camera when several virtual cameras compete. The highest
 * priority wins, the first pick is taken at once, and a later change of pick starts the default
 * blend, which advances in game time. The tests change priorities, blend settings or targets
 * between steps and read the brain's own transform afterwards.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// The world is declared first because the brain and the player are created from it.
struct Rig {
    World world;
    CameraBrain& brain = world.CreateObject("Main Camera").AddComponent<CameraBrain>();
    SceneObject& player = world.CreateObject("Player");

    VirtualCamera& AddCamera(const char* name, Vector3 position, int priority) {
        auto& camera = world.CreateObject(name).AddComponent<VirtualCamera>();
        camera.GetTransform().SetPosition(position);
        camera.SetPriority(priority);
        return camera;
    }
    Vector3 Position() { return brain.GetTransform().GetPosition(); }
    void Run(float seconds) {
        // The small slack absorbs rounding in the repeated 0.1 additions: 0.5 s takes five steps,
        // not six. A part step counts as a whole one, so 0.55 s takes six.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) world.Step(0.1f);
    }
};

} // namespace

TEST(CameraBrain, FollowsTheHighestPriorityCameraAndCutsOnTheFirstFrame) {
    Rig rig;
    rig.AddCamera("Low", {0, 0, 0}, 0);
    rig.AddCamera("High", {10, 0, 0}, 1);
    rig.world.Step(0.1f);
    EXPECT_FLOAT_EQ(rig.Position().x, 10.0f);
}

TEST(CameraBrain, BlendsOverTheDefaultBlendInGameTime) {
    struct Case { BlendStyle style; float halfway; };
    for (auto [style, halfway] : {Case{BlendStyle::Linear, 5.0f}, Case{BlendStyle::EaseInOut, 5.0f}, Case{BlendStyle::Cut, 10.0f}}) {
        Rig rig;
        rig.brain.defaultBlend.style = style;
        rig.brain.defaultBlend.time = 1.0f;
        auto& a = rig.AddCamera("A", {0, 0, 0}, 1);
        auto& b = rig.AddCamera("B", {10, 0, 0}, 0);
        // Makes A the live camera first, so that the change to B has something to blend from.
        rig.world.Step(0.1f);
        b.SetPriority(1);
        a.SetPriority(0);
        rig.world.Step(0.1f);   // the switch frame starts the blend
        // Five steps bring the one-second blend to 0.5. Linear and the symmetric ease both give x
        // = 5 there, while a cut is already at 10.
        rig.Run(0.5f);
        EXPECT_NEAR(rig.Position().x, halfway, 0.01f) << static_cast<int>(style);
        EXPECT_EQ(rig.brain.IsBlending(), style != BlendStyle::Cut);
        rig.world.GetTime().timeScale = 0.0f;
        // Twenty steps would finish the blend if it ran on unscaled time.
        rig.Run(2.0f);
        EXPECT_NEAR(rig.Position().x, halfway, 0.01f) << "a paused game pauses the blend";
        rig.world.GetTime().timeScale = 1.0f;
        rig.Run(1.0f);
        EXPECT_NEAR(rig.Position().x, 10.0f, 1e-4f);
    }
}

TEST(CameraBrain, FramingFollowSitsBehindItsTargetAlongItsForward) {
    Rig rig;
    auto& follow = rig.AddCamera("Follow", {0, 0, 0}, 1);
    follow.GetTransform().SetRotation(Euler(45, 0, 0));
    // Pitch 45 makes forward about (0, -0.71, 0.71). Ten units back from (3, 0, 4) is about (3,
    // 7.07, -3.07), above and behind the player.
    follow.SetBody<FramingFollow>().cameraDistance = 10.0f;
    follow.SetFollow(&rig.player.GetTransform());
    rig.player.GetTransform().SetPosition({3, 0, 4});
    rig.world.Step(0.1f);
    const Vector3 expected = Vector3(3, 0, 4) - (Euler(45, 0, 0) * Vectors::Forward) * 10.0f;
    EXPECT_NEAR(glm::length(rig.Position() - expected), 0.0f, 1e-4f);
    EXPECT_GT(rig.Position().y, 0.0f) << "looking down at the player from above";
}

TEST(CameraBrain, NoiseShakesOnlyWithAGainAndDestroyedCamerasDropOut) {
    Rig rig;
    auto& main = rig.AddCamera("Main", {0, 0, 0}, 1);
    auto& noise = main.AddNoise();
    // Noise that was just added has no effect until its gain is raised.
    rig.Run(0.5f);
    EXPECT_FLOAT_EQ(glm::length(rig.Position()), 0.0f);
    noise.amplitudeGain = 1.0f;
    rig.Run(0.55f);
    EXPECT_GT(glm::length(rig.Position()), 0.0f);

    rig.AddCamera("Other", {5, 0, 0}, 0);
    rig.world.Destroy(main.GetSceneObject());
    rig.world.Step(0.1f);
    // Set between the two steps: Main goes at the end of the first, so the switch to Other falls
    // in the second and must find Cut in place to reach x = 5 at once.
    rig.brain.defaultBlend.style = BlendStyle::Cut;
    rig.world.Step(0.1f);
    EXPECT_FLOAT_EQ(rig.Position().x, 5.0f);
}
