#include "game/shell/GameScenes.h"

#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/AuthoringError.h"
#include "game/shell/LevelLayout.h"
#include "game/shell/Loader.h"
#include "game/shell/MainController.h"

namespace Game {

namespace {

// Wrong level data stops the level with its one line; the scene stays without it.
void BuildLevel(Engine::World& world) {
    try {
        const Infrastructure::LevelLayout layout = Infrastructure::LevelLayout::Load(kTestGroundLevel);
        Engine::SceneObject& level = world.CreateObject("Level");
        layout.Instantiate(world, &level.GetTransform());
        world.Instantiate(kCameraRigTemplate);
        world.Instantiate(kTouchControlsTemplate);
        const Infrastructure::LevelLayout::Placement& start = layout.PlayerStart();
        world.Instantiate(kPlayerTemplate, start.position, Engine::Euler(start.rotation));
    } catch (const Engine::AuthoringError& error) {
        Engine::Log::Error(std::string("[Level] ") + error.what());
    }
}

} // namespace

void RegisterGameScenes(Engine::World& world) {
    auto& scenes = world.Scenes();
    scenes.AddToBuildList("Loader", "scenes/loader", [](Engine::World& w) {
        w.CreateObject("Loader").AddComponent<Infrastructure::Loader>();
    });
    scenes.AddToBuildList("Game", "scenes/game", [](Engine::World& w) {
        w.CreateObject("MainController").AddComponent<Infrastructure::MainController>();
        if (Engine::Templates::Has(kGameServicesTemplate)) w.Instantiate(kGameServicesTemplate);
        BuildLevel(w);
    });
}

} // namespace Game
