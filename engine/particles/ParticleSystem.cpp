/*
 * Runs one effect as a small state machine over a packed particle array: the first _count entries
 * are alive and the rest is spare room. A step moves the living particles, then, while playing,
 * turns the elapsed time into rate and burst emissions, and raises OnStopped once a stopping
 * effect has run empty. Both kinds of emission go through Emit, which fills the array up to its
 * capacity and drops the remainder. Emission times count seconds since Play across loops, so
 * bursts sit on one running timeline.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/particles/ParticleSystemManager.h"

namespace Engine {

namespace {

constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};
// Cycles shorter than this play as this long, so a zero duration cannot flood a frame with loops.
constexpr double kMinimumDuration = 0.001;
// A hitch covering more cycles than this fires only the latest cycles' bursts.
constexpr double kMaxCyclesPerStep = 64.0;

} // namespace

// ---- control

void ParticleSystem::Play() {
    // Resuming restores the state held before the pause, so an effect paused while Stopping goes
    // on dying out instead of emitting again.
    if (_state == State::Paused) {
        _state = _stateBeforePause;
        return;
    }
    if (_state == State::Playing) return;
    // Reached from Stopped or Stopping: the clock restarts, but particles still alive from the
    // earlier run stay in the buffer.
    _state = State::Playing;
    _elapsed = 0.0;
    _fresh = true;
    _emitCredit = 0.0;
}

// Even with `clear` the effect passes through Stopping, so OnStopped is raised by the next step of
// positive length and not from inside this call.
void ParticleSystem::Stop(bool clear) {
    if (clear) _count = 0;
    if (_state == State::Stopped) return;
    // Stopping until the last particle dies; the next step then stops it for good.
    _state = State::Stopping;
}

void ParticleSystem::Pause() {
    if (_state == State::Stopped || _state == State::Paused) return;
    _stateBeforePause = _state;
    _state = State::Paused;
}

void ParticleSystem::Emit(int count) {
    EnsureBuffer();
    const Matrix4& localToWorld = GetTransform().LocalToWorldMatrix();
    const Quaternion worldRotation = GetTransform().GetRotation();
    for (int i = 0; i < count && _count < GetCapacity(); ++i) EmitOne(localToWorld, worldRotation);
}

bool ParticleSystem::IsPlaying() const {
    return _state == State::Playing || (_state == State::Stopping && _count > 0);
}

float ParticleSystem::GetTime() const {
    const double duration = std::max(static_cast<double>(_settings.duration), kMinimumDuration);
    if (!_settings.loop) return static_cast<float>(std::min(_elapsed, duration));
    // With a duration of 2, 5 elapsed seconds read as 1 when looping; a one-shot holds at 2.
    return static_cast<float>(std::fmod(_elapsed, duration));
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (_settings.simulationSpace == ParticleSimulationSpace::World) return particle.position;
    return GetTransform().TransformPoint(particle.position);
}

// ---- stepping

void ParticleSystem::Simulate(float deltaTime) {
    if (_state == State::Stopped || _state == State::Paused) return;
    EnsureBuffer();
    // The negated comparison refuses NaN along with zero and negative steps. The buffer is already
    // resized here, so a new maxParticles applies even then.
    if (!(deltaTime > 0.0f)) return;
    // Moving before emitting leaves a particle born in this step at its start position with its
    // full lifetime until the next one.
    MoveParticles(deltaTime);
    if (_state == State::Playing) Advance(deltaTime);
    if (_state == State::Stopping && _count == 0) {
        _state = State::Stopped;
        GetWorld().SafeCall(*this, "OnStopped", [&] { OnStopped.Raise(*this); });
    }
}

void ParticleSystem::EnsureBuffer() {
    const size_t capacity = static_cast<size_t>(std::max(_settings.maxParticles, 0));
    if (_particles.size() == capacity) return;
    _particles.resize(capacity);
    _particles.shrink_to_fit();
    _count = std::min(_count, GetCapacity());
}

void ParticleSystem::Advance(float deltaTime) {
    const double duration = std::max(static_cast<double>(_settings.duration), kMinimumDuration);
    const double from = _elapsed;
    double to = from + deltaTime;
    const bool finished = !_settings.loop && to >= duration;
    if (finished) to = duration;
    const bool includeStart = _fresh;
    _fresh = false;

    // At a rate of 10 and steps of 0.016 s the credit grows by 0.16: the seventh step reaches
    // 1.12, emits one particle and carries 0.12 over.
    _emitCredit += std::max(0.0f, _settings.rateOverTime) * (to - from);
    const int owed = static_cast<int>(std::floor(_emitCredit));
    _emitCredit -= owed;
    if (owed > 0) Emit(owed);
    EmitBursts(from, to, includeStart);

    _elapsed = to;
    if (finished) _state = State::Stopping;
}

// Fires the bursts that fall after `from` and up to `to`, so a burst on a step boundary fires
// once; `includeStart` adds `from` itself for the first step. Looping with a duration of 2, a step
// from 1.9 to 2.1 covers cycles 0 and 1, and a burst at time 0 fires at 2.0.
void ParticleSystem::EmitBursts(double from, double to, bool includeStart) {
    if (_settings.bursts.empty()) return;
    const double duration = std::max(static_cast<double>(_settings.duration), kMinimumDuration);
    double firstCycle = 0.0;
    double lastCycle = 0.0;
    if (_settings.loop) {
        firstCycle = std::floor(from / duration);
        lastCycle = std::floor(to / duration);
        firstCycle = std::max(firstCycle, lastCycle - kMaxCyclesPerStep);
    }
    for (double cycle = firstCycle; cycle <= lastCycle; cycle += 1.0) {
        for (const ParticleBurst& burst : _settings.bursts) {
            const int repeats = std::max(burst.cycles, 1);
            const double interval = std::max(static_cast<double>(burst.interval), 0.0);
            for (int repeat = 0; repeat < repeats; ++repeat) {
                const double offset = burst.time + repeat * interval;
                // The interval is never negative, so offsets do not decrease and later repeats
                // cannot fit either.
                if (offset > duration) break;
                const double time = cycle * duration + offset;
                if (time > to) break;
                if (time < from || (time == from && !includeStart)) continue;
                Emit(burst.count);
            }
        }
    }
}

void ParticleSystem::MoveParticles(float deltaTime) {
    Vector3 gravity = kGravity * _settings.gravityModifier;
    if (_settings.simulationSpace == ParticleSimulationSpace::Local) {
        // Local particles keep their velocity in the object's frame, so world gravity is turned
        // into that frame to keep pulling down when the object is tilted.
        gravity = GetTransform().InverseTransformDirection(gravity);
    }
    for (int i = 0; i < _count;) {
        Particle& particle = _particles[static_cast<size_t>(i)];
        particle.remainingLifetime -= deltaTime;
        if (particle.remainingLifetime <= 0.0f) {
            // The buffer's order means nothing to the renderer, so the last particle fills the gap.
            particle = _particles[static_cast<size_t>(_count - 1)];
            --_count;
            // `i` stays where it is, because the particle just moved into this slot has not been
            // stepped yet.
            continue;
        }
        particle.velocity += gravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
        ++i;
    }
}

// Needs a free slot at _count; Emit checks the capacity before each call.
void ParticleSystem::EmitOne(const Matrix4& localToWorld, const Quaternion& worldRotation) {
    Vector3 position{0.0f};
    Vector3 direction = Vectors::Up;
    switch (_settings.shape) {
        case ParticleShape::Point:
            break;
        case ParticleShape::Sphere:
            position = _random.InsideUnitSphere() * _settings.shapeRadius;
            direction = Normalized(position);
            if (direction == Vectors::Zero) direction = _random.OnUnitSphere();
            break;
        case ParticleShape::Cone: {
            const Vector2 disc = _random.InsideUnitCircle();
            const float angle = Clamp(_settings.shapeAngle, 0.0f, 90.0f) * kDegreesToRadians;
            position = Vector3(disc.x, 0.0f, disc.y) * _settings.shapeRadius;
            // The disc's rim sprays at the full angle, its centre straight up.
            direction = Normalized(Vector3(disc.x * std::sin(angle), std::cos(angle), disc.y * std::sin(angle)));
            if (direction == Vectors::Zero) direction = Vectors::Up;
            break;
        }
    }

    Particle& particle = _particles[static_cast<size_t>(_count++)];
    // The order of these picks decides which random values go where, so changing it changes how a
    // given seed looks.
    particle.startLifetime = _settings.startLifetime.Pick(_random);
    particle.remainingLifetime = particle.startLifetime;
    particle.size = _settings.startSize.Pick(_random);
    particle.color = _settings.startColor.Pick(_random);
    const float speed = _settings.startSpeed.Pick(_random);
    if (_settings.simulationSpace == ParticleSimulationSpace::World) {
        // The position takes the object's full matrix, scale included, while the velocity is only
        // rotated, so scaling the object does not change the speed.
        particle.position = Vector3(localToWorld * Vector4(position, 1.0f));
        particle.velocity = Rotate(worldRotation, direction) * speed;
    } else {
        particle.position = position;
        particle.velocity = direction * speed;
    }
}

// ---- lifecycle

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    _random.InitState(seed);
    _seeded = true;
}

void ParticleSystem::Awake() {
    // A seed set before Awake is kept.
    if (!_seeded) SetRandomSeed(Random::Effects().NextUInt());
    EnsureBuffer();
    GetWorld().System<ParticleSystemManager>().Register(*this);
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    _count = 0;
    _state = State::Stopped;
}

void ParticleSystem::OnDestroy() {
    if (auto* manager = GetWorld().FindSystem<ParticleSystemManager>()) manager->Unregister(*this);
}

} // namespace Engine
