#pragma once
// The game scene as the window shows it: an offscreen 540 × 960 window with the renderer and the
// overlay attached, the game's templates registered, the shipped assets, and the game scene
// loaded and stepped at 60 frames a second. Touches are injected as a finger's are; pictures are
// read back after a frame and can be kept in the build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace Game::Testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class GameView : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Step(int frames = 1);
    void Touch(Engine::InputEventType type, Engine::Vector2 position);
    // Moves the finger from `from` to `to` in `frames` even steps, one frame each.
    void Slide(Engine::Vector2 from, Engine::Vector2 to, int frames);

    // What the last frame drew.
    Engine::Image Capture() const;
    // Kept as build/screenshots/<name>.png.
    void Keep(const Engine::Image& image, std::string_view name) const;

    // Where a world point is on screen, through the main camera.
    Engine::Vector2 OnScreen(Engine::Vector3 world) const;
    Engine::SceneObject* Player() const;
    Engine::Vector2 ScreenCentre() const { return Engine::Vector2(_pixels) * 0.5f; }

    Engine::Window _window;
    Engine::Renderer _renderer;
    Engine::Overlay _overlay;
    Engine::World* _world = nullptr;
    Engine::Vector2Int _pixels{0, 0};

private:
    std::unique_ptr<Engine::World> _ownedWorld;
};

} // namespace Game::Testing
