#pragma once
// Turns a pet description (breed, stage, state) into a live pet tied to the player: it makes the pet
// from the catalogue's template, initialises it with the owner, ties a leash from the owner's rope
// point to the pet's, and registers the pair with the owner; and it undoes all of it when the pet
// dies (the leash as the health empties, the pet once its death has played out) or is sent back to
// the collection. The collection hands it the level's owner.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/Enums.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/PetInfo.h"
#include "game/pets/PetState.h"

namespace Gameplay::Characters {

class PetSpawner : public Engine::Component {
public:
    using PetType = Infrastructure::PetType;
    using PetStage = Infrastructure::PetStage;

    // The leash is destroyed this long after it is taken off, and hidden at once.
    static constexpr float kLeashDestroyDelay = 0.01f;

    Engine::Event<const PetInfoPtr&> OnPetSpawn;     // the pet and its leash are set up
    Engine::Event<const PetInfoPtr&> OnPetDespawn;   // the pet was removed

    // A builder's wiring: where pets and leashes go (the scene root when unset), and the leash template.
    void SetPetParent(Engine::Transform* parent);
    void SetRopeParent(Engine::Transform* parent);
    void SetRopeLeashPrefab(std::string templateName) { _ropeLeashPrefab = std::move(templateName); }
    void SetPetOwner(IPetOwner& owner) { _petOwner = PetOwnerHandle(owner); }
    IPetOwner* PetOwner() const { return _petOwner.Get(); }

    // False, with no pet, when there is no owner or the catalogue has no pet of that breed and stage
    // (or its template makes no pet). A given spawn point is where the pet should appear; the state
    // is shared with the pet (a new level-0 one when null).
    bool TrySpawn(PetType type, PetStage stage, Pet*& pet, std::optional<Engine::Vector3> spawnPoint,
                  std::shared_ptr<PetState> state);

    // Nothing for a pet this spawner does not hold.
    void Despawn(Pet& pet);
    void Despawn(const PetInfoPtr& info);
    void RemoveLeash(Pet& pet);
    // Every pet this spawner made.
    void ClearAllPets();

    // In spawn order.
    const std::vector<PetInfoPtr>& SpawnedPets() const { return _spawnedPets; }

    void OnDestroy() override;

private:
    void PetStartDied(Pet& pet);
    void PetDied(Pet& pet);
    PetInfoPtr Find(const Pet& pet) const;
    static void TakeOffLeash(PetInfo& info);

    // What the spawner hears from one of its pets: each ends once heard, and both with the despawn.
    struct DeathWatch {
        Engine::Connection startDie;
        Engine::Connection die;
    };

    Engine::Ref<Engine::SceneObject> _petParent;
    Engine::Ref<Engine::SceneObject> _ropeParent;
    std::string _ropeLeashPrefab = "RopeLeash";
    PetOwnerHandle _petOwner;
    std::vector<PetInfoPtr> _spawnedPets;
    std::map<const Pet*, DeathWatch> _deathWatches;
};

} // namespace Gameplay::Characters
