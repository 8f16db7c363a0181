#pragma once
// The world runs the game: it owns the scene objects, the clock, input, routines, delayed calls,
// scenes and the engine systems, and advances them one frame per Step() in this order:
//   scene requests → input events → time → Start pass → fixed steps (FixedUpdate, then systems'
//   OnFixedStep: physics and its contacts; none while timeScale is 0) → Start pass → Update →
//   routines and due delayed calls → tweens → navigation → animation → Start pass → LateUpdate →
//   camera → render → end-of-frame routines → deferred and due timed destroys.
// Calls inside one pass run in creation order, so a run is repeatable. One thread, no locks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/LifetimeRef.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"
#include "engine/storage/AuthoringError.h"

namespace Engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world static game code reaches (the last one created that is still alive).
    static World* Current();

    // ---- objects
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A template as a child of `parent` keeping the template's own local placement.
    SceneObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    // A template at a world position and rotation, under `parent` if given.
    SceneObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                             Transform* parent = nullptr);
    // Runs `build` with creation calls held back until it returns (what templates use).
    SceneObject& Construct(const std::function<SceneObject&(World&)>& build);

    // Deferred to the end of the frame; with a delay, at the first frame end after that much game time.
    void Destroy(SceneObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component);
    // Runs the destroy calls now; the memory is released at the end of the frame.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);
    void DontDestroyOnLoad(SceneObject& object);

    // The first active and enabled component of type T among the loaded scene objects, in creation order.
    template <typename T>
    T* FindFirstObjectOfType(bool includeInactive = false) const {
        for (const auto& object : _objects) {
            if (!object || !object->IsAlive()) continue;
            if (!includeInactive && !object->IsActiveInHierarchy()) continue;
            for (const auto& component : object->_components) {
                if (component->_destroyed) continue;
                auto* match = dynamic_cast<T*>(component.get());
                if (match && (includeInactive || component->_enabled)) return match;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> results;
        FindObjectsOfType(results, includeInactive);
        return results;
    }
    // The same into `results` (cleared first), so a caller that looks again and again keeps its buffer.
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& results, bool includeInactive = false) const {
        results.clear();
        for (const auto& object : _objects) {
            if (!object || !object->IsAlive()) continue;
            if (!includeInactive && !object->IsActiveInHierarchy()) continue;
            for (const auto& component : object->_components) {
                if (component->_destroyed) continue;
                if (auto* match = dynamic_cast<T*>(component.get())) results.push_back(match);
            }
        }
    }
    SceneObject* FindObjectByName(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    size_t ObjectCount() const;

    // ---- the frame
    // Runs one frame of `unscaledDeltaTime` real seconds.
    void Step(float unscaledDeltaTime);
    // Queued for the next frame, in order.
    void InjectInput(const InputEvent& event) { _pendingInput.push_back(event); }
    // What the next frame will read, whoever injected it; a recording reads it before the step.
    const std::vector<InputEvent>& PendingInput() const { return _pendingInput; }
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Input& GetInput() { return _input; }
    SceneManager& Scenes() { return _scenes; }
    RoutineScheduler& Routines() { return _routines; }

    // Delayed call owned by `owner`, in game time (or real time), never run inside this call.
    void Invoke(Component& owner, std::function<void()> action, float seconds, bool realtime = false);
    void CancelInvokes(Component& owner);

    // ---- application notifications
    // Pause handlers run, then the preference store is flushed.
    void NotifyApplicationPause(bool paused);
    // Quit handlers run, every object is destroyed, then the preference store is flushed.
    void Quit();
    bool IsQuitting() const { return _quitting; }
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    // ---- authoring faults
    // The game does not run on wrong data: an AuthoringError escaping a component call, a routine or a
    // scene build is kept here (the first one) and asks the world to quit, instead of being logged and
    // played past like other faults. The application reports it and exits with a failure.
    void ReportAuthoringFault(std::string_view message);
    const std::optional<std::string>& AuthoringFault() const { return _authoringFault; }

    // ---- engine systems
    template <typename T>
    T& System() {
        if (T* existing = FindSystem<T>()) return *existing;
        auto system = std::make_unique<T>(*this);
        T& reference = *system;
        _systemIndex[std::type_index(typeid(T))] = system.get();
        _systems.push_back(std::move(system));
        return reference;
    }
    template <typename T>
    T* FindSystem() const {
        auto found = _systemIndex.find(std::type_index(typeid(T)));
        return found == _systemIndex.end() ? nullptr : static_cast<T*>(found->second);
    }

    // Runs `call` on behalf of `target`; an exception is logged with the object and hook names, an
    // AuthoringError kept as the world's authoring fault.
    template <typename Call>
    void SafeCall(const Component& target, const char* hookName, Call&& call) {
        try {
            call();
        } catch (const AuthoringError& error) {
            ReportAuthoringFault(error.what());
        } catch (const std::exception& error) {
            ReportException(target, hookName, error.what());
        } catch (...) {
            ReportException(target, hookName, "unknown exception");
        }
    }

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;

    void RegisterComponent(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void RefreshActivation(SceneObject& object);
    void AwakenTree(SceneObject& object);
    void SetComponentEnabled(Component& component, bool enabled);
    void RunDestroyCalls(SceneObject& object);
    void ProcessDestroyQueues();
    // Runs `build` with creation calls held back, places the root it returns (if any), then wakes
    // everything created meanwhile, root first, in creation order.
    SceneObject* BuildDeferred(const std::function<SceneObject*()>& build,
                               const std::function<void(SceneObject&)>& place);
    void RunDestroyCalls(Component& component);
    void ReleaseDestroyed();
    void DestroyScene(int sceneHandle);
    void ReportException(const Component& target, const char* hookName, const char* what);

    void ProcessInput();
    void AdvanceTime(float unscaledDeltaTime);
    void RunStarts();
    void RunFixedSteps();
    void RunPass(std::vector<Component*>& list, void (Component::*hook)(), const char* name);
    void RunDelayedCalls();
    void RunTimedDestroys();
    template <typename Phase>
    void ForEachSystem(Phase phase) {
        for (size_t i = 0; i < _systems.size(); ++i) phase(*_systems[i]);
    }

    // The world's own bookkeeping follows objects through pool loans: parking an object changes
    // none of its pending calls or destroys.
    struct DelayedCall {
        LifetimeRef<Component> owner;
        std::function<void()> action;
        double dueTime = 0.0;
        bool realtime = false;
        int scheduledFrame = 0;
    };
    struct TimedDestroy {
        LifetimeRef<SceneObject> object;
        double dueTime = 0.0;
    };

    Time _time;
    Input _input;
    SceneManager _scenes;
    RoutineScheduler _routines;
    std::vector<InputEvent> _pendingInput;
    std::vector<InputEvent> _frameInput;

    std::vector<std::unique_ptr<SceneObject>> _objects;   // creation order; null once released
    std::vector<Component*> _updateList;
    std::vector<Component*> _fixedList;
    std::vector<Component*> _lateList;
    std::vector<Component*> _startQueue;
    std::vector<Component*> _startBatch;
    std::vector<LifetimeRef<SceneObject>> _destroyQueue;
    std::vector<LifetimeRef<Component>> _componentDestroyQueue;
    std::vector<LifetimeRef<SceneObject>> _objectDestroyBatch;
    std::vector<LifetimeRef<Component>> _destroyBatch;
    std::vector<TimedDestroy> _timedDestroys;
    std::vector<std::unique_ptr<SceneObject>> _graveyard;
    std::vector<std::unique_ptr<Component>> _componentGraveyard;
    std::vector<DelayedCall> _delayedCalls;
    std::vector<DelayedCall> _dueCalls;

    std::vector<std::unique_ptr<WorldSystem>> _systems;
    std::unordered_map<std::type_index, WorldSystem*> _systemIndex;

    std::uint64_t _nextOrder = 0;
    int _constructionDepth = 0;
    bool _listsNeedCompaction = false;
    bool _quitting = false;
    bool _quitRequested = false;
    std::optional<std::string> _authoringFault;
};

} // namespace Engine
