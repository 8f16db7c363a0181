#pragma once
// The preference store's writer thread: commits one snapshot of changes at a time to the database, so a flush
// never holds up a frame. The game thread starts a commit, goes on, and picks the result up later.
#include "engine/storage/PreferenceDatabase.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace Engine {

class PreferenceWriter {
public:
    using Result = PreferenceDatabase::WriteResult;

    explicit PreferenceWriter(PreferenceDatabase& database) : _database(database) {}
    ~PreferenceWriter();   // lets a commit under way finish, then ends the thread
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    // Starts committing `batch`, which must stay untouched until the result has been taken. Only when not Busy().
    void Start(const PreferenceBatch& batch);
    bool Busy() const { return _busy; }   // from Start until the result has been taken
    std::optional<Result> TakeResult();   // none while the commit is still under way
    Result Wait();                        // blocks until the commit under way ends, then takes its result; only when Busy()

private:
    void Run();

    PreferenceDatabase& _database;
    std::thread _thread;   // started with the first commit
    std::mutex _mutex;
    std::condition_variable _changed;
    const PreferenceBatch* _job = nullptr;   // guarded by _mutex
    std::optional<Result> _result;           // guarded by _mutex
    bool _stopping = false;                  // guarded by _mutex
    bool _busy = false;                      // game thread only
};

} // namespace Engine
