#pragma once
// Puts the level flow into the game scene. The lead's game-scene builder calls
//   Infrastructure::BuildLevelFlow(world);
// which creates, in the scene being built: the level manager controller with the manager of the
// authored kind and its level holder, the SceneUI with its three windows, and the MainController
// that loads the current level at its first frame. The services it calls (ads, analytics, rating)
// are the scene's own (GameServices); without them the flow goes on without advertisements. Its tuning is
// assets/config/levels.json:
//   { "baseType": "Prefabs", "characterTemplate": "Player",
//     "prefabs": { "levels": ["levels/level_1.json", ...], "isDebug": false, "debugLevel": "...",
//                  "levelRandomizerAfterAllLevelsCompleted": true },
//     "scenes":  { "allScenes": [{ "path": "levels/level_1.json", "name": "Level 1" }, ...], ... } }
// Every level is a template built from its layout, registered under the layout's path; the
// templates the layouts name (ground, obstacles, the character) must be registered before.
#include <memory>
#include <string>
#include <string_view>

#include "game/shell/LevelManagerBaseType.h"
#include "game/shell/PrefabsContainer.h"
#include "game/shell/ScenesContainer.h"

namespace Engine {
class JsonReader;
class World;
} // namespace Engine

namespace UI {
class SceneUI;
}

namespace Infrastructure {

class LevelManagerController;
class MainController;

struct LevelFlowConfig {
    static constexpr std::string_view kConfigPath = "config/levels.json";

    LevelManagerBaseType baseType = LevelManagerBaseType::Prefabs;
    std::string characterTemplate = "Player";
    std::shared_ptr<const PrefabsContainer> prefabs = std::make_shared<const PrefabsContainer>();
    std::shared_ptr<const ScenesContainer> scenes = std::make_shared<const ScenesContainer>();

    // Strict: a missing file or a wrong or unknown field throws AuthoringError naming the file and the field.
    static LevelFlowConfig Load(std::string_view relativePath = kConfigPath);
    static LevelFlowConfig Read(const Engine::JsonReader& reader);
};

struct LevelFlowObjects {
    LevelManagerController* levelManagerController = nullptr;
    UI::SceneUI* sceneUI = nullptr;
    MainController* mainController = nullptr;
};

// Registers the marker templates and one template per level the config lists (both kinds), each
// loaded from its layout now and checked as a playable level (PlayableLevelCheck). BuildLevelFlow
// calls it; calling it again re-reads the layouts.
void RegisterLevelTemplates(const LevelFlowConfig& config);
// For "baseType": "Scenes": one build-list scene per listed scene path, building that level's
// template. Call it before the game scene loads (where the build list is made), after
// RegisterLevelTemplates.
void RegisterLevelScenes(Engine::World& world, const LevelFlowConfig& config);

// Loads config/levels.json, registers the level templates and builds the flow's objects in the
// scene being built. A fault in the authored data (a character template that is not registered
// among them) throws AuthoringError before anything is built.
LevelFlowObjects BuildLevelFlow(Engine::World& world);
LevelFlowObjects BuildLevelFlow(Engine::World& world, const LevelFlowConfig& config);

} // namespace Infrastructure
