/*
 * Linear scans over lists of alien handles, which leave the lists unchanged and accept an empty
 * one.
 */
#include "game/pets/behaviours/PetTargets.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Gameplay::Characters::PetTargets {

Engine::Ref<Alien> Nearest(const std::vector<Engine::Ref<Alien>>& aliens, Engine::Vector3 from) {
    const Engine::Ref<Alien>* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const Engine::Ref<Alien>& handle : aliens) {
        const Alien* alien = handle.Get();
        if (!alien) continue;
        const float distance = Engine::Distance(alien->GetTransform().GetPosition(), from);
        // The null check lets the first existing alien in whatever its distance; with distances 5,
        // 3 and 3 the second wins, as a tie is skipped.
        if (nearest && distance >= nearestDistance) continue;
        nearest = &handle;
        nearestDistance = distance;
    }
    return nearest ? *nearest : Engine::Ref<Alien>();
}

bool AnyAlive(const std::vector<Engine::Ref<Alien>>& aliens) {
    return std::ranges::any_of(aliens, [](const Engine::Ref<Alien>& handle) { return handle.IsAlive(); });
}

// Tests equality alone, with no check of its own that the alien is alive.
bool Contains(const std::vector<Engine::Ref<Alien>>& aliens, const Engine::Ref<Alien>& alien) {
    return std::ranges::find(aliens, alien) != aliens.end();
}

} // namespace Gameplay::Characters::PetTargets
