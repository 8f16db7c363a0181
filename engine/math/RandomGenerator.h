#pragma once
// A small, fast, seedable random number generator (xoshiro128**) whose draws are the same on
// every platform. Random wraps one global instance; code that needs its own stream, such as a
// lazy shuffle, owns one of these seeded from a seed source.
#include <array>
#include <cstdint>
#include <functional>

#include "engine/math/Vector.h"

namespace Engine {

class RandomGenerator {
public:
    // The whole generator state, for saving and restoring a stream exactly.
    struct State {
        std::array<std::uint32_t, 4> words{};
        friend bool operator==(const State&, const State&) = default;
    };

    explicit RandomGenerator(std::uint64_t seed = 0);

    void InitState(std::uint64_t seed);   // every bit counts: seeds 1 and 2^32 + 1 give different streams
    State GetState() const { return _state; }
    void SetState(const State& state);

    std::uint32_t NextUInt();            // 32 uniform bits
    float Value();                       // [0, 1], both ends included
    int Range(int min, int max);         // [min, max), max excluded; min when max <= min
    float Range(float min, float max);   // [min, max], both ends included
    Vector2 InsideUnitCircle();          // uniform in the disc of radius 1
    Vector3 InsideUnitSphere();          // uniform in the ball of radius 1
    Vector3 OnUnitSphere();              // uniform on the sphere of radius 1

private:
    State _state;
};

// Where code that owns generators gets their seeds; Random::NextSeed by default, a fixed
// sequence in tests.
using SeedSource = std::function<std::uint32_t()>;

} // namespace Engine
