// Runs the real executable as a player would and reads what it leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

namespace {

// The process id keeps test processes that run at the same time apart, and wiping first removes
// leftovers of an earlier process with the same id. Within one process each name must be used for
// one folder at a time, since a second call with it deletes the first folder's contents.
std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("leashbound-app-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Returns the game's exit code, or -1 if it did not exit normally, for example when a signal ended
// it. The shell splits the arguments, so no single value may contain a space. Output is discarded;
// tests learn about the run from the report.
int RunGame(const std::string& arguments) {
    const std::string command = std::string(LEASHBOUND_EXECUTABLE) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so the code has to be extracted.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(HeadlessRun, StopsAfterTheGivenGameTimeAndReportsIt) {
    const auto folder = FreshFolder("seconds");
    const auto report = folder / "report.json";
    ASSERT_EQ(RunGame("--headless --seconds 2 --seed 1 --save-dir " + folder.string() + " --report " + report.string()), 0);
    std::ifstream stream(report);
    const auto json = nlohmann::json::parse(stream);
    // Two seconds make 120 frames, so a headless run advances by 1/60 second a frame however fast
    // the machine is.
    EXPECT_EQ(json["frames"], 120);
    EXPECT_NEAR(json["gameTime"].get<double>(), 2.0, 1e-3);
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.db")) << "the save store lives in the save folder";
    std::filesystem::remove_all(folder);
}

// Each call plays in its own empty save folder, so one run's saved progress cannot influence the
// next.
nlohmann::json RunAndReport(const std::string& name, const std::string& extra) {
    const auto folder = FreshFolder(name);
    const auto report = folder / "report.json";
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_EQ(RunGame("--headless --save-dir " + folder.string() + " --report " + report.string() + " " + extra), 0);
    std::ifstream stream(report);
    // With exceptions off, a missing or broken report yields a discarded value instead of a throw;
    // it contains no keys, so the caller's check for "player" fails and ends the test.
    auto json = nlohmann::json::parse(stream, nullptr, false);
    std::filesystem::remove_all(folder);
    return json;
}

TEST(HeadlessRun, SameSeedAndInputGiveTheSameRun) {
    // The script has its own folder, because RunAndReport deletes the one it makes after each run,
    // and two runs read this file.
    const auto folder = FreshFolder("script");
    const auto script = folder / "drag.json";
    // Tap to play, then touch the lower middle of the screen and drag up: the joystick pushes the
    // character forward.
    std::ofstream(script) << R"([{"time": 0.3, "type": "down", "x": 270, "y": 200},
                                 {"time": 0.4, "type": "up", "x": 270, "y": 200},
                                 {"time": 0.8, "type": "down", "x": 270, "y": 200},
                                 {"time": 0.9, "type": "move", "x": 270, "y": 260},
                                 {"time": 1.0, "type": "move", "x": 270, "y": 320},
                                 {"time": 2.5, "type": "up", "x": 270, "y": 320}])";
    const std::string options = "--seed 7 --seconds 3 --script " + script.string();
    const auto first = RunAndReport("first", options);
    const auto second = RunAndReport("second", options);
    // The control run: same seed and length but no input, so a difference in position comes from
    // the drag.
    const auto still = RunAndReport("still", "--seed 7 --seconds 3");
    std::filesystem::remove_all(folder);
    // Indexing a const json object with a missing key is undefined behaviour, so the keys are
    // checked first.
    ASSERT_TRUE(first.contains("player") && first["player"].contains("position")) << first.dump();
    // Compares the whole report, so a value that varies between equal runs, such as a wall-clock
    // time, must not go into it.
    EXPECT_EQ(first, second);
    const auto moved = first["player"]["position"];
    const auto stood = still["player"]["position"];
    // Index 2 is z, the forward axis; the upward drag has to move the character by more than one
    // unit along it.
    EXPECT_GT(std::abs(moved[2].get<double>() - stood[2].get<double>()), 1.0) << "the drag walked the character";
    EXPECT_TRUE(first["level"]["started"]) << "the first tap started the level";
    EXPECT_FALSE(still["level"]["started"]);
    EXPECT_EQ(first["level"]["window"], "game");
    EXPECT_EQ(first["balance"].size(), 3u);
    EXPECT_EQ(first["upgrades"].size(), 5u);
}

// Here one touch does both jobs: it starts the level and goes on as the drag without lifting. The
// test above taps first and steers with a second touch.
TEST(HeadlessRun, AFingersFirstTouchStartsTheLevelAndAlreadySteers) {
    const auto folder = FreshFolder("finger");
    const auto script = folder / "finger.json";
    // One touch of the first finger, numbered 1 as the platform numbers fingers: down, drag up, lift.
    std::ofstream(script) << R"([{"time": 0.3, "type": "down", "x": 270, "y": 200, "pointer": 1},
                                 {"time": 0.4, "type": "move", "x": 270, "y": 260, "pointer": 1},
                                 {"time": 0.5, "type": "move", "x": 270, "y": 320, "pointer": 1},
                                 {"time": 2.0, "type": "up", "x": 270, "y": 320, "pointer": 1}])";
    const auto touched = RunAndReport("finger-run", "--seed 7 --seconds 3 --script " + script.string());
    const auto still = RunAndReport("finger-still", "--seed 7 --seconds 3");
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(touched.contains("player") && touched["player"].contains("position")) << touched.dump();
    EXPECT_TRUE(touched["level"]["started"]) << "the touch started the level";
    const auto moved = touched["player"]["position"];
    const auto stood = still["player"]["position"];
    EXPECT_GT(std::abs(moved[2].get<double>() - stood[2].get<double>()), 1.0)
        << "the same touch reached the joystick under the prompt";
}

// Exit code 2 stands for a command line that could not be understood, be it an unknown option or a
// bad value; asking for help counts as success.
TEST(HeadlessRun, BadCommandLineExitsWithTwo) {
    EXPECT_EQ(RunGame("--no-such-option"), 2);
    EXPECT_EQ(RunGame("--frames banana"), 2);
    EXPECT_EQ(RunGame("--help"), 0);
}

TEST(HeadlessRun, TheBuiltInPlayerPlaysTheSameRunForTheSameSeed) {
    const std::string options = "--autoplay --seed 3 --seconds 20";
    const auto first = RunAndReport("autoplay-first", options);
    const auto second = RunAndReport("autoplay-second", options);
    const auto still = RunAndReport("autoplay-still", "--seed 3 --seconds 20");
    ASSERT_TRUE(first.contains("player") && first["player"].contains("position")) << first.dump();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first["level"]["started"]) << "it tapped to play";
    const auto walked = first["player"]["position"];
    const auto stood = still["player"]["position"];
    // Measures distance over the ground in x and z, because the built-in player may walk any way.
    // Offsets of 0.8 on both axes pass, at about 1.13.
    EXPECT_GT(std::hypot(walked[0].get<double>() - stood[0].get<double>(), walked[2].get<double>() - stood[2].get<double>()), 1.0)
        << "it walked the character";
}
