#pragma once
// The motion model of one navigation agent, free of the scene: it paths to a destination, steers
// along the corners with speed, acceleration and braking limits, and stays on the mesh. The
// NavMeshAgent component drives one per scene object; benchmarks and tests drive it directly.
//
// Why own steering and not DetourCrowd: the game re-sets the destinations of ~50 pets and ~300
// aliens every frame and reads the remaining distance in the same frame. A crowd plans paths
// asynchronously over later updates, caps its agents at creation, and its proximity grid and
// avoidance sampling cost about 6 us per agent: 350 agents would take twice the simulation's
// whole frame budget. Pets keep apart with their own separation steering, so avoidance is not
// needed. Here a destination is pathed at once; a destination that moved a little slides the
// end of the current corridor instead of searching again (a full search still runs after
// kRetargetsPerReplan slides, so a drifting corridor cannot keep a detour). Everything runs in
// call order on one thread: the same calls give the same positions.
#include <DetourPathCorridor.h>

#include <array>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

class NavMeshAgentMotion {
public:
    NavMeshAgentMotion();
    ~NavMeshAgentMotion();
    NavMeshAgentMotion(NavMeshAgentMotion&&) noexcept;
    NavMeshAgentMotion& operator=(NavMeshAgentMotion&&) noexcept;

    // Puts the agent on `mesh` at the point nearest `position` and, when it had a destination,
    // paths to it again on this mesh. False (and off the mesh) when no point is near enough.
    bool Attach(NavMesh* mesh, Vector3 position);
    // Off the mesh, without a path or speed.
    void Detach();
    NavMesh* GetMesh() const { return _mesh; }
    bool IsOnNavMesh() const { return _onMesh; }

    // Paths at once to the mesh point nearest `target`; false, with the old path kept, when the
    // agent is off the mesh or the target is not near it. The path may be partial.
    bool SetDestination(Vector3 target);
    // Where the path leads: the mesh point nearest the target set; the agent's own position without a path.
    Vector3 GetDestination() const { return _hasPath ? _destination : _position; }
    bool HasPath() const { return _hasPath; }
    NavMeshPathStatus GetPathStatus() const;
    // Length along the remaining corners from the current position; 0 without a path. Arrived
    // means this is at most GetStoppingDistance().
    float GetRemainingDistance() const;
    // The next corner the agent heads for; its position without a path.
    Vector3 GetSteeringTarget() const;
    void ResetPath();

    // Jumps to the mesh point nearest `position`, dropping the path; false when none is near.
    bool Warp(Vector3 position);
    // Moves by `offset` along the surface, sliding along edges; the path follows. Speed is untouched.
    void Move(Vector3 offset);
    // One step of steering and movement; `deltaTime` in seconds (scaled game time).
    void Update(float deltaTime);

    Vector3 GetPosition() const { return _position; }
    Quaternion GetRotation() const { return _rotation; }
    // Where the agent faces; it turns towards its velocity when GetUpdateRotation() is on.
    void SetRotation(Quaternion rotation) { _rotation = rotation; }
    Vector3 GetVelocity() const { return _velocity; }
    // The velocity the steering asked for this step, before the acceleration limit.
    Vector3 GetDesiredVelocity() const { return _desiredVelocity; }

    float GetSpeed() const { return _speed; }   // units per second; top speed along the path
    void SetSpeed(float speed) { _speed = speed > 0.0f ? speed : 0.0f; }
    float GetAcceleration() const { return _acceleration; }   // units per second squared
    void SetAcceleration(float acceleration) { _acceleration = acceleration > 0.0f ? acceleration : 0.0f; }
    float GetAngularSpeed() const { return _angularSpeed; }   // degrees per second
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond > 0.0f ? degreesPerSecond : 0.0f; }
    float GetStoppingDistance() const { return _stoppingDistance; }   // stops this far before the end
    void SetStoppingDistance(float distance) { _stoppingDistance = distance > 0.0f ? distance : 0.0f; }
    // Slows down on the way in to stop at the end rather than stopping dead there.
    bool GetAutoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool on) { _autoBraking = on; }
    bool GetUpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool on) { _updateRotation = on; }
    bool IsStopped() const { return _isStopped; }
    // A stopped agent keeps its path and destination but does not move along it.
    void SetStopped(bool stopped);
    float GetRadius() const { return _radius; }   // for callers spacing agents; the mesh is baked for its own radius
    void SetRadius(float radius) { _radius = radius > 0.0f ? radius : 0.0f; }

private:
    static constexpr int kMaxCorners = 32;
    static constexpr int kRetargetsPerReplan = 30;
    // A destination moved farther than this is searched for again.
    static constexpr float kRetargetDistance = 2.0f;

    void Place(dtPolyRef polygon, Vector3 point);
    bool Retarget(Vector3 goal);
    bool Replan(dtPolyRef goalPolygon, Vector3 goal);
    void MoveCorridor(Vector3 target);
    // Corners are derived from the corridor and the position; found again only when read.
    void RefreshCorners() const;
    void InvalidateCorners() { _cornersDirty = true; }
    void TurnTowardsVelocity(float deltaTime);
    void ClearPath();
    bool IsLastCorner(int index) const;

    NavMesh* _mesh = nullptr;
    std::unique_ptr<dtPathCorridor> _corridor;
    mutable std::array<Vector3, kMaxCorners> _corners{};
    mutable std::array<unsigned char, kMaxCorners> _cornerFlags{};
    mutable std::array<dtPolyRef, kMaxCorners> _cornerPolygons{};
    mutable int _cornerCount = 0;
    mutable bool _cornersDirty = false;
    int _retargetsSinceReplan = 0;

    Vector3 _position{0.0f};
    Quaternion _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _velocity{0.0f};
    Vector3 _desiredVelocity{0.0f};
    Vector3 _requestedDestination{0.0f};
    Vector3 _destination{0.0f};
    bool _onMesh = false;
    bool _hasPath = false;
    bool _partialPath = false;

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    bool _autoBraking = true;
    bool _updateRotation = true;
    bool _isStopped = false;
};

} // namespace Engine
