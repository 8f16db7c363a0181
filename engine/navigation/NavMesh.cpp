/*
 * Answers navigation queries by wrapping Detour. Path, ray and move queries first snap their start
 * to a polygon with FindNearestPoly, and then run the Detour query from that snapped point, not
 * from the caller's. Polygon lists pass through _polygonScratch, which the next path or ray query
 * overwrites, so whoever calls FindPolygonPath must use its result at once. Ray and move results
 * get their height back from OnSurface.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

static_assert(sizeof(Vector3) == 3 * sizeof(float), "Detour reads Vector3 arrays as packed floats");

float* Data(Vector3& v) { return &v.x; }

} // namespace

// Detour allocates these objects with its own allocator, so they must go back through its matching
// free functions, not delete.
void NavMesh::DetourDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::DetourDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

// The scratch buffers get their full size here, because queries hand Detour raw pointers together
// with these same limits. The query refers to the mesh, and being declared after it, is destroyed
// first.
NavMesh::NavMesh(std::unique_ptr<dtNavMesh, DetourDeleter> mesh, std::unique_ptr<dtNavMeshQuery, DetourDeleter> query,
                 const NavMeshBuildSettings& settings)
    : _mesh(std::move(mesh)),
      _query(std::move(query)),
      _settings(settings),
      _polygonScratch(kMaxPathPolygons),
      _cornerScratch(kMaxPathCorners) {}

NavMesh::~NavMesh() = default;

int NavMesh::GetPolygonCount() const {
    const dtNavMesh& mesh = *_mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Tile slots that hold no tile have no header.
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

bool NavMesh::FindNearestPoly(Vector3 point, Vector3 halfExtents, dtPolyRef& polygon, Vector3& nearest) const {
    // Most points asked about lie on the mesh: a small box finds them testing far fewer polygons.
    // A hit within the small box's reach is the nearest the large box would find, since every
    // polygon outside it is farther (Detour lets a point above a polygon stand up to a climb high).
    Vector3 nearExtents = glm::min(halfExtents, kNearExtents);
    // With a climb of 0.4 the reach is min(0.5, 0.5, 1.0 - 0.4) = 0.5; a climb of 1 or more leaves
    // no reach and skips the small box.
    const float nearReach = std::min({nearExtents.x, nearExtents.z, nearExtents.y - _settings.agentMaxClimb});
    // Equal extents mean the request already fits the small box, and the search below would only
    // repeat this one.
    if (nearExtents != halfExtents && nearReach > 0.0f) {
        polygon = 0;
        const dtStatus status = _query->findNearestPoly(Data(point), Data(nearExtents), &_filter, &polygon, Data(nearest));
        if (dtStatusSucceed(status) && polygon != 0 && Distance(point, nearest) <= nearReach) return true;
    }
    polygon = 0;
    const dtStatus status = _query->findNearestPoly(Data(point), Data(halfExtents), &_filter, &polygon, Data(nearest));
    // A search that finds nothing can still report success, so the polygon has to be checked too.
    return dtStatusSucceed(status) && polygon != 0;
}

bool NavMesh::FindNearestPoly(Vector3 point, Vector3 halfExtents, dtPolyRef hint, dtPolyRef& polygon,
                              Vector3& nearest) const {
    Vector3 closest{0.0f};
    bool over = false;
    // A hint that is no longer valid makes the call fail and leads to the full search. The height
    // test keeps stacked floors apart: a point 3 above the hint with a climb of 0.4 is searched
    // for afresh.
    if (hint != 0 && dtStatusSucceed(_query->closestPointOnPoly(hint, Data(point), Data(closest), &over)) && over &&
        std::abs(closest.y - point.y) <= _settings.agentMaxClimb) {
        polygon = hint;
        nearest = closest;
        return true;
    }
    return FindNearestPoly(point, halfExtents, polygon, nearest);
}

// Detour's rays and slides work on the ground plane and do not follow the surface height, so only
// y is corrected here.
Vector3 NavMesh::OnSurface(dtPolyRef polygon, Vector3 point) const {
    float height = point.y;
    if (dtStatusSucceed(_query->getPolyHeight(polygon, Data(point), &height))) point.y = height;
    return point;
}

int NavMesh::FindPolygonPath(dtPolyRef start, Vector3 startPoint, dtPolyRef goalPolygon, Vector3& goal,
                             bool& partial) const {
    int count = 0;
    const dtStatus status = _query->findPath(start, goalPolygon, Data(startPoint), Data(goal), &_filter,
                                             _polygonScratch.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return 0;
    // When the goal cannot be reached, Detour returns the route to the polygon nearest it. A route
    // cut off at kMaxPathPolygons also ends elsewhere and counts as partial.
    partial = _polygonScratch[count - 1] != goalPolygon;
    if (partial) {
        Vector3 closest = goal;
        if (dtStatusSucceed(_query->closestPointOnPoly(_polygonScratch[count - 1], Data(goal), Data(closest), nullptr))) {
            // The corner search needs an end point that lies on the last polygon of the route.
            goal = closest;
        }
    }
    return count;
}

bool NavMesh::SamplePosition(Vector3 point, float maxDistance, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    hit.position = point;
    // Written as a negation so that NaN is rejected along with negative distances.
    if (!(maxDistance >= 0.0f)) return false;
    dtPolyRef polygon = 0;
    Vector3 nearest{0.0f};
    if (!FindNearestPoly(point, Vector3(maxDistance), polygon, nearest)) return false;
    const float distance = Distance(point, nearest);
    // The search covers a box, whose corners lie beyond the radius: for maxDistance 1 a point
    // offset by (0.9, 0, 0.9) is inside the box but 1.27 away.
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.distance = distance;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const {
    // Cleared before any search, so each failure below leaves no old route behind.
    path.Clear();
    dtPolyRef startPolygon = 0;
    dtPolyRef goalPolygon = 0;
    Vector3 start{0.0f};
    Vector3 goal{0.0f};
    if (!FindNearestPoly(from, kSearchExtents, startPolygon, start)) return false;
    if (!FindNearestPoly(to, kSearchExtents, goalPolygon, goal)) return false;

    bool partial = false;
    const int polygonCount = FindPolygonPath(startPolygon, start, goalPolygon, goal, partial);
    if (polygonCount == 0) return false;

    int cornerCount = 0;
    const dtStatus status = _query->findStraightPath(Data(start), Data(goal), _polygonScratch.data(), polygonCount,
                                                     Data(_cornerScratch[0]), nullptr, nullptr, &cornerCount,
                                                     kMaxPathCorners);
    if (dtStatusFailed(status) || cornerCount == 0) return false;
    // Copied out, since the scratch is reused by the next call.
    path._corners.assign(_cornerScratch.begin(), _cornerScratch.begin() + cornerCount);
    path._status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
}

bool NavMesh::Raycast(Vector3 from, Vector3 to, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    dtPolyRef startPolygon = 0;
    Vector3 start{0.0f};
    if (!FindNearestPoly(from, kSearchExtents, startPolygon, start)) {
        // Off the mesh nothing is clear to walk.
        hit.position = from;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }

    dtRaycastHit rayHit{};
    rayHit.path = _polygonScratch.data();
    rayHit.maxPath = kMaxPathPolygons;
    const dtStatus status = _query->raycast(startPolygon, Data(start), Data(to), &_filter, 0, &rayHit);
    // A ray without an answer is reported as blocked at its start, so callers do not take it for a
    // clear line.
    if (dtStatusFailed(status)) {
        hit.position = start;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }

    // Detour sets t to FLT_MAX when the ray reaches its end; otherwise t is the fraction covered.
    // From x = 0 to x = 10 a t of 0.3 stops at x = 3.
    const bool blocked = rayHit.t <= 1.0f;
    const Vector3 end = blocked ? start + (to - start) * rayHit.t : to;
    const dtPolyRef lastPolygon = rayHit.pathCount > 0 ? rayHit.path[rayHit.pathCount - 1] : startPolygon;
    hit.position = OnSurface(lastPolygon, end);
    hit.distance = Distance(start, hit.position);
    hit.hit = blocked;
    if (blocked) hit.normal = Vector3(rayHit.hitNormal[0], rayHit.hitNormal[1], rayHit.hitNormal[2]);
    return blocked;
}

Vector3 NavMesh::MoveAlongSurface(Vector3 from, Vector3 to) const {
    dtPolyRef startPolygon = 0;
    Vector3 start{0.0f};
    if (!FindNearestPoly(from, kSearchExtents, startPolygon, start)) return from;

    dtPolyRef visited[kMaxVisitedPolygons];
    int visitedCount = 0;
    Vector3 result = start;
    const dtStatus status = _query->moveAlongSurface(startPolygon, Data(start), Data(to), &_filter, Data(result),
                                                     visited, &visitedCount, kMaxVisitedPolygons);
    // From here on a failure gives the snapped start, not `from`, so the mover still ends on the
    // mesh.
    if (dtStatusFailed(status) || visitedCount == 0) return start;
    // The visited polygons are listed in walking order, so the last one supplies the height at the
    // end point.
    return OnSurface(visited[visitedCount - 1], result);
}

} // namespace Engine
