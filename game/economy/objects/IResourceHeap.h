#pragma once
// What a resource's flight into a heap asks of the heap: take the object in (parent it, give it its slot,
// work out where that slot is) and say how flights into it look. Heaps implement it; resources call it.
#include "engine/math/Vector.h"

namespace Gameplay::Resources {

class Resource;

class IResourceHeap {
public:
    virtual ~IResourceHeap() = default;

    // Parents `resource` to the heap, marks it flying and sets NewResourcePosition/NewResourceRotation
    // for it; `changeHeight` grows the stack by its height.
    virtual void ReceiveResource(Resource& resource, bool changeHeight) = 0;
    // The flight that ReceiveResource began has landed in its slot (or the warp is done): called just
    // before the object raises OnArrived, so its listeners already see it seated. Not called for a flight
    // cut short, nor after Resource::CancelArrival. Heaps learn of arrivals here rather than by
    // subscribing to each flight, which would cost an allocation per transfer.
    virtual void ResourceArrived(Resource& /*resource*/) {}
    // The slot of the object received last, in the heap's local space (rotation as Euler degrees).
    virtual Engine::Vector3 NewResourcePosition() const = 0;
    virtual Engine::Vector3 NewResourceRotation() const = 0;
    virtual Engine::Vector3 ResourceSize() const = 0;   // the local scale objects take in this heap
    virtual float JumpHeight() const = 0;               // world units above the straight way
    virtual float JumpDuration() const = 0;             // seconds, for every flight into it
};

} // namespace Gameplay::Resources
