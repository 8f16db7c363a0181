#pragma once
// What OnCollisionEnter/OnCollisionExit hand to the components of a collider's own object: the
// other collider, its body, where the two touched and how fast they met. Valid during the call only.
#include <array>
#include <span>

#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point{0.0f};        // world position between the two surfaces
    Vector3 normal{0.0f};       // unit, from the other collider towards this one
    float separation = 0.0f;    // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    static constexpr int kMaxContacts = 4;

    Collider* thisCollider = nullptr;
    Collider* collider = nullptr;        // the other collider
    Rigidbody* rigidbody = nullptr;      // the other collider's body; null when it is static
    // The other body's velocity minus this one's: taken before the step that made the contact on
    // enter (the speed of the impact), and at the end of the step on exit.
    Vector3 relativeVelocity{0.0f};
    std::array<ContactPoint, kMaxContacts> contacts{};
    int contactCount = 0;                // 0 on exit

    std::span<const ContactPoint> Contacts() const {
        return {contacts.data(), static_cast<size_t>(contactCount)};
    }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

} // namespace Engine
