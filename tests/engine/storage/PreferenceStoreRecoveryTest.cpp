/*
 * Puts spoiled, foreign, newer and merely odd files where a store is expected and checks what
 * PreferenceStore::Open makes of them. Tables of cases supply the file's bytes, SQL or folder
 * contents; a test then opens the store and looks at the log, the values, the files moved aside
 * and often a second opening. Damaged and foreign files must be kept byte for byte under another
 * name while a fresh store takes their place, and only a damaged one has its values salvaged. The
 * log capture has to exist before the opening under test, because that is when the messages are
 * written.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/storage/PreferenceDatabase.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <random>
#include <string>

namespace {

using Engine::PreferenceStore;
namespace fs = std::filesystem;

// A real store of a few hundred pages, flushed and closed, whose bytes a case then spoils.
std::string HealthyDatabase(const Testing::TempFolder& folder) {
    // The name differs from prefs.db, so this file is not counted among the moved-aside copies
    // when a case builds it in the test's own folder.
    const fs::path file = folder.File("healthy.db");
    {
        // The inner block closes the store before the file is read. Rows still sitting in a
        // write-ahead log would be missing from the bytes.
        auto store = PreferenceStore::Open(file);
        for (int index = 0; index < 2000; ++index) {
            store->SetString(Engine::Format("Key {0}", index), std::string(200, static_cast<char>('a' + index % 26)));
        }
        // An EXPECT, because gtest's ASSERT macros return without a value and so do not compile in
        // a function that returns a string.
        EXPECT_TRUE(store->Save());
    }
    return Testing::TempFolder::Read(file);
}

std::string RandomBytes(size_t count) {
    // The fixed seed gives the same bytes on every run, so a failing case can be repeated. Each
    // call starts the sequence anew, which makes a shorter result the beginning of a longer one.
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// The moved-aside copies, the damaged file first and then its journals.
std::vector<fs::path> AsideFiles(const Testing::TempFolder& folder) {
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        if (entry.path().filename().string().starts_with("prefs.db.damaged-")) aside.push_back(entry.path());
    }
    // A directory is listed in no particular order. Sorting puts a name before the longer names
    // that begin with it, so the damaged file comes ahead of its own "-wal" and "-shm".
    std::sort(aside.begin(), aside.end());
    return aside;
}

// The rows of HealthyDatabase: "Key N" holds 200 times the letter 'a' + N % 26.
std::string HealthyValue(int index) { return std::string(200, static_cast<char>('a' + index % 26)); }

// The values a store holds that are not what HealthyDatabase wrote there.
int WrongValues(const PreferenceStore& store, int& held) {
    // A missing key is not an error here, only a value that differs is. With three keys present
    // and one of them altered, held becomes 3 and the result is 1.
    int wrong = 0;
    held = 0;
    for (int index = 0; index < 2000; ++index) {
        const std::string key = Engine::Format("Key {0}", index);
        if (!store.HasKey(key)) continue;
        ++held;
        if (store.GetString(key) != HealthyValue(index)) ++wrong;
    }
    return wrong;
}

// `contents` returns the bytes for prefs.db and gets the folder because some cases first build a
// healthy store in it.
struct DamageCase {
    const char* name;
    std::function<std::string(const Testing::TempFolder&)> contents;
    bool rowsStillRead;   // a plain select gets some of the rows back
};

const DamageCase kDamageCases[] = {
    {"random bytes", [](const Testing::TempFolder&) { return RandomBytes(8192); }, false},
    {"a text file", [](const Testing::TempFolder&) { return std::string("Level=3\nName=Rex\n"); }, false},
    // A plain select starts with leaves beyond the cut, so nothing reads.
    {"a database cut in half",
     [](const Testing::TempFolder& folder) {
         const std::string bytes = HealthyDatabase(folder);
         return bytes.substr(0, bytes.size() / 2);
     },
     false},
    {"a database cut to its header",
     [](const Testing::TempFolder& folder) { return HealthyDatabase(folder).substr(0, 100); }, false},
    {"a database with pages overwritten",
     [](const Testing::TempFolder& folder) {
         // The random bytes replace as many as they cover, so the length stays the same, and they
         // start a third of the way in, so the header and the pages at both ends stay readable.
         std::string bytes = HealthyDatabase(folder);
         bytes.replace(bytes.size() / 3, 16384, RandomBytes(16384));
         return bytes;
     },
     true},
};

TEST(PreferenceStoreRecovery, DamagedFileIsMovedAsideAndAFreshStoreKeepsWhatStillReads) {
    for (const DamageCase& damage : kDamageCases) {
        SCOPED_TRACE(damage.name);
        Testing::TempFolder folder;
        const std::string bytes = damage.contents(folder);
        const fs::path file = folder.Write("prefs.db", bytes);

        // Started only after the contents were built, so that nothing logged while making the
        // healthy store is counted.
        Engine::ScopedLogCapture log;
        auto store = PreferenceStore::Open(file);
        EXPECT_EQ(log.Count("[PreferenceStore]"), 1);
        EXPECT_TRUE(log.Contains("damaged"));
        // SQLite's messages and the file's own text could carry line breaks; a report must still
        // be a single line.
        for (const std::string& line : log.Lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        ASSERT_TRUE(store->IsOnDisk());
        int held = 0;
        EXPECT_EQ(WrongValues(*store, held), 0) << "a salvaged value is the one that was saved";
        EXPECT_EQ(held > 0, damage.rowsStillRead) << held << " values salvaged";
        if (held > 0) {
            EXPECT_TRUE(log.Contains(Engine::Format("the {0} values that still read", held))) << log.Lines().front();
        }

        const std::vector<fs::path> aside = AsideFiles(folder);
        // Must be fatal: begin() + 1 and front() below are not valid on an empty vector.
        ASSERT_FALSE(aside.empty());
        for (const fs::path& journal : std::vector<fs::path>(aside.begin() + 1, aside.end())) {
            EXPECT_TRUE(journal.string().starts_with(aside.front().string() + "-")) << journal;
        }
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both binary files on a failure.
        EXPECT_TRUE(Testing::TempFolder::Read(aside.front()) == bytes) << "the damaged file was changed";

        store->SetInt("Level", 2);
        ASSERT_TRUE(store->Save());
        // Closed before the second opening, so what `next` holds can only have come from the file.
        store.reset();
        auto next = PreferenceStore::Open(file);
        EXPECT_EQ(next->GetInt("Level"), 2);
        int heldNext = 0;
        EXPECT_EQ(WrongValues(*next, heldNext), 0);
        EXPECT_EQ(heldNext, held) << "the salvaged values were written into the fresh file";
    }
}

// A store whose table still reads whole though its index is ruined: every value comes back.
TEST(PreferenceStoreRecovery, EveryRowThatStillReadsIsSalvaged) {
    Testing::TempFolder folder;
    const fs::path file = folder.File("prefs.db");
    {
        auto store = PreferenceStore::Open(file);
        for (int index = 0; index < 7; ++index) store->SetInt(Engine::Format("Value {0}", index), index * 10);
        ASSERT_TRUE(store->Save());
    }
    int indexPage = 0;
    {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_stmt* statement = nullptr;
        // SQLite makes this index itself for the TEXT PRIMARY KEY of kv. The rows live in a
        // separate tree, so ruining the index's root page leaves all of them readable by a plain
        // scan.
        sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_kv_1'", -1,
                           &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW) indexPage = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(database);
    }
    // Stays 0 when the query found nothing, and page 1 holds the file header and the schema, whose
    // loss would be a different kind of damage.
    ASSERT_GT(indexPage, 1);
    std::string bytes = Testing::TempFolder::Read(file);
    // Pages count from 1, so page 3 would start at byte 8192. This relies on the file having
    // 4096-byte pages.
    bytes.replace(static_cast<size_t>(indexPage - 1) * 4096, 4096, RandomBytes(4096));
    folder.Write("prefs.db", bytes);

    Engine::ScopedLogCapture log;
    auto store = PreferenceStore::Open(file);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().find("damaged"), std::string::npos) << log.Lines().front();
    EXPECT_NE(log.Lines().front().find("with the 7 values that still read (Value 0, Value 1,"), std::string::npos)
        << log.Lines().front();
    // Opened again, so that the values are read from the fresh file and not from what the first
    // opening salvaged into memory.
    store.reset();
    store = PreferenceStore::Open(file);
    for (int index = 0; index < 7; ++index) EXPECT_EQ(store->GetInt(Engine::Format("Value {0}", index), -1), index * 10);
    EXPECT_EQ(Testing::TempFolder::Read(AsideFiles(folder).front()), bytes);
}

// Another program's SQLite file, written with the sqlite3 library as that program would.
std::string ForeignDatabase(const Testing::TempFolder& folder, const char* sql) {
    const fs::path file = folder.File("foreign.db");
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    // Closed before reading, so that the returned bytes are the whole finished file.
    sqlite3_close(database);
    return Testing::TempFolder::Read(file);
}

struct ForeignCase {
    const char* name;
    const char* sql;
};

// Each case breaks one sign of ownership: the columns of kv, the application id, the absence of
// other tables, the presence of kv. Our table alone without an id is still accepted, as a case in
// kSoundCases shows.
const ForeignCase kForeignCases[] = {
    {"a table named kv of other columns", "CREATE TABLE kv(name TEXT, data BLOB); INSERT INTO kv VALUES('a', x'00')"},
    {"our table under another program's application id",
     "PRAGMA application_id = 305419896; CREATE TABLE kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
     "INSERT INTO kv VALUES('Level', 'int', 5)"},
    {"our table beside another program's",
     "CREATE TABLE kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value); INSERT INTO kv VALUES('Level', 'int', 5);"
     "CREATE TABLE contacts(name TEXT, phone TEXT)"},
    {"another program's tables only", "CREATE TABLE contacts(name TEXT, phone TEXT); INSERT INTO contacts VALUES('a', 'b')"},
};

TEST(PreferenceStoreRecovery, AnotherProgramsDatabaseIsMovedAsideUntouchedAndNotRead) {
    for (const ForeignCase& foreign : kForeignCases) {
        SCOPED_TRACE(foreign.name);
        Testing::TempFolder folder;
        const std::string bytes = ForeignDatabase(folder, foreign.sql);
        const fs::path file = folder.Write("prefs.db", bytes);

        Engine::ScopedLogCapture log;
        auto store = PreferenceStore::Open(file);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines().front().find("is not a store of this game"), std::string::npos) << log.Lines().front();
        // Two of the cases hold a readable Level of 5 in a table shaped like ours, so this fails
        // if foreign rows are salvaged the way damaged ones are.
        EXPECT_FALSE(store->HasKey("Level")) << "nothing of another program is taken for progress";
        ASSERT_TRUE(store->IsOnDisk());

        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("prefs.db.foreign-")) aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(Testing::TempFolder::Read(aside.front()) == bytes) << "the other program's file was changed";

        store->SetInt("Level", 2);
        ASSERT_TRUE(store->Save());
        store.reset();
        EXPECT_EQ(PreferenceStore::Open(file)->GetInt("Level"), 2);
    }
}

TEST(PreferenceStoreRecovery, AStoreOfANewerVersionIsReadAndLeftAsItIs) {
    Testing::TempFolder folder;
    const fs::path file = folder.File("prefs.db");
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("Level", 5);
        ASSERT_TRUE(store->Save());
    }
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // Only the version number changes, and the rows stay in the known shape. The test needs 99 to
    // be above kSchemaVersion.
    sqlite3_exec(database, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    // Taken after the version was changed and the connection closed, as this is the state that
    // must not change.
    const std::string bytes = Testing::TempFolder::Read(file);

    Engine::ScopedLogCapture log;
    auto store = PreferenceStore::Open(file);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().find("newer version"), std::string::npos) << log.Lines().front();
    EXPECT_EQ(store->GetInt("Level"), 5);
    EXPECT_FALSE(store->CanSave());
    store->SetInt("Level", 6);
    EXPECT_FALSE(store->Save());
    // Closing comes before the comparison, so that a write made on closing would be caught as
    // well.
    store.reset();
    EXPECT_TRUE(Testing::TempFolder::Read(file) == bytes);
}

} // namespace

namespace {

// Rows no run of the game writes, put there by hand or by a broken tool: each is skipped with one line naming
// its key, and the rows beside it load.
struct StrangeRow {
    const char* key;
    const char* type;
    const char* value;   // an SQL literal
};

// Each row fails in its own way. 1099511627776 is 2 to the 40th and does not fit a 32-bit int;
// SQLite reads 9e999 as infinity; 1e300 is a valid double but beyond the largest float, about
// 3.4e38. The last row has a plain value under a type name that is not loaded.
const StrangeRow kStrangeRows[] = {
    {"IntDataValue Money", "int", "'120'"},
    {"Too Big", "int", "1099511627776"},
    {"Fraction", "int", "2.5"},
    {"PET_OWNER_EXPERIENCE", "float", "NULL"},
    {"Infinite", "float", "9e999"},
    {"Beyond Float", "float", "1e300"},
    {"Worded", "float", "'fast'"},
    {"Bytes", "string", "x'00ff'"},
    {"BoolDataValue PET CAGE 1", "bool", "1"},
};

TEST(PreferenceStoreRecovery, StoredRowsOfAShapeNoRunWritesAreSkippedByName) {
    Testing::TempFolder folder;
    const fs::path file = folder.File("prefs.db");
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("Level", 5);
        store->SetFloat("Speed", 1.5f);
        store->SetString("Name", "Rex");
        ASSERT_TRUE(store->Save());
    }
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    for (const StrangeRow& row : kStrangeRows) {
        const std::string sql =
            Engine::Format("INSERT INTO kv VALUES('{0}', '{1}', {2})", row.key, row.type, row.value);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    // The rows are committed and the connection closed before the store opens the file, so it
    // meets them as it would at a normal start.
    sqlite3_close(database);

    Engine::ScopedLogCapture log;
    auto store = PreferenceStore::Open(file);
    // Together with the count per key below, this rules out both a row skipped in silence and any
    // message beyond the one for each row.
    EXPECT_EQ(log.Lines().size(), std::size(kStrangeRows));
    for (const StrangeRow& row : kStrangeRows) {
        EXPECT_EQ(log.Count(Engine::Format("\"{0}\"", row.key)), 1) << row.key;
        EXPECT_FALSE(store->HasKey(row.key)) << row.key;
    }
    EXPECT_EQ(store->GetInt("Level"), 5);
    // 1.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(store->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(store->GetString("Name"), "Rex");
    // Skipping rows must not turn the store read-only, as a newer version does.
    EXPECT_TRUE(store->CanSave());
}

} // namespace

namespace {

// Files that look odd but hold nothing wrong: each must open quietly and keep what it has.
struct SoundCase {
    const char* name;
    std::function<void(const Testing::TempFolder&)> prepare;
    bool keepsLevel;
};

// The file's application id and schema version.
std::pair<int, int> FileMark(const fs::path& file) {
    // Opened read-only, so that looking at the mark cannot create or change the file. A number
    // that cannot be read stays -1.
    sqlite3* database = nullptr;
    std::pair<int, int> mark{-1, -1};
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // Each query is paired with a pointer to the half of `mark` that it fills.
        for (auto [sql, value] : {std::pair{"PRAGMA application_id", &mark.first}, std::pair{"PRAGMA user_version", &mark.second}}) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW) {
                *value = sqlite3_column_int(statement, 0);
            }
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(database);
    return mark;
}

void WriteLevel(const fs::path& file) {
    auto store = PreferenceStore::Open(file);
    store->SetInt("Level", 5);
    // In a helper a failed ASSERT leaves only the helper; the test that called it goes on.
    ASSERT_TRUE(store->Save());
}

const SoundCase kSoundCases[] = {
    {"an empty file", [](const Testing::TempFolder& folder) { folder.Write("prefs.db", ""); }, false},
    {"a store from before the mark",
     [](const Testing::TempFolder& folder) {
         // Written with sqlite3 directly because no application id or version may be set: SQLite
         // leaves both at 0, and the store must still take the file as its own and mark it.
         sqlite3* database = nullptr;
         sqlite3_open(folder.File("prefs.db").c_str(), &database);
         sqlite3_exec(database,
                      "PRAGMA journal_mode=WAL; CREATE TABLE kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
                      "INSERT INTO kv VALUES('Level', 'int', 5)",
                      nullptr, nullptr, nullptr);
         sqlite3_close(database);
     },
     true},
    {"a garbage write-ahead log beside a sound file",
     [](const Testing::TempFolder& folder) {
         WriteLevel(folder.File("prefs.db"));
         // Written after WriteLevel has closed its store. SQLite ignores a log whose header does
         // not check out, so Level must still come from the main file.
         folder.Write("prefs.db-wal", RandomBytes(5000));
     },
     true},
    {"a garbage shared-memory index beside a sound file",
     [](const Testing::TempFolder& folder) {
         WriteLevel(folder.File("prefs.db"));
         folder.Write("prefs.db-shm", RandomBytes(32768));
     },
     true},
};

TEST(PreferenceStoreRecovery, SoundFilesOpenWithoutComplaint) {
    for (const SoundCase& sound : kSoundCases) {
        SCOPED_TRACE(sound.name);
        Testing::TempFolder folder;
        sound.prepare(folder);
        Engine::ScopedLogCapture log;
        auto store = PreferenceStore::Open(folder.File("prefs.db"));
        // gtest evaluates the streamed part only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        EXPECT_TRUE(store->IsOnDisk());
        EXPECT_EQ(store->GetInt("Level"), sound.keepsLevel ? 5 : 0);
        EXPECT_TRUE(AsideFiles(folder).empty());
        // Closed first, so that FileMark reads what the store left behind. This covers files that
        // came without a mark, such as the empty one.
        store.reset();
        EXPECT_EQ(FileMark(folder.File("prefs.db")),
                  std::make_pair(Engine::PreferenceDatabase::kApplicationId, Engine::PreferenceDatabase::kSchemaVersion))
            << "the file is marked as ours";
    }
}

TEST(PreferenceStoreRecovery, JournalsMoveAsideWithTheDamagedFile) {
    Testing::TempFolder folder;
    folder.Write("prefs.db", "not a database");
    const std::string journal = RandomBytes(3000);
    folder.Write("prefs.db-wal", journal);
    Engine::ScopedLogCapture log;
    auto store = PreferenceStore::Open(folder.File("prefs.db"));

    const std::vector<fs::path> aside = AsideFiles(folder);
    ASSERT_EQ(aside.size(), 2u);
    // SQLite finds a log by adding "-wal" to the database's name, so keeping the suffix behind the
    // new name keeps the pair together.
    EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");
    EXPECT_TRUE(Testing::TempFolder::Read(aside[1]) == journal);
}

TEST(PreferenceStoreRecovery, RepeatedDamageKeepsEveryDamagedCopy) {
    Testing::TempFolder folder;
    Engine::ScopedLogCapture log;
    for (const char* contents : {"first damage", "second damage"}) {
        folder.Write("prefs.db", contents);
        // The returned store is a temporary and closes at the end of this statement, before its
        // files are removed.
        PreferenceStore::Open(folder.File("prefs.db"));
        // Clears journals of the fresh store, which would otherwise be moved aside with the second
        // damaged file and raise the count. A file that is not there is no error for fs::remove.
        fs::remove(folder.File("prefs.db-wal"));
        fs::remove(folder.File("prefs.db-shm"));
    }
    const std::vector<fs::path> aside = AsideFiles(folder);
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{Testing::TempFolder::Read(aside[0]), Testing::TempFolder::Read(aside[1])};
    // The names need not sort in the order the damage happened, so the contents are compared as a
    // set.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

} // namespace
