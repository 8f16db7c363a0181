#pragma once
// An effect that emits and moves simple point particles (position, velocity, lifetime, size,
// colour) for the renderer to draw as billboards. The ParticleSystemManager steps every system
// in the animation phase with the game's delta time. Particles live in a buffer of
// settings.maxParticles made once, so a playing effect allocates nothing per frame.
// A system plays on enable when playOnAwake is set; deactivating its object stops and clears it.
// Once a finished or stopped system's last particle dies it stops playing and raises OnStopped,
// so a pooled effect can return itself.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector.h"
#include "engine/particles/ParticleSettings.h"

namespace Engine {

struct Particle {
    Vector3 position{0.0f};   // in the system's simulation space (world, or the object's local space)
    Vector3 velocity{0.0f};   // units per second, in the same space
    float remainingLifetime = 0.0f;   // seconds
    float startLifetime = 0.0f;       // seconds; remaining / start is what is left of its life
    float size = 1.0f;
    Color color = Color::White;
};

class ParticleSystem : public Component {
public:
    Event<ParticleSystem&> OnStopped;

    // Changes take effect from the next step; a new maxParticles resizes the buffer then.
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    // Starts a new cycle, or resumes a paused one; nothing while already emitting.
    void Play();
    // Ends emission; living particles play out unless `clear` removes them now.
    void Stop(bool clear = false);
    void Pause();
    void Clear() { _count = 0; }
    // Emits at once, whatever the state; beyond the buffer's room particles are dropped.
    void Emit(int count);

    // Emitting, or stopped with particles still alive; false while paused.
    bool IsPlaying() const;
    bool IsEmitting() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsStopped() const { return _state == State::Stopped; }
    float GetTime() const;   // seconds into the current cycle

    std::span<const Particle> GetParticles() const { return {_particles.data(), static_cast<size_t>(_count)}; }
    int GetParticleCount() const { return _count; }
    int GetCapacity() const { return static_cast<int>(_particles.size()); }
    Vector3 WorldPosition(const Particle& particle) const;

    // Start values and shapes come from its own stream, seeded from the effects' stream at
    // creation, so an effect draws nothing from the simulation's Random while it plays.
    void SetRandomSeed(std::uint32_t seed);

    // One step of `deltaTime` seconds (game or real time, as the settings say); the manager calls it.
    void Simulate(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Stopping, Paused };

    void EnsureBuffer();
    void Advance(float deltaTime);
    void EmitBursts(double from, double to, bool includeStart);
    void MoveParticles(float deltaTime);
    void EmitOne(const Matrix4& localToWorld, const Quaternion& worldRotation);

    ParticleSettings _settings;
    std::vector<Particle> _particles;   // sized to maxParticles; the first _count are alive
    int _count = 0;
    State _state = State::Stopped;
    State _stateBeforePause = State::Stopped;
    double _elapsed = 0.0;   // seconds since the play started, across loops
    bool _fresh = true;      // not stepped since Play: a burst at time 0 still fires
    double _emitCredit = 0.0;   // fractional particles owed by the rate
    RandomGenerator _random;
    bool _seeded = false;
};

} // namespace Engine
