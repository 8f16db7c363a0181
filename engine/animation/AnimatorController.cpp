/*
 * Builds the data an Animator plays and checks it as it is put together. Names are hashed, looked
 * up once and stored as indices, so parameters and states have to be declared before whatever
 * refers to them. The condition factories keep just a name; MakeTransition finds the parameter,
 * checks that its type suits the comparison and fills in the index that playback later uses
 * directly. Mistakes end in Fail, which throws, so nothing half-resolved gets stored.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/storage/AuthoringError.h"

namespace Engine {

namespace {

AnimatorCondition MakeCondition(AnimatorConditionMode mode, std::string_view parameter, float threshold, int value = 0) {
    AnimatorCondition condition;
    condition.mode = mode;
    condition.parameter = std::string(parameter);
    condition.threshold = threshold;
    condition.value = value;
    return condition;
}

// Follows how Animator::Holds reads the values: Equals and NotEqual compare the integer field, so
// a float is refused, while Greater and Less can read either field. A trigger can be tested with
// If but not with IfNot.
bool Accepts(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

// Has to name the same types as Accepts. The article is part of the text because it lands in a
// sentence such as "needs an int parameter of that name".
const char* Expected(AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::If: return "a bool or trigger";
        case AnimatorConditionMode::IfNot: return "a bool";
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less: return "a float or int";
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual: return "an int";
    }
    return "a";
}

} // namespace

AnimatorCondition AnimatorCondition::If(std::string_view parameter) {
    return MakeCondition(AnimatorConditionMode::If, parameter, 0.0f);
}
AnimatorCondition AnimatorCondition::IfNot(std::string_view parameter) {
    return MakeCondition(AnimatorConditionMode::IfNot, parameter, 0.0f);
}
AnimatorCondition AnimatorCondition::Greater(std::string_view parameter, float threshold) {
    return MakeCondition(AnimatorConditionMode::Greater, parameter, threshold);
}
AnimatorCondition AnimatorCondition::Less(std::string_view parameter, float threshold) {
    return MakeCondition(AnimatorConditionMode::Less, parameter, threshold);
}
AnimatorCondition AnimatorCondition::Equals(std::string_view parameter, int value) {
    return MakeCondition(AnimatorConditionMode::Equals, parameter, 0.0f, value);
}
AnimatorCondition AnimatorCondition::NotEqual(std::string_view parameter, int value) {
    return MakeCondition(AnimatorConditionMode::NotEqual, parameter, 0.0f, value);
}

// Below 1 on a looping clip this is a point in each loop; from 1 up it counts from the state's
// start, so 2.5 waits for two and a half loops.
AnimatorTransition& AnimatorTransition::WithExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}
// Negative and NaN durations become 0, and StartTransition takes 0 as a switch without a blend.
AnimatorTransition& AnimatorTransition::WithDuration(float seconds) {
    duration = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}
AnimatorTransition& AnimatorTransition::WithOffset(float normalizedTime) {
    offset = normalizedTime > 0.0f ? normalizedTime : 0.0f;
    return *this;
}
// EvaluateTransitions looks at this flag for any-state transitions; a state's own transition back
// to itself works without it.
AnimatorTransition& AnimatorTransition::AllowTransitionToSelf() {
    canTransitionToSelf = true;
    return *this;
}

// The hash reads the _name member, as the name argument has been moved from, so _name must stay
// declared before _nameHash in the class.
AnimatorState::AnimatorState(AnimatorController& owner, std::string name, AnimationClip clip)
    : _owner(owner), _name(std::move(name)), _nameHash(HashAnimatorName(_name)), _clip(std::move(clip)) {}

AnimatorState& AnimatorState::SetSpeed(float speed) {
    _speed = speed > 0.0f ? speed : 0.0f;
    return *this;
}

// The parameter must already exist and be a float, because Animator::RateOf reads its number field
// directly by this index. Its value multiplies the state's own speed.
AnimatorState& AnimatorState::SetSpeedParameter(std::string_view floatParameter) {
    const int index = _owner.FindParameter(HashAnimatorName(floatParameter));
    if (index < 0 || _owner._parameters[static_cast<size_t>(index)].type != AnimatorParameterType::Float) {
        _owner.Fail("state '" + _name + "' speed", "no float parameter '" + std::string(floatParameter) + "'");
    }
    _speedParameter = index;
    return *this;
}

AnimatorTransition& AnimatorState::AddTransition(std::string_view destination,
                                                 std::initializer_list<AnimatorCondition> conditions) {
    const std::string context = "transition '" + _name + "' -> '" + std::string(destination) + "'";
    // MakeTransition may throw, and it does so before anything is added. The reference returned is
    // to the stored transition, so chained With calls change the real one.
    _transitions.push_back(_owner.MakeTransition(context, destination, conditions));
    return _transitions.back();
}

AnimatorState& AnimatorState::AddBehaviour(std::shared_ptr<const StateMachineBehaviour> behaviour) {
    // Nulls are dropped here because CallBehaviours uses the entries without a check. They are
    // called in the order added.
    if (behaviour) _behaviours.push_back(std::move(behaviour));
    return *this;
}

AnimatorController::AnimatorController(std::string name) : _name(std::move(name)) {}

void AnimatorController::AddFloat(std::string_view name, float defaultValue) {
    AddParameter(name, AnimatorParameterType::Float, defaultValue, 0);
}
void AnimatorController::AddInteger(std::string_view name, int defaultValue) {
    AddParameter(name, AnimatorParameterType::Int, 0.0f, defaultValue);
}
void AnimatorController::AddBool(std::string_view name, bool defaultValue) {
    AddParameter(name, AnimatorParameterType::Bool, 0.0f, defaultValue ? 1 : 0);
}
void AnimatorController::AddTrigger(std::string_view name) { AddParameter(name, AnimatorParameterType::Trigger, 0.0f, 0); }

void AnimatorController::AddParameter(std::string_view name, AnimatorParameterType type, float defaultFloat,
                                      int defaultInt) {
    const int hash = HashAnimatorName(name);
    // The comparison is by hash, so two different names that share a hash are refused as well.
    if (FindParameter(hash) >= 0) Fail("parameter '" + std::string(name) + "'", "declared twice");
    _parameters.push_back({std::string(name), hash, type, defaultFloat, defaultInt});
}

AnimatorState& AnimatorController::AddState(std::string_view name, AnimationClip clip) {
    if (FindState(HashAnimatorName(name)) >= 0) Fail("state '" + std::string(name) + "'", "declared twice");
    _states.emplace_back(*this, std::string(name), std::move(clip));
    if (_defaultState < 0) _defaultState = 0;
    return _states.back();
}

AnimatorState& AnimatorController::GetState(std::string_view name) {
    return _states[static_cast<size_t>(RequireState(name, "state lookup"))];
}

void AnimatorController::SetDefaultState(std::string_view name) { _defaultState = RequireState(name, "default state"); }

AnimatorTransition& AnimatorController::AddTransition(std::string_view source, std::string_view destination,
                                                      std::initializer_list<AnimatorCondition> conditions) {
    return GetState(source).AddTransition(destination, conditions);
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view destination,
                                                              std::initializer_list<AnimatorCondition> conditions) {
    const std::string context = "transition any state -> '" + std::string(destination) + "'";
    _anyStateTransitions.push_back(MakeTransition(context, destination, conditions));
    return _anyStateTransitions.back();
}

int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(int nameHash) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].GetNameHash() == nameHash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::RequireState(std::string_view name, std::string_view context) const {
    const int index = FindState(HashAnimatorName(name));
    if (index < 0) Fail(context, "no state '" + std::string(name) + "'");
    return index;
}

AnimatorTransition AnimatorController::MakeTransition(std::string_view context, std::string_view destination,
                                                      std::initializer_list<AnimatorCondition> conditions) const {
    AnimatorTransition transition;
    transition.destination = RequireState(destination, context);
    // The elements of an initializer_list are const, so the loop takes a copy that it can complete
    // and then move into the transition. An empty list is allowed and leaves the decision to the
    // exit time, if one is set.
    for (AnimatorCondition condition : conditions) {
        condition.parameterIndex = FindParameter(HashAnimatorName(condition.parameter));
        if (condition.parameterIndex < 0 ||
            !Accepts(condition.mode, _parameters[static_cast<size_t>(condition.parameterIndex)].type)) {
            Fail(context, "the condition on '" + condition.parameter + "' needs " + Expected(condition.mode) +
                              " parameter of that name");
        }
        transition.conditions.push_back(std::move(condition));
    }
    return transition;
}

// Must keep throwing: callers carry on after it as if it never returns, and AddParameter, for one,
// would otherwise store the duplicate. A bad speed parameter reads "[Animation] controller 'Hero',
// state 'Run' speed: no float parameter 'Pace'".
void AnimatorController::Fail(std::string_view context, std::string_view problem) const {
    throw AuthoringError("[Animation] controller '" + _name + "', " + std::string(context) + ": " + std::string(problem));
}

} // namespace Engine
