/*
 * Turns the level config into a running level flow. The config is read and checked first, then
 * each listed layout becomes a template under its own path, and only then are the scene objects
 * built, because the managers and build-list scenes refer to levels by those paths. The objects
 * are made in dependency order: level holder, manager with its controller, scene UI, and last the
 * main controller, which receives pointers to the two before it. The chosen base type decides
 * which manager component is added, while templates are registered for both kinds.
 */
#include "game/shell/LevelFlow.h"

#include <algorithm>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/shell/LevelLayout.h"
#include "game/shell/LevelManagerController.h"
#include "game/shell/LevelTemplate.h"
#include "game/shell/MainController.h"
#include "game/shell/PlayableLevelCheck.h"
#include "game/shell/PrefabBasedLevelHolder.h"
#include "game/shell/PrefabBasedLevelManager.h"
#include "game/shell/SceneBasedLevelManager.h"
#include "game/shell/SceneUI.h"
#include "game/shell/SceneUITemplate.h"

namespace Infrastructure {

LevelFlowConfig LevelFlowConfig::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

// A section that is absent keeps its default empty container, so both pointers are non-null
// whatever the base type, and RegisterLevelTemplates can walk both lists without testing them.
LevelFlowConfig LevelFlowConfig::Read(const Engine::JsonReader& reader) {
    LevelFlowConfig config;
    reader.RejectUnknownFields({"baseType", "characterTemplate", "prefabs", "scenes"});
    ReadEnum(reader, "baseType", config.baseType);
    reader.Read("characterTemplate", config.characterTemplate);
    if (config.characterTemplate.empty()) reader.Field("characterTemplate").Fail("expected a template name");
    const Engine::JsonReader prefabs = reader.Object("prefabs");
    if (prefabs.Exists()) config.prefabs = std::make_shared<const PrefabsContainer>(PrefabsContainer::Read(prefabs));
    const Engine::JsonReader scenes = reader.Object("scenes");
    if (scenes.Exists()) config.scenes = std::make_shared<const ScenesContainer>(ScenesContainer::Read(scenes));
    const bool byPrefabs = config.baseType == LevelManagerBaseType::Prefabs;
    // Only the section that baseType selects is mandatory: with "Scenes" chosen and only "prefabs"
    // given, the fault is reported at "scenes".
    const Engine::JsonReader chosen = byPrefabs ? prefabs : scenes;
    if (!chosen.Exists()) {
        reader.Field(byPrefabs ? "prefabs" : "scenes").Fail("missing required field for this baseType");
    }
    // With no level to play the game would show an empty world.
    const bool empty = byPrefabs ? config.prefabs->Levels().empty() : config.scenes->AllScenes().empty();
    if (empty) chosen.Field(byPrefabs ? "levels" : "allScenes").Fail("expected at least one level, found none");
    return config;
}

void RegisterLevelTemplates(const LevelFlowConfig& config) {
    LevelTemplate::RegisterMarkerTemplates();
    std::vector<std::string> registered;
    PlayableLevelCheck check;
    const auto registerOnce = [&](const std::string& path) {
        // The same layout may be listed as a prefab, as the debug level and as a scene; the first
        // mention loads it and later ones are skipped. An empty path is passed over without a
        // fault.
        if (path.empty() || std::ranges::find(registered, path) != registered.end()) return;
        auto layout = std::make_shared<const LevelLayout>(LevelLayout::Load(path));
        // Checked before registering, so a layout that makes the check throw does not become a
        // template; layouts earlier in the lists are registered by then.
        check.Check(*layout);
        LevelTemplate::Register(path, std::move(layout), config.characterTemplate);
        registered.push_back(path);
    };
    for (const std::string& level : config.prefabs->Levels()) registerOnce(level);
    // The debug level need not be among the listed levels, so it gets its own registration when
    // debug mode is on.
    if (config.prefabs->IsDebug()) registerOnce(config.prefabs->DebugLevel());
    for (const SceneReference& scene : config.scenes->AllScenes()) registerOnce(scene.path);
}

void RegisterLevelScenes(Engine::World& world, const LevelFlowConfig& config) {
    Engine::SceneManager& scenes = world.Scenes();
    for (const SceneReference& scene : config.scenes->AllScenes()) {
        // Copied into the lambda because the scene builder can run after this config is gone.
        const std::string templateName = scene.path;
        scenes.AddToBuildList(scene.name.empty() ? scene.path : scene.name, scene.path,
                              [templateName](Engine::World& w) { w.Instantiate(templateName); });
    }
}

LevelFlowObjects BuildLevelFlow(Engine::World& world) {
    const Engine::JsonReader reader = Engine::AuthoredData::Open(LevelFlowConfig::kConfigPath);
    // The reader is kept beside the config so that a missing character template can be reported at
    // its field in the file.
    const LevelFlowConfig config = LevelFlowConfig::Read(reader);
    // Without it every level would start without a character, and the player could do nothing.
    if (!Engine::Templates::Has(config.characterTemplate)) {
        reader.Field("characterTemplate")
            .Fail(Engine::Format("no template named \"{0}\" is registered", config.characterTemplate));
    }
    RegisterLevelTemplates(config);
    return BuildLevelFlow(world, config);
}

LevelFlowObjects BuildLevelFlow(Engine::World& world, const LevelFlowConfig& config) {
    LevelFlowObjects objects;
    Engine::SceneObject& holder = world.CreateObject("Levels");
    auto& levelParent = holder.AddComponent<PrefabBasedLevelHolder>();

    Engine::SceneObject& managerObject = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& object = w.CreateObject("LevelManager");
        if (config.baseType == LevelManagerBaseType::Prefabs) {
            // Setup runs inside the Construct callback, so the manager has its levels and parent
            // before its creation call.
            object.AddComponent<PrefabBasedLevelManager>().Setup(config.prefabs, &levelParent);
        } else {
            // The config shares its scenes as const, so this manager gets a container of its own,
            // copied from it.
            object.AddComponent<SceneBasedLevelManager>().Setup(std::make_shared<ScenesContainer>(*config.scenes));
        }
        object.AddComponent<LevelManagerController>().SetBaseType(config.baseType);
        return object;
    });
    objects.levelManagerController = managerObject.GetComponent<LevelManagerController>();

    objects.sceneUI = &UI::SceneUITemplate::Build(world);

    Engine::SceneObject& mainObject = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& object = w.CreateObject("MainController");
        // Both pointers must be filled in by now, since Setup takes their current values; moving
        // this block above the UI or manager would pass null.
        object.AddComponent<MainController>().Setup({objects.sceneUI, objects.levelManagerController, nullptr});
        return object;
    });
    objects.mainController = mainObject.GetComponent<MainController>();
    return objects;
}

} // namespace Infrastructure
