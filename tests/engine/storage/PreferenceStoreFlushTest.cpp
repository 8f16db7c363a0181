// When the frame loop's FlushIfDue starts a background flush, what reaches the disk, and what a flush that is
// under way or failing does to the changes made meanwhile.
#include "engine/storage/PreferenceStore.h"

#include "engine/base/Log.h"
#include "tests/support/TestStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::PreferenceStore;

// Frames until the background flush's result is picked up, as the frame loop would.
void FinishBackgroundFlush(PreferenceStore& store, double playSeconds) {
    // Play time stands still while this loops, so a change left waiting in the store cannot grow
    // two seconds old here and start a further flush of its own.
    while (store.IsSaving()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        store.FlushIfDue(playSeconds);
    }
}

// Another program holding the write lock, so the store's commits wait for it.
class WriteLock {
public:
    // BEGIN IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would wait for the
    // first write. If it fails, _held stays false and there is nothing to roll back.
    explicit WriteLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &_connection);
        _held = sqlite3_exec(_connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock() {
        Release();
        sqlite3_close(_connection);
    }
    bool Held() const { return _held; }
    // Clearing _held makes a second call do nothing, so a test may release early and still leave
    // the destructor to run. The transaction wrote nothing, so the rollback leaves the file as it
    // was.
    void Release() {
        if (_held) sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
        _held = false;
    }

private:
    sqlite3* _connection = nullptr;
    bool _held = false;
};

// One turn of the loop: `before` runs, FlushIfDue gets playSeconds, and IsSaving() must then equal
// startsFlush.
struct Frame {
    double playSeconds;
    std::function<void(PreferenceStore&)> before;   // what the frame changed
    bool startsFlush;
};

struct CadenceCase {
    const char* name;
    std::vector<Frame> frames;
};

const auto kNothing = [](PreferenceStore&) {};
const auto kChange = [](PreferenceStore& store) { store.SetInt("Level", 3); };
const auto kChangeWorthKeeping = [](PreferenceStore& store) {
    store.SetInt("Level", 3);
    store.RequestSave();
};

// The bound is inclusive: a change first seen at 10.0 has waited 1.99 s at 11.99 and stays, and
// 2.0 s at 12.0 and goes. In the last case the request at 10.0 is used up with nothing to flush,
// so the change at 10.5 does not go at once but at 12.5.
const CadenceCase kCadenceCases[] = {
    {"a requested flush starts at the end of its frame", {{10.0, kChangeWorthKeeping, true}}},
    {"an unrequested change waits two seconds of play",
     {{10.0, kChange, false}, {11.0, kNothing, false}, {11.99, kNothing, false}, {12.0, kNothing, true}}},
    {"the wait starts at the first frame that sees the change",
     {{0.0, kNothing, false}, {5.0, kChange, false}, {6.5, kNothing, false}, {7.0, kNothing, true}}},
    {"a request cuts the wait short", {{10.0, kChange, false}, {10.5, kChangeWorthKeeping, true}}},
    {"a request with nothing changed flushes nothing",
     {{10.0, [](PreferenceStore& store) { store.RequestSave(); }, false}, {20.0, kNothing, false}}},
    {"a change after a request that found nothing waits again",
     {{10.0, [](PreferenceStore& store) { store.RequestSave(); }, false}, {10.5, kChange, false}, {12.5, kNothing, true}}},
};

TEST(PreferenceStoreFlush, FlushIfDueStartsAFlushWhenRequestedOrWhenAChangeHasWaitedLongEnough) {
    for (const CadenceCase& cadence : kCadenceCases) {
        SCOPED_TRACE(cadence.name);
        Testing::TestStore store;
        for (const Frame& frame : cadence.frames) {
            frame.before(store.Store());
            store->FlushIfDue(frame.playSeconds);
            EXPECT_EQ(store->IsSaving(), frame.startsFlush) << "at " << frame.playSeconds << " s";
            // A started flush is finished within its own frame, so that IsSaving() in the next
            // frame can only speak of a flush which that frame started.
            if (store->IsSaving()) FinishBackgroundFlush(store.Store(), frame.playSeconds);
        }
        EXPECT_FALSE(store->SaveRequested());
    }
}

