#pragma once
// One step of the tutorial, on its own scene object with the targets it waits for. The runner starts its
// routine; the routine plays the step's phases in the order ActionsOrder names (pre-action delay,
// pre-action, action delay, action, all targets, completed, post-action delay, post-action), saving the
// step's group as the current tutorial group when it starts. The step is complete once every target has
// completed; the hint panel hears the step's text through OnChangeText.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Gameplay::Tutorials {

class TargetBase;

class TutorialElement : public Engine::Component {
public:
    static constexpr char ActionsOrder[] =
        "1. PreActionDelay\n2. PreAction\n3. ActionDelay\n4. Action\n5. All Targets\n6. Completed\n"
        "7. PostActionDelay\n8. PostAction";

    // The hint text to show; the empty string hides it.
    static inline Engine::Event<const std::string&> OnChangeText;

    struct Settings {
        int order = 0;                 // smaller first
        int group = 0;                 // steps of groups below the saved current group are skipped
        float actionDelay = 0.0f;      // seconds between the pre-action phase and the action phase
        std::string stepText;
        bool sendEvent = true;         // report start and completion to analytics
        bool customEvent = false;      // under customEventName and customEventNumber
        std::string customEventName;
        int customEventNumber = 0;
        bool doPreAction = false;
        float preActionDelay = 0.0f;   // seconds
        bool doAction = false;
        bool doPostAction = false;
        float postActionDelay = 0.0f;  // seconds after completion
    };

    // The step's authored callback lists.
    Engine::Event<> PreAction;
    Engine::Event<> Action;
    Engine::Event<> PostAction;

    // Before the first start. `targets` are the step's targets, started in this order.
    void Setup(Settings settings, const std::vector<TargetBase*>& targets);
    const Settings& GetSettings() const { return _settings; }
    int Order() const { return _settings.order; }
    int Group() const { return _settings.group; }
    const std::string& StepText() const { return _settings.stepText; }

    bool IsCompleted() const { return _isCompleted; }
    bool IsRunning() const { return _running; }
    bool IsCustomEvent() const { return _settings.sendEvent && _settings.customEvent; }
    std::string EventName() const;
    int EventNumber() const { return IsCustomEvent() ? _settings.customEventNumber : _settings.order; }

    // The targets as the step starts them; gone ones read as null.
    std::vector<TargetBase*> Targets() const;
    // The same without a copy, for a look every frame.
    const std::vector<Engine::Ref<TargetBase>>& TargetRefs() const { return _targetList; }
    // Level authoring: whether a target of a kind is on the step's object, and adding one. None is called in play.
    bool HasArrowTarget() const;
    bool HasGpsTarget() const;
    bool HasCameraTarget() const;
    void AddArrowTarget();
    void AddGpsArrowTarget();
    void AddCameraTarget();
    // The list becomes every target component on the step's object, in component order.
    void UpdateTargets();

    // Starts the step routine on the step's own object.
    void OnStart();
    Engine::Routine StartCor();
    void RunPreAction() { PreAction.Raise(); }
    void RunAction() { Action.Raise(); }
    void RunPostAction() { PostAction.Raise(); }
    // Cleans the targets that clean after completion; with force, every target.
    void Clean(bool force);

    void OnDestroy() override;

private:
    void TargetCompleted(TargetBase& target);
    void CheckComplete();
    void StopListening();

    // A target whose completion the step still waits for.
    struct Listened {
        Engine::Ref<TargetBase> target;
        Engine::Connection completed;
    };

    Settings _settings;
    std::vector<Engine::Ref<TargetBase>> _targetList;
    std::vector<Listened> _listening;
    Engine::RoutineHandle _routine;
    bool _isCompleted = false;
    bool _running = false;
};

} // namespace Gameplay::Tutorials
