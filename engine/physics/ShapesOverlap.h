#pragma once
// Whether two Bullet shapes overlap, without the contact points and depths a collision needs:
// what the trigger reports ask after every step. Touching counts as overlapping. Compound shapes
// overlap when any child does; two triangle meshes never overlap each other.
class btCollisionShape;
class btTransform;

namespace Engine {

bool ShapesOverlap(const btCollisionShape& a, const btTransform& aPose, const btCollisionShape& b,
                   const btTransform& bPose);

} // namespace Engine
