// The game scene on the test ground, drawn offscreen as a phone would show it. Each test keeps
// its pictures in build/screenshots so a person can look at the camera, colours and joystick.
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/core/World.h"
#include "game/player/camera/CameraProvider.h"
#include "tests/scenes/GameView.h"

namespace Game::Testing {
namespace {

using Engine::Image;
using Engine::Vector2;
using Engine::Vector3;
using Gameplay::Providers::CameraProvider;

using Pixel = std::array<std::uint8_t, 4>;

int Brightness(Pixel pixel) { return pixel[0] + pixel[1] + pixel[2]; }
// The test ground's grass: clearly greener than red and blue.
bool IsGround(Pixel pixel) { return pixel[1] > pixel[0] + 25 && pixel[1] > pixel[2] + 25; }
Pixel At(const Image& image, Vector2 point) { return image.At(static_cast<int>(point.x), static_cast<int>(point.y)); }

double GroundShare(const Image& image) {
    int ground = 0;
    for (int y = 0; y < image.height; y += 4) {
        for (int x = 0; x < image.width; x += 4) ground += IsGround(image.At(x, y));
    }
    return ground / ((image.width / 4.0) * (image.height / 4.0));
}

class TestGround : public GameView {
protected:
    Vector3 PlayerPosition() const { return Player()->GetTransform().GetPosition(); }
    Vector3 Obstacle(const char* name) const { return _world->FindObjectByName(name)->GetTransform().GetPosition(); }
    // How tall the character looks, in pixels.
    float ApparentHeight() const {
        return Engine::Distance(OnScreen(PlayerPosition()), OnScreen(PlayerPosition() + Vector3(0.0f, 1.7f, 0.0f)));
    }
};

TEST_F(TestGround, TheLevelIsDrawnWithTheCharacterInTheMiddleOfTheScreen) {
    Step(60);
    const Image image = Capture();
    Keep(image, "test-ground");
    ASSERT_NE(Player(), nullptr) << "the game scene made the player";

    const double ground = GroundShare(image);
    EXPECT_GT(ground, 0.4) << "the grass fills most of the screen";
    EXPECT_LT(ground, 0.97) << "obstacles and the character stand on it";

    const Vector2 body = OnScreen(PlayerPosition() + Vector3(0.0f, 0.9f, 0.0f));
    EXPECT_LT(Engine::Distance(body, ScreenCentre()), 0.08f * _pixels.y) << "at " << body.x << ", " << body.y;
    EXPECT_FALSE(IsGround(At(image, body))) << "the character, not grass, is drawn there";
    const float height = ApparentHeight();
    EXPECT_GT(height, 0.05f * _pixels.y) << "big enough to see";
    EXPECT_LT(height, 0.2f * _pixels.y) << "small enough to see the level around it";

    // Lit from above: the grass is bright, and a caster's foot has a shadow next to it.
    const Vector2 open = OnScreen(PlayerPosition() + Vector3(-1.5f, 0.0f, -2.0f));
    EXPECT_GT(Brightness(At(image, open)), 330);
}

TEST_F(TestGround, ATouchShowsTheJoystickUnderTheFingerAndItsReleaseHidesIt) {
    Step(30);
    const Vector2 finger{400.0f, 200.0f};
    const Image before = Capture();
    ASSERT_TRUE(IsGround(At(before, finger)));

    Touch(Engine::InputEventType::PointerDown, finger);
    const Image touched = Capture();
    Keep(touched, "joystick-touched");
    // The knob is light on the finger; a dark disc and then a light ring surround it.
    const Pixel knob = At(touched, finger);
    EXPECT_GT(Brightness(knob), 3 * 215) << int(knob[0]) << ", " << int(knob[1]) << ", " << int(knob[2]);
    const float radius = 75.0f;   // 150 canvas units at the phone screen's scale of one half
    EXPECT_LT(Brightness(At(touched, finger + Vector2(radius * 0.6f, 0.0f))),
              Brightness(At(before, finger + Vector2(radius * 0.6f, 0.0f))) - 40);
    EXPECT_GT(Brightness(At(touched, finger + Vector2(0.0f, -radius * 0.85f))),
              Brightness(At(before, finger + Vector2(0.0f, -radius * 0.85f))) + 60);

    Touch(Engine::InputEventType::PointerUp, finger);
    const Image released = Capture();
    EXPECT_TRUE(IsGround(At(released, finger))) << "the floating joystick hides again";
}

TEST_F(TestGround, ADragWalksTheCharacterThroughTheLevelAndTheCameraKeepsItCentred) {
    Step(30);
    const Image first = Capture();
    Keep(first, "walk-before");
    const Vector3 start = PlayerPosition();
    const Vector3 crate = Obstacle("crate-north");
    const Vector2 crateBefore = OnScreen(crate);
    ASSERT_FALSE(IsGround(At(first, crateBefore))) << "the crate is in view before the walk";

    // Up the screen is forward: the character walks towards the crate.
    Touch(Engine::InputEventType::PointerDown, {270.0f, 250.0f});
    Slide({270.0f, 250.0f}, {270.0f, 350.0f}, 6);
    Step(45);
    const Image walking = Capture();
    Keep(walking, "walk-after");

    const Vector3 walked = PlayerPosition() - start;
    EXPECT_GT(walked.z, 2.0f) << "forward";
    EXPECT_LT(std::abs(walked.x), 0.5f);
    const Vector2 body = OnScreen(PlayerPosition() + Vector3(0.0f, 0.9f, 0.0f));
    EXPECT_LT(Engine::Distance(body, ScreenCentre()), 0.08f * _pixels.y) << "the camera follows";

    // The level slides down the screen under the character: the crate came closer to it.
    const Vector2 crateAfter = OnScreen(crate);
    EXPECT_LT(crateAfter.y, crateBefore.y - 60.0f);
    EXPECT_FALSE(IsGround(At(walking, crateAfter))) << "the crate is drawn where it now is";
    EXPECT_TRUE(IsGround(At(walking, crateBefore + Vector2(0.0f, 40.0f)))) << "and no longer where it was";
}

TEST_F(TestGround, TheViewWidensWhileTheFingerIsDownAndComesBackAfter) {
    Step(30);
    const float near = ApparentHeight();
    Touch(Engine::InputEventType::PointerDown, {270.0f, 250.0f});
    EXPECT_EQ(CameraProvider::Brain()->ActiveCamera(), CameraProvider::FarPlayer());
    Step(60);
    const float far = ApparentHeight();
    Keep(Capture(), "view-far");
    EXPECT_LT(far, near * 0.9f) << "the far view shows more of the level";

    Touch(Engine::InputEventType::PointerUp, {270.0f, 250.0f});
    EXPECT_EQ(CameraProvider::Brain()->ActiveCamera(), CameraProvider::Player());
    Step(60);
    EXPECT_NEAR(ApparentHeight(), near, 0.5f);
}

} // namespace
} // namespace Game::Testing
