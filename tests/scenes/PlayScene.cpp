/*
 * Starts the game on an offscreen window and gives tests the means to step it, tap it and measure
 * its pictures. SetUp opens the video side first, puts the stores that outlive a world into a
 * known state, then loads the loader scene and steps until the level is up. Time passes only
 * through Step, which taps and waits also use, so a run depends on frame counts and not on the
 * clock. RectOf yields picture pixels, which InkShare and WhiteShare take as they are. TearDown
 * undoes the shared state once the world is gone.
 */
#include "tests/scenes/PlayScene.h"

#include <algorithm>
#include <cstdlib>

#include "app/GameContent.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/economy/ResourceHandler.h"
#include "game/pets/collection/PetCollection.h"
#include "game/pets/owner/PetOwner.h"
#include "game/shell/GameScenes.h"
#include "game/ui/ActionToPlay.h"
#include "game/ui/GameWindowsManager.h"
#include "tests/engine/platform/OffscreenVideo.h"
#include "tests/support/Screenshots.h"

namespace Game::Testing {

void PlayScene::SetUp() {
    Engine::Testing::UseOffscreenVideo();
    Engine::WindowSettings settings;
    settings.vsync = false;
    // A failed ASSERT leaves SetUp at once; googletest then skips the test body but still calls
    // TearDown, which is why that checks `_world` for null.
    ASSERT_TRUE(_window.Open(settings));
    ASSERT_TRUE(_renderer.Initialize());
    ASSERT_TRUE(_overlay.Initialize());
    _pixels = _window.DrawableSize();

    Gameplay::Resources::ResourceHandler::ResetEntries();
    // The pictures of play without the first-time tutorial's hand and hint over them; the tutorial's own
    // pictures clear this in PrepareStore.
    Engine::PlayerPrefs::SetInt("TutorialCompleted", 1);
    // Runs after the tutorial default, so an override can replace it, and before the world exists,
    // so the game starts on the prepared values.
    PrepareStore();
    // A fixed seed gives each test the same run of random numbers.
    Engine::Random::InitState(7);
    Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    App::RegisterGameContent();

    _world = std::make_unique<Engine::World>();
    auto& rendering = _world->System<Engine::RenderSystem>();
    rendering.Attach(&_renderer, &_overlay);
    rendering.SetScreenSize(_pixels);
    Game::RegisterGameScenes(*_world);
    _world->Scenes().LoadScene(Game::kLoaderScene);
    // The level is built and its pets are on their leashes.
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        const auto* collection = Gameplay::Characters::PetCollection::Instance();
        // Both are looked up afresh on each frame because either may be null while the loader is
        // still at work. The wait ends after 300 frames, 5 seconds of game time, at the latest.
        if (collection && collection->IsLoaded() && _world->FindFirstObjectOfType<UI::Windows::GameWindowsManager>()) break;
    }
    Step(30);
    ASSERT_NE(_world->FindFirstObjectOfType<UI::Windows::GameWindowsManager>(), nullptr);
}

void PlayScene::TearDown() {
    if (_world) {
        // The render system holds plain pointers to this fixture's renderer and overlay, so they
        // are taken away before the world shuts down.
        _world->System<Engine::RenderSystem>().Attach(nullptr, nullptr);
        _world->Quit();
    }
    _world.reset();
    Engine::AuthoredData::SetRoot("assets");
    Gameplay::Resources::ResourceHandler::ResetEntries();
}

void PlayScene::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _world->Step(kFrame);
}

void PlayScene::Tap(Engine::Vector2 screen) {
    Engine::InputEvent event;
    event.position = screen;
    event.pointerId = 1;
    event.type = Engine::InputEventType::PointerDown;
    // Press and release go in on separate frames with the same pointer id and position, so the
    // game sees a finger held for one frame.
    _world->InjectInput(event);
    Step();
    event.type = Engine::InputEventType::PointerUp;
    _world->InjectInput(event);
    Step();
}

void PlayScene::TapOn(const Engine::Component& component) {
    Tap(RectOf(component).Centre());
    Step(2);
}

void PlayScene::StartPlaying() {
    Tap({static_cast<float>(_pixels.x) * 0.5f, static_cast<float>(_pixels.y) * 0.5f});
    StepSeconds(1.0f);
}

void PlayScene::StopDrawing() { _world->System<Engine::RenderSystem>().Attach(nullptr, nullptr); }

void PlayScene::Keep(const Engine::Image& image, std::string_view name) const {
    // EXPECT and not ASSERT: a picture that can't be kept fails the test but lets its other checks
    // run.
    EXPECT_TRUE(::Testing::KeepScreenshot(image, name));
}

UI::Windows::GameWindowsManager& PlayScene::Manager() const {
    return *_world->FindFirstObjectOfType<UI::Windows::GameWindowsManager>();
}

PixelRect PlayScene::RectOf(const Engine::SceneObject& object) {
    // Corners 0 and 2 lie diagonally opposite. Taking the smaller and larger of each coordinate
    // keeps min below max even for a flipped element.
    const auto corners = Engine::UI::RectTransform::Of(const_cast<Engine::SceneObject&>(object)).GetWorldCorners();
    const Engine::Vector2 a = Engine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
    const Engine::Vector2 b = Engine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
    return {glm::min(a, b), glm::max(a, b)};
}

PixelRect PlayScene::RectOf(const Engine::Component& component) { return RectOf(component.GetSceneObject()); }

double PlayScene::InkShare(const Engine::Image& image, const PixelRect& rect, int threshold) {
    // The colour most common at the rectangle's edge stands for the background.
    const auto at = [&](int x, int y) { return image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1)); };
    const int left = static_cast<int>(rect.min.x), right = static_cast<int>(rect.max.x);
    const int bottom = static_cast<int>(rect.min.y), top = static_cast<int>(rect.max.y);
    // One pixel just inside the bottom-left corner is the reference: for a rectangle starting at
    // (100, 200) it is (101, 201).
    const auto background = at(left + 1, bottom + 1);
    int ink = 0;
    int all = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const auto pixel = at(x, y);
            // The sum over three channels runs from 0 to 765. At the default threshold of 60, a
            // grey shift of 20 per channel (60) is still background and one of 21 (63) is ink.
            const int difference = std::abs(pixel[0] - background[0]) + std::abs(pixel[1] - background[1]) +
                                   std::abs(pixel[2] - background[2]);
            ink += difference > threshold;
            ++all;
        }
    }
    return all ? static_cast<double>(ink) / all : 0.0;
}

double PlayScene::WhiteShare(const Engine::Image& image, const PixelRect& rect) {
    int white = 0;
    int all = 0;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
            // Pixels off the picture are left out of both counts here, while InkShare clamps them
            // to the nearest edge pixel and counts them.
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const auto pixel = image.At(x, y);
            white += pixel[0] > 225 && pixel[1] > 225 && pixel[2] > 225;
            ++all;
        }
    }
    return all ? static_cast<double>(white) / all : 0.0;
}

} // namespace Game::Testing
