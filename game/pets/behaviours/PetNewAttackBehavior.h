#pragma once
// The leap and the bite: the pet takes the nearest attack target that has room for another biter,
// joins its damage dealers, leaps onto it with its agent off, then rides on the moving alien and
// bites it every frame. It carries the body home (Hunter) once the alien dies, chases it (Aggressive)
// when it runs out of the attack zone or the ride takes the pet 1.1 leash lengths from the owner, and
// follows again when its alien went back to the pool with no other in reach. Leaving always frees the
// alien of this biter and starts the pet's wait before the next leap.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/pets/behaviours/BasePetBehavior.h"

namespace Gameplay::Characters {

class Alien;

class PetNewAttackBehavior final : public BasePetBehavior {
public:
    static constexpr PetBehaviorKind Kind = PetBehaviorKind::NewAttack;
    static constexpr float kTurnSpeed = 10.0f;

    using BasePetBehavior::BasePetBehavior;
    ~PetNewAttackBehavior() override;

    void Enter() override;
    void Tick() override;
    void Exit() override;

    Alien* Target() const { return _target.Get(); }
    bool AttackStarted() const { return _attackStarted; }   // landed on the alien, biting
    const PetStageData& CurrentStageData() const { return Stage(); }

private:
    bool CheckTargets();
    void JumpEnd();

    Engine::Ref<Alien> _target;
    bool _attackStarted = false;
    Engine::Vector3 _offset{0.0f};   // the pet's place on the alien while it bites
    Engine::Tween _jumping;
};

} // namespace Gameplay::Characters
