#include "game/shell/GameScenes.h"

#include "engine/core/World.h"
#include "game/shell/Loader.h"
#include "game/shell/MainController.h"

namespace Game {

void RegisterGameScenes(Engine::World& world) {
    auto& scenes = world.Scenes();
    scenes.AddToBuildList("Loader", "scenes/loader", [](Engine::World& w) {
        w.CreateObject("Loader").AddComponent<Infrastructure::Loader>();
    });
    scenes.AddToBuildList("Game", "scenes/game", [](Engine::World& w) {
        w.CreateObject("MainController").AddComponent<Infrastructure::MainController>();
    });
}

} // namespace Game
