// The services as a player's run meets them: a level finished on a seeded headless run is written to
// the analytics file in the save folder, the continue button shows an interstitial through the local
// ad adapter before the next level (or goes straight on when the adapter fails or has none), and a
// developer run's keys that take the character's last health end the level as a loss.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The process id separates test programs, not calls: the same name asked for twice gives one
// folder, emptied. That is why the ads cases put their setting in the name.
fs::path FreshFolder(const std::string& name) {
    auto folder = fs::temp_directory_path() / ("leashbound-e2e-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A missing file reads as empty, so a run that wrote no analytics simply has no events.
std::string ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// A store as the game writes it, holding the rows given as SQL values.
void WriteStore(const fs::path& file, const std::string& rows) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // The same marks and table as the save folder tests write, so a change of the store's format
    // has to be made in both places.
    const std::string sql = "PRAGMA journal_mode=WAL; PRAGMA application_id = 1280524868; PRAGMA user_version = 1;"
                            "CREATE TABLE kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value); INSERT INTO kv VALUES " +
                            rows;
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// Has no exit status: Play checks that itself.
struct GameRun {
    nlohmann::json report;
    std::vector<nlohmann::json> events;   // the analytics file, line by line
    std::string log;
};

// The report and log go into the save folder and are overwritten by the next run on it, while the
// store stays. Tests use this to play several times on one save.
GameRun Play(const fs::path& saves, const std::string& options) {
    const fs::path report = saves / "report.json";
    const fs::path log = saves / "run.log";
    const std::string command = std::string(LEASHBOUND_EXECUTABLE) + " --headless --save-dir " + saves.string() +
                                " --report " + report.string() + " " + options + " >" + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    // An EXPECT, since gtest's ASSERT can't be used in a function that returns a value. After a
    // failed run the caller still gets whatever was written, and must check the report itself.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << ReadText(log);
    GameRun run;
    run.report = nlohmann::json::parse(ReadText(report), nullptr, false);
    run.log = ReadText(log);
    std::istringstream lines(ReadText(saves / "analytics.jsonl"));
    // A line that isn't JSON is kept as a discarded value, and value() in Named throws on it, so a
    // broken analytics file fails the test even when the other lines are fine.
    for (std::string line; std::getline(lines, line);) run.events.push_back(nlohmann::json::parse(line, nullptr, false));
    return run;
}

// Keeps the file's order, so [0] is the earliest event of that name.
std::vector<nlohmann::json> Named(const GameRun& run, const std::string& name) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& event : run.events) {
        if (event.value("name", "") == name) found.push_back(event);
    }
    return found;
}

// The second level, with the character saved a few steps before its finish zone.
const char* const kNearTheFinish =
    "('CurrentLevelNumber', 'int', 1), ('PlayerPetOwnerSavedPosition', 'string', "
    "'{\"Position\":{\"x\":-14.3,\"y\":0,\"z\":10.7},\"Rotation\":{\"x\":0,\"y\":0.38268343,\"z\":0,\"w\":0.9238795}}')";

// Tap to play, walk into the finish, then, once the first interstitial delay (60 s) has passed,
// tap the victory window's CONTINUE.
const char* const kFinishAndContinue = R"([
    {"time": 0.5, "type": "down", "x": 270, "y": 300}, {"time": 0.6, "type": "up", "x": 270, "y": 300},
    {"time": 1.0, "type": "down", "x": 270, "y": 300}, {"time": 1.1, "type": "move", "x": 300, "y": 330},
    {"time": 1.2, "type": "move", "x": 330, "y": 360}, {"time": 2.5, "type": "up", "x": 330, "y": 360},
    {"time": 62.0, "type": "down", "x": 270, "y": 400}, {"time": 62.1, "type": "up", "x": 270, "y": 400}])";

struct AdsCase {
    const char* ads;
    bool shown;   // an interstitial came between the levels
};

// A failing adapter and none at all must look the same to the player: no interstitial, and the
// next level still comes.
constexpr AdsCase kAdsCases[] = {{"ok", true}, {"fail", false}, {"none", false}};

