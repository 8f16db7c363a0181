#pragma once
// How a particle system emits and moves its particles: the tuning an effect's template sets.
// Defaults are those of a freshly made effect: a five-second looping cycle of ten particles a
// second, each living five seconds at speed five, sprayed up in a 25-degree cone.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/RandomGenerator.h"

namespace Engine {

// A value drawn uniformly between min and max for each particle; equal ends give a constant.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    static constexpr ParticleRange Constant(float value) { return {value, value}; }
    float Pick(RandomGenerator& random) const { return min == max ? min : random.Range(min, max); }
};

// A colour drawn between two, channel by channel along one random fraction.
struct ParticleColorRange {
    Color min = Color::White;
    Color max = Color::White;

    static constexpr ParticleColorRange Constant(Color color) { return {color, color}; }
    Color Pick(RandomGenerator& random) const { return min == max ? min : Lerp(min, max, random.Value()); }
};

// `count` particles at `time` seconds into each cycle, then again every `interval` seconds
// until `cycles` bursts have gone out (within the cycle).
struct ParticleBurst {
    float time = 0.0f;
    int count = 30;
    int cycles = 1;
    float interval = 0.01f;
};

enum class ParticleSimulationSpace {
    Local,   // particles move with the object (a trail held by a pet)
    World,   // particles stay where they were emitted when the object moves (dust, blood)
};

enum class ParticleShape {
    Point,    // from the object's position, straight along its up axis
    Sphere,   // from inside a ball of `shapeRadius`, outwards in every direction
    Cone,     // from a disc of `shapeRadius` across the up axis, spread up to `shapeAngle` from it
};

struct ParticleSettings {
    float duration = 5.0f;   // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;   // plays whenever the object is enabled, so a pooled effect replays
    bool useUnscaledTime = false;   // for interface effects that play over a pause

    ParticleRange startLifetime = ParticleRange::Constant(5.0f);   // seconds
    ParticleRange startSpeed = ParticleRange::Constant(5.0f);      // units per second
    ParticleRange startSize = ParticleRange::Constant(1.0f);       // diameter in units
    ParticleColorRange startColor;
    float gravityModifier = 0.0f;   // share of the world's gravity, 9.81 units/s² downwards
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;   // the buffer's size; emission beyond it is dropped

    float rateOverTime = 10.0f;   // particles per second while emitting
    std::vector<ParticleBurst> bursts;

    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1.0f;    // units
    float shapeAngle = 25.0f;    // degrees from the up axis, 0..90
};

} // namespace Engine
