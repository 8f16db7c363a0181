#pragma once
// The base of every behaviour attached to a scene object. The world calls the lifecycle hooks:
//   Awake      once, inside AddComponent/Instantiate, when the object is first active in the hierarchy
//   OnEnable   after Awake and whenever it is enabled again; OnDisable when disabled, deactivated or destroyed
//   Start      once, before the first Update/FixedUpdate/LateUpdate, never inside the creating call
//   Update / FixedUpdate / LateUpdate   every frame / physics step / frame after the per-frame calls
//   OnDestroy  when the object or component is destroyed (after OnDisable)
// Overrides are public and only the ones a type declares are called per frame.
// An exception escaping any hook is logged with the object's name and the hook, and play goes on; an
// AuthoringError instead stops the game (World::AuthoringFault).
// Listen subscribes for the component's whole life: those subscriptions end right after OnDestroy.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider;
struct Collision;
class SceneObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics contacts of colliders on this component's own object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    SceneObject& GetSceneObject() const { return *_owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const std::string& GetName() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait; it dies with this component's object
    // deactivation or destruction. Starting on an inactive object logs and runs nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();
    // Calls `action` after `seconds` of game time, never inside this call; cancelled with this component.
    void Invoke(std::function<void()> action, float seconds);
    void CancelInvokes();

    // Subscribes to `event` until this component is destroyed, so a destroyed component is never
    // called, even while its memory waits for the end of the frame. Subscriptions that should end
    // earlier (on disable, with a target) are Connections the component holds itself.
    //   Listen(zone.OnZoneEnter, this, &PetOwner::OnAttackZoneEnter);   Listen(button.OnClick, [this] { Close(); });
    template <typename EventType, typename... Subscriber>
    void Listen(EventType& event, Subscriber&&... subscriber) {
        Connection connection = event.Connect(std::forward<Subscriber>(subscriber)...);
        if (!_destroyed) _lifeConnections.Add(std::move(connection));
    }

private:
    friend class World;
    friend class SceneObject;

    SceneObject* _owner = nullptr;
    unsigned _hooks = 0;
    std::uint64_t _order = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyQueued = false;
    bool _destroyed = false;
    ConnectionSet _lifeConnections;   // Listen's; ended by the world after OnDestroy
};

} // namespace Engine
