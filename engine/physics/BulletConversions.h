#pragma once
// Conversions between the engine's math and Bullet's, and the tags Bullet objects carry back to
// their components. For the physics module's own sources: Bullet stays out of public headers.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace Engine::BulletConversions {

// btCollisionObject::getUserIndex() of the objects the physics world creates.
inline constexpr int kBodyObject = 1;       // user pointer: the Rigidbody
inline constexpr int kColliderObject = 2;   // user pointer: the Collider (static or trigger)

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vector3 ToEngine(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion ToEngine(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

} // namespace Engine::BulletConversions
