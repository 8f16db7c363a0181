/*
 * Lets one root at a time hold the static registration; later ones remove their own object.
 */
#include "game/services/settings/PersistentRoot.h"

#include "engine/core/World.h"

namespace Zorvane::Scripts::Settings {

void PersistentRoot::Awake() {
    if (_registered.IsAlive() && _registered.Get() != this) {
        GetWorld().Destroy(GetSceneObject());
        return;
    }
    _registered = this;
    GetWorld().DontDestroyOnLoad(GetSceneObject());
}

void PersistentRoot::OnDestroy() {
    // A rejected duplicate is destroyed too and must not clear the first root's registration.
    if (_registered.Get() == this) _registered.Reset();
}

} // namespace Zorvane::Scripts::Settings
