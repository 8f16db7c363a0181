#pragma once
// Scalar helpers for gameplay, tweens and cameras: interpolation, clamping, angle wrapping in
// degrees, critically damped smoothing and tolerant float comparison.
#include <limits>
#include <type_traits>

namespace Engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Clamps in the value's own type, so Clamp(speed, 0, 10) on a float needs no casts.
template <typename T>
    requires std::is_arithmetic_v<T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where value lies between a and b as a fraction in [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);

// +1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// Moves current towards target by at most maxDelta without overshooting; a negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);
// As MoveTowards, in degrees, along the shorter way round.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Wraps t into [0, length]; 0 for a length that is not positive.
float Repeat(float t, float length);
// Goes from 0 up to length and back down as t grows.
float PingPong(float t, float length);

// The shortest signed turn from current to target in degrees, in (-180, 180]; exactly half a
// turn is +180 whichever way it is asked.
float DeltaAngle(float current, float target);
// Interpolates angles in degrees the shorter way round; t is clamped to [0, 1].
float LerpAngle(float a, float b, float t);

// Critically damped smoothing towards target: reaches it in about smoothTime seconds without
// overshooting. velocity is the caller's state, carried between calls. Without maxSpeed the
// speed is unlimited.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// As SmoothDamp, in degrees, along the shorter way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime);

// True when a and b differ by less than a millionth of the larger magnitude, or by less than
// a few smallest normal floats near zero.
bool Approximately(float a, float b);

// Halves round to the even neighbour, so rounding many halves has no upward drift. Results
// outside the int range saturate; NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

} // namespace Engine
