/*
 * Clears the body's motion on Start and on each later restart event. The direct call in Start is
 * needed because a restart raised before the subscription exists is not heard.
 */
#include "game/infrastructure/RestartRigidbody.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/PoolItem.h"

namespace Common::ObjectPool {

void RestartRigidbody::Start() {
    _poolItem = GetSceneObject().GetComponent<PoolItem>();
    if (PoolItem* item = _poolItem.Get()) {
        _restartSubscription = item->OnRestart.Subscribe([this] { ResetVelocity(); });
    }
    _rb = GetSceneObject().GetComponent<Engine::Rigidbody>();
    ResetVelocity();
}

void RestartRigidbody::OnDestroy() {
    // The handle is checked first because the item may already be gone, leaving nothing to
    // unsubscribe from.
    if (PoolItem* item = _poolItem.Get()) item->OnRestart.Unsubscribe(_restartSubscription);
    _restartSubscription = 0;
}

void RestartRigidbody::ResetVelocity() {
    Engine::Rigidbody* body = _rb.Get();
    if (!body) return;
    body->SetVelocity(Engine::Vectors::Zero);
    // A parked body's spin is as stale as its speed.
    body->SetAngularVelocity(Engine::Vectors::Zero);
}

} // namespace Common::ObjectPool
