/*
 * Writes small level documents into a temporary folder, loads them with LevelLayout, and checks
 * either the objects built in a World or the text of the AuthoringError thrown. The fixture points
 * the shared AuthoredData root at that folder and registers the templates "Beacon" and "Plain", so
 * both must be in place before a test loads or instantiates. Beacon keeps a copy of its state from
 * its Awake call, which lets a test see what had already been applied by then. The last two tests
 * use neither the fixture nor its folder: one loads an authored level from the source tree, the
 * other counts meshes over repeated loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "game/infrastructure/ILevelParameters.h"
#include "game/infrastructure/UniqueID.h"
#include "engine/render/RenderSystem.h"
#include "game/pets/home/BaseHouse.h"
#include "game/shell/LevelBlock.h"
#include "game/shell/LevelLayout.h"
#include "tests/support/TempFolder.h"

namespace Infrastructure {
namespace {

// Remembers what its parameters said and what it saw at its creation call.
class Beacon : public Engine::Component, public ILevelParameters {
public:
    // Names are checked before the value is read, and the failure is raised on the offending field
    // itself, so the message ends its path there: a misspelt "rang" gives
    // /objects/0/parameters/rang.
    void ReadLevelParameters(const Engine::JsonReader& parameters) override {
        for (const auto& [name, field] : parameters.Members()) {
            if (name != "range") field.Fail("unknown field");
        }
        parameters.Read("range", range);
    }
    // Copies are taken here because the final values could not show the order: rangeAtAwake equals
    // the authored 7.5 only if the parameters were read before this call.
    void Awake() override {
        rangeAtAwake = range;
        positionAtAwake = GetTransform().GetPosition();
    }

    float range = 1.0f;
    // Starts at a value that neither the default range of 1 nor an authored range in these tests
    // has, so an Awake that never ran shows up in the comparison.
    float rangeAtAwake = -1.0f;
    Engine::Vector3 positionAtAwake{-1.0f};
};

class LevelLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is shared static state. Setting it here makes a relative path such as
        // levels/level.json resolve inside this test's own folder.
        Engine::AuthoredData::SetRoot(_folder.Path());
        // The template has a scale of its own so that multiplying can be told from replacing: an
        // entry scale of (1, 3, 1) must end as (2, 6, 2).
        Engine::Templates::Register("Beacon", [](Engine::World& world) -> Engine::SceneObject& {
            Engine::SceneObject& object = world.CreateObject("Beacon");
            object.AddComponent<Beacon>();
            object.AddComponent<UniqueID>();
            object.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
            return object;
        });
        // Carries no component that reads parameters, which makes it the template that must refuse
        // a "parameters" field.
        Engine::Templates::Register("Plain", [](Engine::World& world) -> Engine::SceneObject& {
            return world.CreateObject("Plain");
        });
    }
    // Registrations and root outlive the fixture object, so they are undone for whichever test
    // runs next in the same process.
    void TearDown() override {
        Engine::Templates::Unregister("Beacon");
        Engine::Templates::Unregister("Plain");
        Engine::AuthoredData::SetRoot("assets");
    }

    // Each call reuses one file name, so a later document replaces the earlier one. That name also
    // matters to the saved ids, which begin with "level/".
    LevelLayout Write(std::string_view text) {
        _folder.Write("levels/level.json", text);
        return LevelLayout::Load("levels/level.json");
    }

    // The one line a fault stops the load with, or "" when nothing was thrown.
    std::string FaultOf(std::string_view text, bool instantiate = false) {
        // Only AuthoringError is turned into text; an exception of another type leaves this
        // function and fails the test.
        try {
            const LevelLayout layout = Write(text);
            // Loading alone does not look at everything: the tests for unregistered templates and
            // for parameters pass true to get this far. Whatever is built stays in _world, where
            // the caller can count it.
            if (instantiate) layout.Instantiate(_world);
        } catch (const Engine::AuthoringError& error) {
            return error.what();
        }
        return "";
    }

    // Both members are destroyed only after TearDown has run, so the world can still hold objects
    // of a template that is already unregistered.
    Testing::TempFolder _folder;
    Engine::World _world;
};

TEST_F(LevelLayoutTest, BuildsEachEntryInOrderWithItsPlacementIdAndParametersBeforeItsCreationCall) {
    // The first entry sets nearly every field, the second writes its position as an object without
    // "y", and the third gives nothing but a template, so authored values and defaults are checked
    // side by side.
    const LevelLayout layout = Write(R"({
        "playerStart": { "position": [1, 0, -6], "rotation": [0, 90, 0] },
        "objects": [
            { "template": "Beacon", "id": "north", "position": [0, 0, 10], "scale": [1, 3, 1],
              "parameters": { "range": 7.5 } },
            { "template": "Plain", "id": "south", "position": { "x": 2, "z": -10 }, "rotation": [0, 45, 0] },
            { "template": "Beacon" }
        ]
    })");
    EXPECT_EQ(layout.PlayerStart().position, Engine::Vector3(1.0f, 0.0f, -6.0f));
    EXPECT_EQ(layout.PlayerStart().rotation, Engine::Vector3(0.0f, 90.0f, 0.0f));

    // The parent stands away from the origin so that local and world positions differ; with a
    // parent at zero, a mix-up of the two would go unnoticed.
    Engine::SceneObject& level = _world.CreateObject("Level");
    level.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    const auto roots = layout.Instantiate(_world, &level.GetTransform());
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0]->GetName(), "north");
    EXPECT_EQ(roots[0]->GetComponent<UniqueID>()->ID(), "level/north") << "saved under its level's name";
    EXPECT_EQ(roots[0]->GetTransform().GetParent(), &level.GetTransform());
    EXPECT_EQ(roots[0]->GetTransform().GetLocalScale(), Engine::Vector3(2.0f, 6.0f, 2.0f)) << "times the template's own";
    const Beacon* north = roots[0]->GetComponent<Beacon>();
    EXPECT_EQ(north->rangeAtAwake, 7.5f);
    // The entry's (0, 0, 10) plus the parent's (100, 0, 0). Seeing the sum at Awake proves that
    // parenting and placing both came before the creation call.
    EXPECT_EQ(north->positionAtAwake, Engine::Vector3(100.0f, 0.0f, 10.0f)) << "placed in the parent's space";

    EXPECT_EQ(roots[1]->GetName(), "south");
    // The axis left out of the object form counts as 0.
    EXPECT_EQ(roots[1]->GetTransform().GetLocalPosition(), Engine::Vector3(2.0f, 0.0f, -10.0f));
    // Rotations are compared by the angle between them with a small tolerance, since the converted
    // components need not match exactly.
    EXPECT_LT(Engine::Angle(roots[1]->GetTransform().GetLocalRotation(), Engine::Euler(0.0f, 45.0f, 0.0f)), 0.01f);

    EXPECT_EQ(roots[2]->GetName(), "Beacon") << "without an id the template's own name stays";
    EXPECT_EQ(roots[2]->GetComponent<Beacon>()->rangeAtAwake, 1.0f);
}

TEST_F(LevelLayoutTest, TwoLevelsWithTheSameIdSaveApart) {
    // Both files hold the same text, so only the file name can make the saved ids differ.
    const std::string text = R"({ "objects": [ { "template": "Beacon", "id": "grinder" } ] })";
    _folder.Write("levels/level_1.json", text);
    _folder.Write("levels/level_2.json", text);
    // The layout is a temporary that is gone after this statement. The returned pointers stay
    // usable because the objects live in _world.
    const auto first = LevelLayout::Load("levels/level_1.json").Instantiate(_world);
    const auto second = LevelLayout::Load("levels/level_2.json").Instantiate(_world);
    EXPECT_EQ(first.front()->GetName(), second.front()->GetName()) << "the tutorial and the links find it by its id";
    EXPECT_NE(first.front()->GetComponent<UniqueID>()->ID(), second.front()->GetComponent<UniqueID>()->ID());
}

TEST_F(LevelLayoutTest, AWrongFieldStopsTheLoadWithOneLineNamingTheFileAndThePath) {
    // The pointer is the path of the offending value inside the document; an empty one stands for
    // the document as a whole.
    struct FaultCase {
        const char* document;
        const char* pointer;
        const char* expectation;
    };
    // The cases go from the outermost value inwards. A path stops at the value that is wrong: two
    // coordinates blame the whole "position" array, while a string among three numbers blames
    // "scale/1". In the last case the second use of an id is blamed, even though the two entries
    // name different templates.
    const FaultCase cases[] = {
        {R"([])", "", "expected an object"},
        {R"({})", "/objects", "missing required field"},
        {R"({"objects": {}})", "/objects", "expected an array"},
        {R"({"objects": [], "player": {}})", "/player", "unknown field"},
        {R"({"objects": [], "playerStart": {"rotaton": [0, 0, 0]}})", "/playerStart/rotaton", "unknown field"},
        {R"({"objects": [], "playerStart": {"position": [0, 0]}})", "/playerStart/position", "3 elements"},
        {R"({"objects": [7]})", "/objects/0", "expected an object"},
        {R"({"objects": [{"id": "a"}]})", "/objects/0/template", "missing required field"},
        {R"({"objects": [{"template": 3}]})", "/objects/0/template", "expected a string"},
        {R"({"objects": [{"template": ""}]})", "/objects/0/template", "expected a template name"},
        {R"({"objects": [{"template": "Plain", "tint": 1}]})", "/objects/0/tint", "unknown field"},
        {R"({"objects": [{"template": "Plain"}, {"template": "Plain", "position": "here"}]})",
         "/objects/1/position", "expected an array"},
        {R"({"objects": [{"template": "Plain", "scale": [1, "x", 1]}]})", "/objects/0/scale/1", "expected a number"},
        {R"({"objects": [{"template": "Plain", "parameters": [1]}]})", "/objects/0/parameters", "expected an object"},
        {R"({"objects": [{"template": "Plain", "id": "a"}, {"template": "Beacon", "id": "a"}]})", "/objects/1/id",
         "already used"},
    };
    for (const FaultCase& each : cases) {
        const std::string fault = FaultOf(each.document);
        const std::string file = (_folder.Path() / "levels/level.json").string();
        EXPECT_NE(fault.find(file), std::string::npos) << each.document << " gave: " << fault;
        // The added ": " makes the path end where expected. Without it, "/objects/0" would also be
        // found in a message about "/objects/0/template".
        EXPECT_NE(fault.find(std::string(each.pointer) + (*each.pointer ? ": " : "")), std::string::npos)
            << each.document << " gave: " << fault;
        EXPECT_NE(fault.find(each.expectation), std::string::npos) << each.document << " gave: " << fault;
        EXPECT_EQ(fault.find('\n'), std::string::npos);
    }
}

TEST_F(LevelLayoutTest, AMissingOrMalformedFileNamesTheFile) {
    // The array and the object are never closed, so this file fails as JSON before any field is
    // looked at.
    _folder.Write("levels/broken.json", R"({"objects": [)");
    for (const char* file : {"levels/broken.json", "levels/absent.json"}) {
        try {
            LevelLayout::Load(file);
            // Without this line a load that succeeds would pass the test silently, as the only
            // check sits in the catch block.
            ADD_FAILURE() << file << " loaded";
        } catch (const Engine::AuthoringError& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
        }
    }
}

TEST_F(LevelLayoutTest, AnUnregisteredTemplateBuildsNothingAtAll) {
    // The valid entry comes first on purpose: building entries one by one and stopping at the
    // unknown name would leave one extra object behind.
    const size_t before = _world.ObjectCount();
    const std::string fault = FaultOf(R"({"objects": [{"template": "Plain"}, {"template": "Plane"}]})", true);
    EXPECT_NE(fault.find("/objects/1/template: no template named \"Plane\""), std::string::npos) << fault;
    EXPECT_EQ(_world.ObjectCount(), before);
}

TEST_F(LevelLayoutTest, ParametersAreReadStrictlyByTheTemplateThatTakesThem) {
    struct ParameterCase {
        const char* document;
        const char* fault;
    };
    // The first case fails at the "parameters" object because nothing in the template takes it;
    // the other two fail at a single field inside it, one for its name and one for its type.
    const ParameterCase cases[] = {
        {R"({"objects": [{"template": "Plain", "parameters": {"range": 2}}]})",
         "/objects/0/parameters: the template \"Plain\" takes no parameters"},
        {R"({"objects": [{"template": "Beacon", "parameters": {"rang": 2}}]})", "/objects/0/parameters/rang: unknown field"},
        {R"({"objects": [{"template": "Beacon", "parameters": {"range": true}}]})",
         "/objects/0/parameters/range: expected a number"},
    };
    for (auto [document, expected] : cases) {
        const std::string fault = FaultOf(document, true);
        EXPECT_NE(fault.find(expected), std::string::npos) << document << " gave: " << fault;
    }
}

TEST(LevelLayoutAsset, TheTestGroundLoadsWithAGroundAndObstaclesAroundTheStart) {
    // The root points at the source tree just for this load, so the result does not depend on the
    // working directory. There is no fixture here to put it back, hence the call right after.
    Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    const LevelLayout layout = LevelLayout::Load("levels/test_ground.json");
    Engine::AuthoredData::SetRoot("assets");
    int grounds = 0;
    int obstacles = 0;
    for (const auto& entry : layout.Entries()) {
        // Each comparison adds 0 or 1, so these sums are counts.
        grounds += entry.templateName == "Ground";
        obstacles += entry.templateName == "Obstacle";
    }
    EXPECT_EQ(grounds, 1);
    EXPECT_GE(obstacles, 3);
    EXPECT_EQ(layout.PlayerStart().position.y, 0.0f) << "the start stands on the ground's top";
}

} // namespace
} // namespace Infrastructure

TEST(LevelBlocks, LoadingTheSameGroundAndHomeAgainAddsNoMeshes) {
    Engine::World world;
    Infrastructure::LevelBlock::RegisterTemplates();
    Gameplay::Characters::BaseHouse::RegisterTemplate();
    auto& rendering = world.System<Engine::RenderSystem>();
    int meshesAfterFirstLoad = 0;
    // Ground and home are destroyed at the end of each round, so a mesh created anew per load
    // would raise the count from the second round on. The first round only sets the figure to
    // compare with.
    for (int load = 0; load < 10; ++load) {
        Engine::SceneObject* ground = world.Instantiate(Infrastructure::LevelBlock::kGroundTemplate);
        Engine::SceneObject* home = world.Instantiate(Gameplay::Characters::BaseHouse::kTemplateName);
        world.Step(1.0f / 60.0f);
        if (load == 0) meshesAfterFirstLoad = rendering.MeshCount();
        EXPECT_EQ(rendering.MeshCount(), meshesAfterFirstLoad) << "load " << load;
        // Removed at once rather than later, so the next round starts without the previous pair.
        world.DestroyImmediate(*ground);
        world.DestroyImmediate(*home);
    }
}
