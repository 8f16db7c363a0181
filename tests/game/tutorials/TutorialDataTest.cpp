// The tutorial as authored data: strict reading that names the file and the field, the steps built into
// a level with their references, and the shipped tutorial of the first level.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Templates.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/buildings/UpgradeableObject.h"
#include "game/economy/heaps/Heap.h"
#include "game/gates/LevelGates.h"
#include "game/pets/cages/PetCage.h"
#include "game/shell/LevelLayout.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialElement.h"
#include "game/tutorials/targets/GpsArrowTarget.h"
#include "game/tutorials/targets/HeapTarget.h"
#include "game/tutorials/targets/OpenCageTarget.h"
#include "game/tutorials/targets/TapTarget.h"
#include "game/tutorials/templates/TutorialData.h"
#include "game/tutorials/templates/TutorialTemplate.h"
#include "tests/game/tutorials/TutorialScene.h"

namespace {

using namespace TutorialTesting;
using namespace Gameplay::Tutorials;

// Strict mode is what turns an unknown field into a fault. The file name given here is the one the
// fault messages are expected to repeat.
Engine::JsonReader ReaderOf(std::string_view text) {
    return Engine::JsonReader(Engine::Json::parse(text), "tutorials/test.json", Engine::JsonReader::Mode::Strict);
}

// Returns an empty string when the text is accepted, and the searches in the caller then fail, so
// a missing fault is caught too. Other exception types pass through and fail the test.
std::string FaultOf(std::string_view text) {
    try {
        TutorialData::Read(ReaderOf(text));
    } catch (const Engine::AuthoringError& error) {
        return error.what();
    }
    return "";
}

TEST(TutorialData, AWrongFieldStopsTheLoadNamingTheFileTheFieldAndTheExpectation) {
    struct Case {
        const char* what;
        const char* text;
        const char* path;
        const char* expectation;
    };
    // Each text holds a single mistake, so the reported path can only come from it. Paths count
    // array entries from 0 and go down through nested steps: the bad group of B, the first child
    // of the first step, is /steps/0/steps/0/group.
    const Case cases[] = {
        {"no steps", R"({})", "/steps", "missing"},
        {"an unknown step field", R"({"steps": [{"name": "A", "colour": 1}]})", "/steps/0/colour", "unknown field"},
        {"a step without a name", R"({"steps": [{"order": 1}]})", "/steps/0/name", "missing"},
        {"an unknown kind", R"({"steps": [{"name": "A", "targets": [{"kind": "Dance"}]}]})", "/steps/0/targets/0/kind",
         "expected a target kind"},
        {"a field of another kind", R"({"steps": [{"name": "A", "targets": [{"kind": "Joystick", "count": 2}]}]})",
         "/steps/0/targets/0/count", "unknown field for a Joystick target"},
        {"a change type out of the enumeration",
         R"({"steps": [{"name": "A", "targets": [{"kind": "Resource", "change": "Doubled"}]}]})",
         "/steps/0/targets/0/change", "expected Equal, Added or Subtracted"},
        {"a resource that does not exist",
         R"({"steps": [{"name": "A", "targets": [{"kind": "Resource", "resource": "Gold"}]}]})",
         "/steps/0/targets/0/resource", "Money, Alien or Meat"},
        {"a reference of two kinds",
         R"({"steps": [{"name": "A", "targets": [{"kind": "Tap", "target": {"ui": "B", "player": true}}]}]})",
         "/steps/0/targets/0/target", "one of player, screen and ui"},
        {"a missing reference", R"({"steps": [{"name": "A", "targets": [{"kind": "OpenCage"}]}]})",
         "/steps/0/targets/0/cage", "the cage to open"},
        {"an unknown action", R"({"steps": [{"name": "A", "action": ["Dance"]}]})", "/steps/0/action/0",
         "expected one of ActivateGps"},
        {"a negative delay", R"({"steps": [{"name": "A", "actionDelay": -1}]})", "/steps/0/actionDelay", "seconds"},
        {"a fault in a child step", R"({"steps": [{"name": "A", "steps": [{"name": "B", "group": -2}]}]})",
         "/steps/0/steps/0/group", "0 or more"},
    };
    // Only fragments are compared, so the wording around the file, the path and the expectation
    // can change without breaking the table.
    for (const Case& c : cases) {
        const std::string fault = FaultOf(c.text);
        EXPECT_NE(fault.find("tutorials/test.json"), std::string::npos) << c.what << ": " << fault;
        EXPECT_NE(fault.find(c.path), std::string::npos) << c.what << ": " << fault;
        EXPECT_NE(fault.find(c.expectation), std::string::npos) << c.what << ": " << fault;
    }
}

// Covers both ways of writing an action, a bare name as in preAction and an object with its own
// delay as in postAction.
TEST(TutorialData, StepsKeepTheirTreeAndTheirPhasesFollowTheirActions) {
    const TutorialData data = TutorialData::Read(ReaderOf(R"({"waitTapToPlay": false, "steps": [
        {"name": "A", "order": 3, "group": 1, "text": "HI", "preAction": ["DeactivateGps"],
         "postAction": [{"do": "ActivateGps", "delay": 2}], "postActionDelay": 1,
         "steps": [{"name": "A1"}, {"name": "A2", "customEvent": {"name": "tap", "number": 9}}]},
        {"name": "B", "targets": [{"kind": "Wait", "waitTime": 2}, {"kind": "Joystick", "cleanAfterComplete": false}]}]})"));
    EXPECT_FALSE(data.waitTapToPlay);
    ASSERT_EQ(data.steps.size(), 2u);
    const TutorialStepData& a = data.steps[0];
    EXPECT_EQ(a.settings.order, 3);
    EXPECT_EQ(a.settings.group, 1);
    // The phase flags are not written in the data but follow from which action lists are present:
    // A has preAction and postAction but no action, so only the middle flag is false.
    EXPECT_TRUE(a.settings.doPreAction);
    EXPECT_FALSE(a.settings.doAction);
    EXPECT_TRUE(a.settings.doPostAction);
    ASSERT_EQ(a.postAction.size(), 1u);
    // This is the delay of the single action, 2, which must not be mixed up with the 1 given for
    // the whole phase in postActionDelay.
    EXPECT_FLOAT_EQ(a.postAction[0].delay, 2.0f);
    ASSERT_EQ(a.children.size(), 2u);
    // The presence of a customEvent object is enough to set the flag; its number is carried beside
    // it.
    EXPECT_TRUE(a.children[1].settings.customEvent);
    EXPECT_EQ(a.children[1].settings.customEventNumber, 9);
    ASSERT_EQ(data.steps[1].targets.size(), 2u);
    EXPECT_FALSE(data.steps[1].targets[1].cleanAfterComplete);
}

