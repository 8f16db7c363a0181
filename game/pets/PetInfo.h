#pragma once
// One pet on a leash, as the spawner made it: the pet and its leash. The spawner and the owner share
// the same record (PetInfoPtr), so a leash the spawner removes is gone for the owner too.
#include <memory>

#include "engine/core/Ref.h"

namespace Gameplay::Characters {

class Pet;
class RopeLeash;

class PetInfo {
public:
    PetInfo(Pet* pet, RopeLeash* ropeLeash);

    // Null once destroyed.
    Pet* GetPet() const { return _pet.Get(); }
    RopeLeash* GetRopeLeash() const { return _ropeLeash.Get(); }
    // The leash was taken off (a dying pet): later leash operations on this pet do nothing.
    void ForgetLeash() { _ropeLeash.Reset(); }

private:
    Engine::Ref<Pet> _pet;
    Engine::Ref<RopeLeash> _ropeLeash;
};

using PetInfoPtr = std::shared_ptr<PetInfo>;

} // namespace Gameplay::Characters
