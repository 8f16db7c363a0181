#include "app/autoplay/RouteSteering.h"

#include <cmath>

#include "app/autoplay/GroundDistance.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationWorld.h"

namespace App {

namespace {

Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// `direction` turned about the up axis; a positive angle turns forward towards right.
Engine::Vector3 Turned(Engine::Vector3 direction, float degrees) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {direction.x * c + direction.z * s, 0.0f, -direction.x * s + direction.z * c};
}

} // namespace

void RouteSteering::Reset() {
    _hasRoute = false;
    _routeTime = -1.0;
    _tracking = false;
    _sidestepUntil = -1.0;
}

Engine::Vector3 RouteSteering::Steer(const Engine::World& world, Engine::Vector3 from, Engine::Vector3 goal,
                                     float arrive) {
    const double now = world.GetTime().time;
    // A pause in steering (the player stood still) starts the progress record again.
    if (now - _lastSteerTime > kStuckInterval) _tracking = false;
    _lastSteerTime = now;
    if (FlatDistance(from, goal) <= arrive) {
        _tracking = false;
        return Engine::Vector3(0.0f);
    }
    if (IsSidestepping(now)) return _sidestepDirection;
    const Engine::Vector3 wanted = Engine::Normalized(Flat(NextWaypoint(world, from, goal, now) - from));
    if (CheckStuck(from, now)) {
        // Alternate the side, so a second try goes round the other way.
        _sidestepDirection = Engine::Normalized(Turned(wanted, (_sidesteps % 2 == 0 ? 1.0f : -1.0f) * kSidestepAngle));
        _sidestepUntil = now + kSidestepTime;
        ++_sidesteps;
        _hasRoute = false;
        return _sidestepDirection;
    }
    return wanted;
}

Engine::Vector3 RouteSteering::NextWaypoint(const Engine::World& world, Engine::Vector3 from, Engine::Vector3 goal,
                                            double now) {
    const bool stale = !_hasRoute || now - _routeTime >= kReplanInterval ||
                       FlatDistance(_routeGoal, goal) > kReplanDistance;
    if (stale) {
        const auto* navigation = world.FindSystem<Engine::NavigationWorld>();
        _hasRoute = navigation && navigation->CalculatePath(from, goal, _path) && _path.GetCornerCount() >= 2;
        _routeGoal = goal;
        _routeTime = now;
        _corner = 1;
    }
    if (!_hasRoute) return goal;
    const auto corners = _path.GetCorners();
    while (_corner < static_cast<int>(corners.size()) && FlatDistance(from, corners[static_cast<size_t>(_corner)]) <= kCornerReached) {
        ++_corner;
    }
    // Past the route's end (a partial route stops short of a goal off the mesh) the goal itself is next.
    if (_corner >= static_cast<int>(corners.size())) return goal;
    return corners[static_cast<size_t>(_corner)];
}

bool RouteSteering::CheckStuck(Engine::Vector3 from, double now) {
    if (!_tracking) {
        _tracking = true;
        _checkpoint = from;
        _checkpointTime = now;
        return false;
    }
    if (now - _checkpointTime < kStuckInterval) return false;
    const bool stuck = FlatDistance(_checkpoint, from) < kStuckDistance;
    _checkpoint = from;
    _checkpointTime = now;
    return stuck;
}

} // namespace App
