/*
 * Remembers whether the captive pleads and passes that on to its animator when there is one.
 */
#include "game/pets/cages/CaptivePet.h"

#include "engine/core/SceneObject.h"
#include "game/pets/PetAnimator.h"

namespace Gameplay::Characters {

void CaptivePet::SetPetAnimator(PetAnimator& animator) { _petAnimator = &animator; }

void CaptivePet::Awake() {
    // An animator wired beforehand takes precedence over this lookup.
    if (!_petAnimator) _petAnimator = GetComponent<PetAnimator>();
}

void CaptivePet::SetSalvation(bool value) {
    _pleading = value;
    if (PetAnimator* animator = _petAnimator.Get()) animator->SetSalvation(value);
}

} // namespace Gameplay::Characters
