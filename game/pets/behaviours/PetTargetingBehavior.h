#pragma once
// What Aggressive and AggressiveResistance share: the alien each goes for, chosen at Enter as the
// nearest aggression target (attack target when the aggression zone is empty), and the check that
// opens every Tick: leap when an attack target has room and the pet is ready, give up to Follow when
// the aggression zone is empty or the chosen alien has left it.
//
// An alien may come into the aggression zone after an Enter that found nothing; the pet then
// chooses again in its Tick rather than standing there with no target.
#include "game/pets/behaviours/BasePetBehavior.h"

namespace Gameplay::Characters {

class Alien;

class PetTargetingBehavior : public BasePetBehavior {
public:
    using BasePetBehavior::BasePetBehavior;

    // The alien this behaviour goes for; null when none.
    Alien* Target() const { return _target.Get(); }

protected:
    void ChooseTarget();
    // True when it switched to another behaviour; the Tick ends there.
    bool CheckTargets();
    // The chosen alien, chosen again when it is gone or there was none; null when no list holds one.
    Alien* CurrentTarget();
    // The owner's backpack can take it.
    bool Fits(const Alien& alien) const;
    // How far from the owner the pet may chase: the leash length times the stage's multiplier.
    float AggressionDistance() const;

    Engine::Ref<Alien> _target;
};

} // namespace Gameplay::Characters
