#pragma once
// Steps every particle system in the animation phase (after navigation, so emitters have moved
// for the frame), in creation order, with the game's delta time or the real one as each asks.
#include <vector>

#include "engine/core/WorldSystem.h"

namespace Engine {

class ParticleSystem;

class ParticleSystemManager : public WorldSystem {
public:
    explicit ParticleSystemManager(World& world) : WorldSystem(world) {}

    // Systems register themselves at creation and leave when destroyed.
    void Register(ParticleSystem& system);
    void Unregister(const ParticleSystem& system);
    int SystemCount() const { return static_cast<int>(_systems.size() + _pending.size()); }

    void OnAnimation(float deltaTime) override;

private:
    void Insert(ParticleSystem* system);

    std::vector<ParticleSystem*> _systems;   // creation order; null while removed during a step
    std::vector<ParticleSystem*> _pending;   // created during a step, joining after it
    bool _stepping = false;
    bool _holes = false;
};

} // namespace Engine
