#pragma once
// A capsule-shaped collider (a cylinder with round ends) along one local axis: characters stand
// in one. The height is the full length, ends included.
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };

    Vector3 GetCenter() const { return _center; }
    void SetCenter(Vector3 center);
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);   // local units; default 0.5
    float GetHeight() const { return _height; }
    void SetHeight(float height);   // local units; default 2; never shorter than the diameter
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);   // default Y

protected:
    Bounds LocalBounds() const override;
    Vector3 LocalCenter() const override { return _center; }
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) override;

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    Direction _direction = Direction::Y;
};

} // namespace Engine
