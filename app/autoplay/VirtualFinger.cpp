/*
 * Remembers whether the finger is down and where, and injects one event per change. The position
 * is stored before Send runs, because Send reads it from the field.
 */
#include "app/autoplay/VirtualFinger.h"

#include "engine/core/World.h"

namespace App {

void VirtualFinger::Press(Engine::World& world, Engine::Vector2 at) {
    if (_down) Lift(world);
    _position = at;
    _down = true;
    Send(world, Engine::InputEventType::PointerDown);
}

void VirtualFinger::DragTo(Engine::World& world, Engine::Vector2 to) {
    // Measured from the last reported position, so slow small drags add up until they are sent.
    if (!_down || Engine::Distance(to, _position) < kMoveThreshold) return;
    _position = to;
    Send(world, Engine::InputEventType::PointerMove);
}

void VirtualFinger::Lift(Engine::World& world) {
    if (!_down) return;
    _down = false;
    Send(world, Engine::InputEventType::PointerUp);
}

void VirtualFinger::Send(Engine::World& world, Engine::InputEventType type) {
    Engine::InputEvent event;
    event.type = type;
    event.pointerId = _pointerId;
    event.position = _position;
    world.InjectInput(event);
}

} // namespace App
