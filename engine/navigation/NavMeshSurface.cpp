/*
 * Hands baking and removal to the world's NavigationWorld, so this component holds nothing but the
 * bake settings.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/World.h"
#include "engine/navigation/NavigationWorld.h"

namespace Engine {

bool NavMeshSurface::BuildNavMesh() { return GetWorld().System<NavigationWorld>().Build(_settings); }

void NavMeshSurface::RemoveData() { GetWorld().System<NavigationWorld>().RemoveAllData(); }

} // namespace Engine
