/*
 * Defines the two-state animator graph that machines share and turns its playback into movement of
 * two scene objects. BuildController supplies the graph, Setup binds the parts and records the
 * body's resting scale, and ApplyPose works out both transforms from the animator's current state
 * alone, carrying no phase from one call to the next.
 */
#include "game/economy/templates/MachinePose.h"

#include <cmath>
#include <numbers>

#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"

namespace Gameplay::Objects {

namespace {
constexpr float kWorkLoop = 0.6f;   // seconds of one turn of the drum at speed 1
} // namespace

std::shared_ptr<const Engine::AnimatorController> MachinePose::BuildController() {
    // Built on the first call and handed to every caller after that, so it is const: a change
    // would reach all animators using it.
    static const std::shared_ptr<const Engine::AnimatorController> shared = [] {
        auto controller = std::make_shared<Engine::AnimatorController>("Machine");
        controller->AddTrigger("Work");
        controller->AddFloat("Speed");
        controller->AddState("Idle", Engine::AnimationClip::Looping("Idle", 1.0f));
        controller->AddState("Work", Engine::AnimationClip::Looping("Work", kWorkLoop)).SetSpeedParameter("Speed");
        controller->AddTransition("Idle", "Work", {Engine::AnimatorCondition::If("Work")});
        controller->AddTransition("Work", "Idle", {Engine::AnimatorCondition::Less("Speed", 0.01f)});
        return controller;
    }();
    return shared;
}

// Either part may be null, and ApplyPose then skips it. Call this once the body has its final
// size, because each swell multiplies the scale read here.
void MachinePose::Setup(Engine::Transform* drum, Engine::Transform* body) {
    _drum = drum ? &drum->GetSceneObject() : nullptr;
    _body = body ? &body->GetSceneObject() : nullptr;
    if (body) _bodyScale = body->GetLocalScale();
}

void MachinePose::ApplyPose(const Engine::Animator& animator) {
    const Engine::AnimatorStateInfo state = animator.GetCurrentStateInfo();
    const bool working = state.IsName("Work");
    // Whole loops are dropped: a normalizedTime of 2.25 leaves 0.25, which turns the drum by 90
    // degrees.
    const float turn = working ? state.normalizedTime - std::floor(state.normalizedTime) : 0.0f;
    if (Engine::SceneObject* drum = _drum.Get()) {
        drum->GetTransform().SetLocalRotation(Engine::Euler(turn * 360.0f, 0.0f, 90.0f));
    }
    if (Engine::SceneObject* body = _body.Get()) {
        const float swell = working ? kThrob * std::sin(turn * 2.0f * std::numbers::pi_v<float>) : 0.0f;
        // The absolute value makes the body swell twice a turn and never shrink below its resting
        // height.
        body->GetTransform().SetLocalScale({_bodyScale.x, _bodyScale.y * (1.0f + std::abs(swell)), _bodyScale.z});
    }
}

} // namespace Gameplay::Objects
