#include "game/shell/LevelFlow.h"

#include <algorithm>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/shell/LevelManagerController.h"
#include "game/shell/LevelTemplate.h"
#include "game/shell/MainController.h"
#include "game/shell/PrefabBasedLevelHolder.h"
#include "game/shell/PrefabBasedLevelManager.h"
#include "game/shell/SceneBasedLevelManager.h"
#include "game/shell/SceneUI.h"
#include "game/shell/SceneUITemplate.h"

namespace Infrastructure {

LevelFlowConfig LevelFlowConfig::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

LevelFlowConfig LevelFlowConfig::Read(const Engine::JsonReader& reader) {
    LevelFlowConfig config;
    RejectUnknownFields(reader, {"baseType", "characterTemplate", "prefabs", "scenes"});
    const Engine::JsonReader baseType = reader.Field("baseType");
    if (baseType.Exists()) {
        std::string name;
        baseType.Get(name);
        const auto parsed = ParseEnum<LevelManagerBaseType>(name);
        if (!parsed) baseType.Fail("expected \"Prefabs\" or \"Scenes\"");
        if (parsed) config.baseType = *parsed;
    }
    reader.Read("characterTemplate", config.characterTemplate);
    if (config.characterTemplate.empty()) reader.Field("characterTemplate").Fail("expected a template name");
    const Engine::JsonReader prefabs = reader.Object("prefabs");
    if (prefabs.Exists()) config.prefabs = std::make_shared<const PrefabsContainer>(PrefabsContainer::Read(prefabs));
    const Engine::JsonReader scenes = reader.Object("scenes");
    if (scenes.Exists()) config.scenes = std::make_shared<const ScenesContainer>(ScenesContainer::Read(scenes));
    const Engine::JsonReader chosen = config.baseType == LevelManagerBaseType::Prefabs ? prefabs : scenes;
    if (!chosen.Exists()) {
        reader.Field(config.baseType == LevelManagerBaseType::Prefabs ? "prefabs" : "scenes")
            .Fail("missing required field for this baseType");
    }
    return config;
}

void RegisterLevelTemplates(const LevelFlowConfig& config) {
    LevelTemplate::RegisterMarkerTemplates();
    std::vector<std::string> registered;
    const auto registerOnce = [&](const std::string& layout) {
        if (layout.empty() || std::ranges::find(registered, layout) != registered.end()) return;
        LevelTemplate::Register(layout, config.characterTemplate);
        registered.push_back(layout);
    };
    for (const std::string& level : config.prefabs->Levels()) registerOnce(level);
    if (config.prefabs->IsDebug()) registerOnce(config.prefabs->DebugLevel());
    for (const SceneReference& scene : config.scenes->AllScenes()) registerOnce(scene.path);
}

void RegisterLevelScenes(Engine::World& world, const LevelFlowConfig& config) {
    Engine::SceneManager& scenes = world.Scenes();
    for (const SceneReference& scene : config.scenes->AllScenes()) {
        const std::string templateName = scene.path;
        scenes.AddToBuildList(scene.name.empty() ? scene.path : scene.name, scene.path,
                              [templateName](Engine::World& w) { w.Instantiate(templateName); });
    }
}

LevelFlowObjects BuildLevelFlow(Engine::World& world) {
    const LevelFlowConfig config = LevelFlowConfig::Load();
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
            object.AddComponent<PrefabBasedLevelManager>().Setup(config.prefabs, &levelParent);
        } else {
            object.AddComponent<SceneBasedLevelManager>().Setup(std::make_shared<ScenesContainer>(*config.scenes));
        }
        object.AddComponent<LevelManagerController>().SetBaseType(config.baseType);
        return object;
    });
    objects.levelManagerController = managerObject.GetComponent<LevelManagerController>();

    objects.sceneUI = &UI::SceneUITemplate::Build(world);

    Engine::SceneObject& mainObject = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& object = w.CreateObject("MainController");
        object.AddComponent<MainController>().Setup({objects.sceneUI, objects.levelManagerController, nullptr});
        return object;
    });
    objects.mainController = mainObject.GetComponent<MainController>();
    return objects;
}

} // namespace Infrastructure
