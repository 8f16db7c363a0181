// A store that can be read but not written: the saved game loads, the game plays on in memory, and the store
// says once that progress cannot be saved. Each case runs in a child process, as a player without root's
// power over permissions, and reports what went wrong through a pipe.
#include "engine/storage/PreferenceStore.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace {

using Engine::PreferenceStore;
namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// Runs `check` in a child process (as nobody when the tests run as root) and returns what it reported: empty
// when all was well.
std::string RunAsPlayer(const std::function<std::string()>& check) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string report;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) report = "cannot drop root";
        if (report.empty()) report = check();
        const ssize_t written = write(channel[1], report.data(), report.size());
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 3);
    }
    close(channel[1]);
    std::string report;
    char buffer[512];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(count));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += Engine::Format(" (the child ended with {0})", status);
    return report;
}

void Expect(std::string& report, bool condition, const std::string& what) {
    if (!condition) report += what + "; ";
}

// A saved game (Level 5, Name Rex) that anybody may read and write.
fs::path SavedGame(const Testing::TempFolder& folder) {
    fs::permissions(folder.Path(), fs::perms::all);
    const fs::path file = folder.File("prefs.db");
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("Level", 5);
        store->SetString("Name", "Rex");
        EXPECT_TRUE(store->Save());
    }
    fs::permissions(file, fs::perms::all);
    return file;
}

struct LockedCase {
    const char* name;
    std::function<void(const Testing::TempFolder&, const fs::path& file)> lock;
    int level;   // what the saved game holds
};

const LockedCase kLockedCases[] = {
    {"a read-only file", [](const Testing::TempFolder&, const fs::path& file) { fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); },
     5},
    {"a read-only folder",
     [](const Testing::TempFolder& folder, const fs::path& file) {
         fs::permissions(file, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
         fs::permissions(folder.Path(), fs::perms::all & ~fs::perms::owner_write & ~fs::perms::group_write & ~fs::perms::others_write);
     },
     5},
    // The last run was killed after a flush: its progress is in the write-ahead log beside the file.
    {"a read-only file with a killed run's journal",
     [](const Testing::TempFolder& folder, const fs::path& file) {
         const pid_t child = fork();
         if (child == 0) {
             auto store = PreferenceStore::Open(file);
             store->SetInt("Level", 6);
             _exit(store->Save() ? 0 : 2);
         }
         int status = 0;
         waitpid(child, &status, 0);
         EXPECT_TRUE(fs::exists(folder.File("prefs.db-wal")));
         for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
             fs::permissions(folder.File(name), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }
     },
     6},
};

TEST(PreferenceStoreUnwritable, AStoreThatCannotBeWrittenLoadsTheSavedGameAndSaysSoOnce) {
    for (const LockedCase& locked : kLockedCases) {
        SCOPED_TRACE(locked.name);
        Testing::TempFolder folder;
        const fs::path file = SavedGame(folder);
        locked.lock(folder, file);
        const std::string bytes = Testing::TempFolder::Read(file);

        const std::string report = RunAsPlayer([&] {
            std::string problems;
            Engine::ScopedLogCapture log;
            auto store = PreferenceStore::Open(file);
            Expect(problems, store->GetInt("Level") == locked.level, Engine::Format("Level reads {0}", store->GetInt("Level")));
            Expect(problems, store->GetString("Name") == "Rex", "Name reads " + store->GetString("Name"));
            Expect(problems, !store->CanSave(), "it claims it can save");
            Expect(problems, log.Lines().size() == 1 && log.Contains("progress cannot be saved"),
                   "it said: " + (log.Lines().empty() ? std::string("nothing") : log.Lines().front()));
            store->SetInt("Level", 7);
            store->RequestSave();
            store->FlushIfDue(1.0);
            Expect(problems, store->GetInt("Level") == 7, "the game does not play on in memory");
            Expect(problems, !store->Save(), "a save reported success");
            return problems;
        });
        EXPECT_EQ(report, "");

        fs::permissions(folder.Path(), fs::perms::all);
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::permissions(entry.path(), fs::perms::all);
        EXPECT_TRUE(Testing::TempFolder::Read(file) == bytes) << "the saved game was changed";
        EXPECT_EQ(PreferenceStore::Open(file)->GetInt("Level"), locked.level);
    }
}

// A disk that fills during play: flushes fail (said once), the changes wait in memory, and the first flush
// after room is made writes them.
TEST(PreferenceStoreUnwritable, AFullDiskKeepsProgressInMemoryUntilThereIsRoom) {
    Testing::TempFolder folder;
    const fs::path file = SavedGame(folder);
    const std::string report = RunAsPlayer([&] {
        std::string problems;
        Engine::ScopedLogCapture log;
        auto store = PreferenceStore::Open(file);
        const auto flush = [&](double playSeconds) {
            store->RequestSave();
            store->FlushIfDue(playSeconds);
            while (store->IsSaving()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                store->FlushIfDue(playSeconds);
            }
        };
        // No file may grow past 64 KiB, as on a disk with that little room left.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t room = limit.rlim_cur;
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int index = 0; index < 200; ++index) store->SetString(Engine::Format("Record {0}", index), std::string(1000, 'x'));
        flush(1.0);
        Expect(problems, !store->CanSave(), "it claims it can save on a full disk");
        flush(2.0);
        Expect(problems, log.Count("[PreferenceStore]") == 1 && log.Contains("progress cannot be saved"),
               Engine::Format("it said {0} lines", log.Count("[PreferenceStore]")));
        Expect(problems, store->HasPendingChanges(), "the changes were dropped");

        limit.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limit);
        flush(3.0);
        Expect(problems, store->CanSave() && !store->HasPendingChanges(), "the flush after room was made failed");
        Expect(problems, log.Contains("works again"), "it did not say saving works again");
        return problems;
    });
    EXPECT_EQ(report, "");
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetString("Record 199").size(), 1000u);
    EXPECT_EQ(store->GetInt("Level"), 5);
}

} // namespace
