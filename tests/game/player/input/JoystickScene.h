#pragma once
// A portrait screen of 540 × 960 pixels with one overlay canvas laid out at 1080 × 1920 units (a
// scale factor of 0.5) and a joystick of the asked kind over it, whose ring (300 units across,
// so 75 pixels of radius) stands at (540, 380) units: (270, 190) pixels. Touches go through the
// interface's event system, as a finger's do.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/player/input/Joystick.h"
#include "game/player/input/TouchControls.h"

namespace Infrastructure::Testing {

inline constexpr float kFrame = 1.0f / 60.0f;

template <typename Kind>
class JoystickScene {
public:
    explicit JoystickScene(float scaleFactor = 0.5f, JoystickLook look = {}) : _scaleFactor(scaleFactor) {
        Engine::UI::Screen::SetSize(world, {540, 960});
        canvasObject = &world.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Engine::UI::Canvas>();
        canvas->SetScaleFactor(scaleFactor);
        joystick = &TouchControls::AddJoystick<Kind>(world, canvasObject->GetTransform(), look);
        ringUnits = look.ringPosition;
        Step();
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) world.Step(kFrame);
    }

    void Touch(Engine::InputEventType type, Engine::Vector2 position) {
        Engine::InputEvent event;
        event.type = type;
        event.position = position;
        world.InjectInput(event);
        Step();
    }
    void Down(Engine::Vector2 position) { Touch(Engine::InputEventType::PointerDown, position); }
    void Move(Engine::Vector2 position) { Touch(Engine::InputEventType::PointerMove, position); }
    void Up(Engine::Vector2 position) { Touch(Engine::InputEventType::PointerUp, position); }

    // The ring's centre on screen as authored, and one radius in pixels.
    Engine::Vector2 AuthoredCentre() const { return ringUnits * _scaleFactor; }
    float RadiusPixels() const { return 150.0f * _scaleFactor; }
    // `radii` ring radii away from the authored centre.
    Engine::Vector2 At(Engine::Vector2 radii) const { return AuthoredCentre() + radii * RadiusPixels(); }

    // Down on the ring's centre, then a drag to `radii` from it.
    void Drag(Engine::Vector2 radii) {
        Down(AuthoredCentre());
        Move(At(radii));
    }

    Engine::SceneObject& RingObject() const { return joystick->GetTransform().Find("Background")->GetSceneObject(); }
    Engine::UI::RectTransform& Ring() const { return Engine::UI::RectTransform::Of(RingObject()); }
    Engine::UI::RectTransform& Knob() const {
        return Engine::UI::RectTransform::Of(RingObject().GetTransform().Find("Handle")->GetSceneObject());
    }
    // On an overlay canvas world positions are screen pixels.
    Engine::Vector2 RingCentre() const { return Engine::Vector2(Ring().GetTransform().GetPosition()); }

    Engine::World world;
    Engine::SceneObject* canvasObject = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    Kind* joystick = nullptr;
    Engine::Vector2 ringUnits{0.0f};

private:
    float _scaleFactor;
};

} // namespace Infrastructure::Testing
