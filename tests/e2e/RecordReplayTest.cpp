// A session recorded with --record and played again with --script, as a maintainer replays a
// player's session: the same report and the same saved game, or one line saying why it may differ;
// and the --timeline a run writes as it goes.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Testing::TempFolder;

// A status of -1 stands for a run with no exit code to show, so it never equals the 0 or 2 the
// tests ask for.
struct GameRun {
    int status = -1;
    std::string log;
};

GameRun Leashbound(const TempFolder& folder, const std::string& saves, const std::string& options) {
    const fs::path log = folder.File(saves + ".log");
    // SDL's offscreen driver lets a run without --headless open its window on a machine that has
    // no display.
    const std::string command = "SDL_VIDEODRIVER=offscreen " + std::string(LEASHBOUND_EXECUTABLE) + " --save-dir " +
                                folder.File(saves).string() + " " + options + " >" + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    // system() has waited for the run, so the log, report and store are complete when they are
    // read. WEXITSTATUS means something only after a normal exit, hence the check before it.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempFolder::Read(log)};
}

// With exceptions off, broken or missing text gives a discarded value: contains() on it is false,
// so the test fails at its own check and not inside the parser.
nlohmann::json ReadJson(const fs::path& file) { return nlohmann::json::parse(TempFolder::Read(file), nullptr, false); }

// Every row of the saved game, in key order, as text.
std::vector<std::string> StoreRows(const fs::path& file) {
    std::vector<std::string> rows;
    sqlite3* database = nullptr;
    // Read-only, so that looking at a store neither creates a missing one nor changes it. SQLite
    // usually hands out a handle even when opening fails, and that handle still has to be closed.
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    // quote() writes each value as an SQL literal, so the text '120' and the number 120 compare as
    // different, and a NULL comes back as the word NULL and not as a null pointer. The order by
    // key makes two stores comparable whatever order their rows were written in.
    sqlite3_prepare_v2(database, "SELECT key, type, quote(value) FROM kv ORDER BY key", -1, &statement, nullptr);
    // If the query can't be prepared, as when there is no kv table, the statement stays null and
    // the result is empty.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < 3; ++column) {
            row += reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The separator follows the first two columns only, as in "PET_OWNER_LEVEL | int | 3".
            row += column < 2 ? " | " : "";
        }
        rows.push_back(row);
    }
    // The statement goes before the database: sqlite3_close refuses to close while one is still
    // open. Finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

std::vector<std::string> LinesWith(const std::string& text, const std::string& fragment) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.find(fragment) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

// Tap to play, then hold a finger down and drag it around for a few seconds, with a key press among the touches.
constexpr const char* kWalk = R"([{"time": 0.3, "type": "down", "x": 270, "y": 200},
    {"time": 0.4, "type": "up", "x": 270, "y": 200},
    {"time": 0.8, "type": "down", "x": 270, "y": 200},
    {"time": 1.0, "type": "move", "x": 270, "y": 330},
    {"time": 2.0, "type": "move", "x": 180, "y": 300},
    {"frame": 150, "type": "key", "key": "h"},
    {"time": 3.2, "type": "up", "x": 180, "y": 300}])";

struct Session {
    const char* name;
    const char* options;
};

// The first session is recorded in a window and replayed headless, so it also shows that the
// window makes no difference. The second has no touches from a script: its input comes from the
// built-in player, and the replay has to repeat it without --autoplay.
constexpr Session kSessions[] = {
    {"scripted touches in a window", "--seconds 4 --script walk.json"},
    {"the built-in player, headless", "--headless --autoplay --seconds 40"},
};