TEST(PreferenceStoreFlush, ABackgroundFlushReachesTheDiskWithoutASave) {
    Testing::TestStore store;
    store->SetInt("Level", 3);
    store->SetString("Name", "Rex");
    store->RequestSave();
    store->FlushIfDue(1.0);
    EXPECT_FALSE(store->HasPendingChanges()) << "the snapshot took every change";
    FinishBackgroundFlush(store.Store(), 1.0);
    EXPECT_EQ(store->SaveCount(), 1);
    // Read through a second store, since the first could answer from the values it was given
    // whether or not they were written.
    const auto disk = store.OpenOnDisk();
    EXPECT_EQ(disk->GetInt("Level"), 3);
    EXPECT_EQ(disk->GetString("Name"), "Rex");
}

TEST(PreferenceStoreFlush, AFlushWaitingForTheDiskDoesNotHoldUpTheFrame) {
    Testing::TestStore store;
    // The lock must be in place before the flush starts, or the commit could finish before
    // IsSaving() is looked at.
    WriteLock lock(store.File());
    ASSERT_TRUE(lock.Held());
    store->SetInt("Level", 3);
    store->RequestSave();
    store->FlushIfDue(1.0);   // returns while the commit waits for the lock
    EXPECT_TRUE(store->IsSaving());
    store->FlushIfDue(1.1);
    EXPECT_TRUE(store->IsSaving()) << "one flush at a time";
    // Save() runs on the thread that holds the lock, so without this release it would wait for
    // something that cannot happen until it returns.
    lock.Release();
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store.OpenOnDisk()->GetInt("Level"), 3);
}

// beforeFlush makes the change that the flush carries, duringFlush runs once that flush has
// started, and expectOnDisk looks at the file after a last Save(). "Saved" is 9 on disk before any
// of them runs.
struct MeanwhileCase {
    const char* name;
    std::function<void(PreferenceStore&)> beforeFlush;
    std::function<void(PreferenceStore&)> duringFlush;
    std::function<void(const PreferenceStore&)> expectOnDisk;
};

const MeanwhileCase kMeanwhileCases[] = {
    {"a set during the flush",
     [](PreferenceStore& store) { store.SetInt("Level", 1); },
     [](PreferenceStore& store) { store.SetInt("Level", 2); },
     [](const PreferenceStore& disk) { EXPECT_EQ(disk.GetInt("Level"), 2); }},
    {"a delete during the flush of its set",
     [](PreferenceStore& store) { store.SetInt("Level", 1); },
     [](PreferenceStore& store) { store.DeleteKey("Level"); },
     [](const PreferenceStore& disk) { EXPECT_FALSE(disk.HasKey("Level")); }},
    {"a set during the flush of its delete",
     [](PreferenceStore& store) { store.DeleteKey("Saved"); },
     [](PreferenceStore& store) { store.SetInt("Saved", 5); },
     [](const PreferenceStore& disk) { EXPECT_EQ(disk.GetInt("Saved"), 5); }},
    {"a delete of everything during the flush",
     [](PreferenceStore& store) { store.SetInt("Level", 1); },
     [](PreferenceStore& store) {
         // DeleteAll() meets a key that is in the flush under way (Level) and one that is already
         // on disk (Saved). Both must go, while After, set later, must outlive it.
         store.DeleteAll();
         store.SetInt("After", 1);
     },
     [](const PreferenceStore& disk) {
         EXPECT_FALSE(disk.HasKey("Level"));
         EXPECT_FALSE(disk.HasKey("Saved"));
         EXPECT_EQ(disk.GetInt("After"), 1);
     }},
};

