#pragma once
// The device's key-value preference store: typed values (int, float, string) per key, read and written in
// memory and flushed to a SQLite file (PreferenceDatabase). The game reaches the installed store through
// PlayerPrefs; the frame loop calls FlushIfDue once a frame, and pause and quit call Save().
//
// What survives a crash or a kill:
// - every value of a flush whose commit finished (Save() returned true; a background flush's shows as
//   SaveCount() growing); a kill during a flush leaves the state before it or after it, never a mix;
// - a change followed by RequestSave() is snapshotted at the end of its frame (or, while a commit is under way,
//   at the end of the first frame after it), and any other change at the latest kLongestUnsavedSeconds of play
//   after it was made; so a kill loses at most those seconds and the commit under way;
// - nothing of a store that could not be written (see CanSave()): it plays on in memory.
#include "engine/storage/PreferenceValue.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

class PreferenceDatabase;
class PreferenceWriter;

class PreferenceStore {
public:
    static constexpr double kLongestUnsavedSeconds = 2.0;   // of play, for changes nobody asked to keep

    // Opens or creates the database file (and its folder); see PreferenceDatabase::Open for damaged, foreign
    // and unwritable files. When no file can be used at all the store keeps values in memory only and Save()
    // reports failure. Never throws.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);

    ~PreferenceStore();   // finishes a background flush under way; later changes are dropped
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key stored as another type reads as the default, with one log line naming the key.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // A set replaces the key's value and its type. A float that is not finite is refused (one log line).
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;   // whatever the stored type
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Something worth keeping changed: the next FlushIfDue starts a flush.
    void RequestSave() { _saveRequested = true; }
    bool SaveRequested() const { return _saveRequested; }

    // The frame loop's call, once a frame, with the seconds of play so far. Picks up the result of the last
    // background flush and, when one was requested or a change has waited kLongestUnsavedSeconds, takes a
    // snapshot of the changes and hands it to the writer thread. It never waits for the disk.
    void FlushIfDue(double playSeconds);
    bool IsSaving() const;   // a background flush was started and its result not yet picked up

    // The flush pause and quit call: waits for a background flush under way, then writes every change left in
    // one durable transaction. False on failure (logged, unless opening already said the file cannot be used);
    // the changes stay pending for the next flush, as they do after a failed background flush (logged once
    // until a flush succeeds again).
    bool Save();
    int SaveCount() const { return _saveCount; }   // flushes that wrote something
    bool HasPendingChanges() const { return _clearAll || _pendingCount > 0; }

    // False when changes cannot reach the file this session: no file could be opened, it is read-only, or the
    // last flush found the disk full or the file refusing writes. The store has said so in the log; the game may
    // tell the player once.
    bool CanSave() const;
    bool IsOnDisk() const { return _database != nullptr; }
    const std::filesystem::path& File() const { return _file; }

    // The store the game uses; none until the application installs one. A store uninstalls itself when destroyed.
    static PreferenceStore* Current();
    static void SetCurrent(PreferenceStore* store);

private:
    using Value = PreferenceValue;

    // A deleted key stays as an empty entry until a flush has removed its row.
    struct Entry {
        std::optional<Value> value;
        bool pending = false;
    };

    PreferenceStore();

    template <typename T>
    const T* FindAs(std::string_view key, const char* typeName) const;
    void Set(std::string_view key, Value value);
    void MarkPending(Entry& entry);
    void TakeSnapshot();
    void Finish(bool written, bool refusedWrites, const std::string& failure, bool background);
    void PickUpBackgroundResult(bool wait);

    std::filesystem::path _file;
    std::unique_ptr<PreferenceDatabase> _database;
    std::unique_ptr<PreferenceWriter> _writer;   // after the database: it goes first
    std::map<std::string, Entry, std::less<>> _entries;
    PreferenceBatch _batch;   // the snapshot being written; reused so snapshots rarely allocate
    int _pendingCount = 0;
    bool _clearAll = false;
    bool _saveRequested = false;
    std::optional<double> _pendingSince;   // play seconds when FlushIfDue first saw the current changes
    bool _refusingWrites = false;   // the last flush failed because the file or the disk refuses writes
    bool _failing = false;          // the last flush failed: said once until one succeeds
    int _saveCount = 0;
    mutable std::set<std::string, std::less<>> _reportedKeys;   // keys whose wrong type was logged
};

} // namespace Engine
