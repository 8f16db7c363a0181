#pragma once
// The base of every behaviour in a pet's state machine: Enter when it becomes current, Tick every
// frame while it is, Exit when another takes over. A behaviour is made once per pet and reused, so
// switching allocates nothing; it may switch from inside Enter or Tick through its switcher.
// The owner is alive whenever these run: the pet ticks its machine only while its owner exists.
#include <vector>

#include "engine/core/Ref.h"
#include "game/aliens/Alien.h"
#include "game/pets/behaviours/IPetBehaviorSwitcher.h"

namespace Engine {
class NavMeshAgent;
}

namespace Gameplay::Characters {

class IPetOwner;
class Pet;
class PetAnimator;
class PetSettingsConfig;
class PetStageData;

// Everything the behaviours of one pet share.
struct PetBehaviorContext {
    Pet& pet;
    IPetBehaviorSwitcher& switcher;
    IPetOwner& owner;
    Engine::NavMeshAgent& agent;
    PetAnimator& animator;
    const PetSettingsConfig& settings;
};

class BasePetBehavior {
public:
    explicit BasePetBehavior(const PetBehaviorContext& context);
    virtual ~BasePetBehavior() = default;
    BasePetBehavior(const BasePetBehavior&) = delete;
    BasePetBehavior& operator=(const BasePetBehavior&) = delete;

    virtual void Enter() = 0;
    virtual void Tick() {}
    virtual void Exit() = 0;

protected:
    // The terms every behaviour speaks in.
    bool OwnerMoves() const;
    float Rope() const;                // the leash length
    bool Ready() const;                // the pet may attack again
    const PetStageData& Stage() const;
    float DistanceToOwner() const;     // from the pet to the owner, 3D
    float DeltaTime() const;           // this frame's game time
    // The owner's attack targets with room for another biter, refilled into this behaviour's own
    // buffer, so asking every frame allocates nothing once warm.
    const std::vector<Engine::Ref<Alien>>& UnoccupiedAttackTargets();
    bool HasUnoccupiedAttackTarget();

    Pet& _pet;
    IPetBehaviorSwitcher& _behaviorSwitcher;
    IPetOwner& _owner;
    Engine::NavMeshAgent& _agent;
    PetAnimator& _petAnimator;
    const PetSettingsConfig& _settings;

private:
    std::vector<Engine::Ref<Alien>> _unoccupied;
};

} // namespace Gameplay::Characters