// The shipped first level with its tutorial, built as the game builds it.
struct LevelScene : TutorialScene {
    // Points authored data at the source tree, so the test reads the shipped files whatever folder
    // it is run from.
    LevelScene() {
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    }
    // The root is set through a static call and outlasts the scene, so it is put back for the
    // tests that run after this one.
    ~LevelScene() { Engine::AuthoredData::SetRoot("assets"); }
};

// Goes the whole way from a layout entry to live steps, and compares references by address, so a
// different object with the same name would not pass.
TEST(TutorialData, TheFirstLevelsTutorialBuildsItsStepsInOrderWithTheirReferences) {
    LevelScene scene;
    // The layout asks for its template by the name "Tutorial", so registration has to come before
    // Instantiate.
    TutorialTemplate::RegisterTemplates();
    // The level's objects the tutorial names, as stand-ins placed before it.
    Engine::SceneObject& level = scene.world.CreateObject("Level");
    // The object's name serves as the id the tutorial refers to, and its place under the level
    // lets it be looked up from there. It is inactive, yet the arrow and the cage target must
    // still find it.
    Engine::SceneObject& cageObject = scene.world.CreateObject("cage-1", &level.GetTransform());
    cageObject.SetActive(false);
    auto& cage = cageObject.AddComponent<Gameplay::Characters::PetCage>();
    // These ids only need to exist for the references to resolve; nothing below checks what they
    // hold.
    for (const char* id : {"aliens-near", "home", "larder", "coins-near-home"}) scene.world.CreateObject(id, &level.GetTransform());
    // The grinder with the parts the tutorial names: its build area, feed pad and product pile.
    Engine::SceneObject& grinder = scene.world.CreateObject("grinder", &level.GetTransform());
    grinder.SetActive(false);
    grinder.AddComponent<Gameplay::Objects::UpgradeableObject>();
    // The build area sits directly under the grinder while the feed pad and product sit one level
    // deeper, under Model, so the references to these parts have to follow a path and not just an
    // id.
    scene.world.CreateObject("BuildArea", &grinder.GetTransform());
    Engine::SceneObject& model = scene.world.CreateObject("Model", &grinder.GetTransform());
    scene.world.CreateObject("Feed0", &model.GetTransform());
    auto& product = scene.world.CreateObject("Product", &model.GetTransform()).AddComponent<Gameplay::Heaps::Heap>();
    Engine::SceneObject& gate = Gameplay::Objects::LevelGates::Build(scene.world);
    // The gate comes from its own builder, so it gets the id and the level as parent afterwards.
    // Both must be in place before the layout is instantiated, because references are resolved
    // while the steps are built.
    gate.SetName("boss-gate");
    gate.GetTransform().SetParent(&level.GetTransform());

    const Infrastructure::LevelLayout layout = Infrastructure::LevelLayout::Read(ReaderOf(R"({"objects": [
        {"template": "Tutorial", "id": "tutorial", "parameters": {"file": "tutorials/level_1.json"}}]})"));
    const std::vector<Engine::SceneObject*> built = layout.Instantiate(scene.world, &level.GetTransform());
    ASSERT_EQ(built.size(), 1u);
    const Tutorial& tutorial = *built[0]->GetComponent<Tutorial>();
    const auto& steps = tutorial.TutorialElements();
    // Stops the test before the steps are indexed, and as a lower bound it lets the shipped
    // tutorial grow.
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps[0]->GetName(), "Move");
    EXPECT_EQ(steps[1]->GetName(), "FreeThePet");

    const auto* tap = steps[0]->GetComponent<TapTarget>();
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(tap->GetSettings().moveBetweenPoints) << "the hand drags over the joystick";
    const auto* arrow = steps[1]->GetComponent<GpsArrowTarget>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->TargetTransform(), &cageObject.GetTransform());
    const auto* open = steps[1]->GetComponent<OpenCageTarget>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Cage(), &cage);
    // The heap target may sit on any step, so all are scanned and one match is enough; the test
    // does not depend on the step's position.
    bool watchesTheProduct = false;
    for (const auto& step : steps) {
        if (const auto* heap = step->GetComponent<HeapTarget>()) watchesTheProduct = watchesTheProduct || heap->Heap() == &product;
    }
    EXPECT_TRUE(watchesTheProduct) << "a path names a part of a level object";
}

