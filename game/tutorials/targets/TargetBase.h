#pragma once
// The base of everything a tutorial step waits for: a target starts with its step, completes when its
// thing happens in the game (a tap, an open cage, a count reached, time passed) and raises OnCompleted
// once per start. Completion is always a delayed call, never inside the caller's stack, so a step's
// routine finishes its own phase before it hears a target that completed in its OnStart. Cues a target
// leaves on screen (a hand, an arrow, a darkened screen) stay until the step cleans it.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Gameplay::Tutorials {

class TargetBase : public Engine::Component {
public:
    Engine::Event<TargetBase&> OnCompleted;
    // With GetTarget set, raised at every start so that level bindings can hand in the target (SetTarget).
    Engine::Event<TargetBase&> GetTargetEvent;

    // Every subclass calls this first: not completed, and the target asked for when GetTarget is set.
    virtual void OnStart();
    // Schedules RiseCompleteEvent as a delayed call; a second call before it runs changes nothing.
    virtual void Complete();
    // Takes the target's cues off the screen; nothing in the base.
    virtual void Clean() {}
    void RiseCompleteEvent();

    bool IsCompleted() const { return _isCompleted; }
    bool CleanAfterComplete() const { return _cleanAfterComplete; }
    void SetCleanAfterComplete(bool clean) { _cleanAfterComplete = clean; }
    bool GetTarget() const { return _getTarget; }
    void SetGetTarget(bool getTarget) { _getTarget = getTarget; }

    // The transform the target is about; null when none was set or it is gone.
    Engine::Transform* TargetTransform() const;
    void SetTarget(Engine::Transform* target);
    // Neither a binding nor a transform: an authoring hint.
    bool IsNeedTarget() const { return !_getTarget && !_target; }

    // The kind's name as level data writes it ("Tap", "OpenCage"), for logs and the built-in player.
    virtual std::string_view Kind() const = 0;

private:
    Engine::Ref<Engine::SceneObject> _target;
    unsigned _start = 0;          // which start a pending completion belongs to
    bool _completing = false;     // a completion is scheduled for this start
    bool _isCompleted = false;
    bool _getTarget = false;
    bool _cleanAfterComplete = true;
};

} // namespace Gameplay::Tutorials
