// The game started on a save folder in a bad state, as a player's phone may hold one: what the first screen
// shows (the report) and what the game says about it (its log).
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Serves as both the group id and the user id when Start gives up root.
constexpr uid_t kNobody = 65534;

// The process id keeps test programs running side by side apart. Within one process, asking for
// the same name again wipes the earlier folder, so the caller must be done with it.
fs::path FreshFolder(const std::string& name) {
    auto folder = fs::temp_directory_path() / ("leashbound-e2e-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A file that can't be opened reads as empty text, which Start then turns into a discarded report.
std::string ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// Creates the file when it is missing, and runs the statements in turn up to the first that fails.
// The ASSERT leaves this function only: a caller goes on after it.
void Execute(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// A store as the game writes it (marked, WAL mode), holding the rows given as SQL values.
void WriteStore(const fs::path& file, const std::string& rows) {
    // The text primary key makes SQLite build the index sqlite_autoindex_kv_1 by itself, and
    // RuinIndex looks for it by that name.
    Execute(file, "PRAGMA journal_mode=WAL; PRAGMA application_id = 1280524868; PRAGMA user_version = 1;"
                  "CREATE TABLE kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value); INSERT INTO kv VALUES " + rows);
}

// Three rows, which is the count the damaged store's message must give, and 120, 3 and 40.0 are
// the values the cases expect back.
const char* const kSavedGame = "('IntDataValue Money', 'int', 120), ('PET_OWNER_LEVEL', 'int', 3), ('PET_OWNER_EXPERIENCE', 'float', 40.0)";

struct GameRun {
    int status = -1;
    nlohmann::json report;
    std::string log;
};

// One second of the game on `saves`; as nobody when the tests run as root, so permissions hold.
GameRun Start(const fs::path& saves, bool asPlayer) {
    // Apart from the save folder, because a run on a read-only one couldn't leave its report and
    // log there. It is opened to everyone since the run may belong to another user than the tests.
    const fs::path out = FreshFolder("save-folder-out");
    fs::permissions(out, fs::perms::all);
    const std::string report = (out / "report.json").string();
    const std::string log = (out / "run.log").string();
    // A separate process, so that giving up root is for this run only and the tests keep their own
    // user.
    const pid_t child = fork();
    if (child == 0) {
        // Root ignores file permissions, which would make the read-only case pass for the wrong
        // reason. The group is changed first: once the user is no longer root, setgid would be
        // refused.
        if (asPlayer && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(97);
        const std::string command = std::string(LEASHBOUND_EXECUTABLE) + " --headless --seconds 1 --seed 1 --save-dir " +
                                    saves.string() + " --report " + report + " >" + log + " 2>&1";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only when the shell could not be started. _exit and not exit, so the child
        // doesn't run the test program's exit handlers or flush its copied output buffers.
        _exit(98);
    }
    GameRun run;
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A run that wrote no report gives a discarded value here, and the test's check for "player"
    // then fails with the log.
    run.report = nlohmann::json::parse(ReadText(report), nullptr, false);
    run.log = ReadText(log);
    fs::remove_all(out);
    return run;
}

int CountOf(const std::string& text, const std::string& fragment) {
    int count = 0;
    // Moves on by one character, not by the fragment's length, so overlapping matches count too:
    // "aa" is found twice in "aaa".
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

// The player is told on screen, once; a store that can be written never shows the notice.
const char* const kNoticeShown = "[SaveProblemNotice] Shown";

// One bad folder: how to make it, what the first screen should then show, and what the log should
// say.
struct FolderCase {
    const char* name;
    std::function<void(const fs::path& saves)> prepare;
    bool asPlayer;
    int money;
    int ownerLevel;
    double experience;
    std::vector<std::string> said;   // each said once
    const char* asidePrefix;         // the bad file moved aside under this name; none: the file stays
};

// Overwrites the index of kv and leaves the table's own pages alone, so the store is damaged while
// its rows can still be read.
void RuinIndex(const fs::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    int page = 0;
    sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_kv_1'", -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) page = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    // Brings everything from the write-ahead log into the main file and empties the log, so that
    // no newer copy of the page there can take the place of the one ruined below.
    sqlite3_exec(database, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    // Page 0 means the index was not found, and page 1 holds the database header, so neither may
    // be overwritten.
    ASSERT_GT(page, 1);
    // Open for reading as well as writing: writing alone would empty the file.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite counts pages from 1 and they are taken to be 4096 bytes, its default: page 3 starts
    // at 2 * 4096 = 8192.
    stream.seekp(static_cast<std::streamoff>(page - 1) * 4096);
    stream.write(std::string(4096, '\x5a').data(), 4096);
}

const FolderCase kFolderCases[] = {
    {"a damaged store whose rows still read",
     [](const fs::path& saves) {
         WriteStore(saves / "preferences.db", kSavedGame);
         RuinIndex(saves / "preferences.db");
     },
     false, 120, 3, 40.0, {"is damaged", "with the 3 values that still read"}, "preferences.db.damaged-"},
    {"another program's database",
     [](const fs::path& saves) {
         // A sound SQLite file, but with neither the marks nor the kv table. Nothing in it can be
         // kept, so the game shows a fresh start.
         Execute(saves / "preferences.db", "CREATE TABLE contacts(name TEXT, phone TEXT); INSERT INTO contacts VALUES('a', 'b')");
     },
     false, 0, 0, 0.0, {"is not a store of this game"}, "preferences.db.foreign-"},
    {"a read-only save folder",
     [](const fs::path& saves) {
         WriteStore(saves / "preferences.db", kSavedGame);
         // Done while the folder can still be written: the rows must be in the main file, as no
         // journal can be made beside it later.
         Execute(saves / "preferences.db", "PRAGMA wal_checkpoint(TRUNCATE)");
         fs::permissions(saves / "preferences.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         // The execute bits stay, since without them the file inside could not be opened at all.
         // Without write bits no new file can be made here.
         fs::permissions(saves, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
     },
     true, 120, 3, 40.0, {"progress cannot be saved", kNoticeShown}, nullptr},
    // A balance as text, an owner level past the table (15 levels), an experience that is not a number.
    {"values no run writes",
     [](const fs::path& saves) {
         // Each value falls back by itself: the text '120' is not taken as a number and gives 0,
         // -50 gives 0, NULL gives 0.0, and the huge level becomes 14, the last of 15 counted from
         // 0.
         WriteStore(saves / "preferences.db", "('IntDataValue Money', 'string', '120'), ('IntDataValue Meat', 'int', -50),"
                                              "('PET_OWNER_LEVEL', 'int', 2147483647), ('PET_OWNER_EXPERIENCE', 'float', NULL)");
     },
     false, 0, 14, 0.0,
     {"\"IntDataValue Money\"", "\"IntDataValue Meat\"", "\"PET_OWNER_LEVEL\"", "\"PET_OWNER_EXPERIENCE\""}, nullptr},
};

TEST(SaveFolder, TheGameStartsOnABadSaveFolderShowingWhatCanBeKeptAndSayingWhy) {
    for (const FolderCase& folder : kFolderCases) {
        SCOPED_TRACE(folder.name);
        const fs::path saves = FreshFolder("save-folder");
        folder.prepare(saves);
        // Taken before the run, to compare with the file afterwards.
        const std::string bytes = ReadText(saves / "preferences.db");

        const GameRun run = Start(saves, folder.asPlayer);
        EXPECT_EQ(run.status, 0) << run.log;
        // The members are read with [] from a const report below, which is undefined for a missing
        // key, so a run without a report must stop here.
        ASSERT_TRUE(run.report.contains("player")) << run.log;
        EXPECT_EQ(run.report["balance"]["Money"], folder.money) << run.log;
        EXPECT_EQ(run.report["balance"]["Meat"], 0);
        EXPECT_EQ(run.report["player"]["ownerLevel"], folder.ownerLevel) << run.log;
        EXPECT_EQ(run.report["player"]["experience"], folder.experience) << run.log;
        for (const std::string& fragment : folder.said) EXPECT_EQ(CountOf(run.log, fragment), 1) << fragment << "\n" << run.log;
        // The list holds strings, so this compares the text and not the pointer.
        if (std::find(folder.said.begin(), folder.said.end(), kNoticeShown) == folder.said.end()) {
            EXPECT_EQ(CountOf(run.log, kNoticeShown), 0) << run.log;
        }

        // Deleting files needs write permission on their folder, so remove_all at the end would
        // fail on the read-only case without this.
        fs::permissions(saves, fs::perms::all);
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(saves)) {
            const std::string name = entry.path().filename().string();
            // Its journals go with it, under its name.
            if (folder.asidePrefix && name.starts_with(folder.asidePrefix) && !name.ends_with("-wal")) aside.push_back(entry.path());
        }
        if (folder.asidePrefix) {
            ASSERT_EQ(aside.size(), 1u) << run.log;
            // Compared inside EXPECT_TRUE so that a failure doesn't print two binary files.
            EXPECT_TRUE(ReadText(aside.front()) == bytes) << "the file moved aside is as it was";
        } else if (folder.asPlayer) {
            // The case with strange values is left out of both checks: its store can be written,
            // so the run may change it.
            EXPECT_TRUE(ReadText(saves / "preferences.db") == bytes) << "a store that cannot be written stays as it was";
        }
        fs::remove_all(saves);
    }
}

} // namespace
