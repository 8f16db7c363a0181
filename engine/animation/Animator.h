#pragma once
// Plays an AnimatorController on a scene object: holds the parameter values gameplay sets,
// follows the controller's transitions, and calls the handlers registered for each clip event
// as playback crosses it. The AnimationSystem advances every animator in the animation phase, in
// creation order, by the game's delta time times the animator's speed; a disabled animator, or
// one on an inactive object, does not advance. Parameters and states are addressed by
// StringToHash(name), which game code computes once:
//   static constexpr int kSpeed = Animator::StringToHash("Speed");
//   animator.SetFloat(kSpeed, 0.5f);
//   animator.OnEvent("DeathEnd", *this, [this] { DeathEnd(); });
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/core/Component.h"
#include "engine/core/LifetimeRef.h"
#include "engine/core/Ref.h"

namespace Engine {

enum class AnimatorUpdateMode {
    Normal,         // game time: stops while the time scale is 0
    UnscaledTime,   // real time, for interface animations that play over a pause
};

// A snapshot of one playing state, for gameplay checks and for code that poses a model.
struct AnimatorStateInfo {
    int shortNameHash = 0;        // 0 when nothing plays
    float normalizedTime = 0.0f;  // clip time / length; the whole part counts completed loops
    float length = 0.0f;          // clip seconds
    float speed = 0.0f;           // the state's rate (its speed times its speed parameter)
    bool loop = false;

    bool IsName(std::string_view name) const { return shortNameHash == HashAnimatorName(name); }
};

class Animator : public Component {
public:
    static constexpr int StringToHash(std::string_view name) { return HashAnimatorName(name); }

    // Resets every parameter to the controller's default and enters its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* GetController() const { return _controller.get(); }

    // A parameter the controller lacks, or one of another kind, is reported once and ignored;
    // reads of it give 0 / false.
    float GetFloat(int id) const;
    void SetFloat(int id, float value);
    int GetInteger(int id) const;
    void SetInteger(int id, int value);
    bool GetBool(int id) const;   // also reads whether a trigger is set
    void SetBool(int id, bool value);
    // A trigger stays set until a transition that tests it fires, which consumes it.
    void SetTrigger(int id);
    void ResetTrigger(int id);
    bool HasParameter(int id) const;

    // Playback rate on top of the game's time: 1 normal, 2 twice as fast; negative reads as 0.
    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0.0f ? speed : 0.0f; }
    AnimatorUpdateMode GetUpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    // Off by default: re-enabling an animator (a ragdoll handing the body back) restarts its
    // default state. Parameters keep their values either way.
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    // Switches at once, ending any transition; the state starts at normalizedTime (0..1).
    // An unknown state is reported once and ignored.
    void Play(int stateHash, float normalizedTime = 0.0f);

    AnimatorStateInfo GetCurrentStateInfo() const { return InfoOf(_current); }
    int GetCurrentStateShortNameHash() const { return GetCurrentStateInfo().shortNameHash; }
    float GetCurrentNormalizedTime() const { return GetCurrentStateInfo().normalizedTime; }
    bool IsInTransition() const { return _inTransition; }
    // The state being blended in; empty (hash 0) outside a transition.
    AnimatorStateInfo GetNextStateInfo() const;
    // 0 as a transition starts, towards 1 as it ends; 0 outside a transition.
    float GetTransitionProgress() const;

    // Calls `handler` each time a playing clip crosses an event of that name, for as long as
    // `receiver` lives. Registering allocates: do it at creation, not per frame.
    void OnEvent(std::string_view eventName, Component& receiver, std::function<void()> handler);
    void RemoveEventHandlers(const Component& receiver);

    // One animation step of `deltaTime` seconds in the animator's update mode; the
    // AnimationSystem calls it. Transitions are tried first, so a state entered this frame (by a
    // parameter, a reached exit time or Play) already advances by this frame's time.
    void Advance(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct ParameterValue {
        float number = 0.0f;
        int integer = 0;   // ints; bools and triggers as 0 or 1
    };
    struct Playback {
        int state = -1;
        double time = 0.0;           // clip seconds since the state started
        double previousTime = 0.0;   // before the last advance, to see exit times crossed in it
        bool fresh = true;           // not advanced yet: an event at the very start still fires
    };
    struct EventHandler {
        int nameHash = 0;
        LifetimeRef<Component> receiver;   // a registration, kept through its receiver's pool loans
        std::function<void()> call;
        bool removed = false;
    };

    const AnimatorState& StateOf(const Playback& playback) const;
    AnimatorStateInfo InfoOf(const Playback& playback) const;
    double RateOf(const AnimatorState& state) const;
    ParameterValue* Find(int id, AnimatorParameterType type, bool triggerReadsAsBool = false);
    const ParameterValue* Find(int id, AnimatorParameterType type, bool triggerReadsAsBool = false) const;
    void ReportFault(int id, const char* what) const;

    void EnterDefaultState();
    void EvaluateTransitions();
    bool Holds(const AnimatorTransition& transition) const;
    bool ExitTimeReached(const AnimatorTransition& transition) const;
    void StartTransition(const AnimatorTransition& transition);
    void SwitchTo(int state, float normalizedTime);
    void FinishTransition();
    // Each returns false when a handler changed the state or switched this animator off.
    bool AdvancePlayback(Playback& playback, double step);
    bool FireEvents(const AnimationClip& clip, double from, double to, bool includeStart);
    bool Fire(const AnimationEvent& event);
    bool StillPlaying(unsigned serial) const;

    enum class BehaviourHook { Enter, Update, Exit };
    void CallBehaviours(const Playback& playback, BehaviourHook hook);
    void CompactHandlers();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<ParameterValue> _values;   // parallel to the controller's parameters
    mutable std::vector<int> _reportedFaults;
    Playback _current;
    Playback _next;
    bool _inTransition = false;
    double _transitionElapsed = 0.0;
    double _transitionDuration = 0.0;
    unsigned _serial = 0;   // counts state changes, so event dispatch notices a handler's Play
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _keepStateOnDisable = false;
    bool _enabledBefore = false;
    std::deque<EventHandler> _handlers;   // a deque: handlers added during dispatch move nothing
    int _dispatchDepth = 0;
    bool _handlersDirty = false;
};

} // namespace Engine
