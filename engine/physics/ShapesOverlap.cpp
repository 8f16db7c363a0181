#include "engine/physics/ShapesOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletCollisionCommon.h>

namespace Engine {

namespace {

// Zones are spheres: their usual partners have exact answers cheaper than GJK.
bool SphereOverlap(const btSphereShape& sphere, const btTransform& spherePose, const btConvexShape& other,
                   const btTransform& otherPose, bool& answered) {
    answered = true;
    const btVector3& center = spherePose.getOrigin();
    const btScalar radius = sphere.getRadius();
    switch (other.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar reach = radius + static_cast<const btSphereShape&>(other).getRadius();
            return (center - otherPose.getOrigin()).length2() <= reach * reach;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape&>(other).getHalfExtentsWithMargin();
            const btVector3 local = otherPose.invXform(center);
            const btVector3 nearest(btClamped(local.x(), -half.x(), half.x()), btClamped(local.y(), -half.y(), half.y()),
                                    btClamped(local.z(), -half.z(), half.z()));
            return (local - nearest).length2() <= radius * radius;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(other);
            const btVector3 local = otherPose.invXform(center);
            const int axis = capsule.getUpAxis();
            btVector3 nearest(0.0f, 0.0f, 0.0f);
            nearest[axis] = btClamped(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
            const btScalar reach = radius + capsule.getRadius();
            return (local - nearest).length2() <= reach * reach;
        }
        default: answered = false; return false;
    }
}

bool ConvexOverlap(const btConvexShape& a, const btTransform& aPose, const btConvexShape& b, const btTransform& bPose) {
    bool answered = false;
    if (a.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const bool overlap = SphereOverlap(static_cast<const btSphereShape&>(a), aPose, b, bPose, answered);
        if (answered) return overlap;
    } else if (b.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const bool overlap = SphereOverlap(static_cast<const btSphereShape&>(b), bPose, a, aPose, answered);
        if (answered) return overlap;
    }
    // GJK on the shapes' cores, the margins added back; no penetration depth is needed.
    btGjkEpaSolver2::sResults results;
    const btVector3 guess = aPose.getOrigin() - bPose.getOrigin();
    if (!btGjkEpaSolver2::Distance(&a, aPose, &b, bPose, guess, results)) {
        return true;   // the cores overlap, or GJK gave up because they just touch
    }
    return results.distance <= a.getMargin() + b.getMargin();
}

// Stops testing once one triangle overlaps; Bullet still walks the rest of the box's triangles.
struct TriangleOverlap final : btTriangleCallback {
    TriangleOverlap(const btConvexShape& shape, const btTransform& pose) : convex(shape), convexPose(pose) {}
    void processTriangle(btVector3* triangle, int, int) override {
        if (found) return;
        btTriangleShape face(triangle[0], triangle[1], triangle[2]);
        face.setMargin(0.0f);
        found = ConvexOverlap(face, btTransform::getIdentity(), convex, convexPose);
    }
    const btConvexShape& convex;
    const btTransform& convexPose;
    bool found = false;
};

bool MeshOverlap(const btConcaveShape& mesh, const btTransform& meshPose, const btConvexShape& convex,
                 const btTransform& convexPose) {
    const btTransform inMesh = meshPose.inverseTimes(convexPose);
    btVector3 min;
    btVector3 max;
    convex.getAabb(inMesh, min, max);
    TriangleOverlap overlap(convex, inMesh);
    mesh.processAllTriangles(&overlap, min, max);
    return overlap.found;
}

} // namespace

bool ShapesOverlap(const btCollisionShape& a, const btTransform& aPose, const btCollisionShape& b,
                   const btTransform& bPose) {
    if (a.isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(a);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            if (ShapesOverlap(*compound.getChildShape(i), aPose * compound.getChildTransform(i), b, bPose)) return true;
        }
        return false;
    }
    if (b.isCompound()) return ShapesOverlap(b, bPose, a, aPose);
    if (a.isConvex() && b.isConvex()) {
        return ConvexOverlap(static_cast<const btConvexShape&>(a), aPose, static_cast<const btConvexShape&>(b), bPose);
    }
    if (a.isConcave() && b.isConvex()) {
        return MeshOverlap(static_cast<const btConcaveShape&>(a), aPose, static_cast<const btConvexShape&>(b), bPose);
    }
    if (a.isConvex() && b.isConcave()) {
        return MeshOverlap(static_cast<const btConcaveShape&>(b), bPose, static_cast<const btConvexShape&>(a), aPose);
    }
    return false;
}

} // namespace Engine
