#pragma once
// Drives its own object (the main camera, and the field of view of its Camera) to the live virtual camera of highest priority, after
// the late calls, blending over the default blend whenever that camera changes. Blends run in
// game time, so they pause with the game.
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace Engine {

class VirtualCamera;

enum class BlendStyle { Cut, EaseInOut, Linear, Custom };

struct CameraBlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0f;          // seconds
    AnimationCurve curve;       // used by Custom: maps 0..1 to 0..1

    float Evaluate(float t) const;
};

class CameraBrain : public Component {
public:
    CameraBlendDefinition defaultBlend;

    VirtualCamera* ActiveCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blendDuration > 0.0f && _blendElapsed < _blendDuration; }
    const CameraState& CurrentState() const { return _state; }

    void OnEnable() override;
    void OnDisable() override;

    // The camera phase: choose, blend and place the camera.
    void UpdateBrain(float deltaTime, double time);

private:
    Ref<VirtualCamera> _active;
    CameraState _state;
    CameraState _blendFrom;
    CameraBlendDefinition _blend;
    float _blendElapsed = 0.0f;
    float _blendDuration = 0.0f;
    bool _hasState = false;
};

} // namespace Engine
