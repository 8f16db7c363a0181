/*
 * Awake forces the smoke object off and _active to false together, so SetSmokeActive's comparison
 * starts from the object's real state.
 */
#include "game/pets/PetEffects.h"

#include "engine/core/SceneObject.h"

namespace Gameplay::Characters {

void PetEffects::Awake() {
    if (_smokeResistance) _smokeResistance->SetActive(false);
    _active = false;
}

void PetEffects::SetSmokeActive(bool value) {
    if (value == _active) return;
    _active = value;
    if (_smokeResistance) _smokeResistance->SetActive(value);
}

} // namespace Gameplay::Characters
