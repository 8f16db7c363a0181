#include "game/shell/GameScenes.h"

#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/AuthoringError.h"
#include "game/economy/views/ResourceHud.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/pets/collection/PetCollection.h"
#include "game/pets/spawn/PetSpawner.h"
#include "game/shell/LevelFlow.h"
#include "game/shell/LevelManagerController.h"
#include "game/shell/Loader.h"
#include "game/progression/PlayerUpgrades.h"
#include "game/ui/BackpackHudBinder.h"
#include "game/ui/templates/GameHudTemplate.h"

namespace Game {

namespace {

// The pet spawner and the collection outlive the levels: at each level load the collection hands the new
// character to the spawner and spawns the pet team beside it.
void BuildPetCollection(Engine::World& world, Infrastructure::LevelManagerController* levelManagerController) {
    auto config = Gameplay::Characters::PetCollectionConfig::Load();
    world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& object = w.CreateObject("PetCollection");
        auto& spawner = object.AddComponent<Gameplay::Characters::PetSpawner>();
        object.AddComponent<Gameplay::Characters::PetCollection>().Setup(levelManagerController, &spawner, config);
        return object;
    });
}

// The windows over play and the HUD they belong to, selling the same upgrade tables the character uses.
void BuildWindows(Engine::World& world) {
    try {
        auto upgrades = std::make_shared<const Gameplay::Characters::PlayerUpgrades>(Gameplay::Characters::PlayerUpgrades::Load());
        auto owner = Gameplay::Characters::PetOwnerConfig::Load(Gameplay::Characters::PetOwnerConfig::kPath, upgrades);
        UI::GameHudTemplate::Build(world, std::move(upgrades), std::move(owner));
    } catch (const Engine::AuthoringError& error) {
        Engine::Log::Error(std::string("[Windows] ") + error.what());
    }
}

// The game scene: the services, the level flow (controller, managers, level windows, the current
// level with its character), the pet collection, the camera rig, the touch controls, the balance and backpack HUD,
// and the windows with their HUD.
// Wrong level data logs one line and the scene stays without the level flow.
void BuildGameScene(Engine::World& world) {
    if (Engine::Templates::Has(kGameServicesTemplate)) world.Instantiate(kGameServicesTemplate);
    try {
        const Infrastructure::LevelFlowObjects flow = Infrastructure::BuildLevelFlow(world);
        BuildPetCollection(world, flow.levelManagerController);
    } catch (const Engine::AuthoringError& error) {
        Engine::Log::Error(std::string("[Level] ") + error.what());
    }
    world.Instantiate(kCameraRigTemplate);
    world.Instantiate(kTouchControlsTemplate);
    if (Engine::SceneObject* hud = world.Instantiate(UI::ResourcesView::ResourceHud::kTemplateName)) {
        if (auto* view = hud->GetComponent<UI::ResourcesView::ResourceHud>()) hud->AddComponent<UI::BackpackHudBinder>().SetHud(*view);
    }
    BuildWindows(world);
}

} // namespace

void RegisterGameScenes(Engine::World& world) {
    auto& scenes = world.Scenes();
    scenes.AddToBuildList("Loader", "scenes/loader", [](Engine::World& w) {
        w.CreateObject("Loader").AddComponent<Infrastructure::Loader>();
    });
    scenes.AddToBuildList("Game", "scenes/game", BuildGameScene);
}

} // namespace Game
