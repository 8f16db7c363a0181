/*
 * Completes when a solid collider on an accepted layer enters the trigger, once per start; entries
 * before the start are ignored.
 */
#include "game/tutorials/targets/TriggerTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Gameplay::Tutorials {

void TriggerTarget::OnStart() {
    TargetBase::OnStart();
    _started = true;
}

void TriggerTarget::OnTriggerEnter(Engine::Collider& other) {
    if (!_started || other.IsTrigger()) return;
    const int layer = other.GetLayer();
    // The range check keeps the shift valid; layer 3 tests bit value 8.
    if (layer < 0 || layer >= 32 || (_mask & (1u << layer)) == 0) return;
    _started = false;
    Complete();
}

} // namespace Gameplay::Tutorials
