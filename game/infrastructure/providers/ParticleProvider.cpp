/*
 * Looks up the template name for an effect type in the catalogue and takes a pooled instance at
 * the point; a failed lookup returns before the pool is asked.
 */
#include "game/infrastructure/providers/ParticleProvider.h"

#include <string_view>

#include "game/infrastructure/PooledParticle.h"
#include "game/infrastructure/providers/PrefabProvider.h"

namespace Gameplay::Providers {

Common::ObjectPool::PooledParticle* ParticleProvider::Play(Infrastructure::Enums::ParticleType type, Engine::Vector3 point) {
    std::string_view prefab;
    if (!PrefabProvider::TryGetParticlePrefab(type, prefab)) return nullptr;
    return PrefabProvider::TakeFromPool<Common::ObjectPool::PooledParticle>(prefab, point, nullptr);
}

} // namespace Gameplay::Providers
