#pragma once
// What a heap holder's trash routine asks of a bin that swallows whatever the player drops into it: the
// heap it drops into and how long the player stands before it starts. Bins implement it on the component
// beside their trigger.
namespace Gameplay::Heaps {

class Heap;

class ITrashBin {
public:
    virtual ~ITrashBin() = default;

    virtual Heap* TrashHeap() const = 0;
    virtual float ActionDelay() const = 0;   // seconds
};

} // namespace Gameplay::Heaps
