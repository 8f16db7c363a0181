/*
 * Forwards the static calls to two function-local generators, each built on first use, so a draw
 * during static initialisation finds its generator constructed. Seeding resets both streams, while
 * saving and restoring state covers only the simulation's.
 */
#include "engine/math/Random.h"

namespace Engine {

namespace {

RandomGenerator& Global() {
    static RandomGenerator generator(0);
    return generator;
}

// Kept apart from the simulation's stream for any seed, the seed 0 included.
constexpr std::uint64_t kEffectsSeedMix = 0xE77EC75E77EC75ull;

RandomGenerator& EffectsGenerator() {
    // Equals 0 ^ kEffectsSeedMix, so an unseeded run matches InitSeed(0) in this stream too.
    static RandomGenerator generator(kEffectsSeedMix);
    return generator;
}

} // namespace

// The unsigned cast stops sign extension: -1 seeds with 4294967295.
void Random::InitState(int seed) { InitSeed(static_cast<std::uint32_t>(seed)); }
void Random::InitSeed(std::uint64_t seed) {
    Global().InitState(seed);
    EffectsGenerator().InitState(seed ^ kEffectsSeedMix);
}
RandomGenerator::State Random::GetState() { return Global().GetState(); }
void Random::SetState(const RandomGenerator::State& state) { Global().SetState(state); }

int Random::Range(int min, int max) { return Global().Range(min, max); }
float Random::Range(float min, float max) { return Global().Range(min, max); }
float Random::Value() { return Global().Value(); }
Vector2 Random::InsideUnitCircle() { return Global().InsideUnitCircle(); }
Vector3 Random::InsideUnitSphere() { return Global().InsideUnitSphere(); }
Vector3 Random::OnUnitSphere() { return Global().OnUnitSphere(); }

// Advances the global stream by one draw, so an added call shifts every later result.
std::uint32_t Random::NextSeed() { return Global().NextUInt(); }

RandomGenerator& Random::Effects() { return EffectsGenerator(); }

} // namespace Engine