// Reading succeeds here, since cage-9 is a well-formed reference. The fault arises only in
// BuildSteps, which looks the id up under a level that has no children, and it must still carry
// the path of the field in the data.
TEST(TutorialData, AnIdNotPlacedBeforeTheTutorialIsAFaultNamingTheField) {
    LevelScene scene;
    TutorialTemplate::RegisterTemplates();
    Engine::SceneObject& root = TutorialTemplate::Build(scene.world);
    const TutorialData data = TutorialData::Read(ReaderOf(R"({"steps": [{"name": "Go",
        "targets": [{"kind": "GpsArrow", "target": "cage-9"}]}]})"));
    Engine::SceneObject& level = scene.world.CreateObject("Level");
    try {
        TutorialTemplate::BuildSteps(*root.GetComponent<Tutorial>(), data, &level.GetTransform());
        // Without this line, a build that accepted the unknown id would leave the try block
        // quietly and the test would pass.
        FAIL() << "an unknown id was accepted";
    } catch (const Engine::AuthoringError& error) {
        const std::string fault = error.what();
        EXPECT_NE(fault.find("/steps/0/targets/0/target"), std::string::npos) << fault;
        EXPECT_NE(fault.find("cage-9"), std::string::npos) << fault;
    }
}

TEST(TutorialData, EveryShippedTutorialReadsAndTheFirstEndsWithTheCompletingStep) {
    LevelScene scene;
    // Reads the whole folder, so a mistake in a tutorial other than the first level's fails here
    // too.
    EXPECT_NO_THROW(TutorialData::LoadFolder(TutorialTemplate::kFolder));
    const auto data = TutorialData::Load("tutorials/level_1.json");
    ASSERT_FALSE(data->steps.empty());
    EXPECT_EQ(data->steps.front().name, "Move");
    // The last step is the one with the highest order, not the one written last. The comparison
    // accepts equality, so among equal orders the later entry wins: orders 1, 3, 3 give the third
    // step.
    const TutorialStepData* last = &data->steps.front();
    for (const TutorialStepData& step : data->steps) {
        if (step.settings.order >= last->settings.order) last = &step;
    }
    // A single target is required, so nothing else can hold up the final step; it also guards the
    // index below.
    ASSERT_EQ(last->targets.size(), 1u);
    EXPECT_EQ(last->targets[0].kind, "CompleteTutorial") << "the last step finishes the tutorial, so it never replays";
}

} // namespace
