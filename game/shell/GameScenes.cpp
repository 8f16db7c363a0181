#include "game/shell/GameScenes.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/economy/views/ResourceHud.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/pets/collection/PetCollection.h"
#include "game/pets/spawn/PetSpawner.h"
#include "engine/ui/CanvasGroup.h"
#include "game/infrastructure/DeveloperMode.h"
#include "game/shell/GameServices.h"
#include "game/shell/devtools/DevToolsTemplate.h"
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

// Only in developer runs: the panel over play, its capture switches hiding the resource HUD.
void BuildDeveloperTools(Engine::World& world, const Infrastructure::LevelFlowObjects& flow, Engine::SceneObject* hud) {
    Infrastructure::DevTools::DevToolsTemplate::Parts parts;
    parts.levelManagerController = flow.levelManagerController;
    parts.sceneUi = flow.sceneUI;
    if (hud) {
        auto* group = hud->GetComponent<Engine::UI::CanvasGroup>();
        parts.hidableCanvases.push_back(group ? group : &hud->AddComponent<Engine::UI::CanvasGroup>());
    }
    Infrastructure::DevTools::DevToolsTemplate::Build(world, parts, true);
}

// The game scene: the template provider, the ads, analytics and prompts, the level flow (controller,
// managers, level windows, the current level with its character), the pet collection, the camera rig,
// the touch controls, the balance and backpack HUD, and the windows with their HUD.
// Wrong level data throws AuthoringError out of the scene's build, and the world stops the game on it.
void BuildGameScene(Engine::World& world) {
    if (Engine::Templates::Has(kGameServicesTemplate)) world.Instantiate(kGameServicesTemplate);
    if (Engine::Templates::Has(GameServices::kTemplateName)) world.Instantiate(GameServices::kTemplateName);
    const Infrastructure::LevelFlowObjects flow = Infrastructure::BuildLevelFlow(world);
    BuildPetCollection(world, flow.levelManagerController);
    world.Instantiate(kCameraRigTemplate);
    world.Instantiate(kTouchControlsTemplate);
    Engine::SceneObject* hud = world.Instantiate(UI::ResourcesView::ResourceHud::kTemplateName);
    if (hud) {
        if (auto* view = hud->GetComponent<UI::ResourcesView::ResourceHud>()) hud->AddComponent<UI::BackpackHudBinder>().SetHud(*view);
    }
    BuildWindows(world);
    if (Infrastructure::DeveloperMode::IsOn()) BuildDeveloperTools(world, flow, hud);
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
