/*
 * Hangs a grabbed body under the mouth's transform and remembers its scene object, from which
 * Target looks the transform up again.
 */
#include "game/pets/PetMouth.h"

#include "engine/core/SceneObject.h"

namespace Gameplay::Characters {

void PetMouth::Grab(Engine::Transform& body) {
    _target = body.GetSceneObject();
    body.SetParent(&GetTransform(), true);
}

Engine::Transform* PetMouth::Target() const { return _target ? &_target->GetTransform() : nullptr; }

} // namespace Gameplay::Characters
