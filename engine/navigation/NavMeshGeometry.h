#pragma once
// A triangle soup in world space that a navigation mesh is baked from. Level builders add
// ground planes and box obstacles; faces looking up are walkable, walls and undersides are not.
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

// A closed box whose inside is solid. Voxelising only sees surfaces, so without this the ground
// enclosed by an obstacle would bake as an island of walkable floor inside it.
struct NavMeshSolidBox {
    Vector3 center{0.0f};
    Vector3 halfSize{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class NavMeshGeometry {
public:
    // Wound clockwise seen from the side it faces (the left-handed front face): cross(b - a, c - a)
    // points out of the face, and only faces pointing up flatter than the slope limit are walkable.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c);
    // A horizontal rectangle facing up, centred on `center`; size is (x, z) in world units.
    void AddGround(Vector3 center, Vector2 size);
    // A closed solid box; `rotation` turns it about its centre. Its top is walkable when flat enough.
    void AddBox(Vector3 center, Vector3 size, Quaternion rotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // Another soup's triangles and solids, unchanged.
    void Append(const NavMeshGeometry& other);
    void Clear();

    std::span<const Vector3> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }   // three per triangle
    std::span<const NavMeshSolidBox> Solids() const { return _solids; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    bool IsEmpty() const { return _indices.empty(); }

private:
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d);

    std::vector<Vector3> _vertices;
    std::vector<int> _indices;
    std::vector<NavMeshSolidBox> _solids;
};

} // namespace Engine
