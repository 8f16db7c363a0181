/*
 * Maps a tween's progress from 0 to 1 onto an easing curve. Evaluate clamps the progress, returns
 * exact values at both ends and picks a curve. Most families define a single direction, and the In
 * and InOut templates derive the others by mirroring and halving it. Back and Elastic can go
 * outside 0 to 1 on the way.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::Easing {

namespace {

constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;
// The period of Elastic's oscillation, as a fraction of the tween.
constexpr float kElasticPeriod = 0.3f;

float OutBounce(float t) {
    constexpr float strength = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1.0f / span) return strength * t * t;
    if (t < 2.0f / span) {
        t -= 1.5f / span;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return strength * t * t + 0.984375f;
}

float OutElastic(float t, float amplitude) {
    float phase = kElasticPeriod / 4.0f;
    // Below 1 the arcsine of 1 / amplitude would be undefined, so amplitude is raised to 1 and
    // keeps the quarter-period phase. Either phase makes the curve start at 0: at t = 0 the sine
    // is -1 / amplitude, which cancels the added 1.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
    } else {
        phase = kElasticPeriod / kTwoPi * std::asin(1.0f / amplitude);
    }
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - phase) * kTwoPi / kElasticPeriod) + 1.0f;
}

// The mirror image of an Out curve.
template <typename OutCurve>
float In(OutCurve out, float t) { return 1.0f - out(1.0f - t); }

// An In curve over the first half and its Out mirror over the second.
template <typename InCurve>
float InOut(InCurve in, float t) {
    // For a square curve, 0.25 gives 0.5 * 0.5 * 0.5 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    // Both halves meet at 0.5.
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InPower(float t, int power) {
    float result = t;
    for (int i = 1; i < power; ++i) result *= t;
    return result;
}

float OutPower(float t, int power) { return 1.0f - InPower(1.0f - t, power); }

float InBack(float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }

// The power alone would give 2^-10, about 0.001, at t = 0 instead of 0.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }

float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

float InSine(float t) { return 1.0f - std::cos(t * kHalfPi); }

} // namespace

float Evaluate(Ease ease, float progress, float overshoot) {
    const float t = Clamp01(progress);
    // Exact ends whatever rounding the curve has: a finished tween sits exactly on its end value.
    if (t <= 0.0f) return 0.0f;
    // OutElastic, for example, still stands near 1.0005 at t = 1 with amplitude 1.
    if (t >= 1.0f) return 1.0f;
    // The lambdas bind overshoot so that these curves fit the one-argument templates. Elastic uses
    // the same parameter as its amplitude.
    const auto back = [overshoot](float x) { return InBack(x, overshoot); };
    const auto elastic = [overshoot](float x) { return OutElastic(x, overshoot); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * kPi));
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOut([](float x) { return InPower(x, 2); }, t);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOut([](float x) { return InPower(x, 3); }, t);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOut([](float x) { return InPower(x, 4); }, t);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOut([](float x) { return InPower(x, 5); }, t);
        case Ease::InExpo: return InExpo(t);
        // In is its own inverse, so giving it an In curve yields the Out curve. OutCirc and
        // OutBack work the same way.
        case Ease::OutExpo: return In(InExpo, t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return In(InCirc, t);
        case Ease::InOutCirc: return InOut(InCirc, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return In(back, t);
        // Each half is a compressed curve, so it gets a larger overshoot to swing about as far.
        case Ease::InOutBack: return InOut([overshoot](float x) { return InBack(x, overshoot * 1.525f); }, t);
        case Ease::InBounce: return In(OutBounce, t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut([](float x) { return In(OutBounce, x); }, t);
        case Ease::InElastic: return In(elastic, t);
        case Ease::OutElastic: return elastic(t);
        case Ease::InOutElastic: return InOut([&elastic](float x) { return In(elastic, x); }, t);
    }
    // Reached only for a value outside the listed cases, which then eases linearly.
    return t;
}

} // namespace Engine::Easing
