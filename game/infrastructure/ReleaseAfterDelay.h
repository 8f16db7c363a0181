#pragma once
// Hands its pooled item back to the pool a fixed time after it was enabled or last taken from the
// pool: effects and pop-ups return themselves this way. Disabling it cancels the pending release.
// The timer is a due time checked in its own update, so a hand-out of a warm pool makes nothing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Common::ObjectPool {

class IPoolable;

class ReleaseAfterDelay : public Engine::Component {
public:
    ReleaseAfterDelay() = default;
    explicit ReleaseAfterDelay(float delay) { SetDelay(delay); }

    float Delay() const { return _delay; }
    // Seconds of game time, at least 0; counts from the next enable or restart.
    void SetDelay(float delay);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void RestartTimer();
    IPoolable* Item();

    float _delay = 3.0f;
    bool _pending = false;
    double _releaseTime = 0.0;   // game time
    int _restartFrame = 0;       // a zero delay still releases on a later frame, never in the same one
    IPoolable* _poolItem = nullptr;   // on this object, so it lives as long as this component
    std::shared_ptr<Engine::LifeToken> _poolItemLife;
};

} // namespace Common::ObjectPool
