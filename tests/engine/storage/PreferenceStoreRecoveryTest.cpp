/*
 * Exercises what PreferenceStore::Open does with files that are damaged, merely odd, or
 * accompanied by stray journals. Damage cases produce the bytes of prefs.db, and the test then
 * expects a single log line, an untouched copy under a "prefs.db.damaged-" name and a fresh,
 * working store. Sound cases prepare the folder themselves and expect silence, no copy and the old
 * value where there was one. The last tests cover journals moving along with the damaged file and
 * repeated damage not overwriting an earlier copy.
 */
#include "engine/storage/PreferenceStore.h"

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
    // A name other than prefs.db keeps this helper file apart from the store under test and out of
    // AsideFiles.
    const fs::path file = folder.File("healthy.db");
    {
        // The inner scope destroys the store before the file is read, because Read returns the
        // main file alone and would miss anything still held in a journal.
        auto store = PreferenceStore::Open(file);
        for (int index = 0; index < 2000; ++index) {
            // 2000 values of 200 bytes make at least 400,000 bytes, so cutting the file in half or
            // overwriting its middle hits stored data.
            store->SetString(Engine::Format("Key {0}", index), std::string(200, static_cast<char>('a' + index % 26)));
        }
        EXPECT_TRUE(store->Save());
    }
    return Testing::TempFolder::Read(file);
}

std::string RandomBytes(size_t count) {
    // The fixed seed yields the same bytes on every run, so a failing case can be repeated.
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
    // A name sorts before any longer name that begins with it, so the damaged file comes ahead of
    // its "-wal" and "-shm" companions.
    std::sort(aside.begin(), aside.end());
    return aside;
}

// The contents function receives the folder because some cases first build a real database there,
// and its result becomes prefs.db.
struct DamageCase {
    const char* name;
    std::function<std::string(const Testing::TempFolder&)> contents;
};

const DamageCase kDamageCases[] = {
    {"random bytes", [](const Testing::TempFolder&) { return RandomBytes(8192); }},
    {"a text file", [](const Testing::TempFolder&) { return std::string("Level=3\nName=Rex\n"); }},
    {"a database cut in half",
     [](const Testing::TempFolder& folder) {
         const std::string bytes = HealthyDatabase(folder);
         // The first half still begins with an intact SQLite header, so the damage cannot be seen
         // from the header alone.
         return bytes.substr(0, bytes.size() / 2);
     }},
    {"a database cut to its header",
     [](const Testing::TempFolder& folder) { return HealthyDatabase(folder).substr(0, 100); }},
    {"a database with pages overwritten",
     [](const Testing::TempFolder& folder) {
         std::string bytes = HealthyDatabase(folder);
         // As many bytes go in as come out, so the file keeps its size and its header and only
         // pages in the middle are spoilt.
         bytes.replace(bytes.size() / 3, 16384, RandomBytes(16384));
         return bytes;
     }},
    {"someone else's database",
     [](const Testing::TempFolder& folder) {
         const fs::path file = folder.File("foreign.db");
         sqlite3* database = nullptr;
         sqlite3_open(file.c_str(), &database);
         // This is a valid SQLite file whose kv table has columns of its own, and it must be
         // treated as damaged just like unreadable bytes.
         sqlite3_exec(database, "CREATE TABLE kv(name TEXT, data BLOB); INSERT INTO kv VALUES('a', x'00')", nullptr,
                      nullptr, nullptr);
         sqlite3_close(database);
         return Testing::TempFolder::Read(file);
     }},
};

