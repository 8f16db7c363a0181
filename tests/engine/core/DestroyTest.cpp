/*
 * Checks when destroyed objects and components go away, in what order their last calls run, and
 * what handles and events see in between. A recorder component writes each lifecycle call to a
 * shared log, and a Ref tells whether its target is still there. Destroy only makes a request that
 * a later World::Step carries out, whereas DestroyImmediate runs the calls before it returns. Most
 * tests therefore look once before and once after a step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"

using namespace Engine;
using namespace EngineTests;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndHandlesThenReadGone) {
    CallLog log;
    World world;
    auto& object = world.CreateObject("A");
    auto& recorder = AddRecorder(object, log, "a");
    // The handles are made while their targets live; after the step the plain references must not
    // be used, and only the handles can be asked.
    Ref<SceneObject> objectRef(object);
    Ref<Recorder> componentRef(recorder);
    recorder.onUpdate = [&](Recorder& self) {
        self.GetWorld().Destroy(self.GetSceneObject());
        EXPECT_TRUE(objectRef) << "still there until the end of the frame";
    };
    world.Step(kFrame);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(log.back(), "a:OnDestroy");
    EXPECT_EQ(Only(log, ":LateUpdate").size(), 1u) << "late calls still run in the frame of the request";
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Destroy, ImmediateRunsTheCallsNowAndDetachesFromTheParent) {
    CallLog log;
    World world;
    auto& parent = world.CreateObject("Parent");
    auto& child = world.CreateObject("Child", &parent.GetTransform());
    AddRecorder(child, log, "child");
    Ref<SceneObject> childRef(child);
    world.DestroyImmediate(child);
    // The handle reads gone at once, with no step in between.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(parent.GetTransform().GetChildCount(), 0);
    EXPECT_EQ(log, (CallLog{"child:Awake", "child:OnEnable", "child:OnDisable", "child:OnDestroy"}));
    // A frame must still run normally after an object was destroyed outside of one.
    world.Step(kFrame);
}

TEST(Destroy, ChildrenGoWithTheirParentDisabledFirstThenDestroyed) {
    CallLog log;
    World world;
    auto& parent = world.CreateObject("Parent");
    AddRecorder(parent, log, "parent");
    AddRecorder(world.CreateObject("Child", &parent.GetTransform()), log, "child");
    log.clear();
    world.Destroy(parent);
    world.Step(kFrame);
    // The step also logs the frame's ordinary calls, so only the last four entries are compared.
    // The whole branch is disabled, parent first, before the first OnDestroy runs.
    const CallLog tail(log.end() - 4, log.end());
    EXPECT_EQ(tail, (CallLog{"parent:OnDisable", "child:OnDisable", "parent:OnDestroy", "child:OnDestroy"}));
}

TEST(Destroy, DuringAnEventRaiseLeavesTheRaiseIntact) {
    World world;
    Event<> event;
    auto& first = world.CreateObject("First");
    auto& second = world.CreateObject("Second");
    Ref<SceneObject> secondRef(second);
    int calls = 0;
    event.Subscribe([&] { ++calls; world.DestroyImmediate(second); });
    // Both handlers belong to the event and not to the destroyed object, so the second still runs,
    // and by then the handle already reads gone.
    event.Subscribe([&] { ++calls; EXPECT_FALSE(secondRef); });
    event.Raise();
    EXPECT_EQ(calls, 2);
    (void)first;
    world.Step(kFrame);
}

TEST(Destroy, ComponentAloneLeavesItsObject) {
    CallLog log;
    World world;
    auto& object = world.CreateObject("A");
    auto& recorder = AddRecorder(object, log, "a");
    // The overload for a component takes only that component; the object stays and is still
    // counted below.
    world.Destroy(recorder);
    EXPECT_NE(object.GetComponent<Recorder>(), nullptr) << "gone only at the end of the frame";
    world.Step(kFrame);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(Destroy, WithADelayWaitsForGameTime) {
    World world;
    auto& object = world.CreateObject("A");
    Ref<SceneObject> ref(object);
    world.Destroy(object, 0.05f);
    world.Step(0.02f);
    world.Step(0.02f);
    // 0.04 s have passed, short of the 0.05 s delay; the next step brings it to 0.06 s.
    EXPECT_TRUE(ref);
    world.Step(0.02f);
    EXPECT_FALSE(ref);
}

namespace {

struct Listener : Component {
    int calls = 0;
    void Heard() { ++calls; }
};

struct ListenCase {
    const char* name;
    std::function<void(World&, Listener&)> destroy;
};

// Three routes to the same end: through its object, by itself, or as part of its parent's branch.
// The last one needs the listener's object to have a parent, so the test gives it one in all
// cases.
const ListenCase kListenCases[] = {
    {"object now", [](World& world, Listener& listener) { world.DestroyImmediate(listener.GetSceneObject()); }},
    {"component now", [](World& world, Listener& listener) { world.DestroyImmediate(listener); }},
    {"parent now", [](World& world, Listener& listener) { world.DestroyImmediate(listener.GetTransform().GetParent()->GetSceneObject()); }},
};

} // namespace

// Destroyed components keep their memory until the end of the frame; what they listened to must not reach them meanwhile.
TEST(Destroy, AComponentsListeningEndsWithItsDestroyCalls) {
    for (const ListenCase& listenCase : kListenCases) {
        World world;
        Event<> event;
        Event<int> valued;
        auto& parent = world.CreateObject("Parent");
        auto& listener = world.CreateObject("Listener", &parent.GetTransform()).AddComponent<Listener>();
        int lambdaCalls = 0;
        listener.Listen(event, &listener, &Listener::Heard);
        // The lambda does not touch the listener, but Listen ties it to that component's life all
        // the same.
        listener.Listen(valued, [&](int) { ++lambdaCalls; });
        event.Raise();
        valued.Raise(1);
        listenCase.destroy(world, listener);
        event.Raise();
        valued.Raise(2);
        // This reads a component that has been destroyed, which works only because its memory
        // lasts until the end of the frame. The step has to stay after these checks.
        EXPECT_EQ(listener.calls, 1) << listenCase.name;
        EXPECT_EQ(lambdaCalls, 1) << listenCase.name;
        EXPECT_FALSE(event.HasSubscribers()) << listenCase.name;
        world.Step(kFrame);
    }
}
