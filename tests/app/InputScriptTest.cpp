#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "engine/core/World.h"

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

TEST(InputScript, RejectsMalformedScriptsWithAReason) {
    const char* bad[] = {
        "not json", R"({"type": "down"})", R"([{"type": "down"}])", R"([{"time": 1, "type": "jump"}])",
        R"([{"time": "soon", "type": "down"}])", R"([{"frame": 1, "type": "key", "key": "ctrl"}])",
        R"([{"time": 1, "type": "down", "x": "left"}])", R"([{"time": 1, "type": "down", "y": null}])",
        R"([{"time": 1, "type": "down", "pointer": "a"}])", R"([{"time": 1, "type": "down", "pointer": 1e19}])",
        R"([{"time": 1, "type": "down", "x": 1e39}])", R"([{"frame": 4294967297, "type": "down"}])",
        R"([{"frame": 1, "type": "keydown", "key": 2147483648}])",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}
