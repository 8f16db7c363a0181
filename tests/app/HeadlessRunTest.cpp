// Runs the real executable as a player would and reads what it leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("leashbound-app-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

int RunGame(const std::string& arguments) {
    const std::string command = std::string(LEASHBOUND_EXECUTABLE) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(HeadlessRun, StopsAfterTheGivenGameTimeAndReportsIt) {
    const auto folder = FreshFolder("seconds");
    const auto report = folder / "report.json";
    ASSERT_EQ(RunGame("--headless --seconds 2 --seed 1 --save-dir " + folder.string() + " --report " + report.string()), 0);
    std::ifstream stream(report);
    const auto json = nlohmann::json::parse(stream);
    EXPECT_EQ(json["frames"], 120);
    EXPECT_NEAR(json["gameTime"].get<double>(), 2.0, 1e-3);
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.db")) << "the save store lives in the save folder";
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRun, BadCommandLineExitsWithTwo) {
    EXPECT_EQ(RunGame("--no-such-option"), 2);
    EXPECT_EQ(RunGame("--frames banana"), 2);
    EXPECT_EQ(RunGame("--help"), 0);
}
