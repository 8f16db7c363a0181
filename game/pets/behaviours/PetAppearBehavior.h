#pragma once
// Places a new pet beside its owner and hands over to Follow at once: on the spawn point it was given
// when that is within the leash, else at a free spot StartDistanceToOwner from the owner's rope
// point (up to MaxSpawnTriesNumber random tries that the navigation mesh does not block), else on
// the owner. A Poof marks the spot.
#include <optional>

#include "engine/math/Vector.h"
#include "game/pets/behaviours/BasePetBehavior.h"

namespace Gameplay::Characters {

class PetAppearBehavior final : public BasePetBehavior {
public:
    static constexpr PetBehaviorKind Kind = PetBehaviorKind::Appear;

    PetAppearBehavior(const PetBehaviorContext& context, std::optional<Engine::Vector3> point)
        : BasePetBehavior(context), _point(point) {}

    int MaxSpawnTriesNumber = 5;

    void Enter() override;
    void Exit() override {}

private:
    Engine::Vector3 ChoosePoint() const;
    bool TryCandidate(Engine::Vector3& candidate) const;
    void AppearCompleted();

    std::optional<Engine::Vector3> _point;
};

} // namespace Gameplay::Characters
