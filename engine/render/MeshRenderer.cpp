/*
 * Enrolls the component with the world's RenderSystem while it is enabled, and on disable
 * tolerates that system being absent.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

void MeshRenderer::OnEnable() { GetWorld().System<RenderSystem>().Register(*this); }

void MeshRenderer::OnDisable() {
    if (auto* system = GetWorld().FindSystem<RenderSystem>()) system->Unregister(*this);
}

} // namespace Engine
