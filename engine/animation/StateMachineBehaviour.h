#pragma once
// Code that an animator controller runs when one of its states is entered, played or left, such
// as picking a random idle variant on entry. One instance is shared by every animator playing the
// controller, so hooks are const: per-animator state belongs in the animator's parameters.
namespace Engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // Entry runs when the state starts (at a transition's start when it blends); exit when it
    // is left for good; update after every advance of the animator while the state plays.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) const {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) const {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) const {}
};

} // namespace Engine
