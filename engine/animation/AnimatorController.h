#pragma once
// An animator's state machine as an asset built in code: parameters, states playing clips,
// transitions with conditions, "any state" transitions and a default state. The game's templates
// build one per character kind and share it between every animator of that kind:
//   auto pet = std::make_shared<AnimatorController>("Pet");
//   pet->AddFloat("Speed");
//   pet->AddState("Idle", AnimationClip::Looping("Idle", 1.5f));
//   pet->AddState("Run", AnimationClip::Looping("Run", 0.6f));
//   pet->AddTransition("Idle", "Run", {AnimatorCondition::Greater("Speed", 0.1f)});
// Declare parameters and states before the transitions that name them. Authoring faults (an
// unknown or duplicate name, a condition on the wrong kind of parameter) raise AuthoringError.
// Build it completely before handing it to animators; it does not change while they play it.
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace Engine {

class AnimatorController;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;   // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;    // Greater and Less
    int value = 0;             // Equals and NotEqual
    int parameterIndex = -1;   // resolved when the transition is added

    // A bool that is true, or a trigger that is set (the transition that fires consumes it).
    static AnimatorCondition If(std::string_view parameter);
    static AnimatorCondition IfNot(std::string_view parameter);
    // Float or int parameters, strictly above or below the threshold.
    static AnimatorCondition Greater(std::string_view parameter, float threshold);
    static AnimatorCondition Less(std::string_view parameter, float threshold);
    // Int parameters.
    static AnimatorCondition Equals(std::string_view parameter, int value);
    static AnimatorCondition NotEqual(std::string_view parameter, int value);
};

struct AnimatorTransition {
    int destination = -1;   // state index in the controller
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalized time of the source state. Below 1 on a looping clip the exit comes at that
    // point of every loop; otherwise once the state has played that far.
    float exitTime = 1.0f;
    float duration = 0.0f;   // seconds both states play blended; 0 switches at once
    float offset = 0.0f;     // normalized time the destination starts at
    // Any-state transitions only: off by default, or a held bool would restart its state every frame.
    bool canTransitionToSelf = false;

    AnimatorTransition& WithExitTime(float normalizedTime);
    AnimatorTransition& WithDuration(float seconds);
    AnimatorTransition& WithOffset(float normalizedTime);
    AnimatorTransition& AllowTransitionToSelf();
};

class AnimatorState {
public:
    AnimatorState(AnimatorController& owner, std::string name, AnimationClip clip);
    AnimatorState(const AnimatorState&) = delete;
    AnimatorState& operator=(const AnimatorState&) = delete;

    const std::string& GetName() const { return _name; }
    int GetNameHash() const { return _nameHash; }
    const AnimationClip& GetClip() const { return _clip; }

    // Playback rate of the clip; with a speed parameter, multiplied by that float parameter's value.
    float GetSpeed() const { return _speed; }
    AnimatorState& SetSpeed(float speed);
    int GetSpeedParameter() const { return _speedParameter; }   // parameter index, -1 for none
    AnimatorState& SetSpeedParameter(std::string_view floatParameter);

    // Transitions are tried in the order added; the first whose conditions hold fires.
    AnimatorTransition& AddTransition(std::string_view destination, std::initializer_list<AnimatorCondition> conditions = {});
    const std::deque<AnimatorTransition>& Transitions() const { return _transitions; }

    AnimatorState& AddBehaviour(std::shared_ptr<const StateMachineBehaviour> behaviour);
    const std::vector<std::shared_ptr<const StateMachineBehaviour>>& Behaviours() const { return _behaviours; }

private:
    AnimatorController& _owner;
    std::string _name;
    int _nameHash = 0;
    AnimationClip _clip;
    float _speed = 1.0f;
    int _speedParameter = -1;
    std::deque<AnimatorTransition> _transitions;   // a deque keeps returned references valid
    std::vector<std::shared_ptr<const StateMachineBehaviour>> _behaviours;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name);
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    const std::string& GetName() const { return _name; }

    void AddFloat(std::string_view name, float defaultValue = 0.0f);
    void AddInteger(std::string_view name, int defaultValue = 0);
    void AddBool(std::string_view name, bool defaultValue = false);
    void AddTrigger(std::string_view name);

    // A state without a clip plays an empty second. The first state added is the default one.
    AnimatorState& AddState(std::string_view name, AnimationClip clip = {});
    AnimatorState& GetState(std::string_view name);
    void SetDefaultState(std::string_view name);

    AnimatorTransition& AddTransition(std::string_view source, std::string_view destination,
                                      std::initializer_list<AnimatorCondition> conditions = {});
    // Tried before the current state's own transitions, from whatever state plays.
    AnimatorTransition& AddAnyStateTransition(std::string_view destination,
                                              std::initializer_list<AnimatorCondition> conditions = {});

    // Lookups for the animator: indices, or -1 when the hash names nothing.
    int FindParameter(int nameHash) const;
    int FindState(int nameHash) const;
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::deque<AnimatorState>& States() const { return _states; }
    const std::deque<AnimatorTransition>& AnyStateTransitions() const { return _anyStateTransitions; }
    int GetDefaultState() const { return _defaultState; }   // -1 while there are no states

private:
    friend class AnimatorState;

    void AddParameter(std::string_view name, AnimatorParameterType type, float defaultFloat, int defaultInt);
    int RequireState(std::string_view name, std::string_view context) const;
    AnimatorTransition MakeTransition(std::string_view context, std::string_view destination,
                                      std::initializer_list<AnimatorCondition> conditions) const;
    [[noreturn]] void Fail(std::string_view context, std::string_view problem) const;

    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::deque<AnimatorState> _states;   // a deque keeps returned references valid
    std::deque<AnimatorTransition> _anyStateTransitions;
    int _defaultState = -1;
};

} // namespace Engine
