#pragma once
// A typed filter over a CollisionChecker: it raises its events only for contacts whose other
// collider's object carries a T, and hands over that T. The player's resource catcher uses it to
// hear resources only.
//   _resources = std::make_unique<CollisionEvents<Resource>>(*_catcher);
//   Listen(_resources->OnTargetTriggerEnteredEvent, [this](Resource& r) { TryGetFallResource(r); });
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "game/infrastructure/CollisionChecker.h"

namespace Infrastructure {

template <typename T>
class CollisionEvents {
public:
    Engine::Event<T&> OnTargetTriggerEnteredEvent;
    Engine::Event<T&> OnTargetTriggerExitEvent;
    Engine::Event<T&> OnTargetCollisionEnteredEvent;
    Engine::Event<T&> OnTargetCollisionExitEvent;

    // The handlers capture this object: its connections end with it, on a checker that may live on.
    explicit CollisionEvents(CollisionChecker& checker) {
        _checkerConnections += checker.OnTriggerEnteredEvent.Connect(
            [this](Engine::Collider& other) { RaiseFor(other, OnTargetTriggerEnteredEvent); });
        _checkerConnections += checker.OnTriggerExitEvent.Connect(
            [this](Engine::Collider& other) { RaiseFor(other, OnTargetTriggerExitEvent); });
        _checkerConnections += checker.OnCollisionEnteredEvent.Connect(
            [this](const Engine::Collision& collision) { RaiseFor(collision.collider, OnTargetCollisionEnteredEvent); });
        _checkerConnections += checker.OnCollisionExitEvent.Connect(
            [this](const Engine::Collision& collision) { RaiseFor(collision.collider, OnTargetCollisionExitEvent); });
    }

    CollisionEvents(const CollisionEvents&) = delete;
    CollisionEvents& operator=(const CollisionEvents&) = delete;

private:
    static void RaiseFor(Engine::Collider* other, Engine::Event<T&>& event) {
        if (other) RaiseFor(*other, event);
    }

    static void RaiseFor(Engine::Collider& other, Engine::Event<T&>& event) {
        if (T* target = other.GetSceneObject().template GetComponent<T>()) event.Raise(*target);
    }

    Engine::ConnectionSet _checkerConnections;
};

} // namespace Infrastructure
