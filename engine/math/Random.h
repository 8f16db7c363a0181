#pragma once
// The game's seedable randomness: static calls over the simulation's global generator, so a run
// with the same seed and the same input plays the same, and a second stream, Effects(), for what
// only shows (fly-in icons, particles, shakes): drawing a picture never moves the simulation's
// stream. Seeding sets both. Tests seed them with InitState.
#include <cstdint>

#include "engine/math/RandomGenerator.h"

namespace Engine {

class Random {
public:
    // The generators start as if seeded with 0 until the game seeds them.
    static void InitState(int seed);
    // A run's whole 64-bit seed; InitSeed(s) plays as InitState(s) for every s a 32-bit int holds.
    static void InitSeed(std::uint64_t seed);
    static RandomGenerator::State GetState();
    static void SetState(const RandomGenerator::State& state);

    static int Range(int min, int max);         // [min, max), max excluded; min when max <= min
    static float Range(float min, float max);   // [min, max], both ends included
    static float Value();                       // [0, 1], both ends included
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();

    // A seed for an independent RandomGenerator, drawn from the global stream so that seeding
    // the game also fixes every stream seeded from here. The default seed source.
    static std::uint32_t NextSeed();

    // The effects' stream: seeded with the simulation's, never drawn by it.
    static RandomGenerator& Effects();
};

} // namespace Engine
