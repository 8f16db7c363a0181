#include "engine/particles/ParticleSystemManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine {

void ParticleSystemManager::Register(ParticleSystem& system) {
    if (_stepping) {
        _pending.push_back(&system);
        return;
    }
    Insert(&system);
}

void ParticleSystemManager::Unregister(const ParticleSystem& system) {
    std::erase(_pending, &system);
    const auto found = std::find(_systems.begin(), _systems.end(), &system);
    if (found == _systems.end()) return;
    if (_stepping) {
        *found = nullptr;
        _holes = true;
        return;
    }
    _systems.erase(found);
}

// Instance identifiers grow with every object made, so they order systems by creation.
void ParticleSystemManager::Insert(ParticleSystem* system) {
    const auto at = std::upper_bound(_systems.begin(), _systems.end(), system,
                                     [](const ParticleSystem* a, const ParticleSystem* b) {
                                         return a->GetInstanceID() < b->GetInstanceID();
                                     });
    _systems.insert(at, system);
}

void ParticleSystemManager::OnAnimation(float deltaTime) {
    const float unscaledDeltaTime = GetWorld().GetTime().unscaledDeltaTime;
    _stepping = true;
    for (size_t i = 0; i < _systems.size(); ++i) {
        ParticleSystem* system = _systems[i];
        if (!system || !system->IsActiveAndEnabled()) continue;
        system->Simulate(system->Settings().useUnscaledTime ? unscaledDeltaTime : deltaTime);
    }
    _stepping = false;
    if (_holes) std::erase(_systems, nullptr);
    _holes = false;
    for (ParticleSystem* system : _pending) Insert(system);
    _pending.clear();
}

} // namespace Engine
