#pragma once
// The answer of a navigation-mesh sample or ray: where it ended and whether it found something.
#include <limits>

#include "engine/math/Vector.h"

namespace Engine {

struct NavMeshHit {
    Vector3 position{0.0f};   // the point found on the mesh, or where a ray stopped
    Vector3 normal{0.0f};     // the wall a ray hit, horizontal; zero otherwise
    float distance = std::numeric_limits<float>::infinity();   // from the query point to position
    bool hit = false;
};

} // namespace Engine
