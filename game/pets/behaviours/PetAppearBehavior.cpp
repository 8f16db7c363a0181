/*
 * Picks a position, warps the agent there and hands the pet to Follow, all within Enter.
 * ChoosePoint takes the given spawn point, then random candidates from TryCandidate, then the
 * owner's own position, so it ends with a usable value even when every try is blocked.
 */
#include "game/pets/behaviours/PetAppearBehavior.h"

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavigationWorld.h"
#include "game/infrastructure/WowExtensions.h"
#include "game/infrastructure/providers/ParticleProvider.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/Pet.h"
#include "game/pets/behaviours/PetFollowBehavior.h"
#include "game/pets/config/PetStageData.h"

namespace Gameplay::Characters {

using Engine::Vector3;
using Extensions::WowExtensions;

void PetAppearBehavior::Enter() {
    const Vector3 point = ChoosePoint();
    if (!_agent.Warp(point)) {
        // Off the mesh (none baked yet): stand there; the agent joins the mesh when one is built.
        _pet.GetTransform().SetPosition(point);
    }
    AppearCompleted();
    // Follow's Enter has already run by now, so the effect uses the local point rather than asking
    // the pet where it is.
    Providers::ParticleProvider::Play(Infrastructure::Enums::ParticleType::Poof, point);
}

Vector3 PetAppearBehavior::ChoosePoint() const {
    const Vector3 ownerPosition = _owner.OwnerPosition();
    // The comparison is strict: a point exactly one leash length away is passed over, as is a
    // missing one.
    if (_point && Engine::Distance(*_point, ownerPosition) < Rope()) return *_point;
    for (int attempt = 0; attempt < MaxSpawnTriesNumber; ++attempt) {
        Vector3 candidate;
        if (TryCandidate(candidate)) return candidate;
    }
    return ownerPosition;
}

bool PetAppearBehavior::TryCandidate(Vector3& candidate) const {
    // Normalizing leaves only the random direction; the distance comes from the stage data.
    const Vector3 direction = WowExtensions::ToXZVector3(Engine::Normalized(Engine::Random::InsideUnitCircle()));
    const Vector3 ownerRopePoint = _owner.RopePoint().GetPosition();
    // The pet's rope point, not its centre, lands StartDistanceToOwner from the owner's.
    const Vector3 ropeOffset = WowExtensions::XZOnly(_pet.RopePoint().GetPosition() - _pet.GetTransform().GetPosition());
    // With the owner's rope point at x = 10, direction +x, distance 2 and a pet rope offset of
    // 0.5, the pet's centre goes to 11.5 and its rope point to 12.
    candidate = ownerRopePoint + direction * Stage().StartDistanceToOwner() - ropeOffset;
    candidate.y = ownerRopePoint.y;
    Engine::NavMeshHit hit;
    // Raycast reports true when something blocks the line from the owner, so the negation accepts
    // only spots in a clear line over the mesh.
    return !_pet.GetWorld().System<Engine::NavigationWorld>().Raycast(_owner.OwnerPosition(), candidate, hit);
}

void PetAppearBehavior::AppearCompleted() { _behaviorSwitcher.SwitchBehavior<PetFollowBehavior>(); }

} // namespace Gameplay::Characters
