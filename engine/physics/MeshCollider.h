#pragma once
// A collider made from a mesh given at run time: a convex hull of its vertices (what moving
// objects use, and what any mesh collider on a rigid body becomes), or, when not convex, the
// triangles themselves for static level geometry. Vertices are in the object's local space.
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace Engine {

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // `triangles` holds three vertex indices per triangle; a convex hull needs only vertices.
    // Indices out of range or a count not a multiple of three are an authoring fault: it throws
    // std::invalid_argument and keeps the previous mesh.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles = {});
    std::span<const Vector3> GetVertices() const { return _vertices; }
    std::span<const int> GetTriangles() const { return _triangles; }
    bool IsConvex() const { return _convex; }
    void SetConvex(bool convex);   // default false

protected:
    Bounds LocalBounds() const override;
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) override;

private:
    std::unique_ptr<btCollisionShape> CreateHull(Vector3 lossyScale) const;
    std::unique_ptr<btCollisionShape> CreateTriangleMesh(Vector3 lossyScale);

    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    // The triangle shape reads these scaled copies; they are replaced only with the shape.
    std::vector<Vector3> _shapeVertices;
    std::vector<int> _shapeTriangles;
    std::unique_ptr<btTriangleIndexVertexArray> _shapeMesh;
    bool _convex = false;
    bool _warnedAboutConcave = false;
};

} // namespace Engine
