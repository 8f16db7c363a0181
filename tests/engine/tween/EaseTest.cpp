/*
 * Checks the easing curves on their own through Easing::Evaluate and then as tweens apply them. A
 * table gives every listed curve its value at half progress, while a sweep over the range tells
 * curves that may overshoot from those that must stay between 0 and 1. The last two tests run real
 * tweens in a World to cover the default ease and the custom curve and function forms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenTesting.h"
#include "engine/tween/Ease.h"

using namespace Engine;
using namespace TweenTests;

namespace {

// The value atHalf is the expected result at progress 0.5; the name is there for failure messages.
struct EaseCase {
    Ease ease;
    const char* name;
    float atHalf;
};

// Halfway values worked out from each curve's formula by hand.
const EaseCase kEaseCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 1.0f - std::sqrt(0.5f)},
    {Ease::OutSine, "OutSine", std::sqrt(0.5f)},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, "OutCirc", std::sqrt(0.75f)},
    // 0.25 * (2.70158 * 0.5 - 1.70158): below zero, pulling back before it goes
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    // 1.70158 * 2^-5 * sin((0.5 - s) * 2pi / 0.3) + 1 with s = 0.3 / 2pi * asin(1 / 1.70158)
    {Ease::OutElastic, "OutElastic", 0.978375f},
};

} // namespace

TEST(Ease, CurvesStartAtZeroEndAtOneAndPassTheirHalfwayValue) {
    for (const EaseCase& c : kEaseCases) {
        // The ends are compared exactly so that a tween starts and lands on its precise values.
        // The bare formula 2^(10(t - 1)) for InExpo would give about 0.001 at 0, which this does
        // not accept.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f) << c.name;
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f) << c.name;
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f) << c.name;
    }
}

TEST(Ease, OvershootingCurvesLeaveTheRangeOthersStayInIt) {
    // The extremes start on the far side of what is expected, so the limits below are met only if
    // the curves really go there.
    float lowestBack = 1.0f;
    float highestElastic = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        // Dividing a whole counter avoids accumulated rounding, so both 0 and 1 are sampled
        // exactly.
        const float t = static_cast<float>(i) / 100.0f;
        lowestBack = std::min(lowestBack, Easing::Evaluate(Ease::InBack, t));
        highestElastic = std::max(highestElastic, Easing::Evaluate(Ease::OutElastic, t));
        for (Ease ease : {Ease::InOutSine, Ease::OutQuad, Ease::InOutCubic, Ease::OutBounce, Ease::InOutExpo}) {
            const float value = Easing::Evaluate(ease, t);
            EXPECT_GE(value, 0.0f) << static_cast<int>(ease) << " at " << t;
            EXPECT_LE(value, 1.0f) << static_cast<int>(ease) << " at " << t;
        }
    }
    EXPECT_LT(lowestBack, -0.09f);   // Back's dip for the standard overshoot is about -0.1
    EXPECT_GT(highestElastic, 1.1f);
    // With t * t * ((s + 1) * t - s) at 0.3, an overshoot of 3 gives 0.09 * -1.8 = -0.162 and the
    // standard 1.70158 gives about -0.080.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f, 3.0f), Easing::Evaluate(Ease::InBack, 0.3f))
        << "a larger overshoot pulls back further";
}

TEST(Ease, OutQuadIsWhatATweenUsesUnlessTold) {
    World world;
    Value value;
    value.To(1.0f, 1.0f);
    StepFrames(world, 5);
    // Five frames are half of the tween, where OutQuad gives 1 - 0.5 * 0.5 = 0.75; a linear
    // default would give 0.5.
    EXPECT_NEAR(value.current, 0.75f, 1e-5f);
}

TEST(Ease, CustomCurveAndFunctionShapeTheProgress) {
    World world;
    Value byCurve;
    Value byFunction;
    // The curve's key times stand for the tween whatever they are: here 0..2 s of curve time.
    byCurve.To(10.0f, 1.0f).SetEase(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
    byFunction.To(10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    StepFrames(world, 5);
    // Half of the tween samples the curve at 1 s of its 2 s, which is 0.5, and 0.5 of the way to
    // 10 is 5.
    EXPECT_NEAR(byCurve.current, 5.0f, 1e-4f);
    // 0.5 cubed is 0.125, and 0.125 of 10 is 1.25.
    EXPECT_NEAR(byFunction.current, 1.25f, 1e-4f);
    StepFrames(world, 5);
    EXPECT_NEAR(byCurve.current, 10.0f, 1e-4f);
    EXPECT_NEAR(byFunction.current, 10.0f, 1e-4f);
}
