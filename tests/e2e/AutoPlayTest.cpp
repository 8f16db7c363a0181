// Five minutes of game time played by the built-in player, as a player would see them: pets freed
// from cages, aliens caught, the backpack emptied at home into the balance, the tutorial followed to its
// end, the boss beaten and its reward cage freed, the level still going, and the next start of the game
// picking up the pets and the balance where the run left them, without the tutorial.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("leashbound-e2e-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Runs the game on `saves` and returns its report; a failed run or an unreadable report fails the test.
nlohmann::json Play(const std::filesystem::path& saves, const std::string& options) {
    const auto report = saves / "report.json";
    std::filesystem::remove(report);
    const auto log = saves / "run.log";
    const std::string command = std::string(LEASHBOUND_EXECUTABLE) + " --headless --save-dir " + saves.string() +
                                " --report " + report.string() + " " + options + " >" + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\nsee " << log;
    std::ifstream stream(report);
    auto json = nlohmann::json::parse(stream, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << "no report from: " << command;
    return json;
}

// What the last run on `saves` wrote to its log.
std::string Log(const std::filesystem::path& saves) {
    std::ifstream stream(saves / "run.log");
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

int AllPets(const nlohmann::json& report) {
    return report.at("pets").at("team").get<int>() + report.at("pets").at("collection").get<int>();
}

long long BalanceTotal(const nlohmann::json& report) {
    long long total = 0;
    for (const auto& [kind, amount] : report.at("balance").items()) total += amount.get<long long>();
    return total;
}

} // namespace

TEST(AutoPlay, FreesPetsCatchesAliensBanksTheLoadBeatsTheBossAndTheNextStartKeepsIt) {
    const auto untouched = FreshFolder("untouched");
    const nlohmann::json start = Play(untouched, "--seconds 1 --seed 1");
    std::filesystem::remove_all(untouched);
    ASSERT_TRUE(start.contains("pets")) << start.dump(2);

    const auto saves = FreshFolder("autoplay");
    const nlohmann::json played = Play(saves, "--autoplay --seconds 300 --seed 1");
    ASSERT_TRUE(played.contains("cagesOpened") && played.contains("backpack")) << played.dump(2);
    EXPECT_GE(played["cagesOpened"].get<int>(), 1) << played.dump(2);
    EXPECT_GT(AllPets(played), AllPets(start)) << "a freed pet joined the team or the collection\n" << played.dump(2);
    EXPECT_GE(played["aliensCaught"].get<int>(), 1) << played.dump(2);
    EXPECT_GE(played["backpackReleases"].get<int>(), 1) << played.dump(2);
    EXPECT_GT(BalanceTotal(played), 0) << played.dump(2);
    EXPECT_GT(played["earned"]["Money"].get<int>(), 0) << "the coins falling near home\n" << played.dump(2);
    EXPECT_GE(played["economy"]["pickedUp"].get<int>(), 1) << played.dump(2);
    EXPECT_GE(played["player"]["ownerLevel"].get<int>(), 1) << "the catches levelled the owner up\n" << played.dump(2);
    EXPECT_GE(played["gatesOpened"].get<int>(), 1) << "the boss pen's gate opened at the owner's level\n" << played.dump(2);
    EXPECT_GE(played["bossesBeaten"].get<int>(), 1) << played.dump(2);
    EXPECT_GE(played["rewardCagesOpened"].get<int>(), 1) << played.dump(2);
    EXPECT_EQ(AllPets(played), AllPets(start) + played["cagesOpened"].get<int>())
        << "every cage opened, the rewards among them, gave a pet\n" << played.dump(2);
    EXPECT_EQ(played["level"]["index"], start["level"]["index"]) << "it kept out of the finish\n" << played.dump(2);
    EXPECT_EQ(played["level"]["window"], "game") << played.dump(2);
    EXPECT_EQ(played["tutorial"]["completed"], true) << "it followed the tutorial to its end\n" << played.dump(2);
    EXPECT_GE(played["purchases"]["upgrades"].get<int>(), 1) << "the tutorial's upgrade\n" << played.dump(2);
    EXPECT_GE(played["economy"]["objectsBuilt"].get<int>(), 1) << "the tutorial's grinder\n" << played.dump(2);

    const nlohmann::json next = Play(saves, "--seconds 3 --seed 2");
    EXPECT_EQ(next["tutorial"]["completed"], true) << next.dump(2);
    EXPECT_EQ(Log(saves).find("Start Move"), std::string::npos) << "a finished tutorial does not come back";
    EXPECT_EQ(next["pets"], played["pets"]) << next.dump(2);
    EXPECT_EQ(next["balance"], played["balance"]) << next.dump(2);
    EXPECT_EQ(next["upgrades"], played["upgrades"]);
    EXPECT_EQ(next["player"]["ownerLevel"], played["player"]["ownerLevel"]);
    EXPECT_EQ(next["player"]["experience"], played["player"]["experience"]);
    std::filesystem::remove_all(saves);
}
