/*
 * Plays the states of a shared controller: it holds this animator's parameter values, one current
 * state and, during a blend, the incoming one. Advance is the step: it looks for a transition,
 * moves the playing states forward, fires the clip events they pass and then calls the update
 * behaviours. Handlers and behaviours can switch state or controller in the middle of this. Each
 * such change raises _serial, and loops that call out compare it with the value they saved and
 * stop when it differs.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

// A hitch longer than this many loops of a short clip fires only the latest loops' events.
constexpr double kMaxLoopsPerStep = 64.0;

const char* KindName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float parameter";
        case AnimatorParameterType::Int: return "int parameter";
        case AnimatorParameterType::Bool: return "bool parameter";
        case AnimatorParameterType::Trigger: return "trigger parameter";
    }
    return "";
}

} // namespace

// Replacing the controller drops the old state without calling its exit behaviours. Values,
// reported faults and playback all start over.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    _reportedFaults.clear();
    _current = {};
    _next = {};
    _inTransition = false;
    // Raised even for a null controller, so an event or behaviour loop now running on the old one
    // stops.
    ++_serial;
    if (!_controller) return;
    for (const AnimatorParameter& parameter : _controller->Parameters()) {
        // Values are kept in the order of the controller's parameters; Find, Holds and RateOf use
        // one index for both lists.
        _values.push_back({parameter.defaultFloat, parameter.defaultInt});
    }
    EnterDefaultState();
}

// ---- parameters

const Animator::ParameterValue* Animator::Find(int id, AnimatorParameterType type, bool triggerReadsAsBool) const {
    const int index = _controller ? _controller->FindParameter(id) : -1;
    if (index < 0) {
        ReportFault(id, KindName(type));
        return nullptr;
    }
    const AnimatorParameterType actual = _controller->Parameters()[static_cast<size_t>(index)].type;
    // GetBool allows a trigger to be read as a bool. The setters do not, so SetBool on a trigger
    // is reported and changes nothing.
    const bool matches = actual == type || (triggerReadsAsBool && actual == AnimatorParameterType::Trigger);
    if (!matches) {
        ReportFault(id, KindName(type));
        return nullptr;
    }
    return &_values[static_cast<size_t>(index)];
}

Animator::ParameterValue* Animator::Find(int id, AnimatorParameterType type, bool triggerReadsAsBool) {
    return const_cast<ParameterValue*>(std::as_const(*this).Find(id, type, triggerReadsAsBool));
}

void Animator::ReportFault(int id, const char* what) const {
    // One warning per hash until the controller changes, so a call made every frame does not flood
    // the log. Parameters and states share this list.
    if (std::find(_reportedFaults.begin(), _reportedFaults.end(), id) != _reportedFaults.end()) return;
    _reportedFaults.push_back(id);
    const std::string controller = _controller ? "controller '" + _controller->GetName() + "'" : "no controller";
    Log::Warning("[Animation] '" + GetName() + "' (" + controller + ") has no " + what + " with hash " +
                 std::to_string(id));
}

float Animator::GetFloat(int id) const {
    const ParameterValue* value = Find(id, AnimatorParameterType::Float);
    return value ? value->number : 0.0f;
}

void Animator::SetFloat(int id, float value) {
    if (ParameterValue* slot = Find(id, AnimatorParameterType::Float)) slot->number = value;
}

int Animator::GetInteger(int id) const {
    const ParameterValue* value = Find(id, AnimatorParameterType::Int);
    return value ? value->integer : 0;
}

void Animator::SetInteger(int id, int value) {
    if (ParameterValue* slot = Find(id, AnimatorParameterType::Int)) slot->integer = value;
}

bool Animator::GetBool(int id) const {
    const ParameterValue* value = Find(id, AnimatorParameterType::Bool, true);
    return value && value->integer != 0;
}

void Animator::SetBool(int id, bool value) {
    if (ParameterValue* slot = Find(id, AnimatorParameterType::Bool)) slot->integer = value ? 1 : 0;
}

void Animator::SetTrigger(int id) {
    // Stays set until a transition that tests it starts, or until ResetTrigger.
    if (ParameterValue* slot = Find(id, AnimatorParameterType::Trigger)) slot->integer = 1;
}

void Animator::ResetTrigger(int id) {
    if (ParameterValue* slot = Find(id, AnimatorParameterType::Trigger)) slot->integer = 0;
}

// Asks without logging a fault, unlike the getters.
bool Animator::HasParameter(int id) const { return _controller && _controller->FindParameter(id) >= 0; }

// ---- states

const AnimatorState& Animator::StateOf(const Playback& playback) const {
    // Needs a controller and a state index of at least 0; callers check both first.
    return _controller->States()[static_cast<size_t>(playback.state)];
}

double Animator::RateOf(const AnimatorState& state) const {
    double rate = state.GetSpeed();
    if (state.GetSpeedParameter() >= 0) {
        // A negative parameter counts as 0 and holds the state still. A state speed of 1.5 with a
        // parameter of 2 gives 3.
        rate *= std::max(0.0f, _values[static_cast<size_t>(state.GetSpeedParameter())].number);
    }
    return rate;
}

AnimatorStateInfo Animator::InfoOf(const Playback& playback) const {
    if (!_controller || playback.state < 0) return {};
    const AnimatorState& state = StateOf(playback);
    AnimatorStateInfo info;
    info.shortNameHash = state.GetNameHash();
    info.length = state.GetClip().GetLength();
    // Keeps growing past 1 as a clip repeats: 2.5 s into a 1 s clip reads 2.5.
    info.normalizedTime = static_cast<float>(playback.time / info.length);
    info.speed = static_cast<float>(RateOf(state));
    info.loop = state.GetClip().IsLooping();
    return info;
}

AnimatorStateInfo Animator::GetNextStateInfo() const { return _inTransition ? InfoOf(_next) : AnimatorStateInfo{}; }

float Animator::GetTransitionProgress() const {
    if (!_inTransition || _transitionDuration <= 0.0) return 0.0f;
    return static_cast<float>(std::min(1.0, _transitionElapsed / _transitionDuration));
}

// Switches at once, without a blend, and restarts the state even if it is already current.
void Animator::Play(int stateHash, float normalizedTime) {
    const int state = _controller ? _controller->FindState(stateHash) : -1;
    if (state < 0) {
        ReportFault(stateHash, "state");
        return;
    }
    if (_inTransition) {
        // Cutting a blend short leaves two entered states: the incoming one gets its exit call
        // here, the current one in SwitchTo.
        _inTransition = false;
        CallBehaviours(_next, BehaviourHook::Exit);
    }
    SwitchTo(state, normalizedTime);
}

// Starts the default state from its beginning. It makes no exit call for whatever was playing
// before.
void Animator::EnterDefaultState() {
    _inTransition = false;
    const int state = _controller ? _controller->GetDefaultState() : -1;
    if (state < 0) return;
    _current = {};
    _current.state = state;
    ++_serial;
    CallBehaviours(_current, BehaviourHook::Enter);
}

void Animator::SwitchTo(int state, float normalizedTime) {
    if (_current.state >= 0) CallBehaviours(_current, BehaviourHook::Exit);
    _current = {};
    _current.state = state;
    // The position is a fraction of the clip: 0.25 of a 2 s clip starts at 0.5 s. Negative values
    // start at 0.
    _current.time = std::max(0.0f, normalizedTime) * static_cast<double>(StateOf(_current).GetClip().GetLength());
    // With both times equal, a looping exit time does not count as crossed before the state has
    // moved.
    _current.previousTime = _current.time;
    // Raised between the two calls, so the exit behaviours see the old serial and the enter
    // behaviours the new one.
    ++_serial;
    CallBehaviours(_current, BehaviourHook::Enter);
}

// ---- transitions

void Animator::EvaluateTransitions() {
    // A blend is not interrupted by another transition. A trigger set meanwhile stays set and is
    // tested once the blend is over.
    if (_inTransition) return;
    // Transitions from any state go before the current state's own, and within each list the first
    // that holds wins.
    for (const AnimatorTransition& transition : _controller->AnyStateTransitions()) {
        if (transition.destination == _current.state && !transition.canTransitionToSelf) continue;
        if (!Holds(transition)) continue;
        StartTransition(transition);
        return;
    }
    for (const AnimatorTransition& transition : StateOf(_current).Transitions()) {
        if (!Holds(transition)) continue;
        StartTransition(transition);
        return;
    }
}

// Every condition must hold, and the exit time too if there is one. With neither, the transition
// holds at once.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.hasExitTime && !ExitTimeReached(transition)) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        const ParameterValue& value = _values[static_cast<size_t>(condition.parameterIndex)];
        const bool isFloat =
            _controller->Parameters()[static_cast<size_t>(condition.parameterIndex)].type == AnimatorParameterType::Float;
        // Greater and Less compare as floats for either kind of number; the other modes read the
        // integer slot.
        const float number = isFloat ? value.number : static_cast<float>(value.integer);
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: holds = value.integer != 0; break;
            case AnimatorConditionMode::IfNot: holds = value.integer == 0; break;
            case AnimatorConditionMode::Greater: holds = number > condition.threshold; break;
            case AnimatorConditionMode::Less: holds = number < condition.threshold; break;
            case AnimatorConditionMode::Equals: holds = value.integer == condition.value; break;
            case AnimatorConditionMode::NotEqual: holds = value.integer != condition.value; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& transition) const {
    const AnimationClip& clip = StateOf(_current).GetClip();
    const double length = clip.GetLength();
    const double exitTime = transition.exitTime;
    const double now = _current.time / length;
    if (clip.IsLooping() && exitTime < 1.0) {
        // Crossed in the last advance, at this point of any loop.
        const double before = _current.previousTime / length;
        // True for the one advance that passes the point in each loop. With an exit time of 0.75,
        // going from 1.70 to 1.80 gives floor(0.95) = 0 before and floor(1.05) = 1 now, so it was
        // crossed.
        return std::floor(now - exitTime) > std::floor(before - exitTime);
    }
    // Otherwise time counts from the state's start and the answer stays true: an exit time of 2 on
    // a looping clip waits for two full loops.
    return now >= exitTime;
}

void Animator::StartTransition(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const AnimatorParameter& parameter = _controller->Parameters()[static_cast<size_t>(condition.parameterIndex)];
        // Only the triggers this transition tests are used up. This happens before any behaviour
        // is called, so a trigger set again by one survives.
        if (parameter.type == AnimatorParameterType::Trigger) _values[static_cast<size_t>(condition.parameterIndex)].integer = 0;
    }
    if (transition.duration <= 0.0f) {
        // Without a duration there is no blend: exit and enter calls follow directly.
        SwitchTo(transition.destination, transition.offset);
        return;
    }
    _next = {};
    _next.state = transition.destination;
    _next.time = transition.offset * static_cast<double>(StateOf(_next).GetClip().GetLength());
    _next.previousTime = _next.time;
    _inTransition = true;
    _transitionElapsed = 0.0;
    _transitionDuration = transition.duration;
    ++_serial;
    // The incoming state is entered when the blend starts, while the outgoing one gets its exit
    // call when it ends. In between both play and both fire events.
    CallBehaviours(_next, BehaviourHook::Enter);
}

void Animator::FinishTransition() {
    _inTransition = false;
    CallBehaviours(_current, BehaviourHook::Exit);
    // The incoming state keeps the time it reached during the blend, so it does not jump back.
    _current = _next;
    _next = {};
    ++_serial;
}

// ---- playback and events

void Animator::Advance(float deltaTime) {
    if (!_controller || _current.state < 0) return;
    const double step = static_cast<double>(deltaTime) * _speed;
    // Written this way round, the test also rejects NaN. A stopped animator evaluates no
    // transitions either, so its triggers wait.
    if (!(step > 0.0)) return;
    // A handler may hand this animator another controller; the one playing lives until the step ends.
    const std::shared_ptr<const AnimatorController> playing = _controller;

    // Runs before time moves, so exit times are judged on the stretch covered by the previous
    // advance.
    EvaluateTransitions();
    if (!IsActiveAndEnabled()) return;
    // False means an event handler changed the state or disabled the animator; the rest of this
    // step is dropped.
    if (!AdvancePlayback(_current, step)) return;
    if (_inTransition) {
        if (!AdvancePlayback(_next, step)) return;
        _transitionElapsed += step;
        if (_transitionElapsed >= _transitionDuration) FinishTransition();
    }
    // Saved after a finished blend has raised the serial, so only a change made by the update
    // behaviours themselves holds back the second call.
    const unsigned serial = _serial;
    CallBehaviours(_current, BehaviourHook::Update);
    if (_inTransition && StillPlaying(serial)) CallBehaviours(_next, BehaviourHook::Update);
}

bool Animator::AdvancePlayback(Playback& playback, double step) {
    const AnimatorState& state = StateOf(playback);
    const double from = playback.time;
    const double to = from + step * RateOf(state);
    // Set even if the state does not move, so an exit time crossed earlier is not seen as crossed
    // again while the rate is 0.
    playback.previousTime = from;
    if (to <= from) return true;
    const bool includeStart = playback.fresh;
    // The new position is stored before events fire, so handlers see it. Nothing is written to the
    // playback afterwards, since a handler may have replaced it.
    playback.time = to;
    playback.fresh = false;
    return FireEvents(state.GetClip(), from, to, includeStart);
}

// Fires the events after from and up to and including to. The start itself counts just for a fresh
// playback, so an event on the border of two advances fires once.
bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeStart) {
    const std::vector<AnimationEvent>& events = clip.Events();
    if (events.empty()) return true;
    const double length = clip.GetLength();
    double firstLoop = 0.0;
    double lastLoop = 0.0;
    if (clip.IsLooping()) {
        // Events repeat at loop * length + time. For a 1 s clip going from 0.9 to 2.1, loops 0 to
        // 2 are tried, and an event at 0.5 gives 0.5, 1.5 and 2.5, of which 1.5 fires.
        firstLoop = std::floor(from / length);
        lastLoop = std::floor(to / length);
        firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerStep);
    }
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        for (const AnimationEvent& event : events) {
            const double time = loop * length + event.time;
            // Relies on the events being sorted by time.
            if (time > to) break;
            if (time < from || (time == from && !includeStart)) continue;
            if (!Fire(event)) return false;
        }
    }
    return true;
}

bool Animator::Fire(const AnimationEvent& event) {
    const unsigned serial = _serial;
    bool playing = true;
    ++_dispatchDepth;
    // The size is read again on each pass because a handler may register more; these are appended
    // and can still run for this event.
    for (size_t i = 0; i < _handlers.size(); ++i) {
        EventHandler& handler = _handlers[i];
        if (handler.removed || handler.nameHash != event.nameHash) continue;
        Component* receiver = handler.receiver.Get();
        if (!receiver) continue;
        GetWorld().SafeCall(*receiver, "AnimationEvent", handler.call);
        if (!StillPlaying(serial)) {
            playing = false;
            break;
        }
    }
    // Handlers can cause nested events, so removed entries are cleared out when the outermost
    // dispatch ends.
    if (--_dispatchDepth == 0 && _handlersDirty) CompactHandlers();
    return playing;
}

bool Animator::StillPlaying(unsigned serial) const { return _serial == serial && IsActiveAndEnabled(); }

void Animator::CallBehaviours(const Playback& playback, BehaviourHook hook) {
    if (playback.state < 0) return;
    const AnimatorState& state = StateOf(playback);
    if (state.Behaviours().empty()) return;
    // Taken once, so all behaviours of this call see the same info even if one changes a
    // parameter.
    const AnimatorStateInfo info = InfoOf(playback);
    const unsigned serial = _serial;
    // Keeps the state and its behaviour list alive if a behaviour sets another controller.
    const std::shared_ptr<const AnimatorController> playing = _controller;
    for (const auto& behaviour : state.Behaviours()) {
        switch (hook) {
            case BehaviourHook::Enter:
                GetWorld().SafeCall(*this, "OnStateEnter", [&] { behaviour->OnStateEnter(*this, info); });
                break;
            case BehaviourHook::Update:
                GetWorld().SafeCall(*this, "OnStateUpdate", [&] { behaviour->OnStateUpdate(*this, info); });
                break;
            case BehaviourHook::Exit:
                GetWorld().SafeCall(*this, "OnStateExit", [&] { behaviour->OnStateExit(*this, info); });
                break;
        }
        // A behaviour that switched state ends the round; the remaining ones are not called for a
        // state that may be gone.
        if (_serial != serial) return;
    }
}

void Animator::OnEvent(std::string_view eventName, Component& receiver, std::function<void()> handler) {
    if (!handler) return;
    if (_dispatchDepth == 0) CompactHandlers();
    _handlers.push_back({HashAnimatorName(eventName), LifetimeRef<Component>(receiver), std::move(handler), false});
}

void Animator::RemoveEventHandlers(const Component& receiver) {
    for (EventHandler& handler : _handlers) {
        // Entries are only marked here, since erasing during a dispatch would shift the indices
        // Fire is walking.
        if (handler.receiver.Get() == &receiver) handler.removed = true;
    }
    _handlersDirty = true;
    if (_dispatchDepth == 0) CompactHandlers();
}

void Animator::CompactHandlers() {
    // Also drops handlers whose receiver has been destroyed. Call it only while no dispatch is
    // running.
    std::erase_if(_handlers, [](const EventHandler& handler) { return handler.removed || !handler.receiver; });
    _handlersDirty = false;
}

// ---- lifecycle

void Animator::Awake() { GetWorld().System<AnimationSystem>().Register(*this); }

void Animator::OnEnable() {
    // The first enable keeps whatever is already playing. Later ones restart at the default state
    // unless the animator is told to keep its state.
    if (_enabledBefore && !_keepStateOnDisable) EnterDefaultState();
    _enabledBefore = true;
}

void Animator::OnDestroy() {
    // The system may not be there any more, and then there is no list to leave.
    if (AnimationSystem* system = GetWorld().FindSystem<AnimationSystem>()) system->Unregister(*this);
}

} // namespace Engine
