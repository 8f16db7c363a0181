/*
 * Runs the walking test ground in an offscreen window, so that tests can touch it, step it and
 * take pictures of it. SetUp opens the window and renderer, registers the templates, then builds
 * the world and steps it once; TearDown undoes this in the order the world needs. Touch and Slide
 * send input and step the world themselves, while Capture reads what has been drawn so far.
 */
#include "tests/scenes/GameView.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AuthoredData.h"
#include "game/player/camera/CameraRig.h"
#include "game/player/characters/Player.h"
#include "game/player/input/TouchControls.h"
#include "game/shell/templates/PlayerTemplate.h"
#include "game/shell/GameScenes.h"
#include "game/shell/LevelBlock.h"
#include "game/shell/LevelLayout.h"
#include "tests/engine/platform/OffscreenVideo.h"
#include "tests/support/Screenshots.h"

namespace Game::Testing {

namespace {
// The walking test ground: its layout, the camera rig, the touch controls and the player at the
// level's start, without the level flow's windows in the way of the first touch.
void BuildTestGround(Engine::World& world) {
    // Needs the asset root and the registered templates, so SetUp calls it after both.
    const Infrastructure::LevelLayout layout = Infrastructure::LevelLayout::Load(kTestGroundLevel);
    Engine::SceneObject& level = world.CreateObject("Level");
    layout.Instantiate(world, &level.GetTransform());
    world.Instantiate(kCameraRigTemplate);
    world.Instantiate(kTouchControlsTemplate);
    const Infrastructure::LevelLayout::Placement& start = layout.PlayerStart();
    world.Instantiate(kPlayerTemplate, start.position, Engine::Euler(start.rotation));
}
} // namespace

void GameView::SetUp() {
    // Has to come before the window is opened, which is when the video driver is already in use.
    Engine::Testing::UseOffscreenVideo();
    Engine::WindowSettings settings;
    settings.vsync = false;
    ASSERT_TRUE(_window.Open(settings));
    ASSERT_TRUE(_renderer.Initialize());
    ASSERT_TRUE(_overlay.Initialize());
    // Both the rendering size and the captures use this one value, so a picture covers the same
    // pixels as the screen.
    _pixels = _window.DrawableSize();

    Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    Infrastructure::LevelBlock::RegisterTemplates();
    Gameplay::Providers::CameraRig::RegisterTemplate();
    Infrastructure::TouchControls::RegisterTemplate();
    Gameplay::Characters::PlayerTemplate::RegisterTemplate();

    _ownedWorld = std::make_unique<Engine::World>();
    _world = _ownedWorld.get();
    auto& rendering = _world->System<Engine::RenderSystem>();
    rendering.Attach(&_renderer, &_overlay);
    rendering.SetScreenSize(_pixels);
    BuildTestGround(*_world);
    Step();
}

void GameView::TearDown() {
    // The renderer and overlay are detached while the world still exists. The check for null
    // covers a SetUp that stopped at a failed assertion before the world was made.
    if (_world) _world->System<Engine::RenderSystem>().Attach(nullptr, nullptr);
    _ownedWorld.reset();
    _world = nullptr;
    // The root is shared by the whole process, so it is put back for the tests that follow.
    Engine::AuthoredData::SetRoot("assets");
}

void GameView::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _world->Step(kFrame);
}

void GameView::Touch(Engine::InputEventType type, Engine::Vector2 position) {
    Engine::InputEvent event;
    event.type = type;
    event.position = position;
    _world->InjectInput(event);
    Step();
}

// Counting from 1 leaves out the starting point and ends exactly on the last: 0 to 100 in 4 frames
// sends 25, 50, 75 and 100. The start should already have been touched. The cast keeps the
// division from being done in whole numbers.
void GameView::Slide(Engine::Vector2 from, Engine::Vector2 to, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        Touch(Engine::InputEventType::PointerMove, from + (to - from) * (static_cast<float>(frame) / frames));
    }
}

Engine::Image GameView::Capture() const { return Engine::Screenshot::Capture(_pixels); }

void GameView::Keep(const Engine::Image& image, std::string_view name) const {
    EXPECT_TRUE(::Testing::KeepScreenshot(image, name));
}

Engine::Vector2 GameView::OnScreen(Engine::Vector3 world) const {
    const Engine::Camera* camera = Engine::Camera::Main(*_world);
    // Without a main camera the answer is (-1, -1), which lies off the screen.
    return camera ? Engine::Vector2(camera->WorldToScreenPoint(world)) : Engine::Vector2(-1.0f);
}

Engine::SceneObject* GameView::Player() const {
    auto* player = _world->FindFirstObjectOfType<Gameplay::Characters::Player>();
    return player ? &player->GetSceneObject() : nullptr;
}

} // namespace Game::Testing