TEST(ServicesRun, AFinishedLevelIsWrittenToTheAnalyticsFileAndAnInterstitialComesBeforeTheNextLevel) {
    for (const AdsCase& c : kAdsCases) {
        const fs::path saves = FreshFolder(std::string("services-") + c.ads);
        WriteStore(saves / "preferences.db", kNearTheFinish);
        // The stream is a temporary and closes at the end of this statement, so the script is
        // complete on disk before the game starts.
        std::ofstream(saves / "walk.json") << kFinishAndContinue;
        // 64 s leaves about two seconds after the tap on CONTINUE at 62 s for the interstitial and
        // the next level to come.
        const GameRun run = Play(saves, "--seconds 64 --seed 3 --ads " + std::string(c.ads) + " --script " +
                                        (saves / "walk.json").string());
        ASSERT_FALSE(run.report.is_discarded()) << c.ads << "\n" << run.log;

        const auto starts = Named(run, "level_start");
        const auto finishes = Named(run, "level_finish");
        // Both elements are read below, so a different count must stop the test here.
        ASSERT_EQ(starts.size(), 2u) << c.ads << ": the finished level and the next one\n" << run.log;
        ASSERT_EQ(finishes.size(), 1u) << c.ads;
        // The whole object is compared, so an added parameter fails as well as a changed one. The
        // store holds level 1, and number and name both follow it.
        EXPECT_EQ(starts[0]["parameters"], (nlohmann::json{{"level_number", 1}, {"level_name", "1"}, {"level_count", 1},
                                                           {"level_diff", "easy"}, {"level_loop", 1},
                                                           {"level_random", false}, {"level_type", "default"}}))
            << c.ads;
        const nlohmann::json& finish = finishes[0]["parameters"];
        EXPECT_EQ(finish["result"], "win") << c.ads;
        EXPECT_EQ(finish["progress"], 100) << c.ads;
        EXPECT_EQ(finish["level_name"], "1") << c.ads;
        // The type matters, not only the value: a whole number written as 2 and not 2.0 would
        // fail.
        EXPECT_TRUE(finish["time"].is_number_float()) << c.ads;
        // The last walking touch ends at 2.5 s, so a finish before 5 s can only come from the walk
        // and not from the tap at 62 s.
        EXPECT_LT(finishes[0]["gameTime"].get<double>(), 5.0) << c.ads << ": the walk reached the finish";
        EXPECT_GT(starts[1]["gameTime"].get<double>(), 62.0) << c.ads << ": the next level came with CONTINUE";
        // One more than the first start, so the win moved the player on and did not repeat the
        // level.
        EXPECT_EQ(starts[1]["parameters"]["level_number"], 2) << c.ads;

        const auto shown = Named(run, "interstitial_complete");
        EXPECT_EQ(shown.size(), c.shown ? 1u : 0u) << c.ads;
        if (c.shown) {
            EXPECT_EQ(shown[0]["parameters"]["placement"], "Next Level");
            // The interstitial has to be over by the time the next level starts. Equal times are
            // allowed, as both may be written in one frame.
            EXPECT_LE(shown[0]["gameTime"].get<double>(), starts[1]["gameTime"].get<double>());
            EXPECT_EQ(Named(run, "video_ads_watch").size(), 1u);
        }
        EXPECT_EQ(run.report["level"]["window"], "game") << c.ads;
        // There are two level_start events although the second level has not been started by a
        // tap: the event comes when the level is set up, and "started" turns true later.
        EXPECT_FALSE(run.report["level"]["started"].get<bool>()) << c.ads << ": the next level waits for its tap";
        fs::remove_all(saves);
    }
}

// Tap to play, ten blows with the developer's hurt key (b), then the losing window's RESTART.
std::string HurtScript() {
    // array() is spelled out for the outer list, while each inner list of name and value pairs
    // becomes an object.
    nlohmann::json events = nlohmann::json::array({{{"time", 0.5}, {"type", "down"}, {"x", 270}, {"y", 300}},
                                                   {{"time", 0.6}, {"type", "up"}, {"x", 270}, {"y", 300}}});
    // Blows come a tenth of a second apart, each released halfway to the next: blow 3 goes down at
    // 1.3 s and up at 1.35 s. The release lets the next one count as a new press. The last key is
    // up at 1.95 s.
    for (int blow = 0; blow < 10; ++blow) {
        events.push_back({{"time", 1.0 + 0.1 * blow}, {"type", "keydown"}, {"key", 98}});
        events.push_back({{"time", 1.05 + 0.1 * blow}, {"type", "keyup"}, {"key", 98}});
    }
    // Later than 3.5 s on purpose: a run of that length ends on the losing window, and a longer
    // one goes on to press RESTART. One script thus serves all the runs below.
    events.push_back({{"time", 4.0}, {"type", "down"}, {"x", 270}, {"y", 400}});
    events.push_back({{"time", 4.1}, {"type", "up"}, {"x", 270}, {"y", 400}});
    return events.dump();
}

TEST(ServicesRun, TheDevelopersHurtKeyCanEndALevelAsALossButAPlayersRunHasNoSuchKey) {
    const fs::path saves = FreshFolder("hurt");
    std::ofstream(saves / "hurt.json") << HurtScript();
    // Starts with a space because it is glued straight onto the number of seconds.
    const std::string script = " --seed 3 --script " + (saves / "hurt.json").string();

    const GameRun dead = Play(saves, "--dev --seconds 3.5" + script);
    EXPECT_EQ(dead.report["level"]["window"], "losing") << dead.log;
    EXPECT_EQ(dead.report["player"]["health"], 0.0);
    // at() throws when there is no such event, which gtest reports as a failure, where [] would
    // read past the end.
    EXPECT_EQ(Named(dead, "level_finish").at(0)["parameters"]["result"], "lose");
    EXPECT_NE(dead.log.find("[MyAnalytics] Event level_finish"), std::string::npos) << "developer runs echo events";

    // Played on the same save folder, so it starts from whatever the lost run left there, and the
    // full script with its tap at 4 s is run.
    const GameRun restarted = Play(saves, "--dev --seconds 6" + script);
    EXPECT_EQ(restarted.report["level"]["window"], "game");
    EXPECT_EQ(restarted.report["player"]["health"], 100.0) << "back home and alive again";

    // The developer runs wrote to this file too. With it gone, an event found next can only be
    // from the player's run.
    fs::remove(saves / "analytics.jsonl");
    // The same keys without --dev: the level is still on and health is untouched, so it is the
    // option and not the script that makes the key work.
    const GameRun player = Play(saves, "--seconds 3.5" + script);
    EXPECT_EQ(player.report["level"]["window"], "game");
    EXPECT_EQ(player.report["player"]["health"], 100.0);
    EXPECT_TRUE(Named(player, "level_finish").empty());
    EXPECT_EQ(player.log.find("[MyAnalytics] Event"), std::string::npos) << "a player's log has no event echo";
    fs::remove_all(saves);
}

} // namespace
