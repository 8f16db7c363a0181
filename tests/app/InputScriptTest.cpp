#include <gtest/gtest.h>

#include <sstream>

#include "app/InputScript.h"
#include "engine/core/World.h"
#include "tests/support/TempFolder.h"

using App::InputScript;

TEST(InputScript, ReplaysEventsOnTheirFramesAndTimes) {
    std::string error;
    auto script = InputScript::Parse(R"([
        {"frame": 2, "type": "down", "x": 100, "y": 50},
        {"time": 0.05, "type": "move", "x": 120, "y": 80},
        {"frame": 5, "type": "key", "key": "h"}
    ])", error);
    ASSERT_TRUE(script) << error;
    Engine::World world;
    std::vector<int> downFrames;
    std::vector<int> keyFrames;
    for (int i = 0; i < 6; ++i) {
        script->InjectDue(world);
        world.Step(1.0f / 60.0f);
        if (world.GetInput().GetPointerDown(0)) downFrames.push_back(world.GetTime().frameCount);
        if (world.GetInput().GetKeyDown('h')) keyFrames.push_back(world.GetTime().frameCount);
    }
    EXPECT_EQ(downFrames, (std::vector<int>{2}));
    EXPECT_EQ(keyFrames, (std::vector<int>{5}));
    EXPECT_FALSE(world.GetInput().GetKey('h')) << "a key entry is a press and a release";
    EXPECT_EQ(world.GetInput().GetPointerPosition(0), Engine::Vector2(120, 80));
    EXPECT_TRUE(script->Finished());
}

TEST(InputScript, TakesEveryFieldUpToTheEndOfItsRange) {
    std::string error;
    std::istringstream stream(R"([
        {"time": 0, "type": "down", "pointer": 9, "x": -5.5, "y": 1e6},
        {"time": 0, "type": "up", "pointer": 9},
        {"frame": 0, "type": "keydown", "key": 2147483647},
        {"frame": 2147483647, "type": "quit"}
    ])");
    const auto script = InputScript::Parse(stream, error);
    ASSERT_TRUE(script) << error;
    const auto& entries = script->Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].event.pointerId, 9);
    EXPECT_EQ(entries[0].event.position, Engine::Vector2(-5.5f, 1e6f));
    EXPECT_EQ(entries[2].event.key, 2147483647);
    EXPECT_EQ(entries[3].frame, 2147483647);
}

struct BadScript {
    const char* text;
    const char* message;   // names the entry and the field at fault
};

// Wrong types, numbers past their range (never wrapped: 4294967297 would read as frame 1, 4294967400
// as the key 'h'), events out of order, and text that is not a list of events.
constexpr BadScript kBadScripts[] = {
    {R"([{"time": 0.1, "type": "down", "x": "left"}])", R"(entry 0: "x" must be a number)"},
    {R"([{"time": 0.1, "type": "down", "x": null}])", R"(entry 0: "x" must be a number)"},
    {R"([{"time": 0.1, "type": "down", "y": 1e39}])", R"(entry 0: "y" must be a number)"},
    {R"([{"time": 0.1, "type": "down", "pointer": "a"}])", R"(entry 0: "pointer" must be a finger number, 0 to 9)"},
    {R"([{"time": 0.1, "type": "down", "pointer": 10}])", R"(entry 0: "pointer")"},
    {R"([{"time": 0.1, "type": "down", "pointer": -1}])", R"(entry 0: "pointer")"},
    {R"([{"time": 0.1, "type": "down", "pointer": 1.5}])", R"(entry 0: "pointer")"},
    {R"([{"time": "soon", "type": "down"}])", R"(entry 0: "time" must be a number)"},
    {R"([{"time": -0.5, "type": "down"}])", R"(entry 0: "time" must be a number of seconds, 0 or more)"},
    {R"([{"frame": 4294967297, "type": "down"}])", R"(entry 0: "frame" must be a whole frame number, 0 to 2147483647)"},
    {R"([{"frame": 18446744073709551615, "type": "down"}])", R"(entry 0: "frame")"},
    {R"([{"frame": -1, "type": "down"}])", R"(entry 0: "frame")"},
    {R"([{"frame": 2.5, "type": "down"}])", R"(entry 0: "frame")"},
    {R"([{"frame": 1, "type": "key", "key": 4294967400}])", R"(entry 0: "key" must be one character or a key code)"},
    {R"([{"frame": 1, "type": "key", "key": -3}])", R"(entry 0: "key")"},
    {R"([{"frame": 1, "type": "key", "key": "ctrl"}])", R"(entry 0: "key")"},
    {R"([{"frame": 1, "type": "keydown"}])", R"(entry 0: needs a "key")"},
    {R"([{"time": 0.5, "type": "down"}, {"time": 0.2, "type": "up"}])", R"(entry 1: "time" 0.2 is before the 0.5)"},
    {R"([{"frame": 9, "type": "down"}, {"time": 1, "type": "move"}, {"frame": 3, "type": "up"}])",
     R"(entry 2: "frame" 3 is before the frame 9)"},
    {R"([{"time": 1, "frame": 2, "type": "down"}])", R"(entry 0: give "time" or "frame", not both)"},
    {R"([{"type": "down"}])", R"(entry 0: needs "time" or "frame")"},
    {R"([{"time": 1}])", R"(entry 0: needs a "type")"},
    {R"([{"time": 1, "type": "jump"}])", R"(entry 0: unknown type "jump")"},
    {R"([{"time": 1, "type": "down", "X": 3}])", R"(entry 0: unknown field "X")"},
    {R"([{"time": 1, "type": "down"}, 7])", "entry 1: expected an object"},
    {R"([{"time": 1, "type": "down"}, {"time": 1e400, "type": "up"}])", "entry 1: not valid JSON: number overflow"},
    {R"([{"time": 1, "type": "down"})", "entry 1: not valid JSON: parse error at line 1"},
    {"not json", "not valid JSON: parse error at line 1, column 2"},
    {"", "not valid JSON"},
    {R"({"type": "down"})", "expected a JSON list of events"},
    {R"({"events": [{"time": 1, "type": "down"}]})", "expected a JSON list of events"},
};

TEST(InputScript, RefusesABadScriptNamingTheEntryAndTheField) {
    for (const auto& [text, message] : kBadScripts) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << "\n  got: " << error;
    }
}

TEST(InputScript, LoadNamesTheFileItCannotUse) {
    Testing::TempFolder folder;
    std::string error;
    EXPECT_FALSE(InputScript::Load(folder.File("missing.json"), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    const auto bad = folder.Write("bad.json", R"([{"time": 0.1, "type": "down", "x": "left"}])");
    EXPECT_FALSE(InputScript::Load(bad, error));
    EXPECT_EQ(error, bad.string() + R"(: entry 0: "x" must be a number of screen pixels)");
}
