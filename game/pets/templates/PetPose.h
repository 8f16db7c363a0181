#pragma once
// Poses a procedural pet model from its animator every frame: the legs trot with "Speed", the body
// bobs and leans into turns, the tail wags, and each state has its own shape (lying, sitting or
// sniffing in the long idle, braced and tugging while straining, stretched in a leap, snapping jaws
// in a bite, begging while caged, rolled over in death). A change of state eases out of the old
// shape, so switches never snap, while strides and wags keep their full swing.
#include <array>

#include "engine/animation/ProceduralPose.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Gameplay::Characters {

class PetPose : public Engine::ProceduralPose {
public:
    enum Leg { FrontLeft = 0, FrontRight = 1, BackLeft = 2, BackRight = 3 };

    // The joints a model builder made; each turns about its own origin.
    struct Joints {
        Engine::Transform* hips = nullptr;   // the whole body: bob, pitch, roll
        Engine::Transform* neck = nullptr;
        Engine::Transform* jaw = nullptr;
        Engine::Transform* tail = nullptr;
        std::array<Engine::Transform*, 4> legs{};
    };
    // `legLength` in the model's units; `tailRestPitch` in degrees (how the tail is carried).
    void SetJoints(const Joints& joints, float legLength, float tailRestPitch);

    // Degrees (and the hips' drop in model units) as last applied.
    struct Angles {
        float hipsDrop = 0.0f;
        float hipsLift = 0.0f;
        float hipsPitch = 0.0f;
        float hipsRoll = 0.0f;
        float hipsShift = 0.0f;   // forwards
        float neckPitch = 0.0f;
        float neckYaw = 0.0f;
        float jaw = 0.0f;
        float tailYaw = 0.0f;
        float tailPitch = 0.0f;
        std::array<float, 4> legs{};
    };
    const Angles& Current() const { return _current; }

    void ApplyPose(const Engine::Animator& animator) override;

private:
    Angles Target(const Engine::Animator& animator, float time) const;
    void Apply() const;
    static constexpr size_t kAngleCount = 14;
    static std::array<float*, kAngleCount> Fields(Angles& angles);

    std::array<Engine::Ref<Engine::SceneObject>, 4> _legs;
    Engine::Ref<Engine::SceneObject> _hips;
    Engine::Ref<Engine::SceneObject> _neck;
    Engine::Ref<Engine::SceneObject> _jaw;
    Engine::Ref<Engine::SceneObject> _tail;
    Engine::Vector3 _hipsRest{0.0f};
    float _legLength = 0.4f;
    float _tailRestPitch = -60.0f;
    float _stridePhase = 0.0f;   // radians
    int _state = 0;               // the animator state posed last frame
    Angles _current;
    Angles _carry;                // what is left of the last state's shape, easing to nothing
};

} // namespace Gameplay::Characters
