#pragma once
// What PhysicsWorld::Raycast found: the nearest collider along the ray and where it was hit.
#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};        // the surface's, facing the ray's origin
    float distance = 0.0f;       // from the ray's origin, world units
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;   // the collider's body; null when it is static
};

} // namespace Engine
