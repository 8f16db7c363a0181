/*
 * Exercises the store from the outside: typed values are set in memory, written by Save and read
 * back once the file is opened again. Tests about persistence compare the live store with what
 * Reopen or OpenOnDisk finds, which separates a change held in memory from one that reached the
 * disk. Log lines are part of the tested behaviour, so a ScopedLogCapture has to be alive while
 * the calls it counts run. The PlayerPrefs tests go through static functions that work on
 * PreferenceStore::Current(), state shared by the whole process. The two tests that call
 * SetCurrent themselves therefore put the earlier pointer back at the end.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/base/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TestStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using Engine::PreferenceStore;

// No case in the tables stores any of these three defaults, so a read that returns one can't be
// mistaken for a stored value.
constexpr int kIntDefault = -7;
constexpr float kFloatDefault = -7.5f;
constexpr const char* kStringDefault = "<default>";

// One key, how it is written, and what every getter must then return for it. A key holds one type
// at a time, so at least two of the three expected values are the defaults above.
struct TypedCase {
    const char* name;
    std::string key;
    std::function<void(PreferenceStore&)> write;
    int expectedInt;
    float expectedFloat;
    std::string expectedString;
    // Kept apart from the values because a getter's result alone doesn't show whether the key is
    // absent or holds another type.
    bool expectedHasKey;
};

// Keys must differ between cases, since all of them are written to one store before the first
// read. Each lambda repeats its case's key, so change both together. The s suffix on "a\0b"
// matters: it makes a string of three bytes, where a plain literal converted to std::string would
// stop at the zero and hold just "a".
std::vector<TypedCase> TypedCases() {
    using namespace std::string_literals;
    return {
        {"absent key reads every default", "Missing", [](PreferenceStore&) {}, kIntDefault, kFloatDefault,
         kStringDefault, false},
        {"int", "Level", [](PreferenceStore& s) { s.SetInt("Level", 42); }, 42, kFloatDefault, kStringDefault, true},
        {"int minimum", "Low", [](PreferenceStore& s) { s.SetInt("Low", INT_MIN); }, INT_MIN, kFloatDefault,
         kStringDefault, true},
        {"float keeps every bit", "Experience", [](PreferenceStore& s) { s.SetFloat("Experience", 0.1f); },
         kIntDefault, 0.1f, kStringDefault, true},
        {"negative zero float", "Zero", [](PreferenceStore& s) { s.SetFloat("Zero", -0.0f); }, kIntDefault, -0.0f,
         kStringDefault, true},
        {"a float that is not finite is refused", "Far", [](PreferenceStore& s) { s.SetFloat("Far", INFINITY); },
         kIntDefault, kFloatDefault, kStringDefault, false},
        {"not-a-number is refused and keeps the value before it", "Odd",
         [](PreferenceStore& s) {
             // An ordinary value goes in first, so that a refused write can be told from one that
             // clears the key: the read must still give 2.5.
             s.SetFloat("Odd", 2.5f);
             s.SetFloat("Odd", std::numeric_limits<float>::quiet_NaN());
         },
         kIntDefault, 2.5f, kStringDefault, true},
        {"string", "Name", [](PreferenceStore& s) { s.SetString("Name", "hello world"); }, kIntDefault,
         kFloatDefault, "hello world", true},
        {"empty string is a value, not an absence", "Empty", [](PreferenceStore& s) { s.SetString("Empty", ""); },
         kIntDefault, kFloatDefault, "", true},
        {"string with a zero byte", "Bytes", [](PreferenceStore& s) { s.SetString("Bytes", "a\0b"s); }, kIntDefault,
         kFloatDefault, "a\0b"s, true},
        {"a set replaces the type", "Changed",
         [](PreferenceStore& s) {
             // After the second set, GetInt must give -7 and not 5, which shows that the old int
             // isn't left behind beside the string.
             s.SetInt("Changed", 5);
             s.SetString("Changed", "five");
         },
         kIntDefault, kFloatDefault, "five", true},
        {"an int is not a float", "Count", [](PreferenceStore& s) { s.SetInt("Count", 3); }, 3, kFloatDefault,
         kStringDefault, true},
        {"deleted key", "Gone",
         [](PreferenceStore& s) {
             // The delete follows an unsaved set, so the key must vanish from memory before it
             // ever reached the disk.
             s.SetInt("Gone", 1);
             s.DeleteKey("Gone");
         },
         kIntDefault, kFloatDefault, kStringDefault, false},
        {"key with spaces", "BoolDataValue PET CAGE 3",
         [](PreferenceStore& s) { s.SetInt("BoolDataValue PET CAGE 3", 1); }, 1, kFloatDefault, kStringDefault,
         true},
        {"key that looks like SQL", "x'); DROP TABLE kv; --",
         [](PreferenceStore& s) { s.SetString("x'); DROP TABLE kv; --", "still here"); }, kIntDefault,
         kFloatDefault, "still here", true},
        {"non-ASCII key", "Ключ ✓", [](PreferenceStore& s) { s.SetInt("Ключ ✓", 9); }, 9, kFloatDefault,
         kStringDefault, true},
    };
}

// Asks for the key through all three getters, whatever type was stored, so a value leaking into
// another type shows up. The trace names the case and the moment, because the same lines run for
// the whole table twice.
void ExpectReads(const PreferenceStore& store, const TypedCase& c, const char* when) {
    SCOPED_TRACE(std::string(c.name) + " (" + when + ")");
    EXPECT_EQ(store.GetInt(c.key, kIntDefault), c.expectedInt);
    // Bit equality, so that -0 and NaN are checked too.
    EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(c.key, kFloatDefault)), std::bit_cast<uint32_t>(c.expectedFloat))
        << store.GetFloat(c.key, kFloatDefault);
    EXPECT_EQ(store.GetString(c.key, kStringDefault), c.expectedString);
    EXPECT_EQ(store.HasKey(c.key), c.expectedHasKey);
}

TEST(PreferenceStore, TypedValuesReadBackInMemoryAndAfterRestart) {
    Testing::TestStore store;
    Engine::ScopedLogCapture log;   // the refused floats and the reads of another type say so
    const std::vector<TypedCase> cases = TypedCases();
    // All writes finish before the first read, so a case whose write disturbs another key is
    // caught as well.
    for (const TypedCase& c : cases) c.write(store.Store());
    for (const TypedCase& c : cases) ExpectReads(store.Store(), c, "in memory");
    // Reopen drops whatever wasn't saved, so the second round of reads would mean nothing after a
    // failed save; hence ASSERT and not EXPECT.
    ASSERT_TRUE(store->Save());
    store.Reopen();
    for (const TypedCase& c : cases) ExpectReads(store.Store(), c, "after restart");
}

TEST(PreferenceStore, AValueOfAnotherTypeReadsTheDefaultWithOneLineNamingTheKey) {
    Testing::TestStore store;
    store->SetString("BoolDataValue PET CAGE 3", "yes");
    Engine::ScopedLogCapture log;
    // Three mismatched reads follow, two as int and one as float, and together they may log one
    // line. Its text comes from the first, so it says "not an int".
    EXPECT_EQ(store->GetInt("BoolDataValue PET CAGE 3", 0), 0);
    EXPECT_EQ(store->GetInt("BoolDataValue PET CAGE 3", 0), 0);
    EXPECT_EQ(store->GetFloat("BoolDataValue PET CAGE 3", 0.0f), 0.0f);
    ASSERT_EQ(log.Lines().size(), 1u) << "once per key, not once per read";
    EXPECT_NE(log.Lines().front().find("\"BoolDataValue PET CAGE 3\" holds a string, not an int"), std::string::npos)
        << log.Lines().front();
    EXPECT_EQ(store->GetString("BoolDataValue PET CAGE 3"), "yes") << "the value itself is kept";

    // Setting a value re-arms the report for this key. The matching GetInt adds nothing, the
    // GetString after it logs the second line, and the total becomes 2.
    store->SetInt("BoolDataValue PET CAGE 3", 1);
    EXPECT_EQ(store->GetInt("BoolDataValue PET CAGE 3"), 1);
    EXPECT_EQ(store->GetString("BoolDataValue PET CAGE 3", "none"), "none");
    EXPECT_EQ(log.Lines().size(), 2u) << "a new value of another type is reported again";
}

TEST(PreferenceStore, ChangesWithoutSaveAreLostAtRestart) {
    Testing::TestStore store;
    store->SetInt("Kept", 1);
    ASSERT_TRUE(store->Save());
    // Three kinds of unsaved change follow: an overwrite, a new key and a delete. Reading 1 after
    // the restart rules out both the overwritten 2 and the deletion.
    store->SetInt("Kept", 2);
    store->SetInt("Unsaved", 3);
    store->DeleteKey("Kept");

    store.Reopen();
    EXPECT_EQ(store->GetInt("Kept"), 1);
    EXPECT_FALSE(store->HasKey("Unsaved"));
}

TEST(PreferenceStore, SaveCountsOnlyFlushesThatWriteSomething) {
    Testing::TestStore store;
    // With nothing to write, Save still reports success but leaves the count at 0.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->SaveCount(), 0);

    store->SetInt("A", 1);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->SaveCount(), 1);

    // Removing a key that isn't there changes nothing, so no flush becomes due. Removing the saved
    // "A" does, and raises the count from 1 to 2.
    store->DeleteKey("Never there");
    EXPECT_FALSE(store->HasPendingChanges());
    store->DeleteKey("A");
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->SaveCount(), 2);
    EXPECT_FALSE(store.OpenOnDisk()->HasKey("A"));
}

TEST(PreferenceStore, DeleteAllRemovesSavedKeysAndKeepsLaterSets) {
    Testing::TestStore store;
    store->SetInt("Old", 1);
    store->SetString("Other", "x");
    ASSERT_TRUE(store->Save());

    // The clear and the set after it go out in one save, so their order counts: clearing the table
    // after writing "New" would lose it.
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("Old"));
    store->SetInt("New", 2);
    ASSERT_TRUE(store->Save());

    const auto disk = store.OpenOnDisk();
    EXPECT_FALSE(disk->HasKey("Old"));
    EXPECT_FALSE(disk->HasKey("Other"));
    EXPECT_EQ(disk->GetInt("New"), 2);
}

TEST(PreferenceStore, FailedSaveIsLoggedAndKeepsChangesForTheNextSave) {
    Testing::TestStore store;
    sqlite3* other = nullptr;
    // A second connection takes SQLite's write lock at once with BEGIN IMMEDIATE and holds it, so
    // the store's save has to fail although the file itself is fine.
    ASSERT_EQ(sqlite3_open(store.File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("Level", 4);
    {
        Engine::ScopedLogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(log.Count("[PreferenceStore]"), 1);
    }
    EXPECT_EQ(store->SaveCount(), 0);
    EXPECT_TRUE(store->HasPendingChanges());

    // Gives the lock back. The next Save succeeds without another SetInt, so the 4 must have been
    // kept from the failed attempt.
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store.OpenOnDisk()->GetInt("Level"), 4);
}

TEST(PreferenceStore, OpenCreatesMissingFolders) {
    Testing::TempFolder folder;
    const auto file = folder.File("deep/er/prefs.db");
    auto store = PreferenceStore::Open(file);
    ASSERT_TRUE(store->IsOnDisk());
    store->SetInt("A", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(PreferenceStore, UnusableLocationKeepsValuesInMemoryAndFailsSave) {
    Testing::TempFolder folder;
    // A regular file stands where the path needs a folder, so opening fails whatever permissions
    // the user running the tests has.
    folder.Write("blocker", "a file where a folder should be");
    Engine::ScopedLogCapture log;
    auto store = PreferenceStore::Open(folder.File("blocker/prefs.db"));
    EXPECT_FALSE(store->IsOnDisk());
    EXPECT_EQ(log.Count("[PreferenceStore]"), 1);
    store->SetInt("A", 1);
    EXPECT_EQ(store->GetInt("A"), 1);
    EXPECT_FALSE(store->Save());
}

TEST(PreferenceStore, DestroyedStoreIsNoLongerCurrent) {
    Testing::TempFolder folder;
    auto store = PreferenceStore::Open(folder.File("prefs.db"));
    // Read before SetCurrent overwrites it. Destroying the store has to reset the pointer to null,
    // or Current() would go on pointing at freed memory.
    PreferenceStore* previous = PreferenceStore::Current();
    PreferenceStore::SetCurrent(store.get());
    EXPECT_EQ(PreferenceStore::Current(), store.get());
    store.reset();
    EXPECT_EQ(PreferenceStore::Current(), nullptr);
    PreferenceStore::SetCurrent(previous);
}

TEST(PlayerPrefs, ForwardsToTheCurrentStore) {
    // No SetCurrent call follows, so the test depends on TestStore having made its store the
    // current one.
    Testing::TestStore store;
    Engine::PlayerPrefs::SetInt("Level", 3);
    Engine::PlayerPrefs::SetFloat("Speed", 1.5f);
    Engine::PlayerPrefs::SetString("Name", "Rex");
    EXPECT_EQ(store->GetInt("Level"), 3);
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat("Speed"), 1.5f);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Name"), "Rex");
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("Level"));
    EXPECT_TRUE(Engine::PlayerPrefs::Save());
    EXPECT_EQ(store.OpenOnDisk()->GetString("Name"), "Rex");

    Engine::PlayerPrefs::DeleteKey("Level");
    EXPECT_FALSE(store->HasKey("Level"));
    Engine::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("Name"));
}

// Int, float and flag reads share one table by returning double, which holds each int and float
// exactly, INT_MAX included.
struct RangeCase {
    const char* name;
    std::function<void(PreferenceStore&)> store;
    std::function<double()> read;
    double expected;
    int lines;   // said about the key
};

// Bounds are inclusive: 10 in the range 0 to 10 reads 10 with no line, while INT_MAX reads 10 with
// one. A flag holding 2 reads false, not its default of true, and logs one line.
const RangeCase kRangeCases[] = {
    {"an int below its range", [](PreferenceStore& s) { s.SetInt("Key", -3); },
     [] { return Engine::PlayerPrefs::GetInt("Key", 0, 0, 10); }, 0, 1},
    {"an int above its range", [](PreferenceStore& s) { s.SetInt("Key", INT_MAX); },
     [] { return Engine::PlayerPrefs::GetInt("Key", 0, 0, 10); }, 10, 1},
    {"an int within its range", [](PreferenceStore& s) { s.SetInt("Key", 10); },
     [] { return Engine::PlayerPrefs::GetInt("Key", 0, 0, 10); }, 10, 0},
    {"an absent int reads its default", [](PreferenceStore&) {},
     [] { return Engine::PlayerPrefs::GetInt("Key", 4, 0, 10); }, 4, 0},
    {"a float below its range", [](PreferenceStore& s) { s.SetFloat("Key", -0.5f); },
     [] { return Engine::PlayerPrefs::GetFloat("Key", 1.0f, 0.0f, 2.0f); }, 0, 1},
    {"a flag of 2", [](PreferenceStore& s) { s.SetInt("Key", 2); },
     [] { return Engine::PlayerPrefs::GetFlag("Key", true) ? 1 : 0; }, 0, 1},
    {"a flag of 1", [](PreferenceStore& s) { s.SetInt("Key", 1); },
     [] { return Engine::PlayerPrefs::GetFlag("Key", false) ? 1 : 0; }, 1, 0},
    {"an absent flag reads its default", [](PreferenceStore&) {},
     [] { return Engine::PlayerPrefs::GetFlag("Key", true) ? 1 : 0; }, 1, 0},
};

TEST(PlayerPrefs, ANumberOutsideItsRangeReadsTheNearestBoundAndSaysSoOnce) {
    for (const RangeCase& range : kRangeCases) {
        SCOPED_TRACE(range.name);
        // The cases share the name "Key", so each gets a store of its own. The value is set before
        // the capture starts, which leaves the reads as the source of the counted lines.
        Testing::TestStore store;
        range.store(store.Store());
        Engine::ScopedLogCapture log;
        EXPECT_EQ(range.read(), range.expected);
        EXPECT_EQ(range.read(), range.expected) << "the bound replaced the stored value";
        // The first count covers lines that name the key and the second covers all lines; equal
        // numbers mean nothing else was logged.
        EXPECT_EQ(log.Count("\"Key\""), range.lines);
        EXPECT_EQ(log.Lines().size(), static_cast<size_t>(range.lines));
    }
}

TEST(PlayerPrefs, WithoutAStoreReadsDefaultsAndWarnsOnce) {
    PreferenceStore* previous = PreferenceStore::Current();
    PreferenceStore::SetCurrent(nullptr);
    {
        Engine::ScopedLogCapture log;
        // The value is dropped: the next read gives its default 1, not 5. Five calls are made
        // without a store, and one warning covers them all.
        Engine::PlayerPrefs::SetInt("Level", 5);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("Level", 1), 1);
        EXPECT_EQ(Engine::PlayerPrefs::GetString("Name", "none"), "none");
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Level"));
        EXPECT_FALSE(Engine::PlayerPrefs::Save());
        EXPECT_EQ(log.Count("[PlayerPrefs]"), 1);
    }
    PreferenceStore::SetCurrent(previous);
}

} // namespace
