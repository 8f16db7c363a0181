#pragma once
// A route over the navigation mesh as its corners, filled by NavMesh::CalculatePath. Reuse one
// path object across calls: its corner storage is kept.
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

enum class NavMeshPathStatus {
    Complete,   // reaches the target
    Partial,    // the target cannot be reached; ends at the reachable point closest to it
    Invalid,    // no route: an end is off the mesh
};

class NavMeshPath {
public:
    NavMeshPathStatus GetStatus() const { return _status; }
    // The start position first, then every turn, then the end.
    std::span<const Vector3> GetCorners() const { return _corners; }
    int GetCornerCount() const { return static_cast<int>(_corners.size()); }
    // Length along the corners.
    float GetLength() const;
    void Clear();

private:
    friend class NavMesh;

    std::vector<Vector3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::Invalid;
};

} // namespace Engine
