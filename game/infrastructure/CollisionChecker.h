#pragma once
// Re-publishes the physics contacts of the colliders on its own object as events, so that a
// component elsewhere (a parent, a house, a gate display) can react to a child's trigger.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Infrastructure {

class CollisionChecker : public Engine::Component {
public:
    Engine::Event<Engine::Collider&> OnTriggerEnteredEvent;           // the other collider
    Engine::Event<Engine::Collider&> OnTriggerExitEvent;
    Engine::Event<const Engine::Collision&> OnCollisionEnteredEvent;  // valid during the call only
    Engine::Event<const Engine::Collision&> OnCollisionExitEvent;

    void OnTriggerEnter(Engine::Collider& other) override { OnTriggerEnteredEvent.Raise(other); }
    void OnTriggerExit(Engine::Collider& other) override { OnTriggerExitEvent.Raise(other); }
    void OnCollisionEnter(const Engine::Collision& collision) override { OnCollisionEnteredEvent.Raise(collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { OnCollisionExitEvent.Raise(collision); }
};

} // namespace Infrastructure
