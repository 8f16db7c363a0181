#pragma once
// A typed filter over a CollisionChecker: it raises its events only for contacts whose other
// collider's object carries a T, and hands over that T. The player's resource catcher uses it to
// hear resources only.
//   _resources = std::make_unique<CollisionEvents<Resource>>(*_catcher);
//   _resources->OnTargetTriggerEnteredEvent.Subscribe([this](Resource& r) { TryGetFallResource(r); });
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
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

    explicit CollisionEvents(CollisionChecker& checker) : _checker(checker) {
        _triggerEnter = checker.OnTriggerEnteredEvent.Subscribe(
            [this](Engine::Collider& other) { RaiseFor(other, OnTargetTriggerEnteredEvent); });
        _triggerExit = checker.OnTriggerExitEvent.Subscribe(
            [this](Engine::Collider& other) { RaiseFor(other, OnTargetTriggerExitEvent); });
        _collisionEnter = checker.OnCollisionEnteredEvent.Subscribe(
            [this](const Engine::Collision& collision) { RaiseFor(collision.collider, OnTargetCollisionEnteredEvent); });
        _collisionExit = checker.OnCollisionExitEvent.Subscribe(
            [this](const Engine::Collision& collision) { RaiseFor(collision.collider, OnTargetCollisionExitEvent); });
    }

    // The handlers capture this object, so they must not outlive it on a checker that lives on.
    ~CollisionEvents() {
        CollisionChecker* checker = _checker.Get();
        if (!checker) return;
        checker->OnTriggerEnteredEvent.Unsubscribe(_triggerEnter);
        checker->OnTriggerExitEvent.Unsubscribe(_triggerExit);
        checker->OnCollisionEnteredEvent.Unsubscribe(_collisionEnter);
        checker->OnCollisionExitEvent.Unsubscribe(_collisionExit);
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

    Engine::Ref<CollisionChecker> _checker;
    Engine::EventToken _triggerEnter = 0;
    Engine::EventToken _triggerExit = 0;
    Engine::EventToken _collisionEnter = 0;
    Engine::EventToken _collisionExit = 0;
};

} // namespace Infrastructure
