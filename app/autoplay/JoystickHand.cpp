/*
 * Turns a walking direction on the ground into presses, drags and lifts of one finger. Taps and
 * the joystick share that finger, so Push does nothing while a tap is held, and BeginFrame has to
 * run before pushing can resume.
 */
#include "app/autoplay/JoystickHand.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

namespace App {

Engine::Vector2 JoystickHand::StickFor(Engine::Vector3 worldDirection, const Engine::Transform* camera) {
    // Scaled back to unit length after flattening: otherwise a camera tilted down would have a
    // forward shorter than its right, and the stick's angle would be skewed.
    const Engine::Vector3 forward =
        camera ? Engine::Normalized(Engine::Vector3(camera->Forward().x, 0.0f, camera->Forward().z)) : Engine::Vectors::Forward;
    const Engine::Vector3 right =
        camera ? Engine::Normalized(Engine::Vector3(camera->Right().x, 0.0f, camera->Right().z)) : Engine::Vectors::Right;
    const Engine::Vector3 flat(worldDirection.x, 0.0f, worldDirection.z);
    return Engine::Normalized(Engine::Vector2(glm::dot(flat, right), glm::dot(flat, forward)));
}

Engine::Vector2 JoystickHand::ScreenSize(Engine::World& world) { return Engine::Vector2(Engine::UI::Screen::Size(world)); }

void JoystickHand::BeginFrame(Engine::World& world) {
    if (!_tapping) return;
    _tapping = false;
    _finger.Lift(world);
}

void JoystickHand::Push(Engine::World& world, Engine::Vector3 worldDirection) {
    if (_tapping) return;   // the tap's finger lifts first
    if (!_camera) _camera = Engine::Ref<Engine::SceneObject>(world.FindWithTag(Engine::Camera::kMainCameraTag));
    const Engine::SceneObject* camera = _camera.Get();
    const Engine::Vector2 stick = StickFor(worldDirection, camera ? &camera->GetTransform() : nullptr);
    if (stick == Engine::Vector2(0.0f)) {
        Release(world);
        return;
    }
    const Engine::Vector2 screen = ScreenSize(world);
    const Engine::Vector2 anchor = screen * kAnchor;
    if (!_finger.IsDown()) _finger.Press(world, anchor);
    // The screen's height scales both axes, so the drag is equally long every way. On a 1000 by
    // 2000 screen the anchor is (500, 600), and a stick of (1, 0) drags to (700, 600).
    _finger.DragTo(world, anchor + stick * (screen.y * kDragShare));
}

void JoystickHand::Release(Engine::World& world) { _finger.Lift(world); }

void JoystickHand::Tap(Engine::World& world) { Tap(world, ScreenSize(world) * kAnchor); }

void JoystickHand::Tap(Engine::World& world, Engine::Vector2 at) {
    if (_tapping) return;
    // Press lifts a finger the joystick still holds, so a tap also ends a push.
    _finger.Press(world, at);
    _tapping = true;
}

} // namespace App
