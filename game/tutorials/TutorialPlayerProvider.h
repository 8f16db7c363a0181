#pragma once
// The tutorial's way to the level's character: the pet owner, its guidance arrow home on and off, and
// guidance-arrow targets that start at the character's feet. Step callbacks and target bindings call it.
// The level that places the tutorial hands in where its character comes from; without that it takes the
// first pet owner in the scene.
#include <functional>

#include "engine/core/Component.h"

namespace Gameplay::Characters {
class PetOwner;
}

namespace Gameplay::Tutorials {

class GpsArrowTarget;

class TutorialPlayerProvider : public Engine::Component {
public:
    using PlayerSource = std::function<Characters::PetOwner*()>;

    void SetPlayerSource(PlayerSource source) { _source = std::move(source); }

    // The character's pet owner; null while there is none.
    Characters::PetOwner* Player() const;
    // The owner's guidance arrow towards the home circle.
    void ActivateGps();
    void DeactivateGps();
    void DeactivateGps(float delay);   // seconds
    // The target's arrow stands at the character's feet, when there is a character.
    void SetPlayerTarget(GpsArrowTarget& target);

private:
    PlayerSource _source;
};

} // namespace Gameplay::Tutorials
