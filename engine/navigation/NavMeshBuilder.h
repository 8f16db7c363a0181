#pragma once
// Bakes a navigation mesh at run time from a level's static triangles, as one tile through
// Recast's whole pipeline. Failure returns null and writes one "[Navigation]" log line.
#include <memory>
#include <span>

#include "engine/math/Vector.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace Engine {

class NavMeshBuilder {
public:
    static std::unique_ptr<NavMesh> Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
    // World-space vertices and three indices per triangle; `solids` are filled in (see NavMeshSolidBox).
    static std::unique_ptr<NavMesh> Build(std::span<const Vector3> vertices, std::span<const int> indices,
                                          std::span<const NavMeshSolidBox> solids = {},
                                          const NavMeshBuildSettings& settings = {});
};

} // namespace Engine
