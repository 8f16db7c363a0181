#pragma once
// What a heap holder needs of the character that carries it: whether it walks (areas wait while it does),
// whether it is dead (a dead character pays nothing), the pause after each single transfer, and the pose
// that lifts a heap held in front. The character's template supplies it.
namespace Gameplay::Heaps {

class IHeapHolderOwner {
public:
    virtual ~IHeapHolderOwner() = default;

    virtual bool IsMoving() const = 0;           // moving and not stopped
    virtual bool IsDead() const = 0;
    virtual float ActionInterval() const = 0;    // seconds after each transfer of the heap and trash routines
    // 0 (arms down) .. 1 (arms up holding the heap in front), tweened by the holder.
    virtual void SetHeapOnHandWeight(float /*weight*/) {}
};

} // namespace Gameplay::Heaps
