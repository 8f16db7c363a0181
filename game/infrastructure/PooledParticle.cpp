/*
 * Wraps the base pool steps with particle calls: on Restart and Retain the base runs first, on
 * Release the effect is stopped first. Both references are checked on each use, so an object
 * without a particle system or a timed release simply skips those calls.
 */
#include "game/infrastructure/PooledParticle.h"

#include "engine/core/SceneObject.h"

namespace Common::ObjectPool {

void PooledParticle::Awake() {
    // Looks up only what the template has not wired already.
    if (!_particle) _particle = GetSceneObject().GetComponentInChildren<Engine::ParticleSystem>(true);
    if (!_releaseAfterDelay) _releaseAfterDelay = GetSceneObject().GetComponent<ReleaseAfterDelay>();
}

void PooledParticle::Restart() {
    PoolItem::Restart();
    if (_playOnAwake) Play();
}

void PooledParticle::Retain(int id, const std::string& containerName) {
    PoolItem::Retain(id, containerName);
    if (_playOnAwake) Play();
}

void PooledParticle::Release(bool disableObject) {
    Stop();
    PoolItem::Release(disableObject);
}

void PooledParticle::Play() {
    if (Engine::ParticleSystem* particle = _particle.Get()) particle->Play();
}

void PooledParticle::Stop() {
    if (Engine::ParticleSystem* particle = _particle.Get()) particle->Stop();
}

void PooledParticle::Pause() {
    if (Engine::ParticleSystem* particle = _particle.Get()) particle->Pause();
}

void PooledParticle::ReleaseAfter(float delay) {
    ReleaseAfterDelay* release = _releaseAfterDelay.Get();
    if (!release) return;
    // Stored before enabling, because OnEnable computes the due time from the delay.
    release->SetDelay(delay);
    release->SetEnabled(true);
}

void PooledParticle::StopRelease() {
    if (ReleaseAfterDelay* release = _releaseAfterDelay.Get()) release->SetEnabled(false);
}

} // namespace Common::ObjectPool
