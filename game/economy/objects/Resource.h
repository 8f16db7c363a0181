#pragma once
// One visible, pooled piece of a resource in the world (a coin stack, a meat lump, a caught alien's
// body). It lies free under physics, is taken, flies into a heap or onto a point, sits in a heap's
// slot or trails it in the follow carry mode, and goes back to the pool with Release. It knows nothing
// of balances: it stands for Count() units of its data's kind. Heaps, heap holders, machines and areas
// move every resource with the operations here.
//   Resource* meat = Pool::Get<Resource>(ResourceTemplate::kTemplateName, point);
//   meat->Init(meatData);  meat->Fall();  ...  meat->JumpTo(heap, true);
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/economy/objects/FollowParameters.h"
#include "game/economy/objects/Outline.h"
#include "game/economy/objects/IResourceHeap.h"
#include "game/infrastructure/Enums.h"
#include "game/infrastructure/InterfaceRef.h"
#include "game/infrastructure/PoolItem.h"

namespace Engine {
class Collider;
class MeshRenderer;
class Rigidbody;
class SceneObject;
class Transform;
} // namespace Engine

namespace Gameplay::Resources {

class IResourceHeap;
class ResourceData;

class Resource : public Common::ObjectPool::PoolItem {
public:
    using ResourceType = Infrastructure::Enums::ResourceType;

    // What the template wires: the model's renderer, the child that carries the model, the body, and
    // the collider it starts with. Any may be missing; what is missing is skipped.
    struct Parts {
        Engine::MeshRenderer* renderer = nullptr;
        Engine::Transform* model = nullptr;
        Engine::Rigidbody* rigidbody = nullptr;
        Engine::Collider* collider = nullptr;
    };

    // The template's tuning.
    struct Settings {
        bool autoCollider = false;   // Init rebuilds the collider as a convex hull of the kind's collider mesh
        bool enableOutline = false;  // Init adds an outline with the three values below
        OutlineMode outlineMode = OutlineMode::VisibleOnly;
        Engine::Color outlineColor = Engine::Color::White;
        float outlineWidth = 2.0f;
    };

    // Listeners belong to one loan from the pool: Release drops them all. A heap flight cut short by
    // another flight or a warp also drops the arrival listeners still waiting for it, since that arrival
    // never comes.
    Engine::Event<Resource&> OnArrived;        // a flight into a heap landed, or a warp ended
    Engine::Event<Resource&> OnTaken;          // a flight or warp began
    Engine::Event<Resource&> OnDestroyObject;  // the scene object is being destroyed

    void SetParts(const Parts& parts);
    void SetSettings(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }

    // ---- lifecycle
    // Gives the object its kind: count 1, not fell nor flying, the kind's mesh and look, unit scale,
    // kinematic; then rebuilds the collider and the outline over the next frames (one removal a frame).
    // `data` is an authored asset and outlives every object.
    void Init(const ResourceData& data);
    // Stops everything the object was doing (routines, flights without their callbacks, following),
    // clears its kind, mesh and listeners, makes it kinematic at unit scale and parks it in the pool.
    void Release(bool disableObject) override;

    // ---- physics
    // Kinematic bodies have their collider off, so taken and flying objects push nothing.
    void SetKinematic(bool enable);
    // Free under physics, ready to be picked up.
    void Fall();
    // Free under physics with an instant change of velocity: direction * power metres per second.
    void FlyPhysic(Engine::Vector3 direction, float power);

    // ---- flights into a heap. Each takes the object, lets the heap receive it, stops any flight under
    // way (whose completion then never runs) and raises OnArrived when it lands in its slot.
    // Linear, over the heap's JumpDuration; the stack grows by the object's height.
    void MoveTo(IResourceHeap& heap);
    // An arc of the heap's JumpHeight, eased in and out; `needChangeY` grows the stack.
    void JumpTo(IResourceHeap& heap, bool needChangeY);
    // At once: OnArrived is raised before this returns.
    void WarpTo(IResourceHeap& heap);

    // ---- flights to a point. They end on the goal where it is when they end, so a goal that moves
    // meanwhile is still reached; a goal destroyed on the way leaves the flight to end where it last was.
    // `finished` (may be empty) runs once on landing, never for a flight cut short. No OnArrived.
    // Linear to the goal's position, rotation and local scale over `duration` seconds.
    void MoveTo(Engine::Transform& goal, float duration, std::function<void()> finished = {});
    // An arc `height` above the straight way to the goal's position and rotation, growing to `goalSize`,
    // eased in and out over `duration` seconds.
    void JumpTo(Engine::Transform& goal, Engine::Vector3 goalSize, float height, float duration,
                std::function<void()> finished = {});
    // At once to the goal's position, rotation and local scale; raises OnArrived before it returns.
    void WarpTo(Engine::Transform& goal);
    // True from a flight's start until it lands or is cut short.
    bool HasFlight() const;
    // The heap no longer waits for this object's arrival (it let it go mid-flight): the flight lands
    // without telling it.
    void CancelArrival(const IResourceHeap& heap);

