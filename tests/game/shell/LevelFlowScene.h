#pragma once
// A game scene with the whole level flow (services, level manager, level windows, main controller)
// over small test levels, in a fresh store. Each level is a layout with a start point, a home point,
// a finish zone and a probe that saves a counter when destroyed, built around a stand-in character
// that counts its respawns and loses its pets on demand. A 540 × 960 screen; input is injected.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "game/economy/ResourceHandler.h"
#include "game/infrastructure/ILevelCharacter.h"
#include "game/shell/Level.h"
#include "game/shell/LevelFlow.h"
#include "game/shell/LevelLayout.h"
#include "game/shell/LevelManagerBase.h"
#include "game/shell/LevelManagerController.h"
#include "game/shell/LevelTemplate.h"
#include "game/shell/PlayerSpawner.h"
#include "game/ui/GameWindow.h"
#include "game/ui/RestartConfirmation.h"
#include "game/ui/LosingWindow.h"
#include "game/ui/MyButton.h"
#include "game/shell/SceneUI.h"
#include "game/ui/VictoryWindow.h"
#include "tests/support/TestStore.h"

namespace Infrastructure::Testing {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr char kCharacterTemplate[] = "TestCharacter";
inline constexpr char kProbeTemplate[] = "SavingProbe";
inline constexpr char kProbeKey[] = "SavingProbe";
inline const Engine::Vector3 kStart{0.0f, 0.0f, -5.0f};
inline const Engine::Vector3 kHome{3.0f, 0.0f, -6.0f};
inline const Engine::Vector3 kFinish{0.0f, 0.0f, 8.0f};

// Stands in for the pet owner.
class TestCharacter : public Engine::Component, public ILevelCharacter {
public:
    void SetHouse(Engine::SceneObject* baseHouse) override {
        house = baseHouse;
        ++houseCalls;
    }
    void Respawn() override { ++respawns; }
    Engine::Event<>& LoseAllPetsEvent() override { return LoseAllPets; }

    Engine::Event<> LoseAllPets;
    Engine::SceneObject* house = nullptr;
    int houseCalls = 0;
    int respawns = 0;
};

// A level object that, like a heap, saves its state when destroyed and reads it when created.
class SavingProbe : public Engine::Component {
public:
    void Awake() override { readAtCreation = Engine::PlayerPrefs::GetInt(kProbeKey, 0); }
    void OnDestroy() override { Engine::PlayerPrefs::SetInt(kProbeKey, readAtCreation + 1); }
    int readAtCreation = -1;
};

inline void RegisterTestTemplates() {
    Engine::Templates::Register(kCharacterTemplate, [](Engine::World& world) -> Engine::SceneObject& {
        return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = w.CreateObject(kCharacterTemplate);
            root.AddComponent<TestCharacter>();
            root.AddComponent<Engine::Rigidbody>().SetKinematic(true);
            auto& body = root.AddComponent<Engine::SphereCollider>();
            body.SetRadius(0.3f);
            body.SetCenter({0.0f, 0.5f, 0.0f});
            return root;
        });
    });
    Engine::Templates::Register(kProbeTemplate, [](Engine::World& world) -> Engine::SceneObject& {
        Engine::SceneObject& probe = world.CreateObject(kProbeTemplate);
        probe.AddComponent<SavingProbe>();
        return probe;
    });
    LevelTemplate::RegisterMarkerTemplates();
}

inline std::string LevelName(int index) { return "levels/test_" + std::to_string(index) + ".json"; }

inline std::string Vector(const Engine::Vector3& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

// Registers the test level `name`; without a home point the character goes home to its start.
inline void RegisterTestLevel(const std::string& name, bool withHome = true) {
    std::string objects = R"({ "template": "SavingProbe", "id": "probe" },
        { "template": "FinishZone", "id": "finish", "position": )" + Vector(kFinish) + R"(, "parameters": { "radius": 1 } })";
    if (withHome) objects += R"(, { "template": "HomePoint", "id": "home", "position": )" + Vector(kHome) + " }";
    const std::string text = R"({ "playerStart": { "position": )" + Vector(kStart) +
                             R"( }, "objects": [ )" + objects + " ] }";
    auto layout = std::make_shared<const LevelLayout>(LevelLayout::Read(
        Engine::JsonReader(Engine::Json::parse(text), name, Engine::JsonReader::Mode::Strict)));
    Engine::Templates::Register(name, [layout, name](Engine::World& world) -> Engine::SceneObject& {
        return LevelTemplate::Build(world, *layout, name, kCharacterTemplate);
    });
}

