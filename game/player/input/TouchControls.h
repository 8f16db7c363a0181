#pragma once
// The touch controls template ("TouchControls"): an overlay canvas whose whole screen is a floating
// joystick's touch area, drawn as a dark disc with a light ring and knob from the interface atlas,
// and the touch input with that joystick as its axis source.
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
class Transform;
class World;
} // namespace Engine

namespace Infrastructure {

class Joystick;

// How the joystick is drawn and where its ring stands.
struct JoystickLook {
    float ringSize = 300.0f;                         // canvas units across
    float knobSize = 130.0f;
    Engine::Vector2 ringPosition{540.0f, 380.0f};    // the ring's centre from the area's bottom-left
    Engine::Color discColor{0.1f, 0.12f, 0.16f, 0.3f};
    Engine::Color ringColor{1.0f, 1.0f, 1.0f, 0.75f};
    Engine::Color knobColor{1.0f, 1.0f, 1.0f, 0.9f};
};

class TouchControls {
public:
    static constexpr std::string_view kTemplateName = "TouchControls";
    // Canvas units of the screen the controls are laid out for.
    static constexpr Engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};

    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world, const JoystickLook& look = {});

    // A joystick of kind `Kind` whose touch area covers `parent`'s rectangle; its ring stands at
    // the look's position (where a fixed kind keeps it).
    template <typename Kind>
    static Kind& AddJoystick(Engine::World& world, Engine::Transform& parent, const JoystickLook& look = {}) {
        Engine::SceneObject& area = CreateArea(world, parent);
        Kind& joystick = area.AddComponent<Kind>();
        AddParts(world, joystick, look);
        return joystick;
    }

private:
    static Engine::SceneObject& CreateArea(Engine::World& world, Engine::Transform& parent);
    static void AddParts(Engine::World& world, Joystick& joystick, const JoystickLook& look);
    static Engine::SceneObject& BuildHeld(Engine::World& world, const JoystickLook& look);
};

} // namespace Infrastructure