    // ---- direct placement
    void SetLocalPosition(Engine::Vector3 position);
    void SetLocalEulers(Engine::Vector3 degrees);
    void SetLocalScale(Engine::Vector3 scale);
    void SetPosition(Engine::Vector3 position);
    void SetEulers(Engine::Quaternion rotation);   // the world rotation

    // ---- follow mode, driven by a heap in the follow carry mode
    // Jumps onto `target` and from then on trails it with the pull the parameters give a slot at the
    // target's local height in a stack `height` tall. Physical parameters switch the body's
    // interpolation on, since the pull then moves it on the physics step.
    void SetFollowTarget(Engine::Transform& target, float height, const FollowParameters& parameters);
    void RemoveFollowTarget();
    // Per frame (non-physical parameters): one step of the pull towards the target.
    void Follow();
    // Per physics step (physical parameters): the same step through the body's kinematic moves.
    void PhysicFollow();
    // Null when not following, or when the target was destroyed.
    Engine::Transform* FollowTarget() const;
    float FollowForce() const { return _followForce; }   // per second

    // ---- state
    bool IsFlying() const { return _isFlying; }   // a heap accepted it and it has not landed yet
    void SetIsFlying(bool flying) { _isFlying = flying; }
    bool IsFell() const { return _isFell; }       // lying free under physics, may be picked up
    int Count() const { return _count; }          // units it stands for: 1, or more for payment packets
    void SetCount(int count) { _count = count; }
    const ResourceData* Data() const { return _data; }
    // The kind of its data; Money for an object that has none.
    ResourceType Type() const;
    // The renderer's mesh; kNoMesh without a renderer.
    Engine::MeshId Mesh() const;
    // The size of that mesh's box; zero without one.
    Engine::Vector3 Bounds() const;
    Engine::Collider* GetCollider() const { return _collider.Get(); }
    Outline* GetOutline() const { return _outline.Get(); }
    Engine::Rigidbody* GetRigidbody() const { return _rigidbody.Get(); }
    Engine::Transform* ModelTransform() const;

    void OnDestroy() override;

private:
    enum class FlightSpace { Local, World };
    struct Flight {
        FlightSpace space = FlightSpace::Local;
        Engine::Vector3 fromPosition{0.0f};
        Engine::Quaternion fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Vector3 fromScale{1.0f};
        Engine::Vector3 toPosition{0.0f};
        Engine::Quaternion toRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Vector3 toScale{1.0f};
        float height = 0.0f;
        // World flights end on a live goal; its scale too when `goalScale` is set.
        Engine::Transform* goal = nullptr;
        Engine::Ref<Engine::SceneObject> goalObject;
        bool goalScale = false;
        bool raiseArrived = false;
        std::function<void()> finished;
    };

    // The first step of every flight and warp.
    void Take();
    // Kills the flight under way and every tween on the transform; nothing of theirs runs afterwards.
    void StopFlight();
    void ReceiveInto(IResourceHeap& heap, bool changeHeight);
    void StartHeapFlight(IResourceHeap& heap, float height, Engine::Ease ease);
    void StartGoalFlight(Engine::Transform& goal, float height, float duration, Engine::Ease ease,
                         std::function<void()> finished);
    void StartFlight(float duration, Engine::Ease ease);
    void RefreshGoal();
    void ApplyFlight(float progress);
    void LandFlight();
    void RaiseArrived();
    void ApplyColliderState();
    Engine::Quaternion FollowRotation(Engine::Quaternion current, Engine::Vector3 position,
                                      const Engine::Transform& target, float deltaTime) const;
    Engine::Routine RebuildCollider();
    Engine::Routine RebuildOutline();

    Settings _settings;
    Engine::Ref<Engine::MeshRenderer> _renderer;
    Engine::Ref<Engine::SceneObject> _model;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Outline> _outline;
    // +90 degrees about X: turns a look rotation's forward into the object's up.
    const Engine::Quaternion _yToZ = Engine::Euler(90.0f, 0.0f, 0.0f);

    Engine::Transform* _followTarget = nullptr;
    Engine::Ref<Engine::SceneObject> _followTargetObject;
    float _followForce = 0.0f;
    FollowParameters _followParameters;
    bool _hasFollowParameters = false;

    Flight _flight;
    // The heap a flight or warp into a heap reports its landing to.
    Infrastructure::InterfaceRef<IResourceHeap> _arrivalHeap;
    Engine::Tween _flightTween;
    Engine::RoutineHandle _colliderRoutine;
    Engine::RoutineHandle _outlineRoutine;

    const ResourceData* _data = nullptr;
    int _count = 1;
    bool _isFlying = false;
    bool _isFell = true;   // a fresh object counts as lying free until Init gives it a kind
};

} // namespace Gameplay::Resources
