#pragma once
// Widens the view while the player steers: on a touch's start the camera blends to the far player
// view, on its end back to the player view with the return curve, both only while the touch
// input is Active (a camera show that took control keeps its shot). The camera rig carries it
// until the pet owner on the character takes over the same switch.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"

namespace Gameplay::Providers {

class FarViewOnTouch : public Engine::Component {
public:
    void SetTimes(float farMoveTime, float returnMoveTime);   // seconds
    void SetReturnCurve(Engine::AnimationCurve curve) { _returnCurve = std::move(curve); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartMove();
    void EndMove();

    float _farMoveTime = 0.5f;
    float _returnMoveTime = 0.5f;
    Engine::AnimationCurve _returnCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::EventToken _tapToken = 0;
    Engine::EventToken _releaseToken = 0;
};

} // namespace Gameplay::Providers
