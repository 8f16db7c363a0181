// A flushed value must survive a kill, and a kill during a flush must leave the old or the new state, never
// a mix, whether the flush is an explicit Save() or the frame loop's background flush. Each test runs the
// writer in a forked child and kills it with SIGKILL.
#include "engine/storage/PreferenceStore.h"

#include "engine/base/Format.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>

namespace {

using Engine::PreferenceStore;

// Runs `work` in a child process; it calls `ready()` when the parent may kill it. Returns the child's id,
// or -1 when the child ended before it was ready.
pid_t StartChild(const std::function<void(const std::function<void()>& ready)>& work) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        work([&] {
            const char signal = 'r';
            if (write(channel[1], &signal, 1) != 1) _exit(3);
        });
        _exit(0);
    }
    close(channel[1]);
    char signal = 0;
    const bool ready = read(channel[0], &signal, 1) == 1;
    close(channel[0]);
    if (!ready) {
        waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

void Kill(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    return verdict;
}

// How the child flushes; false when the flush failed.
struct FlushMode {
    const char* name;
    std::function<bool(PreferenceStore&, double playSeconds)> flush;
};

const FlushMode kFlushModes[] = {
    {"an explicit save", [](PreferenceStore& store, double) { return store.Save(); }},
    {"a background flush",
     [](PreferenceStore& store, double playSeconds) {
         store.RequestSave();
         store.FlushIfDue(playSeconds);
         return true;
     }},
};

TEST(PreferenceStoreCrash, FlushedValueSurvivesAKillAndUnflushedValueDoesNot) {
    for (const FlushMode& mode : kFlushModes) {
        SCOPED_TRACE(mode.name);
        Testing::TempFolder folder;
        const auto file = folder.File("prefs.db");
        const pid_t child = StartChild([&](const std::function<void()>& ready) {
            auto store = PreferenceStore::Open(file);
            store->SetInt("A", 1);
            if (!mode.flush(*store, 1.0)) _exit(2);
            // Flushed once the frame loop has picked up the background flush's result.
            while (store->IsSaving()) store->FlushIfDue(1.0);
            if (store->SaveCount() != 1) _exit(2);
            store->SetInt("B", 2);
            ready();
            pause();
        });
        ASSERT_GT(child, 0);
        Kill(child);

        EXPECT_EQ(IntegrityCheck(file), "ok");
        auto store = PreferenceStore::Open(file);
        EXPECT_EQ(store->GetInt("A"), 1);
        EXPECT_FALSE(store->HasKey("B"));
    }
}

// The child rewrites every key to its generation number and swaps one marker key per generation, flushing
// each generation in one save (about 25 ms, so most kills land inside one; a background flush skips the
// generations made while it is under way); after the kill all keys must agree with each other and with the
// one marker.
TEST(PreferenceStoreCrash, KillDuringALargeFlushLeavesTheOldOrTheNewState) {
    constexpr int kKeys = 10000;
    std::vector<std::string> keys;
    for (int index = 0; index < kKeys; ++index) keys.push_back(Engine::Format("Key {0}", index));
    const auto key = [&](int index) -> const std::string& { return keys[static_cast<size_t>(index)]; };
    const auto marker = [](int generation) { return Engine::Format("Marker {0}", generation); };
    std::mt19937 random(20240601);

    for (int round = 0; round < 6; ++round) {
        const FlushMode& mode = kFlushModes[round % 2];
        SCOPED_TRACE(Engine::Format("round {0}, {1}", round, mode.name));
        Testing::TempFolder folder;
        const auto file = folder.File("prefs.db");
        {
            auto store = PreferenceStore::Open(file);
            for (int index = 0; index < kKeys; ++index) store->SetInt(key(index), 0);
            store->SetInt(marker(0), 0);
            ASSERT_TRUE(store->Save());
        }

        const pid_t child = StartChild([&](const std::function<void()>& ready) {
            auto store = PreferenceStore::Open(file);
            ready();
            for (int generation = 1;; ++generation) {
                for (int index = 0; index < kKeys; ++index) store->SetInt(key(index), generation);
                store->DeleteKey(marker(generation - 1));
                store->SetInt(marker(generation), generation);
                if (!mode.flush(*store, generation)) _exit(2);
            }
        });
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 120)(random)));
        Kill(child);

        EXPECT_EQ(IntegrityCheck(file), "ok");
        auto store = PreferenceStore::Open(file);
        const int generation = store->GetInt(key(0), -1);
        int disagreeing = 0;
        for (int index = 0; index < kKeys; ++index) {
            if (store->GetInt(key(index), -1) != generation) ++disagreeing;
        }
        EXPECT_EQ(disagreeing, 0) << "generation " << generation;
        EXPECT_TRUE(store->HasKey(marker(generation)));
        EXPECT_FALSE(store->HasKey(marker(generation + 1)));
        EXPECT_FALSE(store->HasKey(marker(generation - 1)));
    }
}

} // namespace
