/*
 * Keeps the player's pets in two lists, the stored collection and the team that follows the
 * character, and raises events as pets move between them. When a level has loaded, the collection
 * waits for the level's pet owner to be awake; the first time it loads the saved pets, later it
 * respawns the team for the new owner. A new team member always comes out of the collection, and
 * only once its spawn has succeeded. Paid changes take the price first and alter the pet or the
 * cell count afterwards. Nothing is saved until Load has run.
 */
#include "game/pets/collection/PetCollection.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "game/economy/ResourceHandler.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/Pet.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/pets/spawn/PetSpawner.h"

namespace Gameplay::Characters {

using Infrastructure::Enums::CostType;
using Infrastructure::PlayerSavedData;
using Resources::ResourceHandler;

namespace {

// A type's number is its slot in the settings array, so the known types are those numbered 0, 1
// and 2.
constexpr size_t kKnownTypes = 3;

size_t SettingsSlot(Infrastructure::PetType type) { return static_cast<size_t>(type); }

// The cast to an unsigned size turns a negative number into a huge one, so this single comparison
// rejects values on both sides of the range.
bool IsKnownType(Infrastructure::PetType type) { return SettingsSlot(type) < kKnownTypes; }

} // namespace

// ---------------------------------------------------------------- set-up

void PetCollection::Setup(Infrastructure::ILevelFlow* levelFlow, PetSpawner* spawner,
                          std::shared_ptr<const PetCollectionConfig> config) {
    _levelFlow = levelFlow;
    _petSpawner = spawner;
    // A null config leaves the present one in place; the rest of the class uses it without a
    // check.
    if (config) _config = std::move(config);
}

void PetCollection::SetPetSettings(PetType type, std::shared_ptr<const PetSettingsConfig> settings) {
    if (IsKnownType(type)) _petSettings[SettingsSlot(type)] = std::move(settings);
}

// Loads a type's settings at the first request and keeps them for later ones. An unknown type gets
// shared default settings instead of a failure. The reference may dangle once SetPetSettings
// replaces that type's settings, so don't hold on to it.
const PetSettingsConfig& PetCollection::SettingsOf(PetType type) const {
    static const PetSettingsConfig kFresh;
    if (!IsKnownType(type)) return kFresh;
    std::shared_ptr<const PetSettingsConfig>& settings = _petSettings[SettingsSlot(type)];
    if (!settings) settings = PetSettingsConfig::Load(PetSettingsConfig::PathOf(type));
    return *settings;
}

// ---------------------------------------------------------------- lifecycle

void PetCollection::Awake() { Singleton::Awake(); }

void PetCollection::Start() {
    Infrastructure::ILevelFlow* flow = _levelFlow.Get();
    Engine::Event<>* loaded = flow ? flow->LevelLoadedEvent() : nullptr;
    if (!loaded) return;
    Listen(*loaded, this, &PetCollection::LevelLoaded);
    // A level whose character is already playing has raised its event before we listened.
    Engine::SceneObject* character = flow->LevelCharacter();
    if (character && character->IsActiveInHierarchy()) LevelLoaded();
}

void PetCollection::OnApplicationPause(bool paused) {
    // A paused app may be ended by the system without a quit call, so the pets are saved here as
    // well.
    if (paused && _loaded) SavePets();
}

void PetCollection::OnApplicationQuit() {
    if (_loaded) SavePets();
}

// ---------------------------------------------------------------- start-up

void PetCollection::LevelLoaded() {
    // Read while the level loads, not in the frame a cage first frees a breed.
    for (size_t slot = 0; slot < kKnownTypes; ++slot) SettingsOf(static_cast<Infrastructure::PetType>(slot));
    // A wait left from an earlier level is dropped first, so that only one hand-over runs at a
    // time.
    StopRoutine(_handOver);
    if (!TakeLevelOwner()) _handOver = StartRoutine(HandOverWhenOwnerActive());
}

// The character is created inactive and wakes with its level's first frame, which may follow the level's
// loaded event: its pets are tied on once it is awake.
Engine::Routine PetCollection::HandOverWhenOwnerActive() {
    // The condition does the work itself: TakeLevelOwner is tried again until it returns true, and
    // that successful call has already tied on the pets.
    co_await Engine::WaitUntil([this] { return TakeLevelOwner(); });
}

// Returns true when there is nothing left to wait for, which includes having no owner or no
// spawner. False means only that the owner exists but is not active yet, so the caller should try
// again.
bool PetCollection::TakeLevelOwner() {
    Infrastructure::ILevelFlow* flow = _levelFlow.Get();
    Engine::Component* component = flow ? flow->LevelPetOwner() : nullptr;
    if (!component) {
        // No character to lead pets in this level: nothing to wait for.
        if (flow && flow->HasLevel()) Engine::Log::Warning("[PetCollection] The level's character has no pet owner.");
        return true;
    }
    if (!component->IsActiveAndEnabled()) return false;
    auto* owner = dynamic_cast<IPetOwner*>(component);
    PetSpawner* spawner = _petSpawner.Get();
    if (!owner || !spawner) return true;
    // The loaded event can arrive after Start has already handled the same level; the team must
    // not be spawned twice for one owner.
    if (spawner->PetOwner() == owner) return true;
    // The first owner gets the pets through Load, which spawns the team as it fills it. If
    // TryAddNewPet has loaded them earlier, the code below spawns the team for this owner instead.
    if (!_loaded) {
        spawner->SetPetOwner(*owner);
        Load();
        return true;
    }
    DespawnTeamOfLeftLevel();
    spawner->SetPetOwner(*owner);
    for (const PetRecord& record : _teamPets.Records()) {
        Pet* pet = nullptr;
        // A pet that fails to spawn is passed over, but its record stays in the team and so is
        // still saved.
        if (!SpawnFor(record, std::nullopt, pet)) continue;
        _teamPets.Set(record, pet);
        OnPetUpdatedInTeam.Raise(record, *pet);
    }
    return true;
}

// The pets of the level that was left are taken off before the new character gets its own: the old owner
// is gone, so no one loses a pet by it.
void PetCollection::DespawnTeamOfLeftLevel() {
    PetSpawner* spawner = _petSpawner.Get();
    if (!spawner) return;
    for (const TeamPetMap::Entry& entry : _teamPets) {
        if (Pet* pet = entry.SpawnedPet.Get()) spawner->Despawn(*pet);
    }
}

// Fills both lists from the save, or from the config's starting pets when there is no save or it
// is empty. The adds are told not to save, so loading does not write the store once per pet.
void PetCollection::Load() {
    if (_loaded) {
        Engine::Log::Warning("[PetCollection] The pets are already loaded.");
        return;
    }
    _loaded = true;
    SavedPets saved;
    if (_saver.TryLoadCollectionAndTeam(saved) && !saved.IsEmpty()) {
        for (const PetSavedData& pet : saved.CollectionPets) AddNewToCollection(pet.PetType, pet.PetStage, &pet.PetState, false);
        // Team pets pass through the collection on their way. One that cannot be spawned stays
        // there instead of being lost.
        for (const PetSavedData& pet : saved.TeamPets) AddNewToTeam(pet.PetType, pet.PetStage, &pet.PetState, false);
        return;
    }
    for (const PetSpawnData& pet : _config->StartCollectionPets()) AddNewToCollection(pet.Type(), pet.Stage(), &pet.State(), false);
    for (const PetSpawnData& pet : _config->StartPets()) AddNewToTeam(pet.Type(), pet.Stage(), &pet.State(), false);
}

// ---------------------------------------------------------------- queries

bool PetCollection::HasTeamPlace() const { return _teamPets.Count() < PlayerSavedData::UnblockedPetCellCount(); }

// True when the player can act on a cell: either a stored pet could fill a free place, or the next
// cell can be bought and paid for now.
bool PetCollection::CheckCellAvailable() const {
    const int unlocked = PlayerSavedData::UnblockedPetCellCount();
    if (!_collectionPets.empty() && _teamPets.Count() < unlocked) return true;
    if (!CheckReadyForBuy()) return false;
    const auto& costs = _config->Costs();
    // Cells are unlocked in order, so the unlocked count is also the index of the next one: with
    // two unlocked, the price is costs[2].
    if (unlocked < 0 || unlocked >= static_cast<int>(costs.size())) return false;
    const CostVariant& next = costs[static_cast<size_t>(unlocked)];
    // A free next cell does not light the sign.
    if (next.CostType() != CostType::Resource) return false;
    return ResourceHandler::GetResourceCount(next.Cost().ResourceType()) >= next.Cost().ResourceCount();
}

// With four priced cells, two of them unlocked, cells 0 and 1 are Unlocked, cell 2 is
// AvailableToBuy if CheckReadyForBuy agrees, and cell 3 is Blocked. A price of type Blocked wins
// even below the unlocked count.
PetCollectionCellState PetCollection::CellState(int index) const {
    const auto& costs = _config->Costs();
    if (index < 0 || index >= static_cast<int>(costs.size())) return PetCollectionCellState::Blocked;
    if (costs[static_cast<size_t>(index)].CostType() == CostType::Blocked) return PetCollectionCellState::Blocked;
    const int unlocked = PlayerSavedData::UnblockedPetCellCount();
    if (index < unlocked) return PetCollectionCellState::Unlocked;
    if (index == unlocked && CheckReadyForBuy()) return PetCollectionCellState::AvailableToBuy;
    return PetCollectionCellState::Blocked;
}

bool PetCollection::HasResourceToLevelUp(const PetRecord& record) const {
    // The null test comes first, so an empty record gives false and is never dereferenced.
    return record && HasResourceToLevelUp(SettingsOf(record->Type), record->State->Level);
}

bool PetCollection::HasResourceToLevelUp(const PetSettingsConfig& settings, int level) {
    const PetLevelData& levelData = settings.LevelData();
    return ResourceHandler::GetResourceCount(levelData.CostResource()) >= levelData.GetLevelCost(level);
}

bool PetCollection::HasResourceToEvolution(const PetRecord& record) const {
    return record && HasResourceToEvolution(SettingsOf(record->Type), record->Stage);
}

bool PetCollection::HasResourceToEvolution(const PetSettingsConfig& settings, PetStage stage) {
    const Resources::ResourceCost& cost = settings.Stage(stage).CostToUpgrade();
    return ResourceHandler::GetResourceCount(cost.ResourceType()) >= cost.ResourceCount();
}

bool PetCollection::CanEvolution(const PetRecord& record) const {
    if (!record) return false;
    const int minimum = SettingsOf(record->Type).Stage(record->Stage).MinLevelToNextStage();
    // A negative minimum means the stage cannot be evolved by level at all; without that test
    // every level would pass.
    return minimum >= 0 && record->State->Level >= minimum;
}

// The same rule for a spawned pet, using the settings and state it carries rather than a record.
bool PetCollection::CanEvolution(const Pet& pet) {
    const int minimum = pet.Settings().Stage(pet.CurrentStage()).MinLevelToNextStage();
    return minimum >= 0 && pet.State->Level >= minimum;
}

// ---------------------------------------------------------------- moving pets

void PetCollection::TryAddNewPet(const PetSpawnData& data) {
    // The freed pet joins the stored ones, never replaces them.
    if (!_loaded) Load();
    // With a full team the pet goes to the collection, where it waits without being spawned.
    if (HasTeamPlace()) {
        AddNewToTeam(data.Type(), data.Stage(), &data.State(), true);
    } else {
        AddNewToCollection(data.Type(), data.Stage(), &data.State(), true);
    }
}

void PetCollection::AddNewToCollection(PetType type, PetStage stage, const PetState* state, bool needSave) {
    const PetRecord& record = _collectionPets.emplace_back(std::make_shared<PetInitData>(type, stage, state));
    // Listeners get a copy, because the reference points into the vector and would dangle if a
    // listener added or removed a pet.
    OnPetAddedToCollection.Raise(PetRecord(record));
    if (needSave) SavePets();
}

void PetCollection::AddNewToTeam(PetType type, PetStage stage, const PetState* state, bool needSave) {
    // Does not save yet: the move to the team below does it once, with the pet in its final list.
    AddNewToCollection(type, stage, state, false);
    FromCollectionToTeam(PetRecord(_collectionPets.back()), -1, std::nullopt, needSave);
}

// On failure the pet pointer is null, so callers must test the result before using it.
bool PetCollection::SpawnFor(const PetRecord& record, std::optional<Engine::Vector3> spawnPoint, Pet*& pet) {
    pet = nullptr;
    PetSpawner* spawner = _petSpawner.Get();
    if (!spawner) {
        Engine::Log::Error("[PetCollection] There is no pet spawner to spawn a team pet.");
        return false;
    }
    return spawner->TrySpawn(record->Type, record->Stage, pet, spawnPoint, record->State);
}

// Moves a stored pet to the team. A record that is not in the collection or cannot be spawned
// stays where it is, though a requested save still runs. The index is only passed on to listeners;
// callers with no particular cell give -1.
void PetCollection::FromCollectionToTeam(const PetRecord& record, int index, std::optional<Engine::Vector3> spawnPoint,
                                         bool needSave) {
    const PetRecord kept = record;   // the caller's reference may be the list's own entry
    if (kept && std::find(_collectionPets.begin(), _collectionPets.end(), kept) != _collectionPets.end()) {
        Pet* pet = nullptr;
        if (SpawnFor(kept, spawnPoint, pet)) {
            // Happens only after the spawn, so a failure costs nothing. Listeners hear of the
            // removal first and of the new team member once the team holds it.
            RemoveFromCollection(kept);
            _teamPets.Set(kept, pet);
            OnPetAddedToTeam.Raise(kept, *pet, index);
        }
    }
    if (needSave) SavePets();
}

void PetCollection::FromTeamToCollection(const PetRecord& record) {
    // The copy keeps the record alive while its team entry is removed, even if the caller's
    // reference was that entry's own.
    const PetRecord kept = record;
    if (!_teamPets.Contains(kept)) return;
    Pet* pet = _teamPets.PetOf(kept);
    if (pet) {
        if (PetSpawner* spawner = _petSpawner.Get()) spawner->Despawn(*pet);
    }
    _teamPets.Remove(kept);
    OnPetRemovedFromTeam.Raise(kept, pet);
    _collectionPets.push_back(kept);
    OnPetAddedToCollection.Raise(kept);
    SavePets();
}

void PetCollection::Switch(const PetRecord& collectionPet, const PetRecord& teamPet, int teamIndex) {
    // Both records are copied before anything moves, since the first move alters the list that a
    // reference may point into.
    const PetRecord incoming = collectionPet;
    const PetRecord outgoing = teamPet;
    // The newcomer enters before the other leaves, so listeners briefly see one pet more: a team
    // of three counts four between the two calls.
    FromCollectionToTeam(incoming, teamIndex, std::nullopt, true);
    FromTeamToCollection(outgoing);
}

bool PetCollection::RemoveFromCollection(const PetRecord& record) {
    const auto found = std::find(_collectionPets.begin(), _collectionPets.end(), record);
    if (found == _collectionPets.end()) return false;
    // Erasing may drop the list's last hold on the record, and it also shifts the entries, so
    // listeners get this copy.
    const PetRecord kept = *found;
    _collectionPets.erase(found);
    OnPetRemovedFromCollection.Raise(kept);
    return true;
}

void PetCollection::Remove(const PetRecord& record) {
    const PetRecord kept = record;
    // Brings a team pet back to the collection, so the next step can delete from one list
    // whichever one it started in. For a stored pet this does nothing.
    FromTeamToCollection(kept);
    RemoveFromCollection(kept);
    SavePets();
}

void PetCollection::ClearAll() {
    ClearTeam();
    ClearCollection();
}

void PetCollection::ClearTeam() {
    for (const PetRecord& record : _teamPets.Records()) Remove(record);
}

void PetCollection::ClearCollection() {
    // Remove erases from the collection, which would break a loop running over the list itself.
    const std::vector<PetRecord> records = _collectionPets;
    for (const PetRecord& record : records) Remove(record);
}

// ---------------------------------------------------------------- purchases

bool PetCollection::TryAddTeamCell() {
    // The count doubles as the index of the cell being bought. With two unlocked and costs[2] at
    // 50, 50 is taken and the count becomes three.
    const int unlocked = PlayerSavedData::UnblockedPetCellCount();
    const auto& costs = _config->Costs();
    if (unlocked < 0 || unlocked >= static_cast<int>(costs.size())) return false;
    const CostVariant& next = costs[static_cast<size_t>(unlocked)];
    // A free cell still goes through the purchase below, with an amount of zero and the resource
    // kind it names.
    const int amount = next.CostType() == CostType::Free ? 0 : next.Cost().ResourceCount();
    if (!ResourceHandler::TrySubtractResource(next.Cost().ResourceType(), amount, true)) return false;
    PlayerSavedData::SetUnblockedPetCellCount(unlocked + 1);
    return true;
}

bool PetCollection::TryUpLevel(const PetRecord& record) {
    if (!record) return false;
    const PetSettingsConfig& settings = SettingsOf(record->Type);
    // With a MaxLevel of 10, a pet at level 8 can still be raised to 9, and one at 9 is refused.
    const int level = record->State->Level;
    // Levels run 0 .. MaxLevel - 1: the last one has nothing to buy.
    if (level >= settings.MaxLevel() - 1) return false;
    const PetLevelData& levelData = settings.LevelData();
    // The price depends on the level the pet has now. If it cannot be paid, the method leaves with
    // the record untouched.
    if (!ResourceHandler::TrySubtractResource(levelData.CostResource(), levelData.GetLevelCost(level), true)) return false;
    record->State->Level = settings.ClampedLevel(level + 1);
    // Only a team pet has a spawned body to tell; a stored pet just has the new level in its
    // record.
    if (Pet* pet = _teamPets.PetOf(record)) pet->AddLevelCallback();
    SavePets();
    return true;
}

// Raises the record's stage only; the spawned pet is exchanged later by EvolutionComplete. Force
// skips the level and the price, but not the check for a last stage.
bool PetCollection::TryEvolution(const PetRecord& record, bool force) {
    if (!record) return false;
    const PetSettingsConfig& settings = SettingsOf(record->Type);
    if (!force && !CanEvolution(record)) return false;
    // With three stages, numbered 0 to 2, a pet at stage 2 has nothing to become.
    if (static_cast<int>(record->Stage) >= static_cast<int>(settings.Stages().size()) - 1) return false;
    if (!force) {
        const Resources::ResourceCost& cost = settings.Stage(record->Stage).CostToUpgrade();
        if (!ResourceHandler::TrySubtractResource(cost.ResourceType(), cost.ResourceCount(), true)) return false;
    }
    record->ChangeStage(static_cast<PetStage>(static_cast<int>(record->Stage) + 1));
    // Saved with the price in one flush: a quit before the replacement keeps the stage that was paid for.
    SavePets();
    return true;
}

void PetCollection::EvolutionComplete(const PetRecord& record) {
    if (record) StartRoutine(ReplaceEvolvedPet(record));
}

// The record is taken by value so that the routine keeps it alive across the wait.
Engine::Routine PetCollection::ReplaceEvolvedPet(PetRecord record) {
    co_await Engine::WaitForSeconds(_config->EvolutionCompleteDelay());
    // The pet may have left the team during the wait. Its record already has the new stage, so
    // there is nothing more to exchange.
    if (!_teamPets.Contains(record)) co_return;
    std::optional<Engine::Vector3> spawnPoint;
    // Read while the old pet still exists, so that the evolved one appears in the same spot.
    if (Pet* pet = _teamPets.PetOf(record)) spawnPoint = pet->GetTransform().GetPosition();
    AddNewToCollection(record->Type, record->Stage, record->State.get(), true);
    FromCollectionToTeam(PetRecord(_collectionPets.back()), -1, spawnPoint, true);
    // The old record goes last, after the new one has been saved, so at no point does the store
    // lack this pet.
    Remove(record);
}

// ---------------------------------------------------------------- revival and saving

void PetCollection::RespawnPets() {
    bool revived = false;
    for (const PetRecord& record : _teamPets.Records()) {
        const Pet* current = _teamPets.PetOf(record);
        // Living pets are left alone; a record whose pet is dead or missing gets a new one with
        // the record's state.
        if (current && !current->IsDead()) continue;
        Pet* pet = nullptr;
        if (!SpawnFor(record, std::nullopt, pet)) continue;
        _teamPets.Set(record, pet);
        OnPetUpdatedInTeam.Raise(record, *pet);
        revived = true;
    }
    // If nothing was revived, the store is not written.
    if (revived) SavePets();
}

void PetCollection::SavePets() {
    // Before loading, the lists do not hold the stored pets: writing them would erase the player's pets.
    if (!_loaded) {
        Engine::Log::Warning("[PetCollection] The pets are not loaded yet; nothing is saved.");
        return;
    }
    _saver.SaveCollectionAndTeam(_collectionPets, _teamPets);
}

// ---------------------------------------------------------------- developer tools

void PetCollection::DebugSpawnPet(PetType type, PetStage stage) { AddNewToTeam(type, stage, nullptr, true); }

void PetCollection::DebugAddPetToCollection(PetType type, PetStage stage) {
    AddNewToCollection(type, stage, nullptr, true);
}

void PetCollection::DebugToTeamFromCollectionPet(int index) {
    if (index < 0 || index >= static_cast<int>(_collectionPets.size())) return;
    // Passes a copy, because the move erases this very entry from the list.
    FromCollectionToTeam(PetRecord(_collectionPets[static_cast<size_t>(index)]), -1, std::nullopt, true);
}

void PetCollection::DebugFromTeamToCollectionPet(int index) {
    if (PetRecord record = _teamPets.RecordAt(index)) FromTeamToCollection(record);
}

void PetCollection::DebugClearTeam() {
    // Unlike ClearTeam, this keeps the pets: they go back to the collection.
    for (const PetRecord& record : _teamPets.Records()) FromTeamToCollection(record);
}

void PetCollection::DebugClearCollection() {
    const std::vector<PetRecord> records = _collectionPets;
    // Deletes the stored pets for good, and the save is written again after each one.
    for (const PetRecord& record : records) Remove(record);
}

} // namespace Gameplay::Characters
