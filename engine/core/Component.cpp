/*
 * Forwards a component's requests to its owner and the owner's world. The owner pointer is null
 * during construction, so a derived constructor must not call these forwarding methods.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
World& Component::GetWorld() const { return _owner->GetWorld(); }
const std::string& Component::GetName() const { return _owner->GetName(); }

void Component::SetEnabled(bool enabled) { GetWorld().SetComponentEnabled(*this, enabled); }

// _enabled starts true and says nothing about the object being active, hence the test of
// _enableCalled.
bool Component::IsActiveAndEnabled() const { return _enableCalled && !_destroyed; }

RoutineHandle Component::StartRoutine(Routine routine) { return GetWorld().Routines().Start(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle& routine) {
    GetWorld().Routines().Stop(routine);
    // Empties the caller's own handle, which then reads as not running.
    routine.Reset();
}

void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }

void Component::Invoke(std::function<void()> action, float seconds) { GetWorld().Invoke(*this, std::move(action), seconds); }

void Component::CancelInvokes() { GetWorld().CancelInvokes(*this); }

} // namespace Engine
