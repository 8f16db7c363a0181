/*
 * Runs the physics-driven player with a scripted stick and checks its speed, braking, turning,
 * animation and memory use. Exact speeds and step counts are measured in a floating scene, where
 * friction and gravity cannot disturb them; turning, walls and animation use the player on the
 * ground. A test sets the stick, lets frames pass and reads the body, the yaw or the animator.
 * Frames last 1/60 s but physics steps 0.02 s, so the measuring helpers go by the physics clock
 * and not by the frame count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerScene.h"
#include "tests/support/AllocationCounter.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/player/characters/CharacterAnimator.h"

using namespace PlayerTesting;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// With no ground under it, nothing but the movement changes the body's velocity: no contact
// friction, no gravity, and a data gravity push of 0.
struct FloatingScene : PlayerScene {
    // The extra JSON is pasted in after the first entry, so it must be empty or start with a
    // comma, as in ", \"slowDownDuration\": 0.5".
    explicit FloatingScene(std::string_view extraJson = "")
        : PlayerScene(std::string("{\"gravityForce\": 0") + std::string(extraJson) + "}", Vector3(0.0f, 5.0f, 0.0f)) {
        // The body's own gravity is separate from the data's gravityForce, so both have to be
        // switched off.
        player.Body()->SetUseGravity(false);
        Frames(2);
    }

    // Horizontal speed (units per second) measured over `seconds` of physics steps.
    float MeasureSpeed(float seconds, Vector3* direction = nullptr) {
        const Vector3 start = Position();
        // Divides by the physics time that really passed, since the requested time need not end on
        // a physics step.
        const double startTime = world.GetTime().fixedTime;
        Seconds(seconds);
        const Vector3 way = Position() - start;
        // Keeps the vertical part, unlike the speed below, so a caller can also check that the way
        // is level.
        if (direction) *direction = Engine::Normalized(way);
        return Engine::Magnitude(Vector3(way.x, 0.0f, way.z)) / static_cast<float>(world.GetTime().fixedTime - startTime);
    }

    // Physics steps from the first one that slows the body down until it stands still.
    int StepsToStop() {
        // The speed at the moment of the call is the reference, so the body must already be
        // running; from a standstill the result is 0.
        const float full = Engine::Magnitude(HorizontalVelocity());
        int steps = 0;
        bool slowing = false;
        for (int frame = 0; frame < 600; ++frame) {
            const double before = world.GetTime().fixedTime;
            Frames(1);
            // Some frames contain no physics step; counting them would make the result depend on
            // the frame rate.
            if (world.GetTime().fixedTime == before) continue;
            const float speed = Engine::Magnitude(HorizontalVelocity());
            // Stays true once set, so steps still run at full speed before the braking are left
            // out, while the first slower one counts.
            slowing = slowing || speed < full - 1e-4f;
            if (slowing) ++steps;
            if (speed < 1e-4f) return steps;
        }
        // Still moving after 600 frames, which is 10 s; -1 matches no expected count.
        return -1;
    }
};

Engine::SceneObject& MakeCamera(Engine::World& world, float pitch, float yaw) {
    Engine::SceneObject& camera = world.CreateObject("MainCamera");
    // The tag is what marks this object as the main camera; it carries no Camera component, only a
    // pose.
    camera.SetTag(Engine::Camera::kMainCameraTag);
    camera.GetTransform().SetPositionAndRotation(Vector3(0.0f, 10.0f, -10.0f), Engine::Euler(pitch, yaw, 0.0f));
    return camera;
}

float AnimatedSpeed(const PlayerScene& scene) {
    return scene.player.Animator()->GetAnimator()->GetFloat(Engine::Animator::StringToHash("Speed"));
}

} // namespace

struct SpeedCase {
    Vector2 stick;
    bool clampToMaxSpeed;
    float speedMultiplier;
    float expectedSpeed;
};
// The expected values build on a run speed of 6. With the clamp on, the stick gives just the
// direction, so its length does not matter above the threshold; with it off, speed is 6 x length x
// multiplier, as in 6 x 0.5 x 1 = 3.
constexpr SpeedCase kSpeedCases[] = {
    {{0.2f, 0.0f}, true, 1.0f, 6.0f},    // a barely deflected stick still runs at full speed
    {{0.0f, 0.5f}, false, 1.0f, 3.0f},   // without the clamp, half deflection is half speed
    {{0.6f, 0.8f}, true, 1.5f, 9.0f},    // the move-speed upgrade scales RunSpeed
    {{0.0f, -1.0f}, false, 0.5f, 3.0f},
    {{0.05f, 0.0f}, false, 1.0f, 0.0f},  // below a length of 0.1 the stick counts as released
};

TEST(PhysicsMovement, RunsAtRunSpeedTimesMultiplierAlongTheStick) {
    for (const SpeedCase& test : kSpeedCases) {
        FloatingScene scene;
        scene.Mover().SetClampToMaxSpeed(test.clampToMaxSpeed);
        scene.Movement().SetSpeedMultiplier(test.speedMultiplier);
        scene.stick.SetDirection(test.stick);
        // Lets the body get up to speed first, so the run-up does not lower the average.
        scene.Seconds(0.2f);
        Vector3 direction;
        EXPECT_NEAR(scene.MeasureSpeed(1.0f, &direction), test.expectedSpeed, 1e-3f) << test.stick.x << ", " << test.stick.y;
        // A body that stood still has no direction to compare.
        if (test.expectedSpeed > 0.0f) {
            const Vector3 expected = Engine::Normalized(Vector3(test.stick.x, 0.0f, test.stick.y));
            EXPECT_GT(glm::dot(direction, expected), 0.9999f) << test.stick.x << ", " << test.stick.y;
        }
    }
}

TEST(PhysicsMovement, StickDirectionIsRelativeToTheMainCameraProjectedOnTheGround) {
    FloatingScene scene;
    // Looking down at 45 degrees towards +x: pushing up walks along +x at full speed.
    MakeCamera(scene.world, 45.0f, 90.0f);
    scene.stick.SetDirection({0.0f, 1.0f});
    scene.Seconds(0.2f);
    Vector3 direction;
    // Pitched down by 45 degrees, the camera's forward has a ground part of only cos 45 = 0.71, so
    // reaching 6 shows that flattening the direction costs no speed.
    EXPECT_NEAR(scene.MeasureSpeed(0.5f, &direction), 6.0f, 1e-3f);
    EXPECT_NEAR(direction.x, 1.0f, 1e-4f);
    EXPECT_NEAR(direction.y, 0.0f, 1e-4f);
}

struct SlowDownCase {
    const char* json;
    float speedMultiplier;
    int expectedSteps;   // SlowDownDuration / 0.02 s: each step removes Speed / SlowDownDuration × step
};
// At speed 6 and the default 0.2 s, a step removes 6 / 0.2 x 0.02 = 0.6, hence 10 steps. Doubling
// the speed to 12 over 0.5 s removes 0.48 a step and still takes 25: the duration stays fixed and
// the braking gets harder.
constexpr SlowDownCase kSlowDownCases[] = {
    {"", 1.0f, 10},
    {", \"slowDownDuration\": 0.5", 1.0f, 25},
    {", \"slowDownDuration\": 0.5", 2.0f, 25},
};

TEST(PhysicsMovement, ReleasedStickStopsInSlowDownDuration) {
    for (const SlowDownCase& test : kSlowDownCases) {
        FloatingScene scene(test.json);
        scene.Movement().SetSpeedMultiplier(test.speedMultiplier);
        scene.stick.SetDirection({1.0f, 0.0f});
        scene.Seconds(0.3f);
        scene.stick.SetDirection({0.0f, 0.0f});
        EXPECT_EQ(scene.StepsToStop(), test.expectedSteps) << test.json << " x" << test.speedMultiplier;
    }
}

TEST(PhysicsMovement, TakingControlAwaySlowsDownAsIfReleased) {
    enum class Way { Release, TouchInputInactive, MoverInactive };
    // In the last two ways the stick stays fully deflected, so the stop comes from the
    // switched-off input or mover alone. The new scene in each round turns the shared touch input
    // on again.
    for (Way way : {Way::Release, Way::TouchInputInactive, Way::MoverInactive}) {
        FloatingScene scene;
        scene.stick.SetDirection({0.0f, 1.0f});
        scene.Seconds(0.3f);
        if (way == Way::Release) scene.stick.SetDirection({0.0f, 0.0f});
        if (way == Way::TouchInputInactive) Infrastructure::TouchInput::SetActive(false);
        if (way == Way::MoverInactive) scene.Mover().SetActive(false);
        EXPECT_EQ(scene.StepsToStop(), 10) << static_cast<int>(way);
        EXPECT_TRUE(scene.Movement().IsStopped());
    }
}

TEST(PhysicsMovement, TurnsSmoothlyTowardsWhereItGoesWithoutOvershooting) {
    PlayerScene scene;
    scene.Frames(2);
    scene.stick.SetDirection({1.0f, 0.0f});
    float previous = scene.Yaw();
    for (int frame = 0; frame < 60; ++frame) {
        scene.Frames(1);
        // Yaw may only rise and never pass 90, which rules out a spring-like swing around the
        // target.
        EXPECT_GE(scene.Yaw(), previous - 1e-4f) << frame;
        EXPECT_LE(scene.Yaw(), 90.0f + 1e-3f) << frame;
        previous = scene.Yaw();
    }
    EXPECT_NEAR(scene.Yaw(), 90.0f, 0.5f) << "about 4 smoothing times after the turn began";
    const Vector3 euler = scene.player.GetTransform().GetEulerAngles();
    // Angles read from 0 to 360, so a tiny negative tilt shows up near 360. The shift folds it
    // back: 359.9995 + 180 leaves 179.9995 after the remainder, and minus 180 that is -0.0005.
    EXPECT_NEAR(std::fmod(euler.x + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f) << "yaw only";
    EXPECT_NEAR(std::fmod(euler.z + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f) << "yaw only";
}

TEST(PhysicsMovement, TurningExactlyAroundGoesThePositiveWay) {
    PlayerScene scene;
    scene.Frames(2);
    // The turn is ambiguous only when it is exactly half a circle, so the start must be at 0.
    ASSERT_NEAR(scene.Yaw(), 0.0f, 1e-4f);
    scene.stick.SetDirection({0.0f, -1.0f});
    scene.Frames(6);
    // Half a turn is +180, so the yaw climbs through +90 (a negative turn would read near 360).
    EXPECT_GT(scene.Yaw(), 1.0f);
    EXPECT_LT(scene.Yaw(), 180.0f);
    scene.Seconds(1.0f);
    EXPECT_NEAR(scene.Yaw(), 180.0f, 0.5f);
}

TEST(PhysicsMovement, KeepsFacingItsLastDirectionWhenItStops) {
    PlayerScene scene;
    scene.stick.SetDirection({-1.0f, 0.0f});
    scene.Seconds(0.8f);
    // Facing -x is -90 degrees, which reads as 270.
    ASSERT_NEAR(scene.Yaw(), 270.0f, 0.5f);
    scene.stick.SetDirection({0.0f, 0.0f});
    scene.Seconds(1.5f);
    EXPECT_NEAR(scene.Yaw(), 270.0f, 0.5f);
    EXPECT_LT(Engine::Magnitude(scene.HorizontalVelocity()), 1e-3f);
}

TEST(PhysicsMovement, AWallStopsTheRunAndTheRunAnimation) {
    PlayerScene scene;
    // The wall is 1 deep around z = 4, so its face is at 3.5. With a capsule radius of 0.35 the
    // player's centre stops near 3.15, although 3 s at full speed would cover about 18 units.
    MakeBox(scene.world, "Wall", Vector3(0.0f, 1.0f, 4.0f), Vector3(10.0f, 2.0f, 1.0f));
    scene.stick.SetDirection({0.0f, 1.0f});
    scene.Seconds(3.0f);
    EXPECT_LT(scene.Position().z, 3.5f - 0.35f + 0.02f) << "the capsule's front stays at the wall's face";
    EXPECT_GT(scene.Position().z, 3.0f);
    // Multiplying by (1, 0, 1) drops the vertical part, so the downward push does not count as
    // running.
    EXPECT_LT(Engine::Magnitude(scene.Movement().CurrentVelocity() * Vector3(1.0f, 0.0f, 1.0f)), 0.1f);
    EXPECT_LT(AnimatedSpeed(scene), 0.1f);
    EXPECT_NEAR(scene.Yaw(), 0.0f, 0.5f) << "still faces the wall it pushes against";
    EXPECT_NEAR(scene.Position().y, 0.0f, 0.02f) << "stands on the ground, pushed down, not up the wall";
}

TEST(PhysicsMovement, StandingStillOnTheGroundAnimatesNoRun) {
    PlayerScene scene;
    scene.Seconds(0.5f);
    EXPECT_LT(AnimatedSpeed(scene), 1e-3f) << "the downward push is not a run";
    EXPECT_TRUE(scene.player.Animator()->GetAnimator()->GetCurrentStateInfo().IsName("Idle"));
    scene.stick.SetDirection({0.0f, 1.0f});
    scene.Seconds(0.5f);
    EXPECT_GT(AnimatedSpeed(scene), 5.0f);
    EXPECT_TRUE(scene.player.Animator()->GetAnimator()->GetCurrentStateInfo().IsName("Run"));
}

// Ground contact friction takes about a twentieth of the speed every step: the player's collider
// needs a frictionless material, which the physics module does not offer yet.
TEST(PhysicsMovement, RunsAtFullSpeedOnTheGround) {
    PlayerScene scene;
    scene.stick.SetDirection({0.0f, 1.0f});
    // Leaves the run-up out; the next second alone must cover 6 units.
    scene.Seconds(0.5f);
    const Vector3 start = scene.Position();
    scene.Seconds(1.0f);
    EXPECT_NEAR(scene.Position().z - start.z, 6.0f, 0.05f);
}

TEST(PhysicsMovement, RunningAndTurningAllocateNothingOnceWarm) {
    PlayerScene scene;
    MakeCamera(scene.world, 50.0f, 0.0f);
    scene.stick.SetDirection({0.0f, 1.0f});
    // The first second may still allocate, for example to fill buffers, so counting starts after
    // it.
    scene.Seconds(1.0f);
    EngineTests::ScopedAllocationCount allocations;
    for (int frame = 0; frame < 120; ++frame) {
        // 0.05 radians per frame turns the stick almost once around in 120 frames, always at
        // length 1.
        const float angle = static_cast<float>(frame) * 0.05f;
        scene.stick.SetDirection({std::sin(angle), std::cos(angle)});
        scene.Frames(1);
    }
    scene.stick.SetDirection({0.0f, 0.0f});
    // Braking and standing still are counted as well.
    scene.Seconds(0.5f);
    EXPECT_EQ(allocations.Count(), 0);
}
