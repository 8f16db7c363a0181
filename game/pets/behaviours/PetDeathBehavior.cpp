/*
 * Switches the agent off, then leaves the shrinking to a tween whose completion calls DeathEnd,
 * while Tick adds only the spin.
 */
#include "game/pets/behaviours/PetDeathBehavior.h"

#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/tween/Tweens.h"
#include "game/pets/Pet.h"
#include "game/pets/PetAnimator.h"
#include "game/pets/config/PetSettingsConfig.h"

namespace Gameplay::Characters {

void PetDeathBehavior::Enter() {
    _agent.SetEnabled(false);
    _petAnimator.DoDie();
    _deathSequence.Kill();
    // The callback captures the pet and not this behaviour, and the link ties the sequence to the
    // pet's scene object.
    Pet& pet = _pet;
    _deathSequence = Engine::Tweens::CreateSequence();
    _deathSequence.Append(Engine::Tweens::Scale(pet.GetTransform(), 0.0f, _settings.DeathProcessDuration()))
        .OnComplete([&pet] { pet.DeathEnd(); })
        .SetLink(pet.GetSceneObject());
}

void PetDeathBehavior::Tick() { _pet.GetTransform().Rotate(Engine::Vector3(0.0f, kSpinDegreesPerFrame, 0.0f)); }

} // namespace Gameplay::Characters
