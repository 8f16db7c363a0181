#pragma once
// A pooled particle effect: it plays when it is made or taken again (if it plays on awake), stops
// when it is parked, and can hand itself back after a delay through its ReleaseAfterDelay.
#include <string>

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/infrastructure/PoolItem.h"
#include "game/infrastructure/ReleaseAfterDelay.h"

namespace Common::ObjectPool {

class PooledParticle : public PoolItem {
public:
    PooledParticle() = default;
    explicit PooledParticle(bool playOnAwake) : _playOnAwake(playOnAwake) {}

    // The effect is the first particle system on the object or below it, the timed release the one on
    // the object; a template may wire other ones before the creation call.
    void SetParticle(Engine::ParticleSystem* particle) { _particle = particle; }
    void SetReleaseAfterDelay(ReleaseAfterDelay* releaseAfterDelay) { _releaseAfterDelay = releaseAfterDelay; }

    void Awake() override;

    void Restart() override;
    void Retain(int id, const std::string& containerName) override;
    void Release(bool disableObject) override;

    void Play();
    void Stop();
    void Pause();
    // Back to the pool `delay` seconds (at least 0) after the timed release is next enabled or restarted.
    void ReleaseAfter(float delay);
    void StopRelease();

private:
    Engine::Ref<Engine::ParticleSystem> _particle;
    Engine::Ref<ReleaseAfterDelay> _releaseAfterDelay;
    bool _playOnAwake = true;
};

} // namespace Common::ObjectPool
