#pragma once
// A ball-shaped collider: a centre in its object's local space and a radius that grows with the
// object's largest scale axis. Zones and pickups use it as a trigger.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    Vector3 GetCenter() const { return _center; }
    void SetCenter(Vector3 center);
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);   // local units; default 0.5

    Bounds GetBounds() const override;

protected:
    Bounds LocalBounds() const override { return {_center, Vector3(_radius)}; }
    Vector3 LocalCenter() const override { return _center; }
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) override;

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;
};

} // namespace Engine
