#pragma once
// A triangle mesh on the CPU: what MeshFactory builds and the renderer uploads. Keeping it apart
// from the GPU copy lets meshes be made and checked without a graphics context.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

struct MeshVertex {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};   // unit length
    Vector2 uv{0.0f, 0.0f};
};

struct MeshBounds {
    Vector3 min{0.0f, 0.0f, 0.0f};
    Vector3 max{0.0f, 0.0f, 0.0f};

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Extents() const { return (max - min) * 0.5f; }   // half the size on each axis
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    // Three per triangle, clockwise seen from the front as a left-handed engine draws them:
    // cross(b - a, c - a) points along the outward normal.
    std::vector<std::uint32_t> indices;

    MeshBounds Bounds() const;
};

} // namespace Engine
