/*
 * Owns the scene objects, drives their components' lifecycle and runs the frame. Step applies
 * scene requests and input, advances the clock, runs the component passes with the system phases
 * around them, and leaves queued destruction to the end. Destruction has two stages:
 * RunDestroyCalls runs the hooks and marks things dead, and ReleaseDestroyed later purges the raw
 * pointer lists and frees the memory. Hooks may create, enable or destroy things at almost any
 * point, so loops go by index, queues are swapped out before they are worked through, and state
 * flags are set before the hook they guard.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/storage/PreferenceStore.h"

namespace Engine {

namespace {
World* gCurrentWorld = nullptr;

void FlushPreferences() {
    if (PreferenceStore* store = PreferenceStore::Current()) store->Save();
}
} // namespace

// The most recently constructed world becomes the current one.
World::World() : _scenes(*this), _routines(*this) { gCurrentWorld = this; }

World::~World() {
    _quitting = true;
    // Only roots are visited, since RunDestroyCalls takes the whole subtree. The index and the
    // fresh size check allow for OnDestroy hooks that add objects and make the vector reallocate.
    for (size_t i = 0; i < _objects.size(); ++i) {
        SceneObject* object = _objects[i].get();
        if (object && object->IsAlive() && !object->_transform.GetParent()) RunDestroyCalls(*object);
    }
    _routines.StopAll();
    _delayedCalls.clear();
    _objects.clear();
    _graveyard.clear();
    _componentGraveyard.clear();
    // Systems go last, newest first, so objects could unregister from them while they went; each
    // leaves the index before it goes, so an older system looking up a newer one finds nothing.
    while (!_systems.empty()) {
        std::unique_ptr<WorldSystem> system = std::move(_systems.back());
        _systems.pop_back();
        std::erase_if(_systemIndex, [&](const auto& entry) { return entry.second == system.get(); });
        system.reset();
    }
    // A newer world may have taken over as current; destroying an older one must not clear it.
    if (gCurrentWorld == this) gCurrentWorld = nullptr;
}

World* World::Current() { return gCurrentWorld; }

// ---------------------------------------------------------------- objects

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& created = *object;
    // Objects and components draw from the same counter, so order values are comparable and follow
    // creation.
    created._order = _nextOrder++;
    created._sceneHandle = _scenes.SceneForNewObjects();
    _objects.push_back(std::move(object));
    if (parent) {
        // Linked directly instead of through SetParent: a new transform starts dirty and has no
        // earlier world pose to keep.
        created._transform._parent = parent;
        parent->_children.push_back(&created._transform);
        // A child takes its parent's scene over the one chosen above, so a hierarchy stays within
        // one scene.
        created._sceneHandle = parent->GetSceneObject().GetSceneHandle();
    }
    created._activeInHierarchy = !parent || parent->GetSceneObject().IsActiveInHierarchy();
    return created;
}

SceneObject& World::Construct(const std::function<SceneObject&(World&)>& build) {
    return *BuildDeferred([&] { return &build(*this); }, nullptr);
}

// Runs build and then place while _constructionDepth holds activation back, then wakes what was
// made. Builds may nest: inner ones only raise the depth, and the outermost call wakes everything
// created since firstCreated.
SceneObject* World::BuildDeferred(const std::function<SceneObject*()>& build,
                                  const std::function<void(SceneObject&)>& place) {
    const size_t firstCreated = _objects.size();
    ++_constructionDepth;
    SceneObject* root = nullptr;
    try {
        root = build();
        if (root && place) place(*root);
    } catch (...) {
        // The depth must drop on this path too, or RegisterComponent would go on holding
        // activation back in every later call.
        --_constructionDepth;
        throw;
    }
    --_constructionDepth;
    if (_constructionDepth == 0) {
        if (root) AwakenTree(*root);
        // Catches objects the builder made outside the returned hierarchy, and those that Awake
        // hooks add during the loop. Objects already woken through the root are met again, but
        // AwakenTree skips components that need nothing.
        for (size_t i = firstCreated; i < _objects.size(); ++i) {
            if (_objects[i]) AwakenTree(*_objects[i]);
        }
    }
    return root;
}

SceneObject* World::Instantiate(std::string_view templateName, Transform* parent) {
    const TemplateBuilder* builder = Templates::Find(templateName);
    if (!builder) {
        Log::Error(Format("[Templates] No template named '{0}'.", templateName));
        return nullptr;
    }
    // Parenting happens in the place step, before any Awake, so hooks already see the final
    // parent. The authored local pose is kept.
    return BuildDeferred([&] { return &(*builder)(*this); }, [parent](SceneObject& root) {
        if (parent) root.GetTransform().SetParent(parent, false);
    });
}

SceneObject* World::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation, Transform* parent) {
    const TemplateBuilder* builder = Templates::Find(templateName);
    if (!builder) {
        Log::Error(Format("[Templates] No template named '{0}'.", templateName));
        return nullptr;
    }
    return BuildDeferred([&] { return &(*builder)(*this); }, [=](SceneObject& root) {
        if (parent) root.GetTransform().SetParent(parent, false);
        // Set after parenting because both values are in world space and must be converted against
        // the final parent.
        root.GetTransform().SetPositionAndRotation(position, rotation);
    });
}

void World::Destroy(SceneObject& object, float delaySeconds) {
    if (!object.IsAlive()) return;
    if (delaySeconds > 0.0f) {
        // Counted in scaled game time, so the delay stands still while timeScale is 0. The object
        // is not flagged as queued, so an immediate Destroy can still overtake it.
        _timedDestroys.push_back({LifetimeRef<SceneObject>(object), _time.time + static_cast<double>(delaySeconds)});
        return;
    }
    // The flag keeps repeated requests from queueing the object twice. The hooks run later, in
    // ProcessDestroyQueues.
    if (object._destroyQueued) return;
    object._destroyQueued = true;
    _destroyQueue.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component._destroyed || component._destroyQueued) return;
    component._destroyQueued = true;
    _componentDestroyQueue.emplace_back(component);
}

// The hooks run before this returns, but the memory stays until ReleaseDestroyed, so lists holding
// raw pointers can still read the _destroyed flag.
void World::DestroyImmediate(SceneObject& object) { RunDestroyCalls(object); }

void World::DestroyImmediate(Component& component) { RunDestroyCalls(component); }

void World::DontDestroyOnLoad(SceneObject& object) {
    // The root is marked because DestroyScene looks only at the handles of roots; marking a child
    // would not keep it.
    object.GetTransform().GetRoot().GetSceneObject()._sceneHandle = SceneManager::kPersistentScene;
}

SceneObject* World::FindObjectByName(std::string_view name) const {
    for (const auto& object : _objects) {
        if (object && object->IsAlive() && object->IsActiveInHierarchy() && object->GetName() == name) return object.get();
    }
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& object : _objects) {
        if (object && object->IsAlive() && object->IsActiveInHierarchy() && object->CompareTag(tag)) return object.get();
    }
    return nullptr;
}

size_t World::ObjectCount() const {
    return static_cast<size_t>(std::count_if(_objects.begin(), _objects.end(),
                                             [](const auto& object) { return object && object->IsAlive(); }));
}

// ---------------------------------------------------------------- lifecycle

void World::RegisterComponent(Component& component) {
    component._order = _nextOrder++;
    if (component._hooks & Detail::HookUpdate) _updateList.push_back(&component);
    if (component._hooks & Detail::HookFixedUpdate) _fixedList.push_back(&component);
    if (component._hooks & Detail::HookLateUpdate) _lateList.push_back(&component);
    if (_constructionDepth == 0 && component._owner->IsActiveInHierarchy()) ActivateComponent(component);
}

// Brings a component as far as its state allows: Awake once, even if disabled, then OnEnable if
// enabled and not already called. Start is only queued here and runs in a later RunStarts.
void World::ActivateComponent(Component& component) {
    if (component._destroyed) return;
    SceneObject& object = *component._owner;
    if (!component._awoken) {
        component._awoken = true;
        SafeCall(component, "Awake", [&] { component.Awake(); });
        // Awake may have destroyed the component or deactivated its object, in which case OnEnable
        // must not follow.
        if (component._destroyed || !object.IsActiveInHierarchy()) return;
    }
    if (!component._enabled || component._enableCalled) return;
    // Set before the hook so that a nested activation does not call OnEnable a second time.
    component._enableCalled = true;
    // _startQueued prevents a duplicate entry when the component is switched off and on again
    // before its Start has run.
    if (!component._started && !component._startQueued) {
        component._startQueued = true;
        _startQueue.push_back(&component);
    }
    SafeCall(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::DeactivateComponent(Component& component) {
    // Pairs each OnDisable with an earlier OnEnable; a component that was never enabled hears
    // nothing.
    if (!component._enableCalled) return;
    component._enableCalled = false;
    SafeCall(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::SetComponentEnabled(Component& component, bool enabled) {
    if (component._enabled == enabled) return;
    component._enabled = enabled;
    // The new value is recorded even when nothing runs now. A component not yet awake, or on an
    // inactive object, picks it up when ActivateComponent reaches it.
    if (component._destroyed || !component._awoken || !component._owner->IsActiveInHierarchy()) return;
    if (enabled) {
        ActivateComponent(component);
    } else {
        DeactivateComponent(component);
    }
}

void World::RefreshActivation(SceneObject& object) {
    if (!object.IsAlive()) return;
    const Transform* parent = object._transform.GetParent();
    const bool parentActive = !parent || parent->GetSceneObject().IsActiveInHierarchy();
    const bool active = parentActive && object._activeSelf;
    // Activity below depends on this value, so if it did not change the subtree needs no visit. An
    // object with _activeSelf set under an inactive parent stops here, for example.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;

    auto& components = object._components;
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (active) {
            if (object._activeInHierarchy != active) break;   // a hook deactivated it again
            // During construction Awake is left to BuildDeferred, so that it sees the finished
            // hierarchy.
            if (_constructionDepth > 0 && !component._awoken) continue;
            ActivateComponent(component);
        } else {
            if (object._activeInHierarchy != active) break;
            // Deactivating the object stops the component's routines; SetComponentEnabled makes no
            // such call when it merely disables a component.
            _routines.StopAll(component);
            DeactivateComponent(component);
        }
    }
    const auto& children = object._transform._children;
    // Children are refreshed even after a break above, because each works out its state from the
    // parent's current flag.
    for (size_t i = 0; i < children.size(); ++i) RefreshActivation(children[i]->GetSceneObject());
}

// Wakes a hierarchy from the top down, all of an object's components before its children. Running
// it again on the same tree is harmless: finished components fail the test and are passed over.
void World::AwakenTree(SceneObject& object) {
    if (!object.IsAlive() || !object.IsActiveInHierarchy()) return;
    auto& components = object._components;
    for (size_t i = 0; i < components.size(); ++i) {
        // Checked for each component because the previous one's hooks may have deactivated or
        // destroyed the object.
        if (!object.IsActiveInHierarchy()) return;
        Component& component = *components[i];
        if (!component._awoken || (component._enabled && !component._enableCalled)) ActivateComponent(component);
    }
    const auto& children = object._transform._children;
    for (size_t i = 0; i < children.size(); ++i) AwakenTree(children[i]->GetSceneObject());
}

void World::RunDestroyCalls(Component& component) {
    if (component._destroyed) return;
    _routines.StopAll(component);
    DeactivateComponent(component);
    // Set after OnDisable but before OnDestroy, so a Destroy call on this component from inside
    // OnDestroy is ignored.
    component._destroyed = true;
    // A component whose Awake never ran has nothing to undo, so it gets no OnDestroy.
    if (component._awoken) SafeCall(component, "OnDestroy", [&] { component.OnDestroy(); });
    component._lifeConnections.DisconnectAll();
    component.MarkDestroyed();
    _listsNeedCompaction = true;
}

void World::RunDestroyCalls(SceneObject& object) {
    if (!object.IsAlive()) return;
    object._destroyQueued = true;
    // Everything below goes inactive first, then every component hears its destruction.
    std::vector<SceneObject*> subtree;
    subtree.push_back(&object);
    // The list grows while it is walked, which collects the subtree level by level with parents
    // ahead of their children.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->_transform._children) subtree.push_back(&child->GetSceneObject());
    }
    // Two passes over the subtree mean that every OnDisable in it runs before the first OnDestroy,
    // so no OnDestroy meets a relative that is still enabled.
    for (SceneObject* node : subtree) {
        node->_destroyQueued = true;
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component& component = *node->_components[i];
            _routines.StopAll(component);
            DeactivateComponent(component);
        }
        node->_activeInHierarchy = false;
    }
    for (SceneObject* node : subtree) {
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component& component = *node->_components[i];
            if (component._destroyed) continue;
            component._destroyed = true;
            if (component._awoken) SafeCall(component, "OnDestroy", [&] { component.OnDestroy(); });
            component._lifeConnections.DisconnectAll();
            component.MarkDestroyed();
        }
        node->MarkDestroyed();
    }
    // Only the top is unlinked, so that a surviving parent does not keep a pointer to it. Links
    // inside the subtree can stay, since all of it is dead.
    object._transform.DetachFromParent();
    _listsNeedCompaction = true;
}

void World::DestroyScene(int sceneHandle) {
    for (size_t i = 0; i < _objects.size(); ++i) {
        SceneObject* object = _objects[i].get();
        // Children are skipped because they go with their root. Kept objects carry
        // kPersistentScene and so do not match the handle of a loaded scene.
        if (!object || !object->IsAlive() || object->_transform.GetParent()) continue;
        if (object->_sceneHandle == sceneHandle) RunDestroyCalls(*object);
    }
}

void World::ReleaseDestroyed() {
    if (!_listsNeedCompaction) return;
    _listsNeedCompaction = false;
    const auto gone = [](Component* component) { return component->_destroyed; };
    // The lists must be purged first: the test reads each component, which has to be in memory
    // still.
    for (auto* list : {&_updateList, &_fixedList, &_lateList, &_startQueue}) {
        list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
    }
    for (auto& object : _objects) {
        if (!object) continue;
        if (!object->IsAlive()) {
            // Moved aside rather than deleted here, so destructors run only once _objects is
            // compacted. The dead object takes its components with it, so they need no separate
            // handling.
            _graveyard.push_back(std::move(object));
            continue;
        }
        auto& components = object->_components;
        for (auto& component : components) {
            // A destroyed component on a living object is taken out alone, and the empty slot is
            // erased below.
            if (component->_destroyed) _componentGraveyard.push_back(std::move(component));
        }
        components.erase(std::remove(components.begin(), components.end(), nullptr), components.end());
    }
    _objects.erase(std::remove(_objects.begin(), _objects.end(), nullptr), _objects.end());
    _componentGraveyard.clear();
    _graveyard.clear();
}

void World::ReportAuthoringFault(std::string_view message) {
    // Only the first message is kept; later ones still request a quit.
    if (!_authoringFault) _authoringFault = std::string(message);
    RequestQuit();
}

void World::ReportException(const Component& target, const char* hookName, const char* what) {
    Log::Error(Format("[Engine] Exception in {0} of '{1}': {2}", hookName,
                      target._owner ? target._owner->GetName() : std::string("?"), what));
}

// ---------------------------------------------------------------- delayed calls

void World::Invoke(Component& owner, std::function<void()> action, float seconds, bool realtime) {
    DelayedCall call;
    call.owner = LifetimeRef<Component>(owner);
    call.action = std::move(action);
    call.realtime = realtime;
    // The due time is on the clock the caller chose, and a negative delay counts as 0. With game
    // time at 2.0, a delay of 0.5 is due at 2.5. A zero delay asked for in Update runs in the same
    // frame, because delayed calls come after that pass.
    call.dueTime = (realtime ? _time.unscaledTime : _time.time) + static_cast<double>(std::max(seconds, 0.0f));
    call.scheduledFrame = _time.frameCount;
    _delayedCalls.push_back(std::move(call));
}

void World::CancelInvokes(Component& owner) {
    std::erase_if(_delayedCalls, [&](const DelayedCall& call) { return call.owner.Get() == &owner; });
}

// Moves due calls into _dueCalls and closes the gaps in one sweep, then runs them. Actions may
// call Invoke and grow _delayedCalls, which is why none runs during the sweep; such new calls wait
// for the next frame. Due calls run in the order they were scheduled, not by due time.
void World::RunDelayedCalls() {
    if (_delayedCalls.empty()) return;
    _dueCalls.clear();
    auto keep = _delayedCalls.begin();
    for (auto it = _delayedCalls.begin(); it != _delayedCalls.end(); ++it) {
        const double now = it->realtime ? _time.unscaledTime : _time.time;
        // Calls whose owner is gone are dropped by not being kept.
        if (!it->owner) continue;
        if (now + kTimeTolerance >= it->dueTime) {
            _dueCalls.push_back(std::move(*it));
        } else {
            // Skips moving an element onto itself, which could leave its std::function in an
            // unspecified state.
            if (keep != it) *keep = std::move(*it);
            ++keep;
        }
    }
    _delayedCalls.erase(keep, _delayedCalls.end());
    for (DelayedCall& call : _dueCalls) {
        Component* owner = call.owner.Get();
        // Looked up again because an earlier call in the batch may have destroyed this owner.
        if (owner) SafeCall(*owner, "a delayed call", call.action);
    }
    _dueCalls.clear();
}

// ---------------------------------------------------------------- application

void World::NotifyApplicationPause(bool paused) {
    for (size_t i = 0; i < _objects.size(); ++i) {
        SceneObject* object = _objects[i].get();
        if (!object || !object->IsAlive() || !object->IsActiveInHierarchy()) continue;
        for (size_t c = 0; c < object->_components.size(); ++c) {
            Component& component = *object->_components[c];
            if (!component._awoken || component._destroyed) continue;
            SafeCall(component, "OnApplicationPause", [&] { component.OnApplicationPause(paused); });
        }
    }
    // Saved after the hooks, so preferences they write are included.
    FlushPreferences();
}

void World::Quit() {
    if (_quitting) return;
    _quitting = true;
    for (size_t i = 0; i < _objects.size(); ++i) {
        SceneObject* object = _objects[i].get();
        if (!object || !object->IsAlive() || !object->IsActiveInHierarchy()) continue;
        for (size_t c = 0; c < object->_components.size(); ++c) {
            Component& component = *object->_components[c];
            if (!component._awoken || component._destroyed) continue;
            SafeCall(component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); });
        }
    }
    // Starts only after every active object has heard OnApplicationQuit, so those hooks can still
    // reach other objects. Inactive roots are destroyed as well.
    for (size_t i = 0; i < _objects.size(); ++i) {
        SceneObject* object = _objects[i].get();
        if (object && object->IsAlive() && !object->_transform.GetParent()) RunDestroyCalls(*object);
    }
    ReleaseDestroyed();
    // Comes last so that preferences written in OnDestroy are saved too.
    FlushPreferences();
}

// ---------------------------------------------------------------- the frame

void World::Step(float unscaledDeltaTime) {
    _scenes.ProcessPending();
    ProcessInput();
    AdvanceTime(unscaledDeltaTime);

    RunStarts();
    RunFixedSteps();
    RunStarts();
    RunPass(_updateList, &Component::Update, "Update");
    _routines.ResumeDue();
    RunDelayedCalls();
    ForEachSystem([&](WorldSystem& system) { system.OnTweens(_time.deltaTime, _time.unscaledDeltaTime); });
    ForEachSystem([&](WorldSystem& system) { system.OnNavigation(_time.deltaTime); });
    ForEachSystem([&](WorldSystem& system) { system.OnAnimation(_time.deltaTime); });
    RunStarts();
    RunPass(_lateList, &Component::LateUpdate, "LateUpdate");
    ForEachSystem([&](WorldSystem& system) { system.OnCamera(_time.deltaTime); });
    ForEachSystem([](WorldSystem& system) { system.OnRender(); });

    _routines.ResumeEndOfFrame();
    ForEachSystem([](WorldSystem& system) { system.OnEndOfFrame(); });
    RunTimedDestroys();
    ProcessDestroyQueues();
    ReleaseDestroyed();
}

void World::ProcessInput() {
    _input.BeginFrame();
    _frameInput.clear();
    // Swapped out so that events added while these are handled wait for the next frame.
    _frameInput.swap(_pendingInput);
    for (const InputEvent& event : _frameInput) {
        switch (event.type) {
            case InputEventType::Pause: NotifyApplicationPause(true); break;
            case InputEventType::Resume: NotifyApplicationPause(false); break;
            case InputEventType::Quit: RequestQuit(); break;
            default: _input.Apply(event); break;
        }
        // Systems receive every event, including the pause, resume and quit ones that never reach
        // _input.
        ForEachSystem([&](WorldSystem& system) { system.OnInputEvent(event); });
    }
}

void World::AdvanceTime(float unscaledDeltaTime) {
    const float realDelta = std::max(unscaledDeltaTime, 0.0f);
    ++_time.frameCount;
    _time.unscaledDeltaTime = realDelta;
    _time.unscaledTime += realDelta;
    _time.realtimeSinceStartup += realDelta;
    // The cap applies before scaling, and only to game time. A 0.5 s frame at scale 1 advances the
    // game by 1/3 s, but the unscaled clocks by the full 0.5 s.
    _time.deltaTime = std::min(realDelta, _time.maximumDeltaTime) * std::max(_time.timeScale, 0.0f);
    _time.time += _time.deltaTime;
}

void World::RunStarts() {
    if (_startQueue.empty()) return;
    // Components enabled by a Start hook go into the emptied queue and wait for the next
    // RunStarts.
    _startBatch.swap(_startQueue);
    // Queued in enable order; run in creation order like every other pass.
    std::sort(_startBatch.begin(), _startBatch.end(),
              [](const Component* a, const Component* b) { return a->_order < b->_order; });
    for (Component* component : _startBatch) {
        component->_startQueued = false;
        // One disabled since it was queued is skipped with _startQueued cleared, so enabling it
        // again queues it anew.
        if (component->_destroyed || component->_started || !component->_enableCalled) continue;
        component->_started = true;
        SafeCall(*component, "Start", [&] { component->Start(); });
    }
    _startBatch.clear();
}

// Steps fixedTime forward until it has caught up with game time, carrying the remainder over. With
// a step of 0.02 and game time at 0.05, steps run at 0.02 and 0.04, and 0.01 is left for later
// frames. The 1e-9 keeps rounding from delaying a step that is due.
void World::RunFixedSteps() {
    if (_time.timeScale <= 0.0f) return;
    const double step = _time.fixedDeltaTime;
    const float frameDelta = _time.deltaTime;
    while (_time.fixedTime + step <= _time.time + 1e-9) {
        _time.fixedTime += step;
        _time.inFixedStep = true;
        _time.deltaTime = _time.fixedDeltaTime;
        RunPass(_fixedList, &Component::FixedUpdate, "FixedUpdate");
        ForEachSystem([&](WorldSystem& system) { system.OnFixedStep(_time.fixedDeltaTime); });
        // Restored after each step so that the frame's later passes see the frame time again.
        _time.deltaTime = frameDelta;
        _time.inFixedStep = false;
    }
}

void World::RunPass(std::vector<Component*>& list, void (Component::*hook)(), const char* name) {
    // The count is fixed up front, so components added by a hook wait for the next pass. Destroyed
    // ones stay in the list until ReleaseDestroyed and are skipped by flag.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component->_started || !component->_enableCalled || component->_destroyed) continue;
        SafeCall(*component, name, [&] { (component->*hook)(); });
    }
}

void World::RunTimedDestroys() {
    if (_timedDestroys.empty()) return;
    std::erase_if(_timedDestroys, [&](const TimedDestroy& entry) {
        SceneObject* object = entry.object.Get();
        if (!object) return true;
        if (_time.time + kTimeTolerance < entry.dueTime) return false;
        // Without a delay this only adds to the destroy queue, so no hook runs and _timedDestroys
        // does not change while it is being filtered.
        Destroy(*object);
        return true;
    });
}

void World::ProcessDestroyQueues() {
    // Destroy calls may ask for more destruction; those go in the same frame.
    while (!_componentDestroyQueue.empty() || !_destroyQueue.empty()) {
        _destroyBatch.clear();
        _destroyBatch.swap(_componentDestroyQueue);
        for (auto& component : _destroyBatch) {
            if (Component* target = component.Get()) RunDestroyCalls(*target);
        }
        _objectDestroyBatch.clear();
        _objectDestroyBatch.swap(_destroyQueue);
        for (auto& object : _objectDestroyBatch) {
            if (SceneObject* target = object.Get()) RunDestroyCalls(*target);
        }
    }
}

} // namespace Engine
