#include "engine/storage/PreferenceWriter.h"

#ifndef __EMSCRIPTEN__
#include <csignal>
#include <pthread.h>
#endif

namespace Engine {

#ifdef __EMSCRIPTEN__

// The web build has no threads: a commit runs at once on the game thread, and its result waits to be taken
// as the writer thread's would.
PreferenceWriter::~PreferenceWriter() = default;

void PreferenceWriter::Start(const PreferenceBatch& batch) {
    _result = _database.Write(batch);
    _busy = true;
}

std::optional<PreferenceWriter::Result> PreferenceWriter::TakeResult() {
    if (!_busy) return std::nullopt;
    _busy = false;
    return std::exchange(_result, std::nullopt);
}

PreferenceWriter::Result PreferenceWriter::Wait() {
    _busy = false;
    return *std::exchange(_result, std::nullopt);
}

#else

PreferenceWriter::~PreferenceWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

void PreferenceWriter::Start(const PreferenceBatch& batch) {
    {
        std::lock_guard lock(_mutex);
        _job = &batch;
        _result.reset();
    }
    _busy = true;
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    _changed.notify_all();
}

std::optional<PreferenceWriter::Result> PreferenceWriter::TakeResult() {
    if (!_busy) return std::nullopt;
    std::lock_guard lock(_mutex);
    if (!_result) return std::nullopt;
    _busy = false;
    return std::exchange(_result, std::nullopt);
}

PreferenceWriter::Result PreferenceWriter::Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _result.has_value(); });
    _busy = false;
    return *std::exchange(_result, std::nullopt);
}

void PreferenceWriter::Run() {
    // Signals are the game thread's to handle (a quit request must reach the frame loop).
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    std::unique_lock lock(_mutex);
    for (;;) {
        // A commit that was started is finished even when the store is going away.
        _changed.wait(lock, [this] { return _job != nullptr || _stopping; });
        if (_job == nullptr) return;
        const PreferenceBatch* job = std::exchange(_job, nullptr);
        lock.unlock();
        Result result = _database.Write(*job);
        lock.lock();
        _result = std::move(result);
        _changed.notify_all();
    }
}

#endif

} // namespace Engine
