// --assets-dir: the game reads its authored data from the folder given, and nothing from its own.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/GameProcess.h"

namespace {

// A copy of the game's assets with one member changed.
void CopyAssets(const std::filesystem::path& to) {
    // Without the recursive option only the files directly in assets would be copied, and config
    // and levels would be left out.
    std::filesystem::copy(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets", to, std::filesystem::copy_options::recursive);
}

// Rewrites the file in place, and the ordered document keeps the members in their authored order.
// Indexing by pointer adds a member that does not exist yet, so the pointer must match the real
// name or the game will see no change.
void Change(const std::filesystem::path& file, const nlohmann::json::json_pointer& member, const nlohmann::json& value) {
    auto document = nlohmann::ordered_json::parse(Testing::TempFolder::Read(file));
    document[member] = value;
    std::ofstream(file, std::ios::trunc) << document.dump(2);
}

} // namespace

TEST(AssetsDir, TheGamePlaysWithTheDataOfTheFolderGiven) {
    Testing::TempFolder folder;
    const auto assets = folder.File("assets");
    CopyAssets(assets);
    // The number proves something only while it differs from the maxHealth in the game's own
    // assets.
    Change(assets / "config/characters/player.json", nlohmann::json::json_pointer("/character/maxHealth"), 77);
    const auto report = folder.File("report.json");
    const auto run = Testing::RunLeashbound(folder, "--headless --frames 5 --seed 1 --assets-dir " + assets.string() +
                                                        " --report " + report.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Testing::ReadReport(report)["player"]["health"], 77) << "the player's tuning came from the copy";
}

TEST(AssetsDir, LevelChoiceFollowsTheLevelListOfTheFolderGiven) {
    Testing::TempFolder folder;
    const auto assets = folder.File("assets");
    CopyAssets(assets);
    // The braces make a JSON list with one element, not a plain string, so index 0 is the only
    // level left and 1 lies just past the end.
    Change(assets / "config/levels.json", nlohmann::json::json_pointer("/prefabs/levels"), {"levels/level_1.json"});
    const auto refused = Testing::RunLeashbound(folder, "--headless --frames 5 --level 1 --assets-dir " + assets.string());
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find("bad value '1' for --level: the level list holds one level, index 0"), std::string::npos)
        << refused.output;
    // The same folder runs with index 0, which shows that the refusal came from the length of the
    // list and not from a broken copy.
    EXPECT_EQ(Testing::RunLeashbound(folder, "--headless --frames 5 --level 0 --assets-dir " + assets.string()).status, 0);
}

TEST(AssetsDir, WrongDataInTheFolderStopsTheGameNamingTheFileAndField) {
    Testing::TempFolder folder;
    const auto assets = folder.File("assets");
    CopyAssets(assets);
    Change(assets / "config/levels.json", nlohmann::json::json_pointer("/baseType"), "Sideways");
    const auto run = Testing::RunLeashbound(folder, "--headless --frames 5 --level 0 --assets-dir " + assets.string());
    // Status 1, not the 2 of a refused option: the command line is fine and the data is at fault.
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find((assets / "config/levels.json").string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("baseType"), std::string::npos) << run.output;
}
