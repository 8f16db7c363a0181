/*
 * Makes and removes pets as pairs: one shared PetInfo holds a pet and its leash, and the owner,
 * the spawn list and both events all get that same pointer. TrySpawn builds the pet, then the
 * leash, registers the pair and then listens for the pet's two death signals. The first signal
 * takes off the leash and the second removes the pet. Deaths, direct requests and ClearAllPets all
 * end in the Despawn that takes a PetInfoPtr, which does nothing for a pair that is not in the
 * list.
 */
#include "game/pets/spawn/PetSpawner.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/infrastructure/providers/PrefabProvider.h"
#include "game/pets/Pet.h"
#include "game/pets/spawn/RopeLeash.h"

namespace Gameplay::Characters {

namespace {

Engine::Transform* TransformOf(const Engine::Ref<Engine::SceneObject>& object) {
    return object ? &object->GetTransform() : nullptr;
}

} // namespace

void PetSpawner::SetPetParent(Engine::Transform* parent) {
    _petParent = parent ? &parent->GetSceneObject() : nullptr;
}

void PetSpawner::SetRopeParent(Engine::Transform* parent) {
    _ropeParent = parent ? &parent->GetSceneObject() : nullptr;
}

bool PetSpawner::TrySpawn(PetType type, PetStage stage, Pet*& pet, std::optional<Engine::Vector3> spawnPoint,
                          std::shared_ptr<PetState> state) {
    // Cleared first, so every failing return leaves the caller with null and not an old pet.
    pet = nullptr;
    IPetOwner* owner = _petOwner.Get();
    if (!owner) {
        Engine::Log::Error("[PetSpawner] " + GetName() + " has no pet owner to tie a pet to.");
        return false;
    }
    const Providers::PetElement* element = nullptr;
    if (!Providers::PrefabProvider::TryGetPetPrefab(type, stage, element)) return false;

    Engine::World& world = GetWorld();
    Engine::SceneObject* petObject = world.Instantiate(element->Prefab(), TransformOf(_petParent));
    Pet* made = petObject ? petObject->GetComponent<Pet>() : nullptr;
    if (!made) {
        if (petObject) {
            Engine::Log::Error("[PetSpawner] The template '" + element->Prefab() + "' makes no pet.");
            // The object exists by now although it holds no Pet, so it is destroyed to keep a
            // failed spawn from leaving it in the scene.
            world.Destroy(*petObject);
        }
        return false;
    }
    if (spawnPoint) made->SetSpawnPoint(*spawnPoint);
    made->Init(*owner, state ? std::move(state) : std::make_shared<PetState>());

    // A missing or unusable leash does not fail the spawn. The pair is then registered with a null
    // leash, which TakeOffLeash accepts.
    RopeLeash* leash = nullptr;
    if (Engine::SceneObject* leashObject = world.Instantiate(_ropeLeashPrefab, TransformOf(_ropeParent))) {
        leash = leashObject->GetComponent<RopeLeash>();
        if (leash) {
            leash->Init(owner->RopePoint(), made->RopePoint());
        } else {
            Engine::Log::Error("[PetSpawner] The template '" + _ropeLeashPrefab + "' makes no leash.");
            world.Destroy(*leashObject);
        }
    }

    auto info = std::make_shared<PetInfo>(made, leash);
    owner->AddNewPet(info);
    _spawnedPets.push_back(info);
    OnPetSpawn.Raise(info);
    // The entry is keyed by the pet's address. Despawn erases it before the pet is destroyed, so a
    // later pet at the same address starts with its own connections.
    DeathWatch& watch = _deathWatches[made];
    watch.startDie = made->OnStartDie.Connect(this, &PetSpawner::PetStartDied);
    watch.die = made->OnDie.Connect(this, &PetSpawner::PetDied);
    pet = made;
    return true;
}

PetInfoPtr PetSpawner::Find(const Pet& pet) const {
    const auto found = std::find_if(_spawnedPets.begin(), _spawnedPets.end(),
                                    [&pet](const PetInfoPtr& info) { return info->GetPet() == &pet; });
    return found != _spawnedPets.end() ? *found : nullptr;
}

// Ends only its own connection; the other must stay, because PetDied still has to remove the pet,
// which remains listed until then.
void PetSpawner::PetStartDied(Pet& pet) {
    if (const auto watch = _deathWatches.find(&pet); watch != _deathWatches.end()) watch->second.startDie.Disconnect();
    RemoveLeash(pet);
}

void PetSpawner::PetDied(Pet& pet) {
    if (const auto watch = _deathWatches.find(&pet); watch != _deathWatches.end()) watch->second.die.Disconnect();
    Despawn(pet);
}

void PetSpawner::RemoveLeash(Pet& pet) {
    if (const PetInfoPtr info = Find(pet)) TakeOffLeash(*info);
}

void PetSpawner::TakeOffLeash(PetInfo& info) {
    RopeLeash* leash = info.GetRopeLeash();
    // Forgotten before the leash is hidden and destroyed, so a second call finds null and stops. A
    // dying pet takes that path: PetStartDied removes the leash, and Despawn later calls this
    // again for the same pair.
    info.ForgetLeash();
    if (!leash) return;
    Engine::SceneObject& object = leash->GetSceneObject();
    object.SetActive(false);
    object.GetWorld().Destroy(object, kLeashDestroyDelay);
}

void PetSpawner::Despawn(Pet& pet) {
    if (const PetInfoPtr info = Find(pet)) Despawn(info);
}

void PetSpawner::Despawn(const PetInfoPtr& info) {
    if (!info) return;
    if (std::find(_spawnedPets.begin(), _spawnedPets.end(), info) == _spawnedPets.end()) return;
    const PetInfoPtr kept = info;   // the caller's pointer may be the list's own entry
    Pet* pet = kept->GetPet();
    if (pet) _deathWatches.erase(pet);
    if (IPetOwner* owner = _petOwner.Get()) owner->RemovePet(kept);
    TakeOffLeash(*kept);
    if (pet) pet->GetWorld().Destroy(pet->GetSceneObject());
    // The owner's handlers (losing the last pet) may have cleared the list meanwhile.
    const auto entry = std::find(_spawnedPets.begin(), _spawnedPets.end(), kept);
    if (entry != _spawnedPets.end()) _spawnedPets.erase(entry);
    OnPetDespawn.Raise(kept);
}

void PetSpawner::ClearAllPets() {
    // Despawn erases from _spawnedPets, which would invalidate a loop running over the list
    // itself, so the loop runs over a copy.
    const std::vector<PetInfoPtr> pets = _spawnedPets;
    for (const PetInfoPtr& info : pets) Despawn(info);
}

void PetSpawner::OnDestroy() { _deathWatches.clear(); }

} // namespace Gameplay::Characters
