#pragma once
// A baked navigation mesh and the queries game code asks of it: nearest points, routes, rays
// and constrained moves along the walkable surface. Made by NavMeshBuilder; agents keep a
// pointer to it, so it never moves. Queries share scratch buffers: one thread uses a mesh.
#include <DetourNavMeshQuery.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

class NavMesh {
public:
    // How far from the mesh (half a box, world units) path ends and agents are looked for.
    static constexpr Vector3 kSearchExtents{4.0f, 4.0f, 4.0f};

    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh();

    // The mesh point nearest to `point` no farther than maxDistance; false when there is none.
    bool SamplePosition(Vector3 point, float maxDistance, NavMeshHit& hit) const;
    // A route from the mesh point nearest `from` towards the one nearest `to`. True when it is
    // complete or partial; an end farther than kSearchExtents from the mesh gives Invalid.
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const;
    // Walks a straight line along the surface; true when an edge of the mesh stops it before
    // `to` (hit.position is where), false when the line is clear (hit.position is the end).
    bool Raycast(Vector3 from, Vector3 to, NavMeshHit& hit) const;
    // Where a mover starting on the mesh at `from` and heading for `to` ends, sliding along
    // edges it meets; `from` itself when it is off the mesh.
    Vector3 MoveAlongSurface(Vector3 from, Vector3 to) const;

    const NavMeshBuildSettings& GetSettings() const { return _settings; }
    int GetPolygonCount() const;
    // Detour's own mesh, for tools that compare the engine's navigation with Detour alone.
    const dtNavMesh& DetourMesh() const { return *_mesh; }

private:
    friend class NavMeshBuilder;
    friend class NavMeshAgentMotion;

    struct DetourDeleter {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };

    static constexpr Vector3 kNearExtents{0.5f, 1.0f, 0.5f};
    static constexpr int kMaxPathPolygons = 1024;
    static constexpr int kMaxPathCorners = 256;
    static constexpr int kMaxVisitedPolygons = 64;

    NavMesh(std::unique_ptr<dtNavMesh, DetourDeleter> mesh, std::unique_ptr<dtNavMeshQuery, DetourDeleter> query,
            const NavMeshBuildSettings& settings);

    bool FindNearestPoly(Vector3 point, Vector3 halfExtents, dtPolyRef& polygon, Vector3& nearest) const;
    // As FindNearestPoly, first trying `hint`: a point standing on it (within a climb) is taken as is.
    bool FindNearestPoly(Vector3 point, Vector3 halfExtents, dtPolyRef hint, dtPolyRef& polygon,
                         Vector3& nearest) const;
    // Surface height under `point` on `polygon`; `point` unchanged where the polygon has none.
    Vector3 OnSurface(dtPolyRef polygon, Vector3 point) const;
    // The polygons from start to the one nearest the goal; `goal` is moved onto the last one
    // when the route falls short. Returns the count, 0 when there is no route.
    int FindPolygonPath(dtPolyRef start, Vector3 startPoint, dtPolyRef goalPolygon, Vector3& goal,
                        bool& partial) const;
    std::span<const dtPolyRef> PolygonScratch() const { return _polygonScratch; }

    std::unique_ptr<dtNavMesh, DetourDeleter> _mesh;
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> _query;
    dtQueryFilter _filter;
    NavMeshBuildSettings _settings;
    mutable std::vector<dtPolyRef> _polygonScratch;
    mutable std::vector<Vector3> _cornerScratch;
};

} // namespace Engine
