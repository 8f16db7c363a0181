/*
 * Turns the stick's two axes into a world-space direction on the ground, measured along the
 * camera's flattened forward and right, and hands it to the character's Move on every Update.
 * Awake fills in the references that were not wired.
 */
#include "game/player/movement/PlayerMover.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/player/characters/CharacterBase.h"
#include "game/player/input/TouchInput.h"

namespace Gameplay::Characters {

namespace {
// Normalizing after y is dropped keeps a tilted camera from slowing the walk: a view along (0,
// -0.8, 0.6) gives (0, 0, 1), not a vector 0.6 long.
Engine::Vector3 Flat(Engine::Vector3 direction) {
    return Engine::Normalized(Engine::Vector3(direction.x, 0.0f, direction.z));
}
} // namespace

void PlayerMover::SetCharacter(CharacterBase& character) { _character = character; }

void PlayerMover::Awake() {
    if (!_character) _character = GetSceneObject().GetComponentInParent<CharacterBase>(true);
    _camera = GetWorld().FindWithTag(Engine::Camera::kMainCameraTag);
}

Engine::Transform* PlayerMover::CameraTransform() {
    if (!_camera) _camera = GetWorld().FindWithTag(Engine::Camera::kMainCameraTag);
    return _camera ? &_camera->GetTransform() : nullptr;
}

void PlayerMover::Update() {
    if (!_character) return;
    const Engine::Vector2 axis = Infrastructure::TouchInput::Axis();
    const Engine::Transform* camera = CameraTransform();
    // Without a camera the world's own axes stand in for its view.
    const Engine::Vector3 forward = camera ? Flat(camera->Forward()) : Engine::Vectors::Forward;
    const Engine::Vector3 right = camera ? Flat(camera->Right()) : Engine::Vectors::Right;
    Engine::Vector3 move = forward * axis.y + right * axis.x;
    // A stick pushed to 0.3 asks for length 1 with the clamp on and for at most 0.3 with it off.
    move = _clampToMaxSpeed ? Engine::Normalized(move) : Engine::ClampMagnitude(move, Engine::Magnitude(axis));
    if (!_active) move = Engine::Vector3(0.0f);
    _character->Move(move);
}

} // namespace Gameplay::Characters
