/*
 * Finds a mesh's axis-aligned bounding box; a mesh without vertices gets zero corners.
 */
#include "engine/render/Mesh.h"

namespace Engine {

MeshBounds Mesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starting from a vertex rather than from zero keeps the origin out of the box.
    MeshBounds bounds{vertices.front().position, vertices.front().position};
    for (const MeshVertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

} // namespace Engine