TEST(PreferenceStoreRecovery, DamagedFileIsMovedAsideAndAFreshStoreIsUsed) {
    for (const DamageCase& damage : kDamageCases) {
        SCOPED_TRACE(damage.name);
        Testing::TempFolder folder;
        const std::string bytes = damage.contents(folder);
        const fs::path file = folder.Write("prefs.db", bytes);

        // Capturing starts after the contents are built, so nothing logged by the store in
        // HealthyDatabase is counted.
        Engine::ScopedLogCapture log;
        auto store = PreferenceStore::Open(file);
        EXPECT_EQ(log.Count("[PreferenceStore]"), 1);
        EXPECT_TRUE(log.Contains("damaged"));
        for (const std::string& line : log.Lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        ASSERT_TRUE(store->IsOnDisk());
        // Some cases contain a real "Key 1"; the fresh store must not take over anything from the
        // damaged file.
        EXPECT_FALSE(store->HasKey("Key 1"));

        const std::vector<fs::path> aside = AsideFiles(folder);
        // Has to stop the test when nothing was moved, since begin() + 1 and front() below need at
        // least one element.
        ASSERT_FALSE(aside.empty());
        for (const fs::path& journal : std::vector<fs::path>(aside.begin() + 1, aside.end())) {
            EXPECT_TRUE(journal.string().starts_with(aside.front().string() + "-")) << journal;
        }
        // Comparing inside EXPECT_TRUE keeps hundreds of kilobytes of binary out of the failure
        // message.
        EXPECT_TRUE(Testing::TempFolder::Read(aside.front()) == bytes) << "the damaged file was changed";

        store->SetInt("Level", 2);
        ASSERT_TRUE(store->Save());
        // Closes the store first, so that the value read next comes from the file and shows that
        // the replacement is usable.
        store.reset();
        EXPECT_EQ(PreferenceStore::Open(file)->GetInt("Level"), 2);
    }
}

} // namespace

namespace {

// Files that look odd but hold nothing wrong: each must open quietly and keep what it has.
struct SoundCase {
    const char* name;
    // Writes straight into the folder, unlike a damage case, because journals beside prefs.db are
    // needed too.
    std::function<void(const Testing::TempFolder&)> prepare;
    // True when prepare stored Level = 5 and it must survive; otherwise the read is expected to
    // give 0.
    bool keepsLevel;
};

// The store is closed on return, so a case can put garbage journals beside the file without an
// open connection touching them.
void WriteLevel(const fs::path& file) {
    auto store = PreferenceStore::Open(file);
    store->SetInt("Level", 5);
    ASSERT_TRUE(store->Save());
}

// SQLite takes a zero-length file for a new database, skips a write-ahead log whose header does
// not check out and rebuilds the shared-memory index, so none of these counts as damage.
const SoundCase kSoundCases[] = {
    {"an empty file", [](const Testing::TempFolder& folder) { folder.Write("prefs.db", ""); }, false},
    {"a garbage write-ahead log beside a sound file",
     [](const Testing::TempFolder& folder) {
         WriteLevel(folder.File("prefs.db"));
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
        // Runs before the capture begins, because WriteLevel opens a store of its own.
        sound.prepare(folder);
        Engine::ScopedLogCapture log;
        auto store = PreferenceStore::Open(folder.File("prefs.db"));
        // The message is evaluated only on failure, so front() is never called on an empty list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        EXPECT_TRUE(store->IsOnDisk());
        EXPECT_EQ(store->GetInt("Level"), sound.keepsLevel ? 5 : 0);
        EXPECT_TRUE(AsideFiles(folder).empty());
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
    // Exactly two files: the damaged one and its log. More would mean that something else was
    // moved as well.
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");
    EXPECT_TRUE(Testing::TempFolder::Read(aside[1]) == journal);
}

TEST(PreferenceStoreRecovery, RepeatedDamageKeepsEveryDamagedCopy) {
    Testing::TempFolder folder;
    Engine::ScopedLogCapture log;
    for (const char* contents : {"first damage", "second damage"}) {
        folder.Write("prefs.db", contents);
        // The returned store is a temporary and closes at the end of this statement, before the
        // next round overwrites the file.
        PreferenceStore::Open(folder.File("prefs.db"));
        // Leftover journals would be moved aside with the second damaged file and upset the count
        // of two. Removing a file that does not exist is not an error.
        fs::remove(folder.File("prefs.db-wal"));
        fs::remove(folder.File("prefs.db-shm"));
    }
    const std::vector<fs::path> aside = AsideFiles(folder);
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{Testing::TempFolder::Read(aside[0]), Testing::TempFolder::Read(aside[1])};
    // Sorted because the names of the copies are not relied on to tell which damage came first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

} // namespace