inline LevelFlowConfig TestConfig(int levelCount, bool randomizer, LevelManagerBaseType baseType) {
    std::vector<std::string> levels;
    std::vector<SceneReference> scenes;
    for (int index = 0; index < levelCount; ++index) {
        RegisterTestLevel(LevelName(index));
        levels.push_back(LevelName(index));
        scenes.push_back({LevelName(index), "Test level " + std::to_string(index), -1});
    }
    LevelFlowConfig config;
    config.baseType = baseType;
    config.characterTemplate = kCharacterTemplate;
    config.prefabs = std::make_shared<const PrefabsContainer>(levels, randomizer);
    config.scenes = std::make_shared<const ScenesContainer>(scenes, randomizer);
    return config;
}

class LevelFlowScene {
public:
    explicit LevelFlowScene(int levelCount = 3, bool randomizer = false,
                            LevelManagerBaseType baseType = LevelManagerBaseType::Prefabs, int seed = 7)
        : LevelFlowScene(TestConfig(levelCount, randomizer, baseType), seed) {}

    LevelFlowScene(const LevelFlowConfig& config, int seed, bool build = true) : config(config) {
        Engine::Random::InitState(seed);
        Gameplay::Resources::ResourceHandler::ResetEntries();
        Engine::UI::Screen::SetSize(world, {540, 960});
        RegisterTestTemplates();
        if (build) Build();
    }

    ~LevelFlowScene() { Gameplay::Resources::ResourceHandler::ResetEntries(); }

    void Build() {
        if (config.baseType == LevelManagerBaseType::Scenes) RegisterLevelScenes(world, config);
        flow = BuildLevelFlow(world, config);
        // The windows' fades end and the first level is ready for the tap.
        Step(kSettle);
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) world.Step(kFrame);
    }

    LevelManagerBase& Manager() const { return *flow.levelManagerController->Current(); }
    Level* CurrentLevel() const { return Manager().CurrentLevel(); }
    PlayerSpawner* Spawner() const { return CurrentLevel() ? CurrentLevel()->GetPlayerSpawner() : nullptr; }
    Engine::SceneObject* Character() const { return Spawner() ? Spawner()->Character() : nullptr; }
    TestCharacter* Pets() const { return Character() ? Character()->GetComponent<TestCharacter>() : nullptr; }
    SavingProbe* Probe() const {
        Level* level = CurrentLevel();
        return level ? level->GetSceneObject().GetComponentInChildren<SavingProbe>(true) : nullptr;
    }
    UI::SceneUI& SceneUI() const { return *flow.sceneUI; }
    UI::Windows::GameWindow& GameWindow() const { return *SceneUI().GetGameWindow(); }
    std::string Window() const { return std::string(SceneUI().ShownWindow()); }

    // A touch on the middle of the screen, down and up.
    void Tap() {
        Touch(Engine::InputEventType::PointerDown);
        Touch(Engine::InputEventType::PointerUp);
    }

    // Presses a window's button as a touch would, then lets the flow answer.
    void Press(UI::Buttons::MyButton* button) {
        ASSERT_NE(button, nullptr);
        button->GetButton()->Press();
        Step(kSettle);
    }
    // RESTART, then YES on its question.
    void PressRestartInGame() {
        Press(GameWindow().RestartButton());
        ASSERT_NE(GameWindow().GetRestartConfirmation(), nullptr);
        Press(GameWindow().GetRestartConfirmation()->YesButton());
    }
    void PressContinue() { Press(SceneUI().GetVictoryWindow()->ContinueButton()); }
    void PressRestartOnLose() { Press(SceneUI().GetLosingWindow()->RestartButton()); }

    void Win() {
        ASSERT_NE(CurrentLevel(), nullptr);
        CurrentLevel()->Win();
        Step(kSettle);
    }
    void Lose() {
        ASSERT_NE(Pets(), nullptr);
        Pets()->LoseAllPets.Raise();
        Step(kSettle);
    }
    // Wins the current level and continues to the next one.
    void CompleteLevel() {
        Win();
        PressContinue();
    }

    // Long enough for a window's delay and fade and the advertisement's continuation.
    static constexpr int kSettle = 60;

    ::Testing::TestStore store;
    Engine::World world;
    LevelFlowConfig config;
    LevelFlowObjects flow;

private:
    void Touch(Engine::InputEventType type) {
        Engine::InputEvent event;
        event.type = type;
        event.position = {270.0f, 480.0f};
        world.InjectInput(event);
        Step();
    }
};

} // namespace Infrastructure::Testing
