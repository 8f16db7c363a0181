#pragma once
// The built-in player's hand on the touch screen: taps, and the floating joystick worked as a person
// works it, a finger put down on the lower middle of the screen (where the joystick's ring then
// appears) and dragged towards the way the character should walk, as seen through the main camera;
// lifting the finger stops the character. Everything goes through one VirtualFinger.
#include "app/autoplay/VirtualFinger.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class SceneObject;
class Transform;
class World;
} // namespace Engine

namespace App {

class JoystickHand {
public:
    // Where the finger goes down, as a share of the screen's width and height.
    static constexpr Engine::Vector2 kAnchor{0.5f, 0.3f};
    // How far the finger drags from the anchor, as a share of the screen's height: past the ring's
    // edge, so the stick is pushed all the way.
    static constexpr float kDragShare = 0.1f;

    // The stick deflection that walks the character along `worldDirection` when the camera looks the
    // way `camera` does: its flat right and forward are the stick's x and y. Unit length, or zero for
    // a direction with no part on the ground.
    static Engine::Vector2 StickFor(Engine::Vector3 worldDirection, const Engine::Transform* camera);

    // Once per frame before the other calls: finishes a tap begun on the frame before.
    void BeginFrame(Engine::World& world);
    // A zero direction lifts the finger.
    void Push(Engine::World& world, Engine::Vector3 worldDirection);
    void Release(Engine::World& world);
    // Down now, up on the next frame. `at` is in screen pixels; without it the anchor is tapped.
    void Tap(Engine::World& world);
    void Tap(Engine::World& world, Engine::Vector2 at);

    const VirtualFinger& Finger() const { return _finger; }

private:
    static Engine::Vector2 ScreenSize(Engine::World& world);

    VirtualFinger _finger;
    bool _tapping = false;
    Engine::Ref<Engine::SceneObject> _camera;   // the main camera, looked for again while there is none
};

} // namespace App
