#include "engine/navigation/NavMeshAgentMotion.h"

#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Rotation.h"

namespace Engine {

namespace {

float* Data(Vector3& v) { return &v.x; }
Vector3 FromData(const float* data) { return Vector3(data[0], data[1], data[2]); }

// Corners this close (on the ground plane) count as the same point, as the corridor prunes them.
constexpr float kSamePointDistance = 0.01f;
// Below this horizontal speed the heading is noise and the agent keeps facing where it was.
constexpr float kTurnSpeedSquared = 1e-6f;

} // namespace

NavMeshAgentMotion::NavMeshAgentMotion() : _corridor(std::make_unique<dtPathCorridor>()) {
    // One more than the longest search result: the corridor keeps its count strictly below capacity.
    _corridor->init(NavMesh::kMaxPathPolygons + 1);
}

NavMeshAgentMotion::~NavMeshAgentMotion() = default;
NavMeshAgentMotion::NavMeshAgentMotion(NavMeshAgentMotion&&) noexcept = default;
NavMeshAgentMotion& NavMeshAgentMotion::operator=(NavMeshAgentMotion&&) noexcept = default;

bool NavMeshAgentMotion::Attach(NavMesh* mesh, Vector3 position) {
    const bool hadPath = _hasPath;
    _mesh = mesh;
    _onMesh = false;
    _position = position;
    _velocity = Vector3(0.0f);
    _desiredVelocity = Vector3(0.0f);
    ClearPath();
    if (!mesh) return false;

    dtPolyRef polygon = 0;
    Vector3 nearest{0.0f};
    if (!mesh->FindNearestPoly(position, NavMesh::kSearchExtents, polygon, nearest)) return false;
    Place(polygon, nearest);
    if (hadPath) SetDestination(_requestedDestination);
    return true;
}

void NavMeshAgentMotion::Detach() {
    _mesh = nullptr;
    _onMesh = false;
    _velocity = Vector3(0.0f);
    _desiredVelocity = Vector3(0.0f);
    ClearPath();
}

void NavMeshAgentMotion::Place(dtPolyRef polygon, Vector3 point) {
    _corridor->reset(polygon, Data(point));
    _position = point;
    _onMesh = true;
    _cornerCount = 0;
    _cornersDirty = false;
}

bool NavMeshAgentMotion::SetDestination(Vector3 target) {
    if (!_onMesh) return false;
    dtPolyRef goalPolygon = 0;
    Vector3 goal{0.0f};
    // A destination re-set every frame mostly stays on the polygon the path already ends on.
    const dtPolyRef hint = _hasPath ? _corridor->getLastPoly() : 0;
    if (!_mesh->FindNearestPoly(target, NavMesh::kSearchExtents, hint, goalPolygon, goal)) return false;
    _requestedDestination = target;
    if (_hasPath && goal == _destination) return true;

    const bool retargeted = _hasPath && !_partialPath && _retargetsSinceReplan < kRetargetsPerReplan &&
                            Distance(goal, _destination) <= kRetargetDistance && Retarget(goal);
    if (!retargeted && !Replan(goalPolygon, goal)) return false;
    _destination = goal;
    _hasPath = true;
    InvalidateCorners();
    return true;
}

bool NavMeshAgentMotion::Retarget(Vector3 goal) {
    dtNavMeshQuery* query = _mesh->_query.get();
    if (!_corridor->moveTargetPosition(Data(goal), query, &_mesh->_filter)) return false;
    const Vector3 reached = FromData(_corridor->getTarget());
    const float dx = reached.x - goal.x;
    const float dz = reached.z - goal.z;
    // Blocked on the way: the new end may lie behind a wall, which only a search can route round.
    if (dx * dx + dz * dz > kSamePointDistance * kSamePointDistance) return false;

    // The slide keeps its own height; the end takes the exact point on the surface.
    const int count = _corridor->getPathCount();
    if (count >= NavMesh::kMaxPathPolygons) return false;
    std::copy_n(_corridor->getPath(), count, _mesh->_polygonScratch.begin());
    _corridor->setCorridor(Data(goal), _mesh->_polygonScratch.data(), count);
    ++_retargetsSinceReplan;
    return true;
}

bool NavMeshAgentMotion::Replan(dtPolyRef goalPolygon, Vector3 goal) {
    bool partial = false;
    const int count = _mesh->FindPolygonPath(_corridor->getFirstPoly(), _position, goalPolygon, goal, partial);
    if (count == 0) return false;
    _corridor->setCorridor(Data(goal), _mesh->_polygonScratch.data(), count);
    _partialPath = partial;
    _retargetsSinceReplan = 0;
    return true;
}

NavMeshPathStatus NavMeshAgentMotion::GetPathStatus() const {
    if (!_hasPath) return NavMeshPathStatus::Invalid;
    return _partialPath ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

float NavMeshAgentMotion::GetRemainingDistance() const {
    if (!_hasPath) return 0.0f;
    RefreshCorners();
    float distance = 0.0f;
    Vector3 from = _position;
    for (int i = 0; i < _cornerCount; ++i) {
        distance += Distance(from, _corners[i]);
        from = _corners[i];
    }
    // A long route has more corners than are kept: the rest counts as a straight line.
    if (_cornerCount > 0 && !IsLastCorner(_cornerCount - 1)) distance += Distance(from, FromData(_corridor->getTarget()));
    return distance;
}

Vector3 NavMeshAgentMotion::GetSteeringTarget() const {
    if (!_hasPath) return _position;
    RefreshCorners();
    return _cornerCount > 0 ? _corners[0] : _position;
}

void NavMeshAgentMotion::ResetPath() {
    ClearPath();
    _velocity = Vector3(0.0f);
    _desiredVelocity = Vector3(0.0f);
}

void NavMeshAgentMotion::ClearPath() {
    _hasPath = false;
    _partialPath = false;
    _cornerCount = 0;
    _cornersDirty = false;
    _retargetsSinceReplan = 0;
    if (_onMesh) _corridor->reset(_corridor->getFirstPoly(), Data(_position));
}

bool NavMeshAgentMotion::Warp(Vector3 position) {
    if (!_mesh) return false;
    dtPolyRef polygon = 0;
    Vector3 nearest{0.0f};
    if (!_mesh->FindNearestPoly(position, NavMesh::kSearchExtents, polygon, nearest)) return false;
    ClearPath();
    Place(polygon, nearest);
    _velocity = Vector3(0.0f);
    _desiredVelocity = Vector3(0.0f);
    return true;
}

void NavMeshAgentMotion::Move(Vector3 offset) {
    if (!_onMesh) return;
    MoveCorridor(_position + offset);
    if (_hasPath) {
        InvalidateCorners();
    } else {
        // Without a path the corridor would only collect the polygons walked through.
        _corridor->reset(_corridor->getFirstPoly(), Data(_position));
    }
}

void NavMeshAgentMotion::SetStopped(bool stopped) {
    _isStopped = stopped;
    if (!stopped) return;
    _velocity = Vector3(0.0f);
    _desiredVelocity = Vector3(0.0f);
}

bool NavMeshAgentMotion::IsLastCorner(int index) const {
    return (_cornerFlags[static_cast<size_t>(index)] & DT_STRAIGHTPATH_END) != 0;
}

void NavMeshAgentMotion::Update(float deltaTime) {
    _desiredVelocity = Vector3(0.0f);
    if (!_onMesh || deltaTime <= 0.0f) return;
    const float remaining = GetRemainingDistance();
    if (!_hasPath || _isStopped || _cornerCount == 0 || remaining <= _stoppingDistance) {
        _velocity = Vector3(0.0f);
        return;
    }

    const Vector3 corner = _corners[0];
    const Vector3 toCorner = corner - _position;
    float speed = _speed;
    // The speed from which the acceleration still stops the agent in the distance left.
    if (_autoBraking) speed = std::min(speed, std::sqrt(2.0f * _acceleration * (remaining - _stoppingDistance)));
    _desiredVelocity = Normalized(toCorner) * speed;
    _velocity = MoveTowards(_velocity, _desiredVelocity, _acceleration * deltaTime);

    const Vector3 step = _velocity * deltaTime;
    // Never past the end: a step longer than what is left lands on it.
    const Vector3 target = IsLastCorner(0) && SqrMagnitude(step) >= SqrMagnitude(toCorner) ? corner : _position + step;
    const Vector3 before = _position;
    MoveCorridor(target);
    // What the surface allowed, so sliding along a wall does not keep pushing into it.
    _velocity = (_position - before) / deltaTime;
    TurnTowardsVelocity(deltaTime);
    InvalidateCorners();
}

void NavMeshAgentMotion::MoveCorridor(Vector3 target) {
    if (_corridor->movePosition(Data(target), _mesh->_query.get(), &_mesh->_filter)) {
        _position = FromData(_corridor->getPos());
    }
}

void NavMeshAgentMotion::RefreshCorners() const {
    if (!_cornersDirty) return;
    _cornersDirty = false;
    _cornerCount = _corridor->findCorners(Data(_corners[0]), _cornerFlags.data(), _cornerPolygons.data(), kMaxCorners,
                                          _mesh->_query.get(), &_mesh->_filter);
}

void NavMeshAgentMotion::TurnTowardsVelocity(float deltaTime) {
    if (!_updateRotation) return;
    const Vector3 heading(_velocity.x, 0.0f, _velocity.z);
    if (SqrMagnitude(heading) < kTurnSpeedSquared) return;
    _rotation = RotateTowards(_rotation, LookRotation(heading), _angularSpeed * deltaTime);
}

} // namespace Engine
