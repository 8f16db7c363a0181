#include "engine/particles/ParticleSystemManager.h"

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine {

void ParticleSystemManager::OnAnimation(float deltaTime) {
    const float unscaledDeltaTime = GetWorld().GetTime().unscaledDeltaTime;
    _systems.ForEach([&](ParticleSystem& system) {
        if (!system.IsActiveAndEnabled()) return;
        system.Simulate(system.Settings().useUnscaledTime ? unscaledDeltaTime : deltaTime);
    });
}

} // namespace Engine
