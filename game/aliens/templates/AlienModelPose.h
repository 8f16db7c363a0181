#pragma once
// Poses an alien's procedural model from its animator every frame: a bobbing body with swaying
// antennae when idle, striding legs at the walking speed ("Speed"), arms thrown up and a fast run in
// panic, a wind-up and slam of one arm or both for the three strikes, and a fall backwards for a death
// without ragdoll. Blends across the animator's transitions. Lives on the model, beside the animator;
// while a ragdoll holds the body (animator off) it leaves the limbs alone.
#include "engine/animation/ProceduralPose.h"
#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Gameplay::Characters {

class AlienModelPose : public Engine::ProceduralPose {
public:
    // Where the strike clips' "Hit" event sits, as a share of the clip: the slam's impact.
    static constexpr float kStrikeImpact = 0.55f;

    struct Limbs {
        Engine::Transform* torso = nullptr;
        Engine::Transform* leftArm = nullptr;
        Engine::Transform* rightArm = nullptr;
        Engine::Transform* leftLeg = nullptr;
        Engine::Transform* rightLeg = nullptr;
        Engine::Transform* leftAntenna = nullptr;    // null without antennae
        Engine::Transform* rightAntenna = nullptr;
    };
    // A builder's wiring, before the creation call; the limbs' poses at that moment are their rest poses.
    void SetLimbs(const Limbs& limbs);

    void ApplyPose(const Engine::Animator& animator) override;

private:
    // Offsets from the rest pose: metres and degrees.
    struct Pose {
        float bob = 0.0f;          // body up
        float lunge = 0.0f;        // body forward
        float lean = 0.0f;         // body pitch; positive leans forward
        float roll = 0.0f;         // body roll
        float leftArmSwing = 0.0f;   // pitch; negative swings forward and up
        float rightArmSwing = 0.0f;
        float armRaise = 0.0f;       // outwards, both arms
        float leftLegSwing = 0.0f;
        float rightLegSwing = 0.0f;
        float antennaSway = 0.0f;

        static Pose Lerp(const Pose& a, const Pose& b, float t);
    };
    struct Rest {
        Engine::Ref<Engine::SceneObject> part;
        Engine::Vector3 position{0.0f};
        Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    Pose PoseOf(const Engine::AnimatorStateInfo& state, float speed) const;
    Pose Stride(float speed, float amplitudeScale) const;
    static Pose Strike(int variant, float progress);
    void Apply(const Pose& pose);
    static void Place(const Rest& rest, Engine::Vector3 offset, Engine::Quaternion turn);

    Rest _torso;
    Rest _leftArm;
    Rest _rightArm;
    Rest _leftLeg;
    Rest _rightLeg;
    Rest _leftAntenna;
    Rest _rightAntenna;
    float _stridePhase = 0.0f;   // walk cycles, advanced by the speed so strides match the ground covered
    float _clock = 0.0f;         // seconds, for the idle and panic wobbles
};

} // namespace Gameplay::Characters
