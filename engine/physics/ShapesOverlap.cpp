/*
 * Answers whether two posed Bullet shapes overlap, keeping no state between calls. Compounds are
 * first unpacked child by child, and what remains is sorted by kind. Convex pairs try a
 * closed-form sphere or capsule test and fall back to GJK distance; a mesh against a convex shape
 * becomes a series of triangle tests that go through the same convex path. Distances are compared
 * with <=, which is what makes touching count.
 */
#include "engine/physics/ShapesOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletCollisionCommon.h>

namespace Engine {

namespace {

// Zones are spheres: their usual partners have exact answers cheaper than GJK.
bool SphereOverlap(const btSphereShape& sphere, const btTransform& spherePose, const btConvexShape& other,
                   const btTransform& otherPose, bool& answered) {
    // Set to false only for a partner without a formula here; the returned value then means
    // nothing and the caller has to go on to GJK.
    answered = true;
    const btVector3& center = spherePose.getOrigin();
    const btScalar radius = sphere.getRadius();
    switch (other.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar reach = radius + static_cast<const btSphereShape&>(other).getRadius();
            // Comparing squares gives the same answer without a square root.
            return (center - otherPose.getOrigin()).length2() <= reach * reach;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape&>(other).getHalfExtentsWithMargin();
            const btVector3 local = otherPose.invXform(center);
            // The box point closest to the sphere's centre, found by clamping in the box's own
            // frame. For half extents of 1 and a centre at (3, 0, 0) it is (1, 0, 0), so a radius
            // of 2 just touches. A centre inside the box clamps to itself, giving distance 0 and
            // an overlap.
            const btVector3 nearest(btClamped(local.x(), -half.x(), half.x()), btClamped(local.y(), -half.y(), half.y()),
                                    btClamped(local.z(), -half.z(), half.z()));
            return (local - nearest).length2() <= radius * radius;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(other);
            const btVector3 local = otherPose.invXform(center);
            const int axis = capsule.getUpAxis();
            btVector3 nearest(0.0f, 0.0f, 0.0f);
            // Clamps along the capsule's axis only, leaving the other two at 0, which gives the
            // closest point of the core segment. The capsule's radius is added to the reach
            // instead.
            nearest[axis] = btClamped(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
            const btScalar reach = radius + capsule.getRadius();
            return (local - nearest).length2() <= reach * reach;
        }
        default: answered = false; return false;
    }
}

// The ends of a capsule's core segment, which its margin (its radius) rounds into the capsule.
void CoreSegment(const btCapsuleShape& capsule, const btTransform& pose, btVector3& from, btVector3& to) {
    btVector3 half(0.0f, 0.0f, 0.0f);
    // Half the height of the straight part, without the round caps.
    half[capsule.getUpAxis()] = capsule.getHalfHeight();
    from = pose * -half;
    to = pose * half;
}

// Squared distance between segments p1q1 and p2q2, by clamping the closest points of their lines.
btScalar SegmentDistance2(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
    constexpr btScalar kDegenerate = 1e-12f;
    const btVector3 d1 = q1 - p1;
    const btVector3 d2 = q2 - p2;
    const btVector3 r = p1 - p2;
    const btScalar a = d1.length2();
    const btScalar e = d2.length2();
    const btScalar f = d2.dot(r);
    btScalar s = 0.0f;
    btScalar t = 0.0f;
    // A segment of almost no length is treated as a point, because its squared length would
    // otherwise be a divisor near zero.
    if (a <= kDegenerate && e <= kDegenerate) return r.length2();
    if (a <= kDegenerate) {
        t = btClamped(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= kDegenerate) {
            s = btClamped(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2);
            const btScalar denominator = a * e - b * b;
            // Parallel lines: any point of the first will do, the clamping below finds the pair.
            s = denominator > 0.0f ? btClamped((b * f - c * e) / denominator, btScalar(0), btScalar(1)) : 0.0f;
            // The point of the second line closest to the chosen s. If it falls outside the
            // segment, t moves to that end and s must be solved again for it, since the earlier s
            // belonged to another point.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = btClamped(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1.0f) {
                t = 1.0f;
                s = btClamped((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).length2();
}

// A crowd's bodies are capsules: their pairs are the segments' distance against both radii.
bool CapsuleOverlap(const btCapsuleShape& a, const btTransform& aPose, const btCapsuleShape& b, const btTransform& bPose) {
    btVector3 aFrom;
    btVector3 aTo;
    btVector3 bFrom;
    btVector3 bTo;
    CoreSegment(a, aPose, aFrom, aTo);
    CoreSegment(b, bPose, bFrom, bTo);
    const btScalar reach = a.getMargin() + b.getMargin();
    return SegmentDistance2(aFrom, aTo, bFrom, bTo) <= reach * reach;
}

// Cheap exact tests come first. A sphere may stand on either side, so the second branch swaps the
// arguments; a sphere whose partner has no formula drops through to GJK.
bool ConvexOverlap(const btConvexShape& a, const btTransform& aPose, const btConvexShape& b, const btTransform& bPose) {
    if (a.getShapeType() == CAPSULE_SHAPE_PROXYTYPE && b.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        return CapsuleOverlap(static_cast<const btCapsuleShape&>(a), aPose, static_cast<const btCapsuleShape&>(b), bPose);
    }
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
    // Only a starting direction for the search; it does not decide the answer.
    const btVector3 guess = aPose.getOrigin() - bPose.getOrigin();
    if (!btGjkEpaSolver2::Distance(&a, aPose, &b, bPose, guess, results)) {
        return true;   // the cores overlap, or GJK gave up because they just touch
    }
    // The distance is between the cores, without margins. With margins of 0.04 on both sides,
    // cores 0.07 apart overlap and cores 0.09 apart do not.
    return results.distance <= a.getMargin() + b.getMargin();
}

// Stops testing once one triangle overlaps; Bullet still walks the rest of the box's triangles.
struct TriangleOverlap final : btTriangleCallback {
    TriangleOverlap(const btConvexShape& shape, const btTransform& pose) : convex(shape), convexPose(pose) {}
    void processTriangle(btVector3* triangle, int, int) override {
        if (found) return;
        btTriangleShape face(triangle[0], triangle[1], triangle[2]);
        // A new triangle shape comes with Bullet's default margin, which would thicken the face
        // and report overlaps too early.
        face.setMargin(0.0f);
        // The vertices arrive in the mesh's space, hence the identity pose here and a convex pose
        // that is relative to the mesh.
        found = ConvexOverlap(face, btTransform::getIdentity(), convex, convexPose);
    }
    const btConvexShape& convex;
    const btTransform& convexPose;
    bool found = false;
};

bool MeshOverlap(const btConcaveShape& mesh, const btTransform& meshPose, const btConvexShape& convex,
                 const btTransform& convexPose) {
    // Moving the convex shape into the mesh's frame spares transforming every triangle, and gives
    // the box that limits which triangles are visited. Only the surface is tested: a shape wholly
    // inside a closed mesh, touching no triangle, does not overlap it.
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
            // A child's transform is relative to its compound, so the two poses are chained. The
            // recursion also handles nested compounds, and one without children overlaps nothing.
            if (ShapesOverlap(*compound.getChildShape(i), aPose * compound.getChildTransform(i), b, bPose)) return true;
        }
        return false;
    }
    // Here a is no compound, so swapping brings b into the loop above. Overlap is symmetric, so
    // the order does not change the answer.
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
