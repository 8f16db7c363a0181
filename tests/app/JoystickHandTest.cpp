// The built-in player's hand works the real touch controls: its finger events, injected as the
// platform layer's, push the floating joystick so that the character would walk the wanted way.
#include <gtest/gtest.h>

#include "app/autoplay/JoystickHand.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/player/input/TouchControls.h"
#include "game/player/input/TouchInput.h"

using App::JoystickHand;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct TouchScreen : ::testing::Test {
    Engine::World world;
    // Created through the world, so it must stay declared after it: members are initialised in
    // order of declaration.
    Engine::SceneObject& camera = world.CreateObject("Camera");

    void SetUp() override {
        camera.SetTag(Engine::Camera::kMainCameraTag);
        camera.AddComponent<Engine::Camera>();
        Infrastructure::TouchControls::Build(world);
        // TouchInput is reached through static functions, not through the world, so each test
        // switches it on for itself.
        Infrastructure::TouchInput::SetActive(true);
        world.Step(kFrame);
    }

    // The way the character walks for the current stick, as the player's mover reads it.
    Vector3 Walk() const {
        const Vector2 axis = Infrastructure::TouchInput::Axis();
        const auto& view = camera.GetTransform();
        // Drops the height and restores length 1, so a camera's downward tilt does not weaken
        // forward against sideways. At a pitch of 45 degrees the flattened vector is only about
        // 0.71 long.
        const Vector3 forward = Engine::Normalized(Vector3(view.Forward().x, 0.0f, view.Forward().z));
        const Vector3 right = Engine::Normalized(Vector3(view.Right().x, 0.0f, view.Right().z));
        return Engine::Normalized(forward * axis.y + right * axis.x);
    }
};

} // namespace

TEST_F(TouchScreen, PushedStickWalksTheWantedWayUnderATurnedCamera) {
    struct Case { Vector3 cameraAngles; Vector3 wanted; };
    const Case cases[] = {
        {{45.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
        {{45.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
        {{50.0f, 30.0f, 0.0f}, Engine::Normalized(Vector3(1.0f, 0.0f, -1.0f))},
        {{60.0f, -120.0f, 0.0f}, Engine::Normalized(Vector3(0.3f, 0.0f, 1.0f))},
    };
    // One hand serves all cases without a release between them, so from the second case on the
    // finger is already down and only has to change direction.
    JoystickHand hand;
    for (const Case& sample : cases) {
        camera.GetTransform().SetEulerAngles(sample.cameraAngles);
        for (int frame = 0; frame < 3; ++frame) {
            hand.BeginFrame(world);
            hand.Push(world, sample.wanted);
            world.Step(kFrame);
        }
        const Vector3 walk = Walk();
        // For two unit vectors a dot product of 1 means the same direction. Walk normalises its
        // result, so how far the stick is pushed needs the separate check below.
        EXPECT_NEAR(glm::dot(walk, sample.wanted), 1.0f, 1e-3f)
            << "camera yaw " << sample.cameraAngles.y << ": walks (" << walk.x << ", " << walk.z << ")";
        EXPECT_NEAR(Engine::Magnitude(Infrastructure::TouchInput::Axis()), 1.0f, 1e-3f) << "pushed all the way";
    }
    hand.Release(world);
    // The lift is only an injected event until a step processes it.
    world.Step(kFrame);
    EXPECT_EQ(Infrastructure::TouchInput::Axis(), Vector2(0.0f)) << "a lifted finger stops the character";
    EXPECT_FALSE(hand.Finger().IsDown());
}

TEST_F(TouchScreen, ATapLiftsOnTheNextFrameAndAPushWaitsForIt) {
    JoystickHand hand;
    hand.BeginFrame(world);
    hand.Tap(world);
    // Asked for in the same frame as the tap, this push must have no effect: the finger is still
    // busy tapping.
    hand.Push(world, Vector3(0.0f, 0.0f, 1.0f));
    world.Step(kFrame);
    EXPECT_TRUE(hand.Finger().IsDown());
    EXPECT_EQ(Infrastructure::TouchInput::Axis(), Vector2(0.0f)) << "a tap does not steer";
    hand.BeginFrame(world);
    // BeginFrame itself lifts the tapping finger, before any step, which leaves it free for the
    // push that follows.
    EXPECT_FALSE(hand.Finger().IsDown());
    hand.Push(world, Vector3(0.0f, 0.0f, 1.0f));
    world.Step(kFrame);
    EXPECT_GT(Infrastructure::TouchInput::Axis().y, 0.5f);
}

TEST(JoystickHandStick, IsZeroForADirectionOffTheGround) {
    EXPECT_EQ(JoystickHand::StickFor(Vector3(0.0f, 1.0f, 0.0f), nullptr), Vector2(0.0f));
    EXPECT_EQ(JoystickHand::StickFor(Vector3(0.0f), nullptr), Vector2(0.0f));
    // The height of 5 is dropped and the remaining (2, 0) is shortened to (1, 0). The two
    // directions above have no ground part, so there is nothing to normalise and the stick stays
    // at zero.
    EXPECT_EQ(JoystickHand::StickFor(Vector3(2.0f, 5.0f, 0.0f), nullptr), Vector2(1.0f, 0.0f)) << "without a camera, world axes";
}
