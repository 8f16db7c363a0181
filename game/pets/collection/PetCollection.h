#pragma once
// Every pet the player has caught: the pet team, spawned in the world on leashes beside the character, and
// the collection, kept as records only. It buys team cells, levels pets up, evolves them, revives dead team
// pets and saves the whole set under "PlayerSavedPets". A scene singleton: cages, the boss area, the pet
// owner and the windows reach it through PetCollection::Instance() and listen to its five events.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/Enums.h"
#include "game/infrastructure/ILevelFlow.h"
#include "game/infrastructure/InterfaceRef.h"
#include "game/infrastructure/Singleton.h"
#include "game/pets/PetSpawnData.h"
#include "game/pets/PetState.h"
#include "game/pets/collection/PetCollectionCellState.h"
#include "game/pets/collection/PetCollectionConfig.h"
#include "game/pets/collection/PetCollectionSaver.h"
#include "game/pets/collection/PetRecord.h"
#include "game/pets/collection/TeamPetMap.h"

namespace Infrastructure {
class ILevelFlow;
} // namespace Infrastructure

namespace Gameplay::Characters {

class IPetOwner;
class Pet;
class PetSettingsConfig;
class PetSpawner;

class PetCollection : public Infrastructure::Singleton<PetCollection> {
public:
    using PetType = Infrastructure::PetType;
    using PetStage = Infrastructure::PetStage;

    // Subscribers run inside the commands, before they save.
    Engine::Event<const PetRecord&> OnPetAddedToCollection;
    Engine::Event<const PetRecord&> OnPetRemovedFromCollection;
    // index: where views insert the new team pet; -1 means at the end.
    Engine::Event<const PetRecord&, Pet&, int> OnPetAddedToTeam;
    // The pet is null when it was already gone (died and removed).
    Engine::Event<const PetRecord&, Pet*> OnPetRemovedFromTeam;
    // The record got a new spawned pet (a revival, or the team spawned again for a new level).
    Engine::Event<const PetRecord&, Pet&> OnPetUpdatedInTeam;

    // Before the creation call. The level flow is followed from the first frame; without one nothing
    // loads by itself (tools and tests call Load once the spawner has an owner).
    void Setup(Infrastructure::ILevelFlow* levelFlow, PetSpawner* spawner,
               std::shared_ptr<const PetCollectionConfig> config);
    // A breed's settings; read from "config/pets/<Type>.json" on first use when none was given.
    void SetPetSettings(PetType type, std::shared_ptr<const PetSettingsConfig> settings);
    const PetSettingsConfig& SettingsOf(PetType type) const;

    // ---- Queries
    const std::vector<PetRecord>& CollectionPets() const { return _collectionPets; }
    const TeamPetMap& TeamPets() const { return _teamPets; }
    const PetCollectionConfig& Config() const { return *_config; }
    PetSpawner* Spawner() const { return _petSpawner.Get(); }

    int AllPetsCount() const { return static_cast<int>(_collectionPets.size()) + _teamPets.Count(); }
    bool HasTeamPlace() const;
    // At most, not below: with MaxCollectionPets of 8 a ninth pet may still be caught.
    bool HasPlaceForPets() const { return AllPetsCount() <= _config->MaxCollectionPets(); }
    // A team cell can be bought only once the player owns at least three pets.
    bool CheckReadyForBuy() const { return AllPetsCount() > 2; }
    // Whether the collection button shows its "available" sign.
    bool CheckCellAvailable() const;
    // Team cell i, 0 <= i < Costs length.
    PetCollectionCellState CellState(int index) const;

    bool HasResourceToLevelUp(const PetRecord& record) const;
    static bool HasResourceToLevelUp(const PetSettingsConfig& settings, int level);
    bool HasResourceToEvolution(const PetRecord& record) const;
    static bool HasResourceToEvolution(const PetSettingsConfig& settings, PetStage stage);
    // A negative MinLevelToNextStage marks a stage with no evolution.
    bool CanEvolution(const PetRecord& record) const;
    static bool CanEvolution(const Pet& pet);

    // ---- Commands ("save" means SavePets)
    // A freed pet: into the team when it has a place, else into the collection; saved.
    void TryAddNewPet(const PetSpawnData& data);
    // A null state gives level 0; the record always gets its own copy.
    void AddNewToCollection(PetType type, PetStage stage, const PetState* state, bool needSave);
    // Does not check the number of team places.
    void AddNewToTeam(PetType type, PetStage stage, const PetState* state, bool needSave);
    // A failed spawn leaves the record in the collection; saved when asked, whether or not it spawned.
    void FromCollectionToTeam(const PetRecord& record, int index, std::optional<Engine::Vector3> spawnPoint,
                              bool needSave);
    // Only for a team record; saved.
    void FromTeamToCollection(const PetRecord& record);
    void Switch(const PetRecord& collectionPet, const PetRecord& teamPet, int teamIndex);
    // The pet is gone for good; saved.
    void Remove(const PetRecord& record);
    bool TryAddTeamCell();
    // False, charging nothing, at the last level or when the balance cannot pay.
    bool TryUpLevel(const PetRecord& record);
    // Raises the record's stage and saves it with the price taken; the spawned pet is replaced later
    // (EvolutionComplete).
    bool TryEvolution(const PetRecord& record, bool force);
    // After EvolutionCompleteDelay seconds, replaces the evolved team pet by a new record and pet in place.
    void EvolutionComplete(const PetRecord& record);
    // Revives dead or missing team pets at the spawner's default place; saves when one was revived.
    void RespawnPets();
    void SavePets();
    void ClearAll();
    void ClearTeam();
    void ClearCollection();

    // ---- Start-up
    // Takes the current level's pet owner for the spawner, then loads; at a later level the team is spawned
    // again beside the new character instead.
    void LevelLoaded();
    // Fills the team and collection from "PlayerSavedPets", or with the start pets; saves nothing. Once only:
    // until then SavePets writes nothing, so the stored pets are never overwritten by empty lists.
    void Load();
    bool IsLoaded() const { return _loaded; }

    // ---- Developer tools
    void DebugSpawnPet(PetType type, PetStage stage);
    void DebugAddPetToCollection(PetType type, PetStage stage);
    void DebugToTeamFromCollectionPet(int index);
    void DebugFromTeamToCollectionPet(int index);
    void DebugClearTeam();
    void DebugClearCollection();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool RemoveFromCollection(const PetRecord& record);
    bool SpawnFor(const PetRecord& record, std::optional<Engine::Vector3> spawnPoint, Pet*& pet);
    void DespawnTeamOfLeftLevel();
    bool TakeLevelOwner();
    Engine::Routine HandOverWhenOwnerActive();
    Engine::Routine ReplaceEvolvedPet(PetRecord record);

    std::shared_ptr<const PetCollectionConfig> _config = std::make_shared<PetCollectionConfig>();
    Infrastructure::InterfaceRef<Infrastructure::ILevelFlow> _levelFlow;
    Engine::Ref<PetSpawner> _petSpawner;
    mutable std::array<std::shared_ptr<const PetSettingsConfig>, 3> _petSettings;
    std::vector<PetRecord> _collectionPets;
    TeamPetMap _teamPets;
    PetCollectionSaver _saver;
    Engine::RoutineHandle _handOver;
    bool _loaded = false;
};

} // namespace Gameplay::Characters
