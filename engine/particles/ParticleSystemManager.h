#pragma once
// Steps every particle system in the animation phase (after navigation, so emitters have moved
// for the frame), in creation order, with the game's delta time or the real one as each asks.
#include "engine/core/CreationOrderList.h"
#include "engine/core/WorldSystem.h"

namespace Engine {

class ParticleSystem;

class ParticleSystemManager : public WorldSystem {
public:
    explicit ParticleSystemManager(World& world) : WorldSystem(world) {}

    // Systems register themselves at creation and leave when destroyed.
    void Register(ParticleSystem& system) { _systems.Add(system); }
    void Unregister(const ParticleSystem& system) { _systems.Remove(system); }
    int SystemCount() const { return static_cast<int>(_systems.Count()); }

    void OnAnimation(float deltaTime) override;

private:
    CreationOrderList<ParticleSystem> _systems;
};

} // namespace Engine
