#pragma once
// A box-shaped collider: a centre and a size in its object's local space, scaled with the object.
// Level floors, walls and crates use it.
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 GetCenter() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 GetSize() const { return _size; }
    void SetSize(Vector3 size);     // full edge lengths, local units; default (1, 1, 1)

protected:
    Bounds LocalBounds() const override { return {_center, _size * 0.5f}; }
    Vector3 LocalCenter() const override { return _center; }
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) override;

private:
    Vector3 _center{0.0f};
    Vector3 _size{1.0f};
};

} // namespace Engine
