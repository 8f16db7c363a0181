#pragma once
// A tutorial as authored data (assets/tutorials/*.json): a tree of steps, each with its texts, timings,
// callback actions and the targets it waits for. Reading is strict: a wrong, missing or unknown field
// throws AuthoringError naming the file and the field's JSON path. A step's children come after it in
// the runner's list (depth first), so a tree reads as an outline of the tutorial.
//   { "steps": [
//       { "name": "Move", "order": 0, "group": 0, "text": "DRAG TO WALK",
//         "targets": [ { "kind": "Tap", "target": { "screen": [540, 560] }, "destination": { "screen": [540, 860] } },
//                      { "kind": "Joystick" } ] },
//       { "name": "FreeThePup", "order": 1, "group": 1, "text": "STAND IN THE CAGE",
//         "targets": [ { "kind": "GpsArrow", "target": "cage-1" }, { "kind": "OpenCage", "cage": "cage-1" } ] } ] }
// A reference names a level object by its id ("cage-1", placed before the tutorial; "grinder/Model/Product"
// names a part of it by the path of its children's names), or is one of
// { "player": true } (the character), { "screen": [x, y] } (a point in the 1080 × 1920 canvas units of a
// portrait screen, from the bottom left) or { "ui": "UpgradesButton" } (an interface object found by name
// whenever the target starts).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/Enums.h"
#include "game/tutorials/TutorialElement.h"
#include "game/tutorials/targets/ArrowTarget.h"
#include "game/tutorials/targets/BlackoutTarget.h"
#include "game/tutorials/targets/CameraTarget.h"
#include "game/tutorials/targets/GpsArrowTarget.h"
#include "game/tutorials/targets/ResourceTarget.h"
#include "game/tutorials/targets/TapTarget.h"

namespace Gameplay::Tutorials {

struct TutorialReference {
    enum class Kind { None, Level, Player, Screen, Interface };
    Kind kind = Kind::None;
    std::string name;                  // Level: the object's id; Interface: the object's name
    Engine::Vector2 point{0.0f};       // Screen: canvas units from the bottom left
    Engine::JsonReader node;           // where it was written, for the messages of later faults

    explicit TutorialReference(Engine::JsonReader at) : node(std::move(at)) {}
    bool IsSet() const { return kind != Kind::None; }
};

// One callback of a step's list: a named action, after an optional delay.
struct TutorialAction {
    enum class Kind { ActivateGps, DeactivateGps, ShowCommonCanvas, HideCommonCanvas, CompleteTutorial };
    Kind kind = Kind::ActivateGps;
    float delay = 0.0f;   // seconds
};

// What each kind of target reads beyond its references; kinds with settings of their own use those.
namespace TargetSettings {
struct Wait { float waitTime = 3.0f; };
struct Joystick {};
struct Button {};
struct CompleteTutorial {};
struct AlienCounter { int count = 3; };
struct Trigger { float radius = 1.5f; std::uint32_t mask = 0xffffffffu; };
struct OpenCage { bool showWithCamera = true; bool hasCamera = false; CameraTarget::Settings camera; };
struct Gates {};
struct PlayerUpgrade { int index = 0; };
struct Build {};
struct Heap { bool onReceived = true; };
struct UpgradePet {};
struct WaitPetUpgrade {};
using Any = std::variant<Wait, Joystick, Button, CompleteTutorial, AlienCounter, Trigger, OpenCage, Gates,
                         PlayerUpgrade, UpgradePet, WaitPetUpgrade, Build, Heap,
                         ResourceTarget::Settings, CameraTarget::Settings, GpsArrowTarget::Settings,
                         ArrowTarget::Settings, TapTarget::Settings, BlackoutTarget::Settings>;
} // namespace TargetSettings

struct TutorialTargetData {
    using Settings = TargetSettings::Any;

    std::string kind;
    bool cleanAfterComplete = true;
    Settings settings;
    TutorialReference target;        // what the target is about (most kinds)
    TutorialReference destination;   // Tap: the drag's end
    TutorialReference startPoint;    // Tap: where the hand comes from
    TutorialReference parent;        // GpsArrow: where the arrow stands (the character when absent)
    TutorialReference object;        // Button: the button; OpenCage: the cage; Gates: the gate; Build: the
                                     // building; Heap: the heap
    std::vector<TutorialReference> images;   // Blackout
    Engine::JsonReader node;

    explicit TutorialTargetData(Engine::JsonReader at)
        : target(at.Field("target")), destination(at.Field("destination")), startPoint(at.Field("startPoint")),
          parent(at.Field("parent")), object(at.Field("object")), node(std::move(at)) {}
};

struct TutorialStepData {
    std::string name;
    TutorialElement::Settings settings;
    std::vector<TutorialAction> preAction;
    std::vector<TutorialAction> action;
    std::vector<TutorialAction> postAction;
    std::vector<TutorialTargetData> targets;
    std::vector<TutorialStepData> children;
};

struct TutorialData {
    bool waitForPrefabTutorial = false;
    bool waitTapToPlay = true;
    std::vector<TutorialStepData> steps;
    std::string source;   // the file it was read from

    static TutorialData Read(const Engine::JsonReader& reader);
    // Read once per file and kept: every level load builds from the same record.
    static std::shared_ptr<const TutorialData> Load(std::string_view relativePath);
    // Every file of the folder (relative to the assets), so wrong data stops the game at its start.
    static void LoadFolder(std::string_view relativeFolder);

    // The kinds of target the data may name.
    static std::vector<std::string_view> TargetKinds();
};

} // namespace Gameplay::Tutorials
