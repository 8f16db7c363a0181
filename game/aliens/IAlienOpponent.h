#pragma once
// What an alien knows of a pet: the one biting it, and the one an aggressor strikes back at. The pet
// component implements it; aliens find it on a collider's object (or its parents) and hold it only
// through an InterfaceRef, so a destroyed pet reads as gone.
namespace Gameplay::Characters {

class IAlienOpponent {
public:
    virtual ~IAlienOpponent() = default;

    virtual bool IsDead() const = 0;
    // One strike of an aggressor; ignored by a dead pet.
    virtual void TakeDamage(float value) = 0;
};

} // namespace Gameplay::Characters
