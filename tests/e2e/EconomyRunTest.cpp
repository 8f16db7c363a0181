// Fifteen minutes of game time played by the built-in player on a fresh save folder, as a player would see
// them: by ten minutes the hunt has been turned into Money and Meat, an area paid and a building built; by
// fifteen an upgrade and a pet's level-up were bought through their windows. The next start of the game keeps
// what the economy left in the world (buildings, payments, the piles' contents) and what was bought.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Testing::TempFolder;

// Runs the game on `saves` and returns its report; a failed run fails the test.
nlohmann::json Play(const TempFolder& folder, const std::string& options) {
    const fs::path saves = folder.File("saves");
    const fs::path report = folder.File("report.json");
    fs::remove(report);
    const fs::path log = folder.File("run.log");
    const std::string command = "SDL_VIDEODRIVER=offscreen " + std::string(LEASHBOUND_EXECUTABLE) + " --headless --save-dir " +
                                saves.string() + " --report " + report.string() + " " + options + " >" + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << TempFolder::Read(log);
    return nlohmann::json::parse(TempFolder::Read(report), nullptr, false);
}

// The timeline's line at `seconds` of game time; null when there is none.
nlohmann::json TimelineAt(const fs::path& timeline, double seconds) {
    std::istringstream lines(TempFolder::Read(timeline));
    for (std::string line; std::getline(lines, line);) {
        auto snapshot = nlohmann::json::parse(line, nullptr, false);
        if (!snapshot.is_discarded() && std::abs(snapshot.value("gameTime", 0.0) - seconds) < 0.5) return snapshot;
    }
    return nullptr;
}

// The saved game's rows whose key contains one of `fragments`, key to value.
std::map<std::string, std::string> SavedRows(const fs::path& store, std::initializer_list<const char*> fragments) {
    std::map<std::string, std::string> rows;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(store.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT key, quote(value) FROM kv", -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        for (const char* fragment : fragments) {
            if (key.find(fragment) != std::string::npos) rows[key] = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

int Count(const nlohmann::json& report, const char* member, const char* field) { return report.at(member).at(field).get<int>(); }

std::string Dump(const std::map<std::string, std::string>& rows) {
    std::string text;
    for (const auto& [key, value] : rows) text += key + " = " + value + "\n";
    return text;
}

} // namespace

TEST(EconomyRun, TheHuntTurnsIntoMoneyMeatBuildingsAndPurchasesAndTheNextStartKeepsThem) {
    const TempFolder folder;
    const fs::path timeline = folder.File("timeline.jsonl");
    const nlohmann::json played =
        Play(folder, "--autoplay --seconds 900 --seed 1 --timeline " + timeline.string() + " --timeline-every 300");
    ASSERT_TRUE(played.contains("economy") && played.contains("purchases")) << played.dump(2);

    const nlohmann::json tenMinutes = TimelineAt(timeline, 600.0);
    ASSERT_TRUE(tenMinutes.is_object()) << TempFolder::Read(timeline);
    EXPECT_GT(Count(tenMinutes, "earned", "Money"), 0) << tenMinutes.dump(2);
    EXPECT_GT(Count(tenMinutes, "earned", "Meat"), 0) << tenMinutes.dump(2);
    EXPECT_GE(Count(tenMinutes, "economy", "areasPaid"), 1) << tenMinutes.dump(2);
    EXPECT_GE(Count(tenMinutes, "economy", "objectsBuilt"), 1) << tenMinutes.dump(2);

    EXPECT_GE(Count(played, "purchases", "upgrades"), 1) << played.dump(2);
    EXPECT_GE(Count(played, "purchases", "petLevelUps"), 1) << played.dump(2);

    const fs::path store = folder.File("saves") / "preferences.db";
    const auto economy = SavedRows(store, {" Level_", " Area_", " Heap_"});
    const auto bought = SavedRows(store, {"Upgrade", "PlayerSavedPets"});
    const std::string built = "IntDataValue Level_level_1/grinder";
    ASSERT_TRUE(economy.contains(built) && economy.at(built) == "1") << "level 1's grinder is built\n" << Dump(economy);
    const bool somethingPiled = std::any_of(economy.begin(), economy.end(), [](const auto& row) {
        return row.first.find("Heap_") != std::string::npos && row.second.find("\"count\"") != std::string::npos;
    });
    EXPECT_TRUE(somethingPiled) << "a machine's pile holds something\n" << Dump(economy);

    // Level 1 again, standing still: its buildings, payments and piles load as they were left, and are saved so.
    const nlohmann::json next = Play(folder, "--frames 5 --level 0 --seed 2");
    EXPECT_EQ(Count(next, "economy", "objectsBuilt"), 0) << "nothing is built again\n" << next.dump(2);
    EXPECT_EQ(Count(next, "economy", "areasPaid"), 0) << next.dump(2);
    EXPECT_EQ(SavedRows(store, {" Level_", " Area_", " Heap_"}), economy) << Dump(economy);
    EXPECT_EQ(SavedRows(store, {"Upgrade", "PlayerSavedPets"}), bought);
    EXPECT_EQ(next["upgrades"], played["upgrades"]) << next.dump(2);
    EXPECT_EQ(next["pets"], played["pets"]) << next.dump(2);
}
