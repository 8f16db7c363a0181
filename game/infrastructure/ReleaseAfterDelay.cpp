#include "game/infrastructure/ReleaseAfterDelay.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/infrastructure/Helper.h"
#include "game/infrastructure/IPoolable.h"

namespace Common::ObjectPool {

void ReleaseAfterDelay::SetDelay(float delay) { _delay = std::max(0.0f, delay); }

void ReleaseAfterDelay::OnEnable() { RestartTimer(); }

void ReleaseAfterDelay::Start() {
    IPoolable* item = Item();
    if (!item) return;
    _restartSubscription = item->OnRestart.Subscribe([this] { RestartTimer(); });
}

void ReleaseAfterDelay::OnDisable() { StopRoutine(_release); }

void ReleaseAfterDelay::OnDestroy() {
    if (_restartSubscription != 0 && _poolItemLife && _poolItemLife->alive) {
        _poolItem->OnRestart.Unsubscribe(_restartSubscription);
    }
    _restartSubscription = 0;
}

void ReleaseAfterDelay::RestartTimer() {
    // A restart can come while disabled (the item is taken again with this switched off): no timer then.
    if (!IsActiveAndEnabled()) return;
    StopRoutine(_release);
    _release = StartRoutine(ReleaseLater());
}

Engine::Routine ReleaseAfterDelay::ReleaseLater() {
    co_await Utils::Helper::GetWait(_delay);
    if (IPoolable* item = Item()) item->Release(true);
}

IPoolable* ReleaseAfterDelay::Item() {
    if (!_poolItem) {
        _poolItem = GetSceneObject().GetComponent<IPoolable>();
        if (_poolItem) _poolItemLife = _poolItem->PoolLifeToken();
    }
    return _poolItemLife && _poolItemLife->alive ? _poolItem : nullptr;
}

} // namespace Common::ObjectPool
