#pragma once
// One finger on the screen of the built-in player, reported as the platform layer reports a touch: the
// first finger's pointer id, positions in screen pixels from the bottom-left, a press, drags and a lift.
// Its events go into the world's input stream before the next frame, as a person's would.
#include "engine/core/InputEvent.h"
#include "engine/math/Vector.h"

namespace Engine {
class World;
}

namespace App {

class VirtualFinger {
public:
    // The platform layer numbers fingers from 1; 0 is the mouse.
    static constexpr int kFirstFinger = 1;
    // Drags shorter than this (pixels) are not reported: a resting finger sends nothing.
    static constexpr float kMoveThreshold = 0.5f;

    explicit VirtualFinger(int pointerId = kFirstFinger) : _pointerId(pointerId) {}

    bool IsDown() const { return _down; }
    Engine::Vector2 Position() const { return _position; }
    int PointerId() const { return _pointerId; }

    // A press where the finger is not already down; a held finger is lifted first.
    void Press(Engine::World& world, Engine::Vector2 at);
    // Drags a held finger; nothing while it is up.
    void DragTo(Engine::World& world, Engine::Vector2 to);
    // Lifts a held finger where it is.
    void Lift(Engine::World& world);

private:
    void Send(Engine::World& world, Engine::InputEventType type);

    int _pointerId;
    bool _down = false;
    Engine::Vector2 _position{0.0f};
};

} // namespace App
