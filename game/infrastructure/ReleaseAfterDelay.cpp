/*
 * The timer is armed on enable and again on each OnRestart of the pooled item; Update then polls
 * the due time and releases the item once. Firing or disabling clears the pending flag.
 */
#include "game/infrastructure/ReleaseAfterDelay.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/infrastructure/IPoolable.h"

namespace Common::ObjectPool {

void ReleaseAfterDelay::SetDelay(float delay) { _delay = std::max(0.0f, delay); }

void ReleaseAfterDelay::OnEnable() { RestartTimer(); }

void ReleaseAfterDelay::Start() {
    if (IPoolable* item = Item()) Listen(item->OnRestart, [this] { RestartTimer(); });
}

void ReleaseAfterDelay::Update() {
    if (!_pending) return;
    const Engine::Time& time = GetWorld().GetTime();
    // Both tests must pass: armed in frame 10 with a delay of 0, the release comes in frame 11 at
    // the earliest.
    if (time.frameCount <= _restartFrame || time.time + Engine::kTimeTolerance < _releaseTime) return;
    // Cleared before Release, so that a timer armed during that call is not wiped afterwards.
    _pending = false;
    if (IPoolable* item = Item()) item->Release(true);
}

void ReleaseAfterDelay::OnDisable() { _pending = false; }

void ReleaseAfterDelay::RestartTimer() {
    // A restart can come while disabled (the item is taken again with this switched off): no timer then.
    if (!IsActiveAndEnabled()) return;
    const Engine::Time& time = GetWorld().GetTime();
    _pending = true;
    _releaseTime = time.time + static_cast<double>(_delay);
    _restartFrame = time.frameCount;
}

IPoolable* ReleaseAfterDelay::Item() {
    if (!_poolItem) {
        _poolItem = GetSceneObject().GetComponent<IPoolable>();
        if (_poolItem) _poolItemLife = _poolItem->PoolLifeToken();
    }
    // The raw pointer cannot show that the item was destroyed; the token can.
    return _poolItemLife && _poolItemLife->alive ? _poolItem : nullptr;
}

} // namespace Common::ObjectPool
