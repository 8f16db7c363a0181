#pragma once
// What shows that a machine works: while its animator plays "Work" the drum turns (once a loop of the clip,
// faster at a higher level, since the level is the state's speed) and the body throbs; at rest both are still.
// The machine templates build the animator's controller with BuildController.
#include <memory>

#include "engine/animation/ProceduralPose.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class AnimatorController;
class SceneObject;
class Transform;
} // namespace Engine

namespace Gameplay::Objects {

class MachinePose : public Engine::ProceduralPose {
public:
    static constexpr float kThrob = 0.06f;   // share of the body's height it swells by at the peak

    // Trigger "Work" enters "Work", whose speed is the float "Speed"; "Speed" back at 0 returns to "Idle".
    static std::shared_ptr<const Engine::AnimatorController> BuildController();

    void Setup(Engine::Transform* drum, Engine::Transform* body);
    void ApplyPose(const Engine::Animator& animator) override;

private:
    Engine::Ref<Engine::SceneObject> _drum;
    Engine::Ref<Engine::SceneObject> _body;
    Engine::Vector3 _bodyScale{1.0f};
};

} // namespace Gameplay::Objects
