#pragma once
// The noise stage of a virtual camera: smooth random shaking scaled by two gains the game drives
// (the amplitude gain is what a camera shake tweens).
#include "engine/math/Vector.h"

namespace Engine {

class CameraNoise {
public:
    float amplitudeGain = 0.0f;
    float frequencyGain = 1.0f;
    float positionAmplitude = 0.15f;   // world units at gain 1
    float rotationAmplitude = 1.5f;    // degrees at gain 1
    float frequency = 2.0f;            // cycles per second at gain 1

    Vector3 PositionOffset(double time) const;
    Vector3 RotationOffset(double time) const;   // Euler degrees
};

// Smooth gradient noise in [-1, 1], deterministic for a given input.
float GradientNoise(float x, int channel);

} // namespace Engine
