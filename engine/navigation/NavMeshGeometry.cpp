/*
 * Collects world-space triangles and solid boxes in flat arrays for the bake. Ground and boxes are
 * built from quads, whose corner order decides which way a face looks. Each shape appends its own
 * vertices and indexes them from the count before it.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include "engine/math/Rotation.h"

namespace Engine {

void NavMeshGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), {a, b, c});
    _indices.insert(_indices.end(), {first, first + 1, first + 2});
}

// Splits along the a-c diagonal; the corners must go round in one direction, or the halves would
// face opposite ways.
void NavMeshGeometry::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), {a, b, c, d});
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void NavMeshGeometry::AddGround(Vector3 center, Vector2 size) {
    const float x = size.x * 0.5f;
    const float z = size.y * 0.5f;
    // The first edge runs along +z and the diagonal along +x and +z, so their cross product points
    // up.
    AddQuad(center + Vector3(-x, 0.0f, -z), center + Vector3(-x, 0.0f, z), center + Vector3(x, 0.0f, z),
            center + Vector3(x, 0.0f, -z));
}

void NavMeshGeometry::AddBox(Vector3 center, Vector3 size, Quaternion rotation) {
    const Vector3 half = size * 0.5f;
    auto corner = [&](float x, float y, float z) { return center + Rotate(rotation, half * Vector3(x, y, z)); };
    const Vector3 bottom[4] = {corner(-1, -1, -1), corner(-1, -1, 1), corner(1, -1, 1), corner(1, -1, -1)};
    const Vector3 top[4] = {corner(-1, 1, -1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1)};
    AddQuad(top[0], top[1], top[2], top[3]);
    // Reversed order turns the underside downwards.
    AddQuad(bottom[3], bottom[2], bottom[1], bottom[0]);
    for (int side = 0; side < 4; ++side) {
        // Wraps round, so side 3 joins corner 3 to corner 0.
        const int next = (side + 1) % 4;
        AddQuad(bottom[side], bottom[next], top[next], top[side]);
    }
    _solids.push_back(NavMeshSolidBox{center, half, rotation});
}

void NavMeshGeometry::Append(const NavMeshGeometry& other) {
    const int offset = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
    // Indices shift past the vertices already here: after 4 vertices, index 2 becomes 6.
    for (int index : other._indices) _indices.push_back(index + offset);
    _solids.insert(_solids.end(), other._solids.begin(), other._solids.end());
}

void NavMeshGeometry::Clear() {
    _vertices.clear();
    _indices.clear();
    _solids.clear();
}

} // namespace Engine
