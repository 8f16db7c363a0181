#include "game/pets/behaviours/PetAppearBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavigationWorld.h"
#include "game/infrastructure/WowExtensions.h"
#include "game/infrastructure/providers/ParticleProvider.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/PetInfo.h"
#include "game/pets/Pet.h"
#include "game/pets/behaviours/PetFollowBehavior.h"
#include "game/pets/config/PetStageData.h"
#include "game/player/camera/CameraProvider.h"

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

namespace {

// Side places around the owner, as turns (degrees) from the camera's right towards the camera: the
// first pet stands at the owner's right, the next at the left, then further round on the near side,
// so no pet hides under or behind the character.
constexpr float kSideAngles[] = {20.0f, 160.0f, 60.0f, 120.0f, 90.0f, -20.0f, 200.0f};
constexpr float kNudgeAngles[] = {0.0f, 25.0f, -25.0f, 50.0f, -50.0f};

} // namespace

Vector3 PetAppearBehavior::ChoosePoint() const {
    const Vector3 ownerPosition = _owner.OwnerPosition();
    if (_point && Engine::Distance(*_point, ownerPosition) < Rope()) return *_point;
    Vector3 candidate;
    if (TrySidePlace(candidate)) return candidate;
    for (int attempt = 0; attempt < MaxSpawnTriesNumber; ++attempt) {
        if (TryCandidate(candidate)) return candidate;
    }
    return ownerPosition;
}

int PetAppearBehavior::PlaceIndex() const {
    const auto pets = _owner.Pets();
    const auto own = std::find_if(pets.begin(), pets.end(), [this](const PetInfoPtr& info) { return info && info->GetPet() == &_pet; });
    return static_cast<int>(own - pets.begin());
}

bool PetAppearBehavior::TrySidePlace(Vector3& candidate) const {
    // The camera's right and its way back to the viewer, flat on the ground; a level without a camera
    // uses the world's axes, as the default view looks along +z.
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 towardsViewer{0.0f, 0.0f, -1.0f};
    if (const Engine::Camera* camera = Providers::CameraProvider::MainCamera()) {
        const Vector3 flatRight = WowExtensions::XZOnly(camera->GetTransform().Right());
        if (Engine::Magnitude(flatRight) > 1e-3f) {
            right = Engine::Normalized(flatRight);
            towardsViewer = Engine::Vector3(right.z, 0.0f, -right.x);   // right turned a quarter towards the viewer
        }
    }
    const int count = static_cast<int>(std::size(kSideAngles));
    const float side = kSideAngles[PlaceIndex() % count];
    const bool hasMesh = _pet.GetWorld().System<Engine::NavigationWorld>().GetMesh() != nullptr;
    for (const float nudge : kNudgeAngles) {
        const float radians = (side + (side < 90.0f ? nudge : -nudge)) * Engine::kDegreesToRadians;
        const Vector3 direction = right * std::cos(radians) + towardsViewer * std::sin(radians);
        // Without a mesh yet nothing can block: the pet stands there and joins the mesh once it is baked.
        if (PlaceAlong(direction, candidate) || !hasMesh) return true;
    }
    return false;
}

bool PetAppearBehavior::PlaceAlong(Vector3 direction, Vector3& candidate) const {
    const Vector3 ownerRopePoint = _owner.RopePoint().GetPosition();
    // The pet's rope point, not its centre, lands StartDistanceToOwner from the owner's.
    const Vector3 ropeOffset = WowExtensions::XZOnly(_pet.RopePoint().GetPosition() - _pet.GetTransform().GetPosition());
    candidate = ownerRopePoint + direction * Stage().StartDistanceToOwner() - ropeOffset;
    candidate.y = _owner.OwnerPosition().y;
    Engine::NavMeshHit hit;
    return !_pet.GetWorld().System<Engine::NavigationWorld>().Raycast(_owner.OwnerPosition(), candidate, hit);
}

bool PetAppearBehavior::TryCandidate(Vector3& candidate) const {
    const Vector3 direction = WowExtensions::ToXZVector3(Engine::Normalized(Engine::Random::InsideUnitCircle()));
    return PlaceAlong(direction, candidate);
}

void PetAppearBehavior::AppearCompleted() { _behaviorSwitcher.SwitchBehavior<PetFollowBehavior>(); }

} // namespace Gameplay::Characters
