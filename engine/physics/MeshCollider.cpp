/*
 * Builds Bullet shapes from a mesh held in local space, with the object's scale multiplied into
 * each vertex. SetMesh and SetConvex store the input and mark the geometry as changed; CreateShape
 * later picks a hull or a triangle mesh. The hull holds its own points, while the triangle mesh
 * reads arrays kept in this collider, so those must live as long as the shape.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {
// Hulls are rounded outwards by their margin; keep it small so a hull sits where its mesh does.
constexpr float kHullMargin = 0.01f;
constexpr float kTriangleMeshMargin = 0.01f;
} // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

// Both checks run before the first assignment, so a throw leaves the old mesh whole. Seven indices
// fail at once, since 7 % 3 is 1.
void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument(Format("MeshCollider on '{0}': {1} triangle indices is not a multiple of 3.",
                                           GetSceneObject().GetName(), triangles.size()));
    }
    for (int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
            throw std::invalid_argument(Format("MeshCollider on '{0}': triangle index {1} outside {2} vertices.",
                                               GetSceneObject().GetName(), index, vertices.size()));
        }
    }
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    MarkGeometryChanged();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    MarkGeometryChanged();
}

Bounds MeshCollider::LocalBounds() const {
    if (_vertices.empty()) return {};
    // Starts at a vertex rather than at the origin, which would otherwise stretch the box of a
    // mesh lying away from it.
    Bounds bounds{_vertices.front(), Vector3(0.0f)};
    for (Vector3 vertex : _vertices) bounds.Encapsulate(vertex);
    return bounds;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 lossyScale) {
    // Without triangles there is only a hull to build, and without vertices CreateHull returns
    // null. Triggers may keep their triangles on a body because they never join its shape.
    if (_convex || _triangles.empty()) return CreateHull(lossyScale);
    // A moving body cannot carry a triangle mesh: it gets the hull instead.
    if (!IsTrigger() && GetAttachedRigidbody()) {
        if (!_warnedAboutConcave) {
            _warnedAboutConcave = true;
            Log::Warning(Format("[Physics] Mesh collider on '{0}' belongs to a rigid body and is used as convex.",
                                GetSceneObject().GetName()));
        }
        return CreateHull(lossyScale);
    }
    return CreateTriangleMesh(lossyScale);
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateHull(Vector3 lossyScale) const {
    if (_vertices.empty()) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    for (Vector3 vertex : _vertices) {
        const Vector3 scaled = vertex * lossyScale;
        // `false` puts off the box update for each point; recalcLocalAabb does it once at the end.
        hull->addPoint(btVector3(scaled.x, scaled.y, scaled.z), false);
    }
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateTriangleMesh(Vector3 lossyScale) {
    // The index array points into the two vectors below, so it goes before they change. It is made
    // anew from their final addresses: six indices give two triangles.
    _shapeMesh.reset();
    _shapeVertices.resize(_vertices.size());
    for (size_t i = 0; i < _vertices.size(); ++i) _shapeVertices[i] = _vertices[i] * lossyScale;
    _shapeTriangles = _triangles;
    _shapeMesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(_shapeTriangles.size() / 3), _shapeTriangles.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(_shapeVertices.size()), reinterpret_cast<btScalar*>(_shapeVertices.data()),
        static_cast<int>(sizeof(Vector3)));
    auto mesh = std::make_unique<btBvhTriangleMeshShape>(_shapeMesh.get(), true);
    mesh->setMargin(kTriangleMeshMargin);
    return mesh;
}

} // namespace Engine
