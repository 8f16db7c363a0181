#pragma once
// Steps every particle system in the animation phase (after navigation, so emitters have moved
// for the frame), in creation order, with the game's delta time or the real one as each asks;
// and hands the live particles to the renderer as small spheres that fade with their life.
#include "engine/core/CreationOrderList.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/DrawItemSource.h"

namespace Engine {

class ParticleSystem;

class ParticleSystemManager : public WorldSystem, public DrawItemSource {
public:
    explicit ParticleSystemManager(World& world);
    ~ParticleSystemManager() override;

    // Systems register themselves at creation and leave when destroyed.
    void Register(ParticleSystem& system) { _systems.Add(system); }
    void Unregister(const ParticleSystem& system) { _systems.Remove(system); }
    int SystemCount() const { return static_cast<int>(_systems.Count()); }

    void OnAnimation(float deltaTime) override;
    void AppendDrawItems(RenderSystem& rendering, std::vector<DrawItem>& items) override;

private:
    CreationOrderList<ParticleSystem> _systems;
};

} // namespace Engine
