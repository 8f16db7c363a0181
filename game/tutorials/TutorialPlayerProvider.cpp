/*
 * Looks up the character's pet owner afresh on each call and passes guidance requests to it, doing
 * nothing when there is none.
 */
#include "game/tutorials/TutorialPlayerProvider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/pets/owner/PetOwner.h"
#include "game/tutorials/targets/GpsArrowTarget.h"

namespace Gameplay::Tutorials {

Characters::PetOwner* TutorialPlayerProvider::Player() const {
    // A source that is set decides alone: if it returns null, the scene is not searched.
    if (_source) return _source();
    return GetWorld().FindFirstObjectOfType<Characters::PetOwner>();
}

void TutorialPlayerProvider::ActivateGps() {
    if (Characters::PetOwner* owner = Player()) owner->ActivateGPS();
}

void TutorialPlayerProvider::DeactivateGps() {
    if (Characters::PetOwner* owner = Player()) owner->DeactivateGPS();
}

void TutorialPlayerProvider::DeactivateGps(float delay) {
    // The owner is looked up when the delay ends, not when this is called.
    Invoke([this] { DeactivateGps(); }, delay);
}

void TutorialPlayerProvider::SetPlayerTarget(GpsArrowTarget& target) {
    if (Characters::PetOwner* owner = Player()) target.SetParent(&owner->GetTransform());
}

} // namespace Gameplay::Tutorials
