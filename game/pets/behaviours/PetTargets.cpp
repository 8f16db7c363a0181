/*
 * Stateless linear searches over alien handles. Nearest resolves each handle to measure its
 * distance, while Contains only compares handles and does not ask whether the alien lives.
 */
#include "game/pets/behaviours/PetTargets.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Gameplay::Characters::PetTargets {

AlienHandle Nearest(const std::vector<AlienHandle>& aliens, Engine::Vector3 from) {
    const AlienHandle* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const AlienHandle& handle : aliens) {
        const Alien* alien = handle.Get();
        if (!alien) continue;
        const float distance = Engine::Distance(alien->GetTransform().GetPosition(), from);
        // Only a strictly smaller distance replaces the best so far: for distances 5, 3 and 3 the
        // second entry is kept.
        if (nearest && distance >= nearestDistance) continue;
        nearest = &handle;
        nearestDistance = distance;
    }
    return nearest ? *nearest : AlienHandle();
}

bool AnyAlive(const std::vector<AlienHandle>& aliens) {
    return std::ranges::any_of(aliens, [](const AlienHandle& handle) { return handle.IsAlive(); });
}

bool Contains(const std::vector<AlienHandle>& aliens, const AlienHandle& alien) {
    return std::ranges::find(aliens, alien) != aliens.end();
}

} // namespace Gameplay::Characters::PetTargets
