#include "engine/math/RandomGenerator.h"

#include <cmath>

namespace Engine {

namespace {

std::uint32_t RotateLeft(std::uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) { InitState(seed); }

void RandomGenerator::InitState(std::uint64_t seed) {
    // SplitMix64 spreads nearby seeds over the whole state, as the generator's authors advise.
    std::uint64_t mix = seed;
    const std::uint64_t low = SplitMix64(mix);
    const std::uint64_t high = SplitMix64(mix);
    _state.words = {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
                    static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(high >> 32)};
    if (_state == State{}) _state.words[0] = 1;
}

void RandomGenerator::SetState(const State& state) {
    _state = state;
    // An all-zero state would only ever produce zeros.
    if (_state == State{}) _state.words[0] = 1;
}

std::uint32_t RandomGenerator::NextUInt() {
    auto& s = _state.words;
    const std::uint32_t result = RotateLeft(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

float RandomGenerator::Value() {
    // 24 bits fill a float's significand exactly; dividing by 2^24 - 1 reaches 1 as well as 0.
    constexpr float largest = 16777215.0f;
    return static_cast<float>(NextUInt() >> 8) / largest;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-and-shift with rejection of the few biased low products: unbiased, rarely redraws.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float RandomGenerator::Range(float min, float max) {
    const float t = Value();
    // Separate statements keep compilers from fusing a multiply-add, which would change the
    // draws between platforms; the weighted sum hits both ends exactly.
    const float fromMin = min * (1.0f - t);
    const float fromMax = max * t;
    const float value = fromMin + fromMax;
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    return Clamp(value, low, high);
}

Vector2 RandomGenerator::InsideUnitCircle() {
    // Rejection from the square uses no trigonometry, whose last bits differ between platforms.
    while (true) {
        const Vector2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

Vector3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vector3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    // Marsaglia's method: a point in the disc maps to a uniform point on the sphere.
    while (true) {
        const float u = Range(-1.0f, 1.0f);
        const float v = Range(-1.0f, 1.0f);
        const float squared = u * u + v * v;
        if (squared >= 1.0f) continue;
        const float scale = 2.0f * std::sqrt(1.0f - squared);
        return {u * scale, v * scale, 1.0f - 2.0f * squared};
    }
}

} // namespace Engine
