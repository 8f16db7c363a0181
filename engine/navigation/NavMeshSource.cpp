/*
 * Registers the component with the world's NavigationWorld on Awake and withdraws it on
 * destruction, if Awake ever ran.
 */
#include "engine/navigation/NavMeshSource.h"

#include "engine/core/World.h"
#include "engine/navigation/NavigationWorld.h"

namespace Engine {

void NavMeshSource::Awake() {
    _navigation = &GetWorld().System<NavigationWorld>();
    _navigation->Register(*this);
}

void NavMeshSource::OnDestroy() {
    if (_navigation) _navigation->Unregister(*this);
    _navigation = nullptr;
}

} // namespace Engine
