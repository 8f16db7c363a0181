/*
 * On its first start and on each later OnRestart of the pooled item, the body's linear and angular
 * velocity are set to zero; without a PoolItem only the first reset happens, without a body none.
 */
#include "game/infrastructure/RestartRigidbody.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/PoolItem.h"

namespace Common::ObjectPool {

void RestartRigidbody::Start() {
    if (PoolItem* item = GetSceneObject().GetComponent<PoolItem>()) Listen(item->OnRestart, [this] { ResetVelocity(); });
    _rb = GetSceneObject().GetComponent<Engine::Rigidbody>();
    ResetVelocity();
}

void RestartRigidbody::ResetVelocity() {
    Engine::Rigidbody* body = _rb.Get();
    if (!body) return;
    body->SetVelocity(Engine::Vectors::Zero);
    // A parked body's spin is as stale as its speed.
    body->SetAngularVelocity(Engine::Vectors::Zero);
}

} // namespace Common::ObjectPool
