#pragma once
// Walks the pet after its owner: while the owner moves or the pet is beyond the leash, it heads for
// the owner (behind a lone pet's owner, ahead of a pack's) kept apart from the other pets, and turns
// to the hunt when aliens are near; once it has stood arrived beside a standing owner long enough it
// idles. The arrived time adds up over the pet's whole life, so after the first idle every later
// arrival idles at once.
#include "game/pets/behaviours/BasePetBehavior.h"

namespace Gameplay::Characters {

class PetFollowBehavior final : public BasePetBehavior {
public:
    static constexpr PetBehaviorKind Kind = PetBehaviorKind::Follow;

    using BasePetBehavior::BasePetBehavior;

    void Enter() override {}
    void Tick() override;
    void Exit() override {}

    float CurrentTargetStayTime() const { return _currentTargetStayTime; }   // seconds

private:
    bool CheckTargets();

    float _currentTargetStayTime = 0.0f;
};

} // namespace Gameplay::Characters