TEST(RecordReplay, ARecordedSessionReplaysToTheSameReportAndStore) {
    for (const auto& [name, options] : kSessions) {
        TempFolder folder;
        folder.Write("walk.json", kWalk);
        std::string played = options;
        // The table is constant and can't know the temporary folder, so the bare file name is
        // swapped for the full path here. The autoplay session doesn't mention the file and stays
        // as it is.
        if (const auto script = played.find("walk.json"); script != std::string::npos) {
            played.replace(script, std::string_view("walk.json").size(), folder.File("walk.json").string());
        }
        const GameRun recorded = Leashbound(folder, "first", played + " --seed 11 --record " + folder.File("session.json").string() +
                                                             " --report " + folder.File("first.json").string());
        ASSERT_EQ(recorded.status, 0) << name << "\n" << recorded.log;
        // Neither seed nor length: the recording brings both.
        const GameRun replayed = Leashbound(folder, "again", "--headless --script " + folder.File("session.json").string() +
                                                             " --report " + folder.File("again.json").string());
        ASSERT_EQ(replayed.status, 0) << name << "\n" << replayed.log;

        const nlohmann::json first = ReadJson(folder.File("first.json"));
        // Needed before the next line: `first` is const, and [] with a missing key on a const json
        // value is undefined.
        ASSERT_TRUE(first.contains("level")) << name;
        EXPECT_TRUE(first["level"]["started"]) << name << ": the session played";
        // The whole report is compared, so a new report member that varies between two equal runs,
        // such as a clock time, would break this.
        EXPECT_EQ(ReadJson(folder.File("again.json")), first) << name;
        const auto rows = StoreRows(folder.File("first/preferences.db"));
        // Without this, two stores that could not be read would both give no rows and pass as
        // equal.
        EXPECT_GT(rows.size(), 1u) << name << ": the session saved something";
        EXPECT_EQ(StoreRows(folder.File("again/preferences.db")), rows) << name;
        EXPECT_TRUE(LinesWith(replayed.log, "[Replay]").empty()) << name << ": same build, same data\n" << replayed.log;
    }
}

// What is changed between recording and replaying, and what the log then has to say.
struct Mismatch {
    const char* name;
    bool changeData;
    bool changeBuild;
    std::vector<const char*> fragments;   // all in the one line
};

TEST(RecordReplay, AReplayOnOtherDataOrAnotherBuildSaysSoInOneLineAndStillRuns) {
    // The second row pins the order in the message: the recording's build comes first, then the
    // running one. The third asks for both reasons within a single line.
    const Mismatch cases[] = {
        {"changed authored data", true, false, {"other authored data"}},
        {"another build", false, true, {"another build (0.0+elsewhere, this is "}},
        {"both", true, true, {"another build", " and other authored data", "may play differently"}},
    };
    for (const auto& test : cases) {
        TempFolder folder;
        // The case edits a data file, so it works on a copy and leaves the source tree alone. Both
        // runs get the same --assets-dir: only the content differs, not the path.
        fs::copy(fs::path(LEASHBOUND_SOURCE_DIR) / "assets", folder.File("assets"), fs::copy_options::recursive);
        folder.Write("walk.json", kWalk);
        const std::string data = " --assets-dir " + folder.File("assets").string();
        ASSERT_EQ(Leashbound(folder, "first", "--headless --seconds 2 --script " + folder.File("walk.json").string() + data +
                                                  " --record " + folder.File("session.json").string())
                      .status,
                  0)
            << test.name;
        // This has to come after the recording. A newline at the end leaves the JSON's meaning
        // unchanged, so the replay is expected to notice a change of bytes, not of values.
        if (test.changeData) {
            std::ofstream(folder.File("assets/config/camera.json"), std::ios::app) << "\n";   // one byte of whitespace
        }
        if (test.changeBuild) {
            std::string recording = TempFolder::Read(folder.File("session.json"));
            const auto build = recording.find("\"build\":\"");
            ASSERT_NE(build, std::string::npos) << recording;
            // The text searched for is 9 characters long, so build + 9 is where the value starts,
            // and the next quote ends it. With the match at 20 and a value of "1.2", the value
            // starts at 29, its quote is at 32, and 32 - 29 = 3 characters are replaced. This
            // relies on the recording having no space after the colon.
            recording.replace(build + 9, recording.find('"', build + 9) - build - 9, "0.0+elsewhere");
            folder.Write("session.json", recording);
        }
        const GameRun replayed = Leashbound(folder, "again", "--headless --script " + folder.File("session.json").string() + data +
                                                             " --report " + folder.File("again.json").string());
        EXPECT_EQ(replayed.status, 0) << test.name << "\n" << replayed.log;
        // Two seconds at 60 frames each make 120. The replay gets no --seconds, so this length
        // comes from the recording.
        EXPECT_EQ(ReadJson(folder.File("again.json")).value("frames", 0), 120) << test.name << ": the whole session ran";
        const auto lines = LinesWith(replayed.log, "[Replay]");
        // Exactly one line even when both things changed. It must be an ASSERT, since lines[0] is
        // read below.
        ASSERT_EQ(lines.size(), 1u) << test.name << "\n" << replayed.log;
        for (const char* fragment : test.fragments) {
            EXPECT_NE(lines[0].find(fragment), std::string::npos) << test.name << ": " << lines[0];
        }
    }
}

