/*
 * Drives the particle systems at two points of the frame: OnAnimation simulates the active ones,
 * and AppendDrawItems turns their living particles into draw items when the renderer asks. The
 * renderer holds a reference to this object from constructor to destructor.
 */
#include "engine/particles/ParticleSystemManager.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

namespace {
// The last part of a particle's life in which it fades out.
constexpr float kFadeFraction = 0.3f;
}

ParticleSystemManager::ParticleSystemManager(World& world) : WorldSystem(world) {
    world.System<RenderSystem>().Register(*this);
}

ParticleSystemManager::~ParticleSystemManager() {
    // The render system is looked up again and may be absent by now, so no pointer to it is kept.
    if (auto* rendering = GetWorld().FindSystem<RenderSystem>()) rendering->Unregister(*this);
}

void ParticleSystemManager::OnAnimation(float deltaTime) {
    const float unscaledDeltaTime = GetWorld().GetTime().unscaledDeltaTime;
    _systems.ForEach([&](ParticleSystem& system) {
        if (!system.IsActiveAndEnabled()) return;
        system.Simulate(system.Settings().useUnscaledTime ? unscaledDeltaTime : deltaTime);
    });
}

void ParticleSystemManager::AppendDrawItems(RenderSystem& rendering, std::vector<DrawItem>& items) {
    const MeshId sphere = rendering.Primitive(PrimitiveShape::Sphere);
    _systems.ForEach([&](ParticleSystem& system) {
        if (!system.IsActiveAndEnabled()) return;
        for (const Particle& particle : system.GetParticles()) {
            // A particle emitted with no lifetime counts as fully faded, which avoids dividing by
            // zero.
            const float life = particle.startLifetime > 0.0f ? particle.remainingLifetime / particle.startLifetime : 0.0f;
            Color color = particle.color;
            // At 0.15 of its life left a particle has half its alpha; above 0.3 it keeps all of
            // it.
            if (life < kFadeFraction) color.a *= life / kFadeFraction;
            if (color.a <= 0.0f) continue;
            // Scaling applies before the translation, so size does not shift the position. The
            // object's own scale does not change the size.
            const Matrix4 world = glm::scale(glm::translate(Matrix4(1.0f), system.WorldPosition(particle)),
                                             Vector3(particle.size));
            items.push_back({sphere, world, color, Color::Clear, false});
        }
    });
}

} // namespace Engine
