#pragma once
// Which way the built-in player pushes the stick to reach a goal: along a route over the level's
// navigation mesh while one is baked (straight at the goal otherwise), and a sidestep when the
// character has barely moved for a while although it was pushed, so a crate or a wall between it
// and the goal does not hold it forever. Times are game seconds; one route object is reused, so
// steering allocates nothing once its corner storage has grown.
#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {
class World;
}

namespace App {

class RouteSteering {
public:
    static constexpr float kReplanDistance = 0.75f;   // world units the goal may drift before a new route
    static constexpr double kReplanInterval = 1.0;    // seconds a route is kept at most
    static constexpr float kCornerReached = 0.35f;    // world units from a corner that count as there
    static constexpr double kStuckInterval = 0.8;     // seconds between progress checks
    static constexpr float kStuckDistance = 0.25f;    // less progress than this in one interval is stuck
    static constexpr double kSidestepTime = 0.7;      // seconds of a sidestep
    static constexpr float kSidestepAngle = 80.0f;    // degrees off the wanted direction

    // A unit direction on the ground to walk this frame, or zero once `from` is within `arrive` of `goal`.
    Engine::Vector3 Steer(const Engine::World& world, Engine::Vector3 from, Engine::Vector3 goal, float arrive);
    // Forgets the route and the progress record: the next Steer starts afresh (a new goal, a pause).
    void Reset();

    bool IsSidestepping(double now) const { return now < _sidestepUntil; }
    int SidestepCount() const { return _sidesteps; }

private:
    Engine::Vector3 NextWaypoint(const Engine::World& world, Engine::Vector3 from, Engine::Vector3 goal, double now);
    bool CheckStuck(Engine::Vector3 from, double now);

    Engine::NavMeshPath _path;
    bool _hasRoute = false;
    Engine::Vector3 _routeGoal{0.0f};
    double _routeTime = -1.0;
    int _corner = 1;

    double _lastSteerTime = -1.0;
    bool _tracking = false;
    Engine::Vector3 _checkpoint{0.0f};
    double _checkpointTime = 0.0;
    double _sidestepUntil = -1.0;
    Engine::Vector3 _sidestepDirection{0.0f};
    int _sidesteps = 0;
};

} // namespace App
