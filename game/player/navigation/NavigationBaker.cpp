/*
 * Registers an object whose surface and baker are already wired to each other, and runs the bake
 * as a routine spread over two frames, so IsBaked stays false at least until the second part has
 * run.
 */
#include "game/player/navigation/NavigationBaker.h"

#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Gameplay::Characters {

void NavigationBaker::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName), [](Engine::World& world) -> Engine::SceneObject& {
        Engine::SceneObject& object = world.CreateObject(std::string(kTemplateName));
        auto& surface = object.AddComponent<Engine::NavMeshSurface>();
        object.AddComponent<NavigationBaker>().SetSurface(surface);
        return object;
    });
}

void NavigationBaker::SetSurface(Engine::NavMeshSurface& surface) { _surface = Engine::Ref<Engine::NavMeshSurface>(surface); }

void NavigationBaker::Start() { StartRoutine(Bake()); }

Engine::Routine NavigationBaker::Bake() {
    if (Engine::NavMeshSurface* surface = _surface.Get()) surface->RemoveData();
    co_await Engine::NextFrame{};
    // The reference is resolved again instead of keeping the pointer across the wait, since the
    // surface may be gone by then.
    if (Engine::NavMeshSurface* surface = _surface.Get()) _baked = surface->BuildNavMesh();
}

} // namespace Gameplay::Characters
