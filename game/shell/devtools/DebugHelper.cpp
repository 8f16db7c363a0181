/*
 * Carries out the debug panel's actions by finding their target at the moment of the call. Owner
 * actions walk from the level controller to the current character, while pet actions go through
 * the collection kept in _petCollection. When a target is missing the action does nothing, so
 * buttons can be pressed with no level loaded. Meat goes straight to the ResourceHandler and needs
 * neither.
 */
#include "game/shell/devtools/DebugHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/economy/ResourceHandler.h"
#include "game/pets/collection/PetCollection.h"
#include "game/pets/owner/PetOwner.h"
#include "game/shell/Level.h"
#include "game/shell/LevelManagerBase.h"
#include "game/shell/LevelManagerController.h"
#include "game/shell/PlayerSpawner.h"
#include "game/shell/devtools/CreativeHelper.h"

namespace Infrastructure::DevTools {

void DebugHelper::Setup(const Parts& parts, std::vector<Gameplay::Characters::PetSpawnData> petSpawnDataList) {
    _levelManagerController = parts.levelManagerController;
    _petCollection = parts.petCollection;
    _petSpawnDataList = std::move(petSpawnDataList);
}

void DebugHelper::Start() {
    // Only fills what Setup left null, so references that were passed in win over the scene
    // search.
    if (!_levelManagerController) _levelManagerController = GetWorld().FindFirstObjectOfType<LevelManagerController>();
    if (!_petCollection) _petCollection = GetWorld().FindFirstObjectOfType<Gameplay::Characters::PetCollection>();
}

// Looked up anew on each call and not stored, because the current level and its character can
// change. The first missing link makes the result null.
Gameplay::Characters::PetOwner* DebugHelper::CurrentPetOwner() const {
    LevelManagerController* controller = _levelManagerController.Get();
    LevelManagerBase* manager = controller ? controller->Current() : nullptr;
    Level* level = manager ? manager->CurrentLevel() : nullptr;
    PlayerSpawner* spawner = level ? level->GetPlayerSpawner() : nullptr;
    Engine::SceneObject* character = spawner ? spawner->Character() : nullptr;
    return character ? character->GetComponent<Gameplay::Characters::PetOwner>() : nullptr;
}

void DebugHelper::AddMeatResource(int count) {
    Gameplay::Resources::ResourceHandler::AddResource(Enums::ResourceType::Meat, count, true, {}, true);
}

void DebugHelper::AddPlayerExp(int count) {
    Gameplay::Characters::PetOwner* owner = CurrentPetOwner();
    if (!owner) return;
    // The position passed along lies one unit above the owner's own.
    owner->GetExperience(static_cast<float>(count), owner->GetTransform().GetPosition() + Engine::Vector3(0.0f, 1.0f, 0.0f));
}

void DebugHelper::SpawnPet(int index) {
    Gameplay::Characters::PetCollection* collection = Collection();
    // A full collection ends the call before the index is looked at; an index outside the list is
    // ignored as well.
    if (!collection || !collection->HasPlaceForPets()) return;
    if (index < 0 || index >= static_cast<int>(_petSpawnDataList.size())) return;
    collection->TryAddNewPet(_petSpawnDataList[static_cast<size_t>(index)]);
}

void DebugHelper::UpgradeAllPetInTeam() {
    Gameplay::Characters::PetCollection* collection = Collection();
    if (!collection) return;
    // A copy: each evolution changes the team it walks.
    for (const Gameplay::Characters::PetRecord& record : collection->TeamPets().Records()) {
        // EvolutionComplete follows only a successful TryEvolution, so pets that cannot evolve are
        // passed over and the loop goes on.
        if (collection->TryEvolution(record, true)) collection->EvolutionComplete(record);
    }
}

void DebugHelper::ClearAllPets() {
    Gameplay::Characters::PetCollection* collection = Collection();
    if (!collection) return;
    // The team and the collection are emptied by separate calls, and both are needed to remove
    // every pet.
    collection->ClearTeam();
    collection->ClearCollection();
}

void DebugHelper::SwitchEasyFightMode() {
    if (Gameplay::Characters::PetOwner* owner = CurrentPetOwner()) owner->IsGodModeActive = !owner->IsGodModeActive;
}

void DebugHelper::SwitchShowGUI() {
    if (CreativeHelper* helper = CreativeHelper::Instance()) helper->HideGUI();
}

void DebugHelper::SwitchShowHUD() {
    if (CreativeHelper* helper = CreativeHelper::Instance()) helper->HideHUD();
}

} // namespace Infrastructure::DevTools
