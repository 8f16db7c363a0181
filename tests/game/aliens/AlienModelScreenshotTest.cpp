// The two shipped alien kinds drawn offscreen, side by side on the ground, so a person can look at
// them (build/screenshots/aliens-*.png) and the test can check that each kind reads as itself:
// a green coward, a purple aggressor, standing, panicking and striking, and lying where they fell.
#include <gtest/gtest.h>

#include <array>

#include "AlienScene.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/aliens/AlienAnimator.h"
#include "game/player/characters/NonPlayableCharacter.h"
#include "tests/engine/platform/OffscreenVideo.h"
#include "tests/support/Screenshots.h"

using namespace AlienTesting;
using Engine::Vector2;
using Engine::Vector3;
using Gameplay::Characters::Alien;

namespace {

using Pixel = std::array<std::uint8_t, 4>;

// The channels widen to int before the addition, so 240 + 30 is 270 and does not wrap round; a
// nearly white pixel therefore does not count as green.
bool IsGreen(Pixel p) { return p[1] > p[0] + 30 && p[1] > p[2] + 30; }
// Red and blue must both stand out from green: (140, 80, 200) passes, while a pure blue fails on
// red.
bool IsPurple(Pixel p) { return p[0] > p[1] + 30 && p[2] > p[1] + 30; }

// Opens a small offscreen window and draws an alien scene into it through a main camera that looks
// slightly down at the origin.
class AlienPictures : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Testing::UseOffscreenVideo();
        Engine::WindowSettings settings;
        settings.size = {480, 360};
        settings.vsync = false;
        ASSERT_TRUE(_window.Open(settings));
        ASSERT_TRUE(_renderer.Initialize());
        ASSERT_TRUE(_overlay.Initialize());
        // The drawable size is read back from the window, as it can differ from the size asked
        // for; the render system and the captures must agree on it.
        _pixels = _window.DrawableSize();
        _scene = std::make_unique<AlienScene>();
        auto& rendering = _scene->world.System<Engine::RenderSystem>();
        rendering.Attach(&_renderer, &_overlay);
        rendering.SetScreenSize(_pixels);
        Engine::SceneObject& eye = _scene->world.CreateObject("Camera");
        eye.SetTag(Engine::Camera::kMainCameraTag);
        eye.GetTransform().SetPosition(Vector3(0.0f, 2.0f, -4.2f));
        eye.GetTransform().LookAt(Vector3(0.0f, 0.55f, 0.0f));
        _camera = &eye.AddComponent<Engine::Camera>();
        _camera->SetFieldOfView(40.0f);
    }

    void TearDown() override {
        // The scene is null when an assertion stopped SetUp early. Otherwise the render system
        // lets go of the renderer and overlay before the scene is destroyed.
        if (_scene) _scene->world.System<Engine::RenderSystem>().Attach(nullptr, nullptr);
        _scene.reset();
    }

    // Facing the camera, in an area of nothing but themselves.
    Alien& Place(std::string_view kind, Vector3 position) {
        Alien& alien = _scene->Spawn(kind, position);
        // The camera stands on the negative z side, so a half turn brings the face towards it.
        alien.GetTransform().SetRotation(Engine::Euler(0.0f, 180.0f, 0.0f));
        alien.SwitchBehavior(Gameplay::Characters::AlienBehaviorKind::Death);   // holds still for the picture
        return alien;
    }

    Engine::Image Capture(std::string_view name) {
        const Engine::Image image = Engine::Screenshot::Capture(_pixels);
        EXPECT_TRUE(::Testing::KeepScreenshot(image, name));
        return image;
    }

    // Finds the pixel that shows a world point. The point must lie within the camera's view, as
    // the result is not clamped to the image.
    Pixel At(const Engine::Image& image, Vector3 world) const {
        const Vector3 screen = _camera->WorldToScreenPoint(world);
        return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Members are destroyed in reverse order, so the window outlives the renderer and overlay that
    // draw with its context.
    Engine::Window _window;
    Engine::Renderer _renderer;
    Engine::Overlay _overlay;
    Engine::Vector2Int _pixels{0, 0};
    std::unique_ptr<AlienScene> _scene;
    Engine::Camera* _camera = nullptr;
};

Vector3 TorsoOf(const Alien& alien) { return alien.GrabBody()->GetTransform().GetPosition(); }

} // namespace

// Three pictures are taken of the same two aliens. Colour is checked only in the first; the second
// is kept just for viewing, and the last is backed by the height of the torsos.
TEST_F(AlienPictures, EachKindReadsAsItselfStandingStrikingAndFallen) {
    Alien& coward = Place(kCoward, Vector3(0.9f, 0.0f, 0.0f));
    Alien& aggressor = Place(kAggressor, Vector3(-0.9f, 0.0f, 0.0f));
    _scene->Frames(30);
    const Engine::Image standing = Capture("aliens-standing");
    // Below the eyes, on the belly's side: the body's own colour.
    EXPECT_TRUE(IsGreen(At(standing, TorsoOf(coward) + Vector3(0.3f, -0.1f, -0.2f))));
    // The offset steps outwards from the torso's middle, a little down and towards the camera.
    EXPECT_TRUE(IsPurple(At(standing, TorsoOf(aggressor) + Vector3(-0.33f, -0.1f, -0.2f))));

    // The animators are driven directly, because the held behaviour starts neither panic nor a
    // strike.
    coward.Animator()->SetPanic(true);
    aggressor.Animator()->DoHit(2);
    _scene->Frames(18);
    const Engine::Image striking = Capture("aliens-panic-and-strike");
    (void)striking;

    // The blow goes to the character itself, with far more damage than its health.
    coward.Character()->TakeDamage(1000.0f);
    aggressor.Character()->TakeDamage(1000.0f);
    _scene->Seconds(2.0f);
    const Engine::Image fallen = Capture("aliens-fallen");
    EXPECT_LT(TorsoOf(coward).y, 0.5f);
    EXPECT_LT(TorsoOf(aggressor).y, 0.6f);
}
