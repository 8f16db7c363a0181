#pragma once
// Places a new pet beside its owner and hands over to Follow at once: on the spawn point it was given
// when that is within the leash, else StartDistanceToOwner from the owner's rope point at its own side
// place in the camera's view (right, left, then round the near side, by its place among the owner's
// pets), else at a free random spot (up to MaxSpawnTriesNumber tries that the navigation mesh does
// not block), else on the owner. A Poof marks the spot.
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
    bool TrySidePlace(Engine::Vector3& candidate) const;
    bool TryCandidate(Engine::Vector3& candidate) const;
    // StartDistanceToOwner along `direction`; false when the navigation mesh blocks the way there.
    bool PlaceAlong(Engine::Vector3 direction, Engine::Vector3& candidate) const;
    int PlaceIndex() const;   // this pet's place among the owner's pets
    void AppearCompleted();

    std::optional<Engine::Vector3> _point;
};

} // namespace Gameplay::Characters
