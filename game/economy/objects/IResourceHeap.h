#pragma once
// What a resource's flight into a heap asks of the heap: take the object in (parent it, give it its slot,
// work out where that slot is) and say how flights into it look. Heaps implement it; resources call it.
#include "engine/math/Vector.h"

namespace Gameplay::Resources {

class Resource;

class IResourceHeap {
public:
    virtual ~IResourceHeap() = default;

    // Parents `resource` to the heap, subscribes to its OnArrived, marks it flying and sets
    // NewResourcePosition/NewResourceRotation for it; `changeHeight` grows the stack by its height.
    virtual void ReceiveResource(Resource& resource, bool changeHeight) = 0;
    // The slot of the object received last, in the heap's local space (rotation as Euler degrees).
    virtual Engine::Vector3 NewResourcePosition() const = 0;
    virtual Engine::Vector3 NewResourceRotation() const = 0;
    virtual Engine::Vector3 ResourceSize() const = 0;   // the local scale objects take in this heap
    virtual float JumpHeight() const = 0;               // world units above the straight way
    virtual float JumpDuration() const = 0;             // seconds, for every flight into it
};

} // namespace Gameplay::Resources
