/*
 * Makes a smooth shake from gradient noise: pseudo-random slopes at whole numbers, faded into each
 * other in between. Position reads channels 0 to 2 and rotation 3 to 5, so each axis has its own
 * pattern.
 */
#include "engine/camera/CameraNoise.h"

#include <cmath>
#include <cstdint>

namespace Engine {

namespace {
float Gradient(std::int32_t cell, int channel) {
    std::uint32_t h = static_cast<std::uint32_t>(cell) * 0x9E3779B1u + static_cast<std::uint32_t>(channel) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Maps the low 16 bits to a slope: 0 gives -1 and 65535 gives 1.
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}
} // namespace

float GradientNoise(float x, int channel) {
    // Floor keeps t in range below zero too: -0.25 gives cell -1 and t 0.75.
    const float cell = std::floor(x);
    const float t = x - cell;
    const auto i = static_cast<std::int32_t>(cell);
    const float a = Gradient(i, channel) * t;
    const float b = Gradient(i + 1, channel) * (t - 1.0f);
    const float fade = t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
    // Slopes of 1 and -1 meet halfway at 0.5, so doubling stretches the peak to 1. At whole
    // numbers the noise is 0.
    return (a + (b - a) * fade) * 2.0f;
}

Vector3 CameraNoise::PositionOffset(double time) const {
    if (amplitudeGain == 0.0f) return Vector3(0.0f);
    const float x = static_cast<float>(time) * frequency * frequencyGain;
    const float scale = positionAmplitude * amplitudeGain;
    return Vector3(GradientNoise(x, 0), GradientNoise(x, 1), GradientNoise(x, 2)) * scale;
}

Vector3 CameraNoise::RotationOffset(double time) const {
    if (amplitudeGain == 0.0f) return Vector3(0.0f);
    const float x = static_cast<float>(time) * frequency * frequencyGain;
    const float scale = rotationAmplitude * amplitudeGain;
    return Vector3(GradientNoise(x, 3), GradientNoise(x, 4), GradientNoise(x, 5)) * scale;
}

} // namespace Engine
