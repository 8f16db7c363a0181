#pragma once
// What a pet and its spawner need from the character that leads the pets: where leashes start, the
// leash length and the upgrade values, whether the character is moving, the pets on leashes and
// the owner's tuning, the aliens in reach and where a caught one goes. The pet owner component
// implements it; pets reach it through PetOwnerHandle, so an owner that is gone reads as absent
// rather than dangling.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Ref.h"
#include "game/aliens/Alien.h"
#include "game/pets/PetInfo.h"

namespace Gameplay::Characters {

class Alien;
class Pet;
class PetOwnerConfig;

class IPetOwner {
public:
    virtual ~IPetOwner() = default;

    // The component carrying the owner: its object is the character whose position pets follow.
    virtual Engine::Component& OwnerComponent() const = 0;
    virtual Engine::Transform& RopePoint() const = 0;   // where every leash starts
    virtual const PetOwnerConfig& OwnerConfig() const = 0;

    virtual float RopeMaxLength() const = 0;   // the leash length, world units
    virtual float MoveSpeed() const = 0;       // multiplier of the pets' agent speed
    virtual float CaptureSpeed() const = 0;    // multiplier of the pets' damage per second
    // The character is moving, or not stopped.
    virtual bool IsMoving() const = 0;

    // In the order they were added; every pet on a leash, this one included.
    virtual std::span<const PetInfoPtr> Pets() const = 0;
    virtual void AddNewPet(const PetInfoPtr& info) = 0;
    virtual void RemovePet(const PetInfoPtr& info) = 0;
    // A straining pet's leash turns nearly inextensible while `value` holds.
    virtual void PetAtMaxLength(Pet& pet, bool value) = 0;

    // Aliens the pets may chase (inside the aggression zone) and bite (inside the attack zone, fitting
    // the backpack), in the order they came; a handle reads as gone once its alien is back in the pool.
    virtual const std::vector<Engine::Ref<Alien>>& AggressionTargets() const = 0;
    virtual const std::vector<Engine::Ref<Alien>>& AttackTargets() const = 0;
    // The attack targets fewer than GroupCapture pets are biting, in order. Fills `into`, cleared first,
    // so a caller's buffer is reused frame after frame.
    virtual void NoOccupiedAttackTargets(std::vector<Engine::Ref<Alien>>& into) const = 0;
    // The backpack has room for `weight` more.
    virtual bool IsBackpackAvailable(int weight) const = 0;
    // A pet brought a killed alien to the character: its body becomes a backpack load, once per alien.
    virtual void GetAlienAsResource(Alien& alien) = 0;

    int PetsCount() const { return static_cast<int>(Pets().size()); }
    Engine::Transform& OwnerTransform() const { return OwnerComponent().GetTransform(); }
    Engine::Vector3 OwnerPosition() const { return OwnerTransform().GetPosition(); }
};

// An owner held across frames: empty once the owner's component is destroyed.
class PetOwnerHandle {
public:
    PetOwnerHandle() = default;
    explicit PetOwnerHandle(IPetOwner& owner) : _owner(&owner), _life(&owner.OwnerComponent()) {}

    IPetOwner* Get() const { return _life ? _owner : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        _owner = nullptr;
        _life.Reset();
    }

private:
    IPetOwner* _owner = nullptr;
    Engine::Ref<Engine::Component> _life;
};

} // namespace Gameplay::Characters
