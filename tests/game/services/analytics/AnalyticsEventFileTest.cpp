/*
 * Checks the analytics client that writes events to a file, one JSON object a line. The first test
 * goes through the analytics manager and the level timer in a stepped world, while the others call
 * the client directly, reporting an event and then sending the buffer. The files are read back to
 * check content, order and rotation, and the log is checked when writing is impossible.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/services/analytics/AnalyticsEventFile.h"
#include "game/services/analytics/LevelLengthTimer.h"
#include "game/services/analytics/MyAnalyticsManager.h"
#include "tests/support/RecordingAnalyticsClient.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestStore.h"

namespace Zorvane::Scripts::MyAnalytics {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Parses without exceptions, so a broken line becomes a discarded value and a test failure that
// quotes it. The ordered JSON type keeps keys in file order, which the order checks depend on.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream stream(::Testing::TempFolder::Read(file));
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
        EXPECT_FALSE(lines.back().is_discarded()) << line;
    }
    return lines;
}

TEST(AnalyticsEventFile, ALevelStartAndFinishAreWrittenAsOneObjectALineWithTheirParametersInOrder) {
    ::Testing::TestStore store;
    ::Testing::AnalyticsScope::Reset();
    const std::filesystem::path file = store.Folder().File(AnalyticsEventFile::kFileName);
    {
        Engine::World world;
        Engine::SceneObject& object = world.CreateObject("Analytics");
        object.AddComponent<MyAnalyticsManager>().Setup(std::make_unique<AnalyticsEventFile>(file));
        object.AddComponent<LevelLengthTimer>();
        world.Step(kFrame);
        MyAnalyticsManager::SetUniqueLevelsCount(2);
        MyAnalyticsManager::LevelStart("0", "default", "easy");
        // 150 frames at 1/60 second make 2.5 seconds of play, yet the finish event is expected to
        // carry a time of 2.0.
        for (int frame = 0; frame < 150; ++frame) world.Step(kFrame);
        MyAnalyticsManager::LevelWin(0);
        // Sent means written: the file holds the finish before the call returns.
        const std::vector<nlohmann::ordered_json> lines = ReadLines(file);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0]["name"], "session_first");
        // Comparing the whole text fixes the key order and the number formats too. The game time
        // is the single frame stepped so far, 1/60 second, written as 0.017.
        EXPECT_EQ(lines[2].dump(), R"({"name":"level_start","parameters":{"level_number":1,"level_name":"0",)"
                                   R"("level_count":1,"level_diff":"easy","level_loop":1,"level_random":false,)"
                                   R"("level_type":"default"},"gameTime":0.017})");
        const nlohmann::ordered_json& finish = lines[3];
        EXPECT_EQ(finish["name"], "level_finish");
        std::vector<std::string> names;
        for (const auto& [name, value] : finish["parameters"].items()) names.push_back(name);
        const std::vector<std::string> expected = {"level_number", "level_name", "level_count", "level_diff", "level_loop",
                                                   "level_random", "result",     "time",        "progress",   "level_type"};
        EXPECT_EQ(names, expected);
        EXPECT_EQ(finish["parameters"]["result"], "win");
        // The length must stay a floating-point number in the file even when it is whole, so 2.0
        // and not 2.
        EXPECT_TRUE(finish["parameters"]["time"].is_number_float());
        EXPECT_EQ(finish["parameters"]["time"].get<float>(), 2.0f);
        EXPECT_EQ(finish["parameters"]["progress"], 100);
        // One frame before the level plus 150 during it: 151/60 is about 2.517.
        EXPECT_NEAR(finish["gameTime"].get<double>(), 2.517, 0.001);
    }
    ::Testing::AnalyticsScope::Reset();
}

TEST(AnalyticsEventFile, AFullFileIsMovedAsideAndTheNextEventsStartANewOne) {
    ::Testing::TempFolder folder;
    const std::filesystem::path file = folder.File("events.jsonl");
    // Limits the file to 300 bytes. The fixed clock gives each line the same game time, so the
    // point of rotation does not vary between runs.
    AnalyticsEventFile events(file, 300, [] { return 1.0; });
    for (int index = 0; index < 8; ++index) {
        events.ReportEvent("level_up", {{"level", index}});
        // Sending after each event lets the file be moved aside between any two of them.
        events.SendBufferedEvents();
    }
    ASSERT_TRUE(std::filesystem::exists(events.RotatedFile()));
    EXPECT_LE(std::filesystem::file_size(file), 300u);
    EXPECT_LE(std::filesystem::file_size(events.RotatedFile()), 300u);
    const auto current = ReadLines(file);
    const auto older = ReadLines(events.RotatedFile());
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back()["parameters"]["level"], 7) << "the newest event is in the file itself";
    // The numbers must run on across the two files: if the older one ends with level 4, the
    // current one has to begin with 5.
    EXPECT_EQ(older.back()["parameters"]["level"].get<int>() + 1, current.front()["parameters"]["level"].get<int>())
        << "nothing is lost between the two";
}

TEST(AnalyticsEventFile, AFileThatCannotBeWrittenCostsTheEventsAndOneLogLine) {
    ::Testing::TempFolder folder;
    // A folder where the file should be: it cannot be opened for writing.
    std::filesystem::create_directories(folder.File("events.jsonl"));
    AnalyticsEventFile events(folder.File("events.jsonl"));
    Engine::ScopedLogCapture log;
    for (int index = 0; index < 3; ++index) {
        events.ReportEvent("level_up", {{"level", index}});
        events.SendBufferedEvents();
    }
    // Three sends fail but only the first may be logged, so a lasting write problem does not fill
    // the log with one line per event.
    EXPECT_EQ(log.Count("[MyAnalytics] Cannot"), 1);
}

} // namespace
} // namespace Zorvane::Scripts::MyAnalytics