// Each case runs against a flush that succeeds and one that fails: neither may lose or revive a change.
TEST(PreferenceStoreFlush, ChangesMadeDuringAFlushGoWithTheNextOne) {
    for (const MeanwhileCase& meanwhile : kMeanwhileCases) {
        for (bool flushFails : {false, true}) {
            SCOPED_TRACE(std::string(meanwhile.name) + (flushFails ? ", the flush failing" : ""));
            Testing::TestStore store;
            store->SetInt("Saved", 9);
            ASSERT_TRUE(store->Save());
            Engine::ScopedLogCapture log;
            WriteLock lock(store.File());
            // Both runs build the lock; the succeeding one lets go of it before anything is
            // flushed.
            if (!flushFails) lock.Release();

            meanwhile.beforeFlush(store.Store());
            store->RequestSave();
            store->FlushIfDue(1.0);
            ASSERT_TRUE(store->IsSaving());
            meanwhile.duringFlush(store.Store());
            FinishBackgroundFlush(store.Store(), 1.0);   // a held lock makes it give up after its busy wait
            // The Save() above counted as one. A flush that works makes it two, and one that fails
            // adds nothing.
            EXPECT_EQ(store->SaveCount(), flushFails ? 1 : 2);
            lock.Release();
            // After a failed flush this save has to carry the flush's own changes too, with the
            // later ones winning. If Level = 1 failed to reach the disk and Level was deleted
            // meanwhile, putting the failed set back over the delete would revive the key.
            ASSERT_TRUE(store->Save());
            meanwhile.expectOnDisk(*store.OpenOnDisk());
        }
    }
}

TEST(PreferenceStoreFlush, AFailingBackgroundFlushIsLoggedOnceAndRetried) {
    Testing::TestStore store;
    WriteLock lock(store.File());
    Engine::ScopedLogCapture log;
    // Attempt 0 sets Level to 3 at 1.0 s and attempt 1 sets it to 4 at 2.0 s. Both run into the
    // held lock, and the change must be pending again after each.
    for (int attempt = 0; attempt < 2; ++attempt) {
        store->SetInt("Level", 3 + attempt);
        store->RequestSave();
        store->FlushIfDue(1.0 + attempt);
        FinishBackgroundFlush(store.Store(), 1.0 + attempt);
        EXPECT_TRUE(store->HasPendingChanges());
    }
    EXPECT_EQ(log.Count("[PreferenceStore]"), 1) << "said once for the run of failures";
    EXPECT_TRUE(store->CanSave()) << "a lock held by someone else passes";

    lock.Release();
    // The requests were used up by the failed attempts, so the ordinary wait applies. Counted from
    // the last attempt at 2.0 s, only 0.5 s have passed here, and the full two seconds at 4.0.
    store->FlushIfDue(2.5);
    EXPECT_FALSE(store->IsSaving()) << "a failed change waits like any other";
    store->FlushIfDue(4.0);
    FinishBackgroundFlush(store.Store(), 4.0);
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_TRUE(log.Contains("works again"));
    EXPECT_EQ(store.OpenOnDisk()->GetInt("Level"), 4);
}

TEST(PreferenceStoreFlush, SaveWaitsForTheBackgroundFlushAndWritesTheRest) {
    Testing::TestStore store;
    store->SetInt("First", 1);
    store->RequestSave();
    store->FlushIfDue(1.0);
    // Set after the snapshot was taken, so it is not in the background flush. Save() must write it
    // in a second one, which is why the count below is 2.
    store->SetInt("Second", 2);
    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(store->IsSaving());
    EXPECT_EQ(store->SaveCount(), 2);
    const auto disk = store.OpenOnDisk();
    EXPECT_EQ(disk->GetInt("First"), 1);
    EXPECT_EQ(disk->GetInt("Second"), 2);
}

TEST(PreferenceStoreFlush, ClosingTheStoreFinishesTheFlushUnderWay) {
    Testing::TestStore store;
    store->SetInt("Level", 3);
    store->RequestSave();
    store->FlushIfDue(1.0);
    // Closing finishes the flush that has started but does not begin another, so this later change
    // is lost.
    store->SetInt("Unflushed", 1);
    store.Reopen();
    EXPECT_EQ(store->GetInt("Level"), 3);
    EXPECT_FALSE(store->HasKey("Unflushed"));
}

} // namespace
