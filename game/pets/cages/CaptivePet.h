#pragma once
// The pet standing in a cage: the procedural pet model with its animator, which pleads ("Salvation")
// while the player frees it. The cage makes it from the catalogue's captive template and destroys it
// once the freed pet has joined the player.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/pets/PetSpawnData.h"

namespace Gameplay::Characters {

class PetAnimator;

class CaptivePet : public Engine::Component {
public:
    // A builder's wiring, before the creation call; otherwise the PetAnimator on this object is taken.
    void SetPetAnimator(PetAnimator& animator);
    PetAnimator* GetPetAnimator() const { return _petAnimator.Get(); }

    void Init(const PetSpawnData& data) { _petSpawnData = data; }
    const PetSpawnData& SpawnData() const { return _petSpawnData; }

    // The pleading pose, on while the player stands in the cage.
    void SetSalvation(bool value);
    bool IsPleading() const { return _pleading; }

    void Awake() override;

private:
    Engine::Ref<PetAnimator> _petAnimator;
    PetSpawnData _petSpawnData;
    bool _pleading = false;
};

} // namespace Gameplay::Characters
