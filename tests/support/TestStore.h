#pragma once
// A preference store in its own temporary folder, installed as PreferenceStore::Current() (and so behind
// PlayerPrefs) for a test's duration; the previously installed store comes back afterwards.
// Reopen() simulates the next run of the game; OpenOnDisk() shows what a flush has really written, and
// FlushAtFrameEnd() the flush the frame loop makes of what the game asked to keep.
// Header-only so that test_support itself needs no link to engine_storage.
#include "engine/storage/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Testing {

class TestStore {
public:
    explicit TestStore(std::string_view fileName = "prefs.db")
        : _file(_folder.File(fileName)), _previous(Engine::PreferenceStore::Current()) {
        Reopen();
    }

    ~TestStore() {
        _store.reset();
        Engine::PreferenceStore::SetCurrent(_previous);
    }

    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    Engine::PreferenceStore& Store() { return *_store; }
    Engine::PreferenceStore* operator->() { return _store.get(); }
    const std::filesystem::path& File() const { return _file; }
    const TempFolder& Folder() const { return _folder; }

    // Drops the store without flushing and opens the file again, as the next run of the game would.
    Engine::PreferenceStore& Reopen() {
        _store.reset();
        _store = Engine::PreferenceStore::Open(_file);
        Engine::PreferenceStore::SetCurrent(_store.get());
        return *_store;
    }

    // What the frame loop does at the end of a frame: starts a flush if one is due (one was requested; no play
    // time passes here) and waits for it. True when a flush ran.
    bool FlushAtFrameEnd() {
        _store->FlushIfDue(0.0);
        const bool started = _store->IsSaving();
        while (_store->IsSaving()) _store->FlushIfDue(0.0);
        return started;
    }

    // An independent store on the same file (not installed): what is on disk right now.
    std::unique_ptr<Engine::PreferenceStore> OpenOnDisk() const { return Engine::PreferenceStore::Open(_file); }

private:
    TempFolder _folder;
    std::filesystem::path _file;
    Engine::PreferenceStore* _previous = nullptr;
    std::unique_ptr<Engine::PreferenceStore> _store;
};

} // namespace Testing
