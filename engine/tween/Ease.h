#pragma once
// The easing curves tweens shape their progress with: each maps a loop's linear progress in [0, 1]
// to the eased progress, 0 at 0 and 1 at 1; Back and Elastic overshoot in between.
namespace Engine {

enum class Ease : unsigned char {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

// Every tween starts with this ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Back's overshoot and Elastic's amplitude share one parameter, as tuned motion is authored with;
// an amplitude below 1 counts as 1.
inline constexpr float kDefaultOvershoot = 1.70158f;

namespace Easing {

// `progress` outside [0, 1] is clamped.
float Evaluate(Ease ease, float progress, float overshoot = kDefaultOvershoot);

} // namespace Easing

} // namespace Engine
