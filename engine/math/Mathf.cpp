/*
 * Implements the scalar helpers that need care at their edges. The angle functions rest on
 * DeltaAngle, itself built on Repeat, and then work on plain numbers, so their results may lie
 * outside one turn. The smoothing functions keep no state beyond the caller's velocity.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Converting a float that does not fit in an int is undefined behaviour, so NaN and out-of-range
// values are settled before the cast.
int ToIntSaturated(float whole) {
    if (std::isnan(whole)) return 0;
    // 2^31 is exact in float; anything at or above it does not fit.
    constexpr float limit = 2147483648.0f;
    if (whole >= limit) return std::numeric_limits<int>::max();
    if (whole < -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

} // namespace

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // From 350 to 10 the delta is 20: a maxDelta of 30 returns 10 itself, while 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // Flooring wraps negative input upwards, so -30 over 360 gives 330; the clamp absorbs rounding
    // error at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    return length - std::abs(Repeat(t, length * 2.0f) - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, kInfinity, deltaTime);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for long frames.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the remaining gap is what caps the speed; an infinite maxSpeed leaves it untouched.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;
    // Compares with the real target, not the limited one; both sides agree only once output has
    // reached or passed it.
    if ((target - current > 0.0f) == (output > target)) {
        // Overshot (or already there): land on the target and stop.
        output = target;
        velocity = 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDampAngle(current, target, velocity, smoothTime, kInfinity, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed,
                      deltaTime);
}

bool Approximately(float a, float b) {
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    // Keeps the tolerance above zero, since the strict comparison would otherwise reject two equal
    // zeros.
    const float floor = 8.0f * std::numeric_limits<float>::min();
    return std::abs(b - a) < std::max(relative, floor);
}

int RoundToInt(float value) {
    const float lower = std::floor(value);
    const float fraction = value - lower;
    // 2.5 stays at 2 and 3.5 goes to 4; -2.5 floors to the odd -3 and goes up to -2.
    const bool lowerIsOdd = std::fmod(lower, 2.0f) != 0.0f;
    const bool up = fraction > 0.5f || (fraction == 0.5f && lowerIsOdd);
    return ToIntSaturated(up ? lower + 1.0f : lower);
}

int FloorToInt(float value) { return ToIntSaturated(std::floor(value)); }
int CeilToInt(float value) { return ToIntSaturated(std::ceil(value)); }

} // namespace Engine
