/*
 * Exercises small game helpers: cached waits and delayed callbacks, a dictionary stored as two
 * parallel lists, nearest and child lookups on transforms, and a component that holds a world
 * rotation. The dictionary tests either fill the lists and run the load step by hand or let a
 * JsonReader do both. Tests that depend on time or scene objects build their own World and move it
 * on with Step, so no objects pass from one test to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/storage/AuthoringError.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/FixedRotation.h"
#include "game/infrastructure/Helper.h"
#include "game/infrastructure/SerializedDictionary.h"
#include "game/infrastructure/TransformExtension.h"

using namespace Engine;
using Extensions::TransformExtension;
using Utils::FixedRotation;
using Utils::Helper;
using Utils::SerializedDictionary;

namespace {

constexpr float kFrame = 0.1f;

TEST(Helper, GetWaitHandsOutOneObjectPerDuration) {
    const WaitForSeconds& half = Helper::GetWait(0.5f);
    // Addresses are compared, not values: equal durations must share one object, which also means
    // the returned reference has to stay valid after later calls.
    EXPECT_EQ(&Helper::GetWait(0.5f), &half);
    EXPECT_FLOAT_EQ(half.seconds, 0.5f);
    EXPECT_NE(&Helper::GetWait(0.25f), &half);
}

class Waiter : public Component {};

TEST(Helper, WaitRunsTheCallbackOnceTheTimeHasPassed) {
    World world;
    Waiter& waiter = world.CreateObject("Waiter").AddComponent<Waiter>();
    int calls = 0;
    waiter.StartRoutine(Helper::Wait(0.35f, [&] { ++calls; }));
    // A missing callback is allowed; this second wait runs through the same frames and must end
    // without calling anything.
    waiter.StartRoutine(Helper::Wait(0.35f, nullptr));
    // Three frames add up to 0.3 s, short of 0.35 s. The fourth reaches 0.4 s and fires the
    // callback.
    for (int frame = 0; frame < 3; ++frame) world.Step(kFrame);
    EXPECT_EQ(calls, 0);
    world.Step(kFrame);
    EXPECT_EQ(calls, 1);
    // Five more frames bring the total to 0.9 s, long enough for a repeating wait to show up as a
    // second call.
    for (int frame = 0; frame < 5; ++frame) world.Step(kFrame);
    EXPECT_EQ(calls, 1);
}

TEST(SerializedDictionary, LoadingIgnoresKeysWithoutValuesAndKeepsTheLastOfARepeatedKey) {
    SerializedDictionary<std::string, int> dictionary;
    dictionary["stale"] = 9;
    // Lists pair up by index: a=1, b=2, then a=3 replaces the 1, while "c" and "d" have no value
    // at their index. Loading replaces the old content, so "stale" goes too.
    dictionary.SetLists({"a", "b", "a", "c", "d"}, {1, 2, 3});
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.Count(), 2u);
    EXPECT_EQ(*dictionary.Find("a"), 3);
    EXPECT_EQ(*dictionary.Find("b"), 2);
    EXPECT_FALSE(dictionary.ContainsKey("c"));
    EXPECT_FALSE(dictionary.ContainsKey("stale"));
}

TEST(SerializedDictionary, LoadingIgnoresValuesWithoutKeys) {
    SerializedDictionary<int, std::string> dictionary;
    dictionary.SetLists({7}, {"seven", "eight"});
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.Count(), 1u);
    EXPECT_EQ(*dictionary.Find(7), "seven");
}

TEST(SerializedDictionary, StoringAndLoadingGivesTheSamePairs) {
    SerializedDictionary<int, float> dictionary;
    dictionary[3] = 0.5f;
    dictionary[1] = 2.0f;
    dictionary.OnBeforeSerialize();
    // Keys come out in ascending order although 3 was added first, and the values follow their
    // keys: 1 with 2.0, 3 with 0.5.
    EXPECT_EQ(dictionary.Keys(), (std::vector<int>{1, 3}));
    EXPECT_EQ(dictionary.Values(), (std::vector<float>{2.0f, 0.5f}));

    SerializedDictionary<int, float> loaded;
    loaded.SetLists(dictionary.Keys(), dictionary.Values());
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded.Dictionary(), dictionary.Dictionary());
}

enum class Kind { First = 0, Second = 1 };

TEST(SerializedDictionary, ReadsFromAuthoredJson) {
    const JsonReader reader(Json::parse(R"({"speeds": {"keys": [1, 0, 1], "values": [2.5, 4, 6]}})"), "speeds.json",
                            JsonReader::Mode::Strict);
    // Enum keys are given by number. Key 1 appears at index 0 with 2.5 and at index 2 with 6, so
    // Second ends up as 6. The lookups work straight after Read, with no separate load call.
    SerializedDictionary<Kind, float> speeds;
    reader.Read("speeds", speeds);
    EXPECT_EQ(speeds.Count(), 2u);
    EXPECT_FLOAT_EQ(*speeds.Find(Kind::First), 4.0f);
    EXPECT_FLOAT_EQ(*speeds.Find(Kind::Second), 6.0f);
}

TEST(SerializedDictionary, AWrongValueInAuthoredJsonNamesItsPlace) {
    const JsonReader reader(Json::parse(R"({"speeds": {"keys": [0], "values": ["fast"]}})"), "speeds.json",
                            JsonReader::Mode::Strict);
    SerializedDictionary<Kind, float> speeds;
    try {
        reader.Read("speeds", speeds);
        // Reached only if Read accepts the string; without it a missing exception would pass
        // unnoticed.
        FAIL() << "a string is not a speed";
    } catch (const AuthoringError& error) {
        EXPECT_NE(std::string(error.what()).find("/speeds/values/0"), std::string::npos) << error.what();
    }
}

class Marker : public Component {};

TEST(TransformExtension, GetNearestTakesTheFirstOfTheClosestAndSkipsNulls) {
    World world;
    std::vector<Marker*> markers{nullptr};
    // Seen from the origin the distances are 5, 2, 2 and 3. The leading null shifts indices by
    // one, so the two at distance 2 are markers[2] and markers[3], and the earlier one wins. From
    // (6, 0, 0) the first marker is only 1 away.
    for (Vector3 position : {Vector3(5, 0, 0), Vector3(0, 0, 2), Vector3(-2, 0, 0), Vector3(0, 3, 0)}) {
        SceneObject& object = world.CreateObject("Marker");
        object.GetTransform().SetPosition(position);
        markers.push_back(&object.AddComponent<Marker>());
    }
    EXPECT_EQ(TransformExtension::GetNearest(markers, Vector3(0.0f)), markers[2]);
    EXPECT_EQ(TransformExtension::GetNearest(markers, Vector3(6, 0, 0)), markers[1]);
    EXPECT_EQ(TransformExtension::GetNearest(std::vector<Marker*>{}, Vector3(0.0f)), nullptr);
}

TEST(TransformExtension, GetChildsListsDirectChildrenInOrderAndSurvivesDestroyingThem) {
    World world;
    SceneObject& parent = world.CreateObject("Parent");
    std::vector<Transform*> expected;
    for (const char* name : {"A", "B", "C"}) {
        SceneObject& child = world.CreateObject(name, &parent.GetTransform());
        // Grandchildren would appear as extra entries if the listing went deeper than one level.
        world.CreateObject("Grandchild", &child.GetTransform());
        expected.push_back(&child.GetTransform());
    }
    const std::vector<Transform*> children = TransformExtension::GetChilds(parent.GetTransform());
    EXPECT_EQ(children, expected);
    // The result is a list of its own, so destroying a child, which detaches it from the parent,
    // does not disturb this loop.
    for (Transform* child : children) world.DestroyImmediate(child->GetSceneObject());
    EXPECT_EQ(parent.GetTransform().GetChildCount(), 0);
}

TEST(FixedRotation, KeepsTheAuthoredWorldRotationWhileTheParentTurns) {
    World world;
    SceneObject& parent = world.CreateObject("Parent");
    SceneObject& label = world.CreateObject("Label", &parent.GetTransform());
    label.AddComponent<FixedRotation>(Vector3(30.0f, 0.0f, 0.0f));
    for (float yaw : {45.0f, 170.0f, -90.0f}) {
        // Turning the parent carries the label with it until the step lets the component restore
        // its rotation. The roll of 10 degrees makes sure that more than yaw is undone.
        parent.GetTransform().SetRotation(Euler(0.0f, yaw, 10.0f));
        world.Step(kFrame);
        EXPECT_NEAR(Angle(label.GetTransform().GetRotation(), Euler(30.0f, 0.0f, 0.0f)), 0.0f, 0.01f) << yaw;
    }
}

} // namespace
