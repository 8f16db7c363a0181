/*
 * Carries one pooled object through its loan: set up by Init, moved by flights, warps, physics or
 * following, and stripped again by Release. Every flight and warp begins with Take, which ends
 * whatever moved the object before. One tween from 0 to 1 then drives ApplyFlight, and LandFlight
 * closes the flight before it tells anyone. Flights into a heap run in local space towards a slot
 * read once; flights to a point run in world space towards a goal read again on each step. The
 * collider is switched by the body's kinematic state, so the two are changed together.
 */
#include "game/economy/objects/Resource.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "game/economy/ResourceData.h"
#include "game/economy/objects/IResourceHeap.h"
#include "game/economy/objects/ResourceMeshes.h"
#include "game/economy/objects/ResourceShapes.h"

namespace Gameplay::Resources {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace {
// How fast a following object turns to its wanted lean, per second.
constexpr float kFollowTurnRate = 30.0f;
} // namespace

void Resource::SetParts(const Parts& parts) {
    _renderer = parts.renderer;
    // Kept as a ref to the scene object, so ModelTransform gives null once the model is destroyed.
    _model = parts.model ? &parts.model->GetSceneObject() : nullptr;
    _rigidbody = parts.rigidbody;
    _collider = parts.collider;
}

// ---------------------------------------------------------------- lifecycle

void Resource::Init(const ResourceData& data) {
    _data = &data;
    _isFell = false;
    _isFlying = false;
    _count = 1;
    if (_renderer) {
        auto& meshes = GetWorld().System<ResourceMeshes>();
        _renderer->SetMesh(meshes.Get(data.ResourceMesh()));
        if (const ResourceShape* shape = meshes.Shape(data.ResourceMesh())) _renderer->SetColor(shape->color);
    }
    GetSceneObject().SetName(data.Name());
    GetTransform().SetLocalScale(Engine::Vectors::One);
    SetKinematic(true);
    // A second Init may come while the rebuilds of the first are still waiting for a frame. Two of
    // them at once would remove each other's new components.
    StopRoutine(_colliderRoutine);
    StopRoutine(_outlineRoutine);
    _colliderRoutine = StartRoutine(RebuildCollider());
    _outlineRoutine = StartRoutine(RebuildOutline());
}

// Settings, wired parts, count and the fell flag survive a release; Init sets the last two again
// for the next loan.
void Resource::Release(bool disableObject) {
    // Routines go first, so no rebuild adds a collider or an outline to an object already in the
    // pool.
    StopAllRoutines();
    _colliderRoutine.Reset();
    _outlineRoutine.Reset();
    StopFlight();
    if (_followTarget) RemoveFollowTarget();
    _data = nullptr;
    if (_renderer) _renderer->SetMesh(Engine::kNoMesh);
    if (Transform* model = ModelTransform()) model->SetLocalScale(Engine::Vectors::One);
    _isFlying = false;
    SetKinematic(true);
    Transform& transform = GetTransform();
    transform.SetLocalScale(Engine::Vectors::One);
    transform.SetRotation(Engine::Rotations::Identity);
    // StopFlight drops the waiting heap and the arrival listeners only when it cuts a heap flight
    // short, so they are cleared here for the other cases.
    _arrivalHeap.Reset();
    OnArrived.Clear();
    OnTaken.Clear();
    OnDestroyObject.Clear();
    // The base class comes last, when nothing of this loan is left on the object.
    PoolItem::Release(disableObject);
}

// Reaches the listeners of the current loan only, since Release has cleared those of earlier ones.
void Resource::OnDestroy() { OnDestroyObject.Raise(*this); }

// ---------------------------------------------------------------- physics

void Resource::SetKinematic(bool enable) {
    if (_rigidbody) _rigidbody->SetKinematic(enable);
    // Must follow the change to the body, because the collider's state is read back from it.
    ApplyColliderState();
}

void Resource::Fall() {
    _isFell = true;
    SetKinematic(false);
}

void Resource::FlyPhysic(Vector3 direction, float power) {
    // The body is freed before the push, as a kinematic body does not respond to forces. A
    // direction of (0, 1, 0) with power 5 adds 5 metres per second upwards, whatever the mass.
    SetKinematic(false);
    if (_rigidbody) _rigidbody->AddForce(direction * power, Engine::ForceMode::VelocityChange);
    _isFell = true;
}

void Resource::ApplyColliderState() {
    Engine::Collider* collider = _collider.Get();
    if (!collider) return;
    // Without a body the object is as good as kinematic: nothing moves it but code.
    const bool kinematic = !_rigidbody || _rigidbody->IsKinematic();
    // An object without a body therefore keeps its collider off even after Fall.
    collider->SetEnabled(!kinematic);
}

// ---------------------------------------------------------------- flights

void Resource::Take() {
    // May clear the arrival heap and the OnArrived listeners, so callers set the new heap after
    // Take. A listener meant for the new flight is sure to stay only if it is added after this
    // point.
    StopFlight();
    if (_followTarget) RemoveFollowTarget();
    _isFell = false;
    SetKinematic(true);
    // Raised last, so listeners see an object that is kinematic, follows nothing and has no
    // flight.
    OnTaken.Raise(*this);
}

// Asks the tween and not _isFlying: that flag is set from outside through SetIsFlying, and a
// flight to a point has a tween without touching it.
bool Resource::HasFlight() const { return _flightTween.IsActive(); }

void Resource::CancelArrival(const IResourceHeap& heap) {
    // Compared by identity, so a heap that let the object go cannot cancel an arrival another heap
    // is now waiting for. OnArrived is still raised on landing.
    if (_arrivalHeap.Get() == &heap) _arrivalHeap.Reset();
}

void Resource::RaiseArrived() {
    IResourceHeap* heap = _arrivalHeap.Get();
    // Cleared before the heap is told: its answer may start the next flight, and clearing
    // afterwards would wipe out that flight's heap.
    _arrivalHeap.Reset();
    if (heap) heap->ResourceArrived(*this);
    OnArrived.Raise(*this);
}

void Resource::StopFlight() {
    // Read before the kill, after which HasFlight is false. A flight to a point has raiseArrived
    // off, so cutting it short leaves the OnArrived listeners in place.
    const bool cutShortIntoHeap = HasFlight() && _flight.raiseArrived;
    _flightTween.Kill();
    _flightTween = {};
    _flight.finished = nullptr;
    _flight.goal = nullptr;
    _flight.goalObject.Reset();
    _flight.raiseArrived = false;
    Engine::Tweens::Kill(GetTransform());
    // The heap waiting for this flight's arrival would otherwise take the next flight's arrival for it.
    if (cutShortIntoHeap) {
        _arrivalHeap.Reset();
        OnArrived.Clear();
    }
}

void Resource::MoveTo(IResourceHeap& heap) {
    Take();
    // Comes after Take, which may clear this field for the flight it cuts short.
    _arrivalHeap = &heap;
    // The heap parents the object and picks its slot here, so StartHeapFlight must come later: it
    // reads the start pose in the heap's space and the slot just given.
    heap.ReceiveResource(*this, true);
    StartHeapFlight(heap, 0.0f, Engine::Ease::Linear);
}

void Resource::JumpTo(IResourceHeap& heap, bool needChangeY) {
    Take();
    _arrivalHeap = &heap;
    heap.ReceiveResource(*this, needChangeY);
    StartHeapFlight(heap, heap.JumpHeight(), Engine::Ease::InOutSine);
}

void Resource::WarpTo(IResourceHeap& heap) {
    Take();
    _arrivalHeap = &heap;
    heap.ReceiveResource(*this, true);
    Transform& transform = GetTransform();
    transform.SetLocalPositionAndRotation(heap.NewResourcePosition(), Engine::Euler(heap.NewResourceRotation()));
    transform.SetLocalScale(heap.ResourceSize());
    // No tween runs for a warp, so the landing is reported from here, once the object is in its
    // slot.
    RaiseArrived();
}

void Resource::MoveTo(Transform& goal, float duration, std::function<void()> finished) {
    Take();
    // Set before StartGoalFlight, whose first RefreshGoal already reads it.
    _flight.goalScale = true;
    StartGoalFlight(goal, 0.0f, duration, Engine::Ease::Linear, std::move(finished));
}

void Resource::JumpTo(Transform& goal, Vector3 goalSize, float height, float duration,
                      std::function<void()> finished) {
    Take();
    // With this off RefreshGoal leaves toScale alone, so the size given here holds for the whole
    // flight.
    _flight.goalScale = false;
    _flight.toScale = goalSize;
    StartGoalFlight(goal, height, duration, Engine::Ease::InOutSine, std::move(finished));
}

void Resource::WarpTo(Transform& goal) {
    Take();
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(goal.GetPosition(), goal.GetRotation());
    transform.SetLocalScale(goal.GetLocalScale());
    // Raised directly, as no heap is waiting for a warp to a point.
    OnArrived.Raise(*this);
}

void Resource::StartHeapFlight(IResourceHeap& heap, float height, Engine::Ease ease) {
    const Transform& transform = GetTransform();
    _flight.space = FlightSpace::Local;
    _flight.fromPosition = transform.GetLocalPosition();
    _flight.fromRotation = transform.GetLocalRotation();
    _flight.fromScale = transform.GetLocalScale();
    // Copied now because the heap reports only the slot of the object it received last; the next
    // one received changes the answer. The goal pointer is null after Take, so RefreshGoal leaves
    // these values as they are.
    _flight.toPosition = heap.NewResourcePosition();
    _flight.toRotation = Engine::Euler(heap.NewResourceRotation());
    _flight.toScale = heap.ResourceSize();
    _flight.height = height;
    _flight.raiseArrived = true;
    StartFlight(heap.JumpDuration(), ease);
}

void Resource::StartGoalFlight(Transform& goal, float height, float duration, Engine::Ease ease,
                               std::function<void()> finished) {
    const Transform& transform = GetTransform();
    _flight.space = FlightSpace::World;
    _flight.fromPosition = transform.GetPosition();
    _flight.fromRotation = transform.GetRotation();
    // Scale stays local even in a world flight, because ApplyFlight writes it back as local scale.
    _flight.fromScale = transform.GetLocalScale();
    _flight.goal = &goal;
    _flight.goalObject = goal.GetSceneObject();
    _flight.height = height;
    _flight.raiseArrived = false;
    _flight.finished = std::move(finished);
    // Fills the end pose before the first step. Were the goal destroyed before then, the flight
    // would otherwise head for the end of an earlier one.
    RefreshGoal();
    StartFlight(duration, ease);
}

void Resource::StartFlight(float duration, Engine::Ease ease) {
    // One tween drives every channel, so the flight lands (and calls back) only once all of them are home.
    auto& tweens = GetWorld().System<Engine::TweenSystem>();
    // The callbacks hold a bare this, so the tween is linked to this component. The ease shapes
    // progress itself, and position, arc, rotation and scale all share it.
    _flightTween = tweens.To([] { return 0.0f; }, [this](float progress) { ApplyFlight(progress); }, 1.0f, duration)
                       .SetEase(ease)
                       .SetTarget(&GetTransform())
                       .SetLink(*this)
                       .OnComplete([this] { LandFlight(); });
}

void Resource::RefreshGoal() {
    if (!_flight.goal) return;
    // The bare goal pointer is followed only while the ref to its object holds. Once that fails,
    // the end pose keeps the values of the last step.
    if (!_flight.goalObject) {
        _flight.goal = nullptr;
        return;
    }
    _flight.toPosition = _flight.goal->GetPosition();
    _flight.toRotation = _flight.goal->GetRotation();
    if (_flight.goalScale) _flight.toScale = _flight.goal->GetLocalScale();
}

void Resource::ApplyFlight(float progress) {
    RefreshGoal();
    Vector3 position = _flight.toPosition;
    Quaternion rotation = _flight.toRotation;
    Vector3 scale = _flight.toScale;
    // At its end a flight sits exactly on its goal, whatever the interpolation's rounding.
    if (progress < 1.0f) {
        // A parabola that is 0 at both ends and peaks half way: for a height of 2 it adds 1.5 at
        // progress 0.25, 2 at 0.5 and 1.5 again at 0.75.
        const float arc = _flight.height * 4.0f * progress * (1.0f - progress);
        position = Engine::LerpUnclamped(_flight.fromPosition, _flight.toPosition, progress) + Engine::Vectors::Up * arc;
        rotation = Engine::Slerp(_flight.fromRotation, _flight.toRotation, progress);
        scale = Engine::LerpUnclamped(_flight.fromScale, _flight.toScale, progress);
    }
    Transform& transform = GetTransform();
    if (_flight.space == FlightSpace::Local) {
        transform.SetLocalPositionAndRotation(position, rotation);
    } else {
        transform.SetPositionAndRotation(position, rotation);
    }
    transform.SetLocalScale(scale);
}

void Resource::LandFlight() {
    // Done while the goal is still set, so the object ends where the goal is now and not where it
    // was a step ago.
    ApplyFlight(1.0f);
    const bool arrived = _flight.raiseArrived;
    // Moved out to a local, since the callback may start a flight that stores its own callback in
    // this field while this one is running.
    std::function<void()> finished = std::exchange(_flight.finished, nullptr);
    _flight.goal = nullptr;
    _flight.goalObject.Reset();
    _flight.raiseArrived = false;
    // With the handle and raiseArrived cleared, a Take from inside a callback does not see a heap
    // flight cut short, and so does not drop the arrival heap or listeners.
    _flightTween = {};
    // Either may start the next flight: this one is already over.
    if (arrived) RaiseArrived();
    if (finished) finished();
}

// ---------------------------------------------------------------- direct placement

void Resource::SetLocalPosition(Vector3 position) { GetTransform().SetLocalPosition(position); }
// Like the other setters here, this stops nothing: a flight under way writes over the value on its
// next step, and following does so for position and rotation.
void Resource::SetLocalEulers(Vector3 degrees) { GetTransform().SetLocalEulerAngles(degrees); }
void Resource::SetLocalScale(Vector3 scale) { GetTransform().SetLocalScale(scale); }
void Resource::SetPosition(Vector3 position) { GetTransform().SetPosition(position); }
void Resource::SetEulers(Quaternion rotation) { GetTransform().SetRotation(rotation); }

// ---------------------------------------------------------------- follow mode

void Resource::SetFollowTarget(Transform& target, float height, const FollowParameters& parameters) {
    _followTarget = &target;
    _followTargetObject = target.GetSceneObject();
    // Worked out once, so a stack that grows later changes the pull only through another call.
    // With a straight curve from 0 to 1 and a multiplier of 50, a slot at 1 in a stack 4 tall gets
    // 0.75 * 50 = 37.5.
    _followForce = parameters.GetFollowForce(target.GetLocalPosition().y, height);
    // The caller may hand back this object's own parameters, which need no copy.
    if (&parameters != &_followParameters) _followParameters = parameters;
    _hasFollowParameters = true;
    if (Engine::Rigidbody* body = _rigidbody.Get()) {
        // Only the position jumps; the turn is left to the follow steps.
        body->SetPosition(target.GetPosition());
        if (parameters.IsPhysic()) body->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
    } else {
        GetTransform().SetPosition(target.GetPosition());
    }
}

void Resource::RemoveFollowTarget() {
    _followTarget = nullptr;
    _followTargetObject.Reset();
    // Interpolation is taken back only if physical parameters had switched it on.
    if (!_hasFollowParameters || !_followParameters.IsPhysic()) return;
    if (Engine::Rigidbody* body = _rigidbody.Get()) body->SetInterpolation(Engine::RigidbodyInterpolation::None);
}

Transform* Resource::FollowTarget() const { return _followTargetObject ? _followTarget : nullptr; }

void Resource::Follow() {
    const Transform* target = FollowTarget();
    if (!target) return;
    const float deltaTime = GetWorld().GetTime().deltaTime;
    Transform& transform = GetTransform();
    // A force of 25 over 0.02 seconds closes half of the gap. A force of 50 over 0.05 seconds
    // would give 2.5; the clamp makes it 1, so a slow frame lands on the slot instead of beyond
    // it.
    const Vector3 position =
        Engine::Lerp(transform.GetPosition(), target->GetPosition(), Engine::Clamp01(deltaTime * _followForce));
    transform.SetPositionAndRotation(position, FollowRotation(transform.GetRotation(), position, *target, deltaTime));
}

void Resource::PhysicFollow() {
    const Transform* target = FollowTarget();
    if (!target) return;
    const float step = GetWorld().GetTime().fixedDeltaTime;
    Engine::Rigidbody* body = _rigidbody.Get();
    // The body's own pose is the base of the step, because with interpolation on the transform may
    // show a pose between two physics steps.
    const Vector3 current = body ? body->GetPosition() : GetTransform().GetPosition();
    const Quaternion currentRotation = body ? body->GetRotation() : GetTransform().GetRotation();
    const Vector3 position = Engine::Lerp(current, target->GetPosition(), Engine::Clamp01(step * _followForce));
    const Quaternion rotation = FollowRotation(currentRotation, position, *target, step);
    if (body) {
        body->MovePosition(position);
        body->MoveRotation(rotation);
    } else {
        GetTransform().SetPositionAndRotation(position, rotation);
    }
}

// The lag is measured from the position this step is about to set. Trailing 1 unit to the side of
// an upright slot gives (1, 1, 0) * 0.5, a lean of 45 degrees; with no lag the wanted turn is the
// slot's own.
Quaternion Resource::FollowRotation(Quaternion current, Vector3 position, const Transform& target,
                                    float deltaTime) const {
    if (!_followParameters.NeedRotate()) return target.GetRotation();
    // Leans half way along the lag: the object's up points from its slot towards where it trails.
    const Vector3 exactUp = ((position - target.GetPosition()) + target.Up()) * 0.5f;
    // A turret rotation: up exactly along exactUp, forward as close to the slot's forward as it can be.
    const Quaternion wanted = Engine::LookRotation(exactUp, -target.Forward()) * _yToZ;
    // A step of 0.02 seconds blends in 0.6 of the wanted turn.
    return Engine::Lerp(current, wanted, deltaTime * kFollowTurnRate);
}

// ---------------------------------------------------------------- state

Resource::ResourceType Resource::Type() const { return _data ? _data->Type() : ResourceType::Money; }

Engine::MeshId Resource::Mesh() const { return _renderer ? _renderer->GetMesh() : Engine::kNoMesh; }

// Taken from the mesh alone, so the object's scale is not counted.
Vector3 Resource::Bounds() const {
    const Engine::MeshId mesh = Mesh();
    if (mesh == Engine::kNoMesh) return Engine::Vectors::Zero;
    return GetWorld().System<ResourceMeshes>().SizeOf(mesh);
}

Transform* Resource::ModelTransform() const { return _model ? &_model->GetTransform() : nullptr; }

// ---------------------------------------------------------------- component rebuilding

Engine::Routine Resource::RebuildCollider() {
    // With this off, the collider wired by SetParts stays as it is.
    if (!_settings.autoCollider) co_return;
    // Spread over frames: one removal a frame, the referenced collider first.
    while (true) {
        // Once the ref is reset, the search finds whatever collider is left. With two on the
        // object, the first pass removes the referenced one, the second the other, and the third
        // ends the loop.
        Engine::Collider* old = _collider ? _collider.Get() : GetSceneObject().GetComponent<Engine::Collider>();
        if (!old) break;
        _collider.Reset();
        GetWorld().DestroyImmediate(*old);
        co_await Engine::NextFrame();
    }
    const ResourceShape* shape = _data ? GetWorld().System<ResourceMeshes>().Shape(_data->ColliderMesh()) : nullptr;
    // Without data or a shape for its mesh, the object is left with no collider at all.
    if (!shape) co_return;
    auto& collider = GetSceneObject().AddComponent<Engine::MeshCollider>();
    collider.SetConvex(true);
    collider.SetMesh(shape->points);
    // Fall may have been called while the removals were still waiting for frames, so the new
    // collider cannot assume that the body is kinematic.
    _collider = &collider;
    // The body's state decides, as if SetKinematic had been called with the collider in place.
    ApplyColliderState();
}

Engine::Routine Resource::RebuildOutline() {
    while (true) {
        Outline* old = _outline ? _outline.Get() : GetSceneObject().GetComponent<Outline>();
        if (!old) break;
        _outline.Reset();
        GetWorld().DestroyImmediate(*old);
        co_await Engine::NextFrame();
    }
    // Asked only after the removals, unlike the collider's setting, so an object with the outline
    // switched off also loses the one it had.
    if (!_settings.enableOutline) co_return;
    auto& outline = GetSceneObject().AddComponent<Outline>();
    outline.Set(_settings.outlineMode, _settings.outlineWidth, _settings.outlineColor);
    _outline = &outline;
}

} // namespace Gameplay::Resources
