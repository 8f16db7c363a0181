#pragma once
// A scene object that walks on the navigation mesh: pets, aliens, anything sent to a destination.
// It moves its object's transform (and turns it, unless UpdateRotation is off) in the frame's
// navigation phase; the motion itself is NavMeshAgentMotion's. Enabling puts it on the mesh
// point nearest its object, disabling takes it off the mesh and drops its path.
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshAgentMotion.h"

namespace Engine {

class NavigationWorld;

class NavMeshAgent : public Component {
public:
    // Paths at once: GetRemainingDistance() is valid right after. False when the agent is off
    // the mesh or the target is not near the mesh (the old path is kept).
    bool SetDestination(Vector3 target);
    Vector3 GetDestination() const { return _motion.GetDestination(); }
    bool HasPath() const { return _motion.HasPath(); }
    NavMeshPathStatus GetPathStatus() const { return _motion.GetPathStatus(); }
    // Along the path's remaining corners; arrived means at most GetStoppingDistance().
    float GetRemainingDistance() const { return _motion.GetRemainingDistance(); }
    Vector3 GetSteeringTarget() const { return _motion.GetSteeringTarget(); }
    void ResetPath() { _motion.ResetPath(); }
    // Jumps (the transform too) to the mesh point nearest `position`, dropping the path.
    bool Warp(Vector3 position);
    // Moves at once by `offset` along the surface, the transform too; the path follows.
    void Move(Vector3 offset);

    bool IsOnNavMesh() const { return _motion.IsOnNavMesh(); }
    bool IsStopped() const { return _motion.IsStopped(); }
    void SetStopped(bool stopped) { _motion.SetStopped(stopped); }
    Vector3 GetVelocity() const { return _motion.GetVelocity(); }
    Vector3 GetDesiredVelocity() const { return _motion.GetDesiredVelocity(); }
    // Where the agent stands on the mesh (its transform follows in the navigation phase).
    Vector3 GetNextPosition() const { return _motion.GetPosition(); }

    float GetSpeed() const { return _motion.GetSpeed(); }   // units per second
    void SetSpeed(float speed) { _motion.SetSpeed(speed); }
    float GetAcceleration() const { return _motion.GetAcceleration(); }   // units per second squared
    void SetAcceleration(float acceleration) { _motion.SetAcceleration(acceleration); }
    float GetAngularSpeed() const { return _motion.GetAngularSpeed(); }   // degrees per second
    void SetAngularSpeed(float degreesPerSecond) { _motion.SetAngularSpeed(degreesPerSecond); }
    float GetStoppingDistance() const { return _motion.GetStoppingDistance(); }
    void SetStoppingDistance(float distance) { _motion.SetStoppingDistance(distance); }
    bool GetAutoBraking() const { return _motion.GetAutoBraking(); }
    void SetAutoBraking(bool on) { _motion.SetAutoBraking(on); }
    // Off: the agent still moves its object but leaves the rotation to game code.
    bool GetUpdateRotation() const { return _motion.GetUpdateRotation(); }
    void SetUpdateRotation(bool on) { _motion.SetUpdateRotation(on); }
    float GetRadius() const { return _motion.GetRadius(); }
    void SetRadius(float radius) { _motion.SetRadius(radius); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavigationWorld;

    // Called by NavigationWorld in the navigation phase.
    void Step(float deltaTime);
    void AttachTo(NavMesh* mesh);
    // Takes up a move of the object made by other code since the agent last placed it.
    void FollowTransform();
    void PlaceTransform();

    NavMeshAgentMotion _motion;
    NavigationWorld* _navigation = nullptr;
    Vector3 _placedPosition{0.0f};
};

} // namespace Engine
