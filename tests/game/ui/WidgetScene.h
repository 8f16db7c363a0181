#pragma once
// A world with one overlay canvas at scale 1 on a 540 × 960 screen, so canvas units are screen
// pixels, and helpers to build widgets on it, to step it and to touch the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/infrastructure/IHapticsAdapter.h"
#include "game/infrastructure/VibrationHandler.h"
#include "tests/support/TestStore.h"

namespace UI::Testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class RecordingHaptics final : public Infrastructure::IHapticsAdapter {
public:
    explicit RecordingHaptics(std::vector<Infrastructure::HapticPreset>& played) : _played(played) {}
    void Play(Infrastructure::HapticPreset preset) override { _played.push_back(preset); }

private:
    std::vector<Infrastructure::HapticPreset>& _played;
};

class WidgetScene {
public:
    WidgetScene() {
        Engine::UI::Screen::SetSize(world, {540, 960});
        canvas = &world.CreateObject("Canvas").AddComponent<Engine::UI::Canvas>();
    }

    Engine::Transform& Root() { return canvas->GetTransform(); }

    // An object whose rectangle has its bottom-left corner at `corner` on the screen.
    Engine::SceneObject& Add(const std::string& name, Engine::Vector2 corner, Engine::Vector2 size,
                             Engine::Transform* parent = nullptr) {
        Engine::SceneObject& object = world.CreateObject(name, parent ? parent : &Root());
        Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(object);
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetAnchoredPosition(corner);
        rect.SetSizeDelta(size);
        return object;
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) world.Step(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    void Pointer(Engine::InputEventType type, Engine::Vector2 position, int pointerId = 0) {
        Engine::InputEvent event;
        event.type = type;
        event.position = position;
        event.pointerId = pointerId;
        world.InjectInput(event);
        Step();
    }
    void Tap(Engine::Vector2 position, int pointerId = 0) {
        Pointer(Engine::InputEventType::PointerDown, position, pointerId);
        Pointer(Engine::InputEventType::PointerUp, position, pointerId);
    }

    // Haptic pulses as the vibration handler plays them, one per frame at most.
    std::vector<Infrastructure::HapticPreset>& RecordHaptics() {
        Infrastructure::VibrationHandler::Instance()->SetAdapter(std::make_unique<RecordingHaptics>(haptics));
        return haptics;
    }

    ::Testing::TestStore store;
    Engine::World world;
    Engine::UI::Canvas* canvas = nullptr;
    std::vector<Infrastructure::HapticPreset> haptics;
};

} // namespace UI::Testing
