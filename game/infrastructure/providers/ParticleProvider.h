#pragma once
// Plays a pooled particle effect at a point in one call: hits, poofs and smoke are fired and forgotten.
//   ParticleProvider::Play(ParticleType::Hit, target.GetPosition());
#include "engine/math/Vector.h"
#include "game/infrastructure/Enums.h"

namespace Common::ObjectPool {
class PooledParticle;
}

namespace Gameplay::Providers {

class ParticleProvider {
public:
    // The catalogue's effect of `type` from the pool at `point`, under its pool container. It plays as it
    // is made or taken again and returns itself to the pool through its timed release; a caller that
    // keeps it (a trail it carries) stops that release and releases it itself. Null when the catalogue
    // has no effect of `type` (logged once) or it could not be made; never throws.
    static Common::ObjectPool::PooledParticle* Play(Infrastructure::Enums::ParticleType type, Engine::Vector3 point);
};

} // namespace Gameplay::Providers
