/*
 * Checks the order and timing of the calls a component gets, from its creation to its first
 * frames, and how faults inside them are handled. Recorders write each call to a log that is
 * compared entry by entry. Awake and OnEnable run as soon as the object is active, before the
 * adding call returns, while Start and the per-frame calls wait for World::Step. Templates hold
 * back even Awake until the whole hierarchy stands. An ordinary exception is logged and the frame
 * goes on, but an authoring fault is kept and asks the game to quit.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Templates.h"

using namespace Engine;
using namespace EngineTests;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

TEST(Lifecycle, AwakeAndEnableRunInsideAddComponentStartWaitsForTheFrame) {
    CallLog log;
    World world;
    auto& object = world.CreateObject("A");
    AddRecorder(object, log, "a");
    EXPECT_EQ(log, (CallLog{"a:Awake", "a:OnEnable"}));
    world.Step(kFrame);
    EXPECT_EQ(log, (CallLog{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, ComponentCreatedInsideAwakeStartsOnlyAfterTheCreatingCallReturns) {
    CallLog log;
    World world;
    auto& object = world.CreateObject("A");
    // The function passed last runs inside the outer recorder's Awake, so the inner one is created
    // while the outer is only half way through its own start.
    AddRecorder(object, log, "outer", [&](Recorder& outer) {
        AddRecorder(outer.GetSceneObject(), log, "inner");
        log.push_back("outer:AwakeEnds");
    });
    EXPECT_EQ(log, (CallLog{"outer:Awake", "inner:Awake", "inner:OnEnable", "outer:AwakeEnds", "outer:OnEnable"}));
    world.Step(kFrame);
    // Start follows the order of creation: the outer comes first although the inner was enabled
    // before it.
    EXPECT_EQ(Only(log, ":Start"), (CallLog{"outer:Start", "inner:Start"}));
}

TEST(Lifecycle, DeactivatedBeforeTheFirstFrameStartsWhenActivatedAgain) {
    CallLog log;
    World world;
    auto& object = world.CreateObject("A");
    AddRecorder(object, log, "a");
    object.SetActive(false);
    world.Step(kFrame);
    // Start is put off, not lost: the frame passes the inactive object by, and the call comes in
    // the first frame after activation.
    EXPECT_TRUE(Only(log, ":Start").empty());
    object.SetActive(true);
    world.Step(kFrame);
    // Awake is not repeated. FixedUpdate shows up here because two frames of time have passed; a
    // single frame of this length brings none, as the first test shows.
    EXPECT_EQ(log, (CallLog{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable", "a:Start", "a:FixedUpdate",
                            "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilFirstActivation) {
    CallLog log;
    World world;
    auto& parent = world.CreateObject("Parent");
    parent.SetActive(false);
    auto& child = world.CreateObject("Child", &parent.GetTransform());
    AddRecorder(child, log, "child");
    // Being active itself is not enough: the child waits for its parent, and not even Awake has
    // run.
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (CallLog{"child:Awake", "child:OnEnable"}));
}

TEST(Lifecycle, DisabledComponentGetsNoPerFrameCallsAndStartsWhenEnabled) {
    CallLog log;
    World world;
    auto& recorder = AddRecorder(world.CreateObject("A"), log, "a");
    recorder.SetEnabled(false);
    world.Step(kFrame);
    // Disabling before the first frame holds back Start along with the per-frame calls.
    EXPECT_EQ(log, (CallLog{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    recorder.SetEnabled(true);
    world.Step(kFrame);
    EXPECT_EQ(Only(log, ":Start").size(), 1u);
    EXPECT_EQ(Only(log, ":Update").size(), 1u);
}

TEST(Lifecycle, PassesRunInCreationOrder) {
    CallLog log;
    World world;
    for (const char* name : {"first", "second", "third"}) AddRecorder(world.CreateObject(name), log, name);
    world.Step(kFrame);
    EXPECT_EQ(Only(log, ":Update"), (CallLog{"first:Update", "second:Update", "third:Update"}));
}

TEST(Lifecycle, TemplateHierarchyIsWiredBeforeAnyAwake) {
    CallLog log;
    World world;
    std::string seenChild;
    // The builder captures this test's locals by reference and is stored outside the world, so it
    // has to be unregistered before they go out of scope.
    Templates::Register("TestPair", [&](World& w) -> SceneObject& {
        auto& root = w.CreateObject("Root");
        // Runs in the root's Awake, though it is written before the child is created. It finds the
        // child only because Awake waits until the builder has returned.
        AddRecorder(root, log, "root", [&](Recorder& r) {
            seenChild = r.GetTransform().GetChildCount() > 0 ? r.GetTransform().GetChild(0).GetSceneObject().GetName() : "";
        });
        auto& child = w.CreateObject("Child", &root.GetTransform());
        AddRecorder(child, log, "child");
        EXPECT_TRUE(log.empty()) << "no creation call may run while the template is being built";
        return root;
    });
    auto& parent = world.CreateObject("Parent");
    parent.GetTransform().SetPosition({5, 0, 0});
    SceneObject* instance = world.Instantiate("TestPair", &parent.GetTransform());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(seenChild, "Child");
    EXPECT_EQ(log, (CallLog{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    // The builder gives the root no position, so its place in the world is that of the parent it
    // was put under.
    EXPECT_FLOAT_EQ(instance->GetTransform().GetPosition().x, 5.0f);
    Templates::Unregister("TestPair");
}

TEST(Lifecycle, MissingTemplateLogsAndReturnsNothing) {
    World world;
    ScopedLogCapture capture;
    EXPECT_EQ(world.Instantiate("NoSuchTemplate"), nullptr);
    EXPECT_TRUE(capture.Contains("NoSuchTemplate"));
}

TEST(Lifecycle, AnAuthoringFaultIsKeptAndStopsTheGameWhereOtherFaultsPlayOn) {
    constexpr const char* kCamera = "config/camera.json: /zoom: unknown field";
    constexpr const char* kLevel = "levels/level.json: /objects: expected a \"FinishZone\" entry";
    CallLog log;
    // Each route to a fault gets a world of its own, because a world keeps the first fault it
    // meets.
    World hooked;
    const auto wrongCamera = [&](Recorder&) { throw AuthoringError(kCamera); };
    AddRecorder(hooked.CreateObject("Wrong"), log, "wrong").onUpdate = wrongCamera;
    hooked.Step(kFrame);
    EXPECT_EQ(hooked.AuthoringFault(), kCamera);
    EXPECT_TRUE(hooked.QuitRequested());

    World built;
    built.Scenes().LoadScene(
        built.Scenes().AddToBuildList("Level", "levels/level", [&](World&) { throw AuthoringError(kLevel); }));
    // The scene's builder throws its fault inside the engine; nothing reaches the test as an
    // exception, and the text is read from the world afterwards.
    built.Step(kFrame);
    EXPECT_EQ(built.AuthoringFault(), kLevel) << "a scene's build is stopped the same way";
    EXPECT_TRUE(built.QuitRequested());
    AddRecorder(built.CreateObject("Wrong"), log, "wrong").onUpdate = wrongCamera;
    built.Step(kFrame);
    EXPECT_EQ(built.AuthoringFault(), kLevel) << "the first fault is the one told";
}

TEST(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    CallLog log;
    World world;
    ScopedLogCapture capture;
    auto& thrower = AddRecorder(world.CreateObject("Thrower"), log, "thrower");
    // Any exception other than an authoring fault takes this route: it ends the one call that
    // threw.
    thrower.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    AddRecorder(world.CreateObject("Next"), log, "next");
    world.Step(kFrame);
    // The thrower is not switched off by its fault: it gets its LateUpdate in the same frame, as
    // does the recorder after it.
    EXPECT_EQ(Only(log, ":LateUpdate"), (CallLog{"thrower:LateUpdate", "next:LateUpdate"}));
    // The message names the call and the object, 'Thrower', not the recorder's label in the log.
    EXPECT_TRUE(capture.Contains("Update of 'Thrower': boom"));
}
