#pragma once
// The "available" sign on a HUD button: while shown it rocks between two angles and hops up twice,
// then rests a while, endlessly; hidden, it stops and stands back in its resting pose.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"

namespace UI::Buttons {

class AvailableSignAnimation : public Engine::Component {
public:
    struct Settings {
        float firstAngle = 10.0f;    // degrees about rotateVector
        float secondAngle = -10.0f;
        float moveTime = 0.5f;       // seconds of one swing; each hop takes half
        float stayTime = 0.0f;       // seconds of rest after each round
        float upDistance = 5.0f;     // local units of a hop
        Engine::Vector3 rotateVector{0.0f, 0.0f, 1.0f};
    };
    // Before the object is enabled.
    void SetSettings(const Settings& settings) { _settings = settings; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Settings _settings;
    Engine::Vector3 _zeroRotation{0.0f};   // Euler degrees of the resting pose
    Engine::Vector3 _zeroPosition{0.0f};
    Engine::Sequence _rotation;
    Engine::Sequence _movement;
};

} // namespace UI::Buttons
