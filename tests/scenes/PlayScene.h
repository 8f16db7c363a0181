#pragma once
// The whole game scene as the executable builds it (its content, the loader handing over to the game
// scene, the first level with its character and pets, the HUD and the windows), drawn offscreen on a
// 540 × 960 window with a fresh save store, stepped at 60 frames a second. Touches go in as a
// finger's; pictures are read back after a frame and kept in the build folder to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "tests/support/TestStore.h"

namespace UI::Windows {
class GameWindowsManager;
}

namespace Game::Testing {

// Screen pixels of a rectangle, bottom-left origin like the picture's.
struct PixelRect {
    Engine::Vector2 min;
    Engine::Vector2 max;
    Engine::Vector2 Centre() const { return (min + max) * 0.5f; }
    bool Overlaps(const PixelRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool Inside(const PixelRect& other) const {
        return min.x >= other.min.x - 0.5f && min.y >= other.min.y - 0.5f && max.x <= other.max.x + 0.5f &&
               max.y <= other.max.y + 0.5f;
    }
};

class PlayScene : public ::testing::Test {
public:
    static PixelRect RectOf(const Engine::SceneObject& object);
    static PixelRect RectOf(const Engine::Component& component);
    static PixelRect RectOf(const Engine::Transform& transform) { return RectOf(transform.GetSceneObject()); }

protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Before SetUp: what the store holds when the game starts (a second run, pets saved). The tutorial
    // counts as finished unless this says otherwise.
    virtual void PrepareStore() {}

    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    void Tap(Engine::Vector2 screen);
    // A tap on the middle of a component's rectangle, then the frames of its effect.
    void TapOn(const Engine::Component& component);
    // Tap to play, so the prompt is gone and the level has started.
    void StartPlaying();
    // Frames from now on are not drawn: for long runs that look at no picture.
    void StopDrawing();

    Engine::Image Capture() const { return Engine::Screenshot::Capture(_pixels); }
    void Keep(const Engine::Image& image, std::string_view name) const;

    UI::Windows::GameWindowsManager& Manager() const;
    // The share of pixels in `rect` that differ clearly from the colour around the text: how much
    // of a label or a picture is drawn there.
    static double InkShare(const Engine::Image& image, const PixelRect& rect, int threshold = 60);
    // The share of near-white pixels.
    static double WhiteShare(const Engine::Image& image, const PixelRect& rect);

    ::Testing::TestStore _store;
    Engine::Window _window;
    Engine::Renderer _renderer;
    Engine::Overlay _overlay;
    std::unique_ptr<Engine::World> _world;
    Engine::Vector2Int _pixels{0, 0};
};

} // namespace Game::Testing