TEST(RecordReplay, AKilledSessionsRecordingReplaysUpToItsLastWholeEvent) {
    TempFolder folder;
    folder.Write("walk.json", kWalk);
    ASSERT_EQ(Leashbound(folder, "first", "--headless --seconds 4 --script " + folder.File("walk.json").string() +
                                              " --record " + folder.File("session.json").string())
                  .status,
              0);
    // What a crash leaves: the file stops in the middle of an event.
    const std::string whole = TempFolder::Read(folder.File("session.json"));
    // The closing quote in the pattern matters: it keeps the search from stopping at the {"frames"
    // of the recording's end part, which comes after the events.
    const auto lastEvent = whole.rfind("{\"frame\"");
    ASSERT_NE(lastEvent, std::string::npos);
    // The pattern has 8 characters and 12 are kept, so the text breaks off just after the member
    // name. The event is never closed, and all that followed it, the end part included, is gone.
    folder.Write("cut.json", whole.substr(0, lastEvent + 12));
    const GameRun replayed = Leashbound(folder, "again", "--headless --script " + folder.File("cut.json").string() +
                                                         " --report " + folder.File("again.json").string());
    ASSERT_EQ(replayed.status, 0) << replayed.log;
    const auto lines = LinesWith(replayed.log, "[Replay]");
    ASSERT_EQ(lines.size(), 1u) << replayed.log;
    EXPECT_NE(lines[0].find("cut off"), std::string::npos) << lines[0];
    // With the end part cut away the exact length isn't fixed here, only that some frames were
    // played.
    EXPECT_GT(ReadJson(folder.File("again.json")).value("frames", 0), 0);
}

TEST(RecordReplay, AutoplayOnARecordingIsRefused) {
    TempFolder folder;
    // A minimal recording with no events and a length of 10 frames. It is well formed, so the
    // refusal comes from the two options together.
    folder.Write("session.json", R"({"header": {"format": 1, "seed": 1}, "events": [], "end": {"frames": 10}})");
    const GameRun run = Leashbound(folder, "saves", "--headless --autoplay --script " + folder.File("session.json").string());
    // A code of its own, apart from 0 for a finished run and -1 for none. The log must also name
    // the option to drop.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.log.find("drop --autoplay"), std::string::npos) << run.log;
}

struct TimelineCase {
    const char* options;
    size_t lines;
    double every;
    bool lastLineIsTheEnd;   // the run stops on a mark: its last line is the final report
};

TEST(Timeline, WritesTheReportOncePerIntervalOfGameTime) {
    // A line is due at each full interval: 25 / 5 gives 5 lines, the last at 25 s where the run
    // ends. 21 s at the default of 10 gives lines at 10 and 20 only, so the last line is older
    // than the report.
    const TimelineCase cases[] = {
        {"--seconds 25 --timeline-every 5", 5, 5.0, true},
        {"--seconds 21", 2, 10.0, false},   // the default interval; the last second makes no line of its own
    };
    for (const auto& test : cases) {
        TempFolder folder;
        const GameRun run = Leashbound(folder, "saves", std::string("--headless --autoplay --seed 3 ") + test.options +
                                                        " --timeline " + folder.File("timeline.jsonl").string() +
                                                        " --report " + folder.File("report.json").string());
        ASSERT_EQ(run.status, 0) << test.options << "\n" << run.log;
        const nlohmann::json report = ReadJson(folder.File("report.json"));
        std::vector<nlohmann::json> lines;
        std::istringstream stream(TempFolder::Read(folder.File("timeline.jsonl")));
        // A broken line becomes a discarded value and is kept, so the count stays right and the
        // is_object check below can name its index.
        for (std::string line; std::getline(stream, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
        ASSERT_EQ(lines.size(), test.lines) << test.options;
        for (size_t index = 0; index < lines.size(); ++index) {
            ASSERT_TRUE(lines[index].is_object()) << test.options << " line " << index;
            EXPECT_NEAR(lines[index]["gameTime"].get<double>(), test.every * static_cast<double>(index + 1), 1e-3)
                << test.options << " line " << index;
            for (const auto& [member, value] : report.items()) {
                EXPECT_TRUE(lines[index].contains(member)) << test.options << " line " << index << " lacks " << member;
            }
            // Together with the loop above this makes the members the same: the line has all of
            // the report's, and no more than the report has.
            EXPECT_EQ(lines[index].size(), report.size()) << test.options << " line " << index;
        }
        if (test.lastLineIsTheEnd) {
            EXPECT_EQ(lines.back(), report) << test.options;
        }
    }
}

} // namespace
