#pragma once
// Drives the player's character from the touch axis, relative to the main camera: pushing the
// stick up walks where the camera looks, across the ground. Sends a request every frame, so a
// released stick, cleared input or a cleared Active flag all slow the character down.
#include "engine/core/Ref.h"
#include "engine/core/Component.h"

namespace Engine {
class Transform;
}

namespace Gameplay::Characters {

class CharacterBase;

class PlayerMover : public Engine::Component {
public:
    // A builder's wiring, before the creation call runs; otherwise the character on this object
    // or above it is taken at creation.
    void SetCharacter(CharacterBase& character);
    // On (the default), any deflection of the stick moves at full speed; off, the speed follows it.
    void SetClampToMaxSpeed(bool clamp) { _clampToMaxSpeed = clamp; }
    bool ClampToMaxSpeed() const { return _clampToMaxSpeed; }

    // Off: the character is sent no movement.
    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }

    void Awake() override;
    void Update() override;

private:
    // The main camera's transform, looked for again while there is none; null without a camera.
    Engine::Transform* CameraTransform();

    Engine::Ref<CharacterBase> _character;
    Engine::Ref<Engine::SceneObject> _camera;
    bool _clampToMaxSpeed = true;
    bool _active = true;
};

} // namespace Gameplay::Characters
