/*
 * Keeps the preferences in memory and carries changes to the SQLite file. Getters and setters work
 * on the entry map alone, and a changed entry is marked pending. FlushIfDue hands a snapshot of
 * those to the background writer, while Save waits for the writer and then writes on the calling
 * thread. Both fill the same batch, so a snapshot may be taken only while the writer is idle.
 * Finish settles either outcome and makes failed changes pending again.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/PreferenceDatabase.h"
#include "engine/storage/PreferenceWriter.h"

#include <cmath>

namespace Engine {

namespace {

// Not owned. The destructor clears it if it still points to the store being destroyed.
PreferenceStore* g_current = nullptr;

const char* TypeName(const PreferenceValue& value) {
    // The cases follow the order of the variant's alternatives and must change with it.
    switch (value.index()) {
        case 0: return "an int";
        case 1: return "a float";
        default: return "a string";
    }
}

} // namespace

PreferenceStore::PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    store->_file = file;
    PreferenceDatabase::Opened opened = PreferenceDatabase::Open(file);
    store->_database = std::move(opened.database);
    for (PreferenceDatabase::Row& row : opened.rows) {
        Entry& entry = store->_entries.emplace(std::move(row.key), Entry{std::move(row.value), false}).first->second;
        // Salvaged values that did not reach the fresh file yet go with the next flush.
        if (!opened.rowsWritten) store->MarkPending(entry);
    }
    // The writer refers to the database, so the destructor has to reset the writer first.
    if (store->_database) store->_writer = std::make_unique<PreferenceWriter>(*store->_database);
    return store;
}

PreferenceStore::~PreferenceStore() {
    if (g_current == this) g_current = nullptr;
    // Waits for a flush already under way but starts no new one, so changes still pending need a
    // Save() beforehand.
    PickUpBackgroundResult(true);
    _writer.reset();
    _database.reset();
}

// Null for a key that is missing, deleted or of another type, so each getter falls back to its
// default. Nothing is converted: GetFloat on a stored int 3 returns the default. The pointer leads
// into the map, and the getters copy from it at once.
template <typename T>
const T* PreferenceStore::FindAs(std::string_view key, const char* typeName) const {
    const auto found = _entries.find(key);
    if (found == _entries.end() || !found->second.value) return nullptr;
    const Value& value = *found->second.value;
    if (const T* typed = std::get_if<T>(&value)) return typed;
    // One warning per key; Set forgets the report, so a new mismatch is logged again.
    if (_reportedKeys.insert(std::string(key)).second) {
        Log::Warning(Format("[PreferenceStore] \"{0}\" holds {1}, not {2}; reading the default", key, TypeName(value),
                            typeName));
    }
    return nullptr;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* stored = FindAs<int>(key, "an int");
    return stored != nullptr ? *stored : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* stored = FindAs<float>(key, "a float");
    return stored != nullptr ? *stored : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* stored = FindAs<std::string>(key, "a string");
    return stored != nullptr ? *stored : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    const auto found = _entries.find(key);
    return found != _entries.end() && found->second.value;
}

void PreferenceStore::MarkPending(Entry& entry) {
    // Counting only the change from not pending to pending keeps _pendingCount equal to the number
    // of pending entries.
    if (entry.pending) return;
    entry.pending = true;
    ++_pendingCount;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    auto found = _entries.find(key);
    if (found == _entries.end()) found = _entries.emplace(std::string(key), Entry{}).first;
    found->second.value = std::move(value);
    MarkPending(found->second);
    if (!_reportedKeys.empty()) {
        if (const auto reported = _reportedKeys.find(key); reported != _reportedKeys.end()) _reportedKeys.erase(reported);
    }
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning(Format("[PreferenceStore] Refused {0} for \"{1}\": a stored float is finite", value, key));
        return;
    }
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = _entries.find(key);
    if (found == _entries.end() || !found->second.value) return;
    // The entry stays without a value, because the next flush needs its key to delete the row.
    // Finish erases it after that.
    found->second.value.reset();
    MarkPending(found->second);
}

void PreferenceStore::DeleteAll() {
    // Entries can go at once, since _clearAll empties the whole table. Keys set afterwards become
    // new pending entries and are written after the clearing.
    _entries.clear();
    _reportedKeys.clear();
    _pendingCount = 0;
    _clearAll = true;
}

// ---------------------------------------------------------------- flushing

void PreferenceStore::TakeSnapshot() {
    _batch.clearAll = _clearAll;
    _batch.count = 0;
    for (auto& [key, entry] : _entries) {
        if (!entry.pending) continue;
        // Slots from earlier batches are reused, and count tells how many are valid.
        if (_batch.count == _batch.changes.size()) _batch.changes.emplace_back();
        PreferenceChange& change = _batch.changes[_batch.count++];
        change.key.assign(key);
        // Copied, so the game can go on changing the entry while the batch is written.
        change.value = entry.value;
        entry.pending = false;
    }
    _pendingCount = 0;
    _clearAll = false;
    _saveRequested = false;
    _pendingSince.reset();
}

void PreferenceStore::Finish(bool written, bool refusedWrites, const std::string& failure, bool background) {
    if (written) {
        ++_saveCount;
        for (auto entry = _entries.begin(); entry != _entries.end();) {
            // Drops deleted keys whose removal has reached the file. One deleted again during the
            // write is still pending and stays.
            entry = entry->second.value || entry->second.pending ? std::next(entry) : _entries.erase(entry);
        }
        if (_failing) Log::Info(Format("[PreferenceStore] Saving to {0} works again", _file.string()));
        _failing = false;
        _refusingWrites = false;
        return;
    }
    // The snapshot's changes are pending again, unless a later change already is.
    for (size_t index = 0; index < _batch.count; ++index) {
        const auto found = _entries.find(_batch.changes[index].key);
        // Marks the entry with its current value, which may be newer than the snapshot's. After a
        // DeleteAll during the write the entry is gone, and so is the need for its change.
        if (found != _entries.end()) MarkPending(found->second);
    }
    if (_batch.clearAll) _clearAll = true;
    _refusingWrites = refusedWrites;
    const bool first = !_failing;
    _failing = true;
    // Repeated background failures log only the first of a run, while a failed Save() reports each
    // time.
    if (background && !first) return;
    Log::Error(Format("[PreferenceStore] Save to {0} failed ({1}); the changes stay pending{2}", _file.string(), failure,
                      refusedWrites ? ", and progress cannot be saved until it can be written" : ""));
}

void PreferenceStore::PickUpBackgroundResult(bool wait) {
    if (!_writer || !_writer->Busy()) return;
    const std::optional<PreferenceWriter::Result> result = wait ? _writer->Wait() : _writer->TakeResult();
    if (result) Finish(result->ok, result->cannotWrite, result->failure, true);
}

void PreferenceStore::FlushIfDue(double playSeconds) {
    PickUpBackgroundResult(false);
    if (!HasPendingChanges()) {
        _saveRequested = false;
        _pendingSince.reset();
        return;
    }
    // The wait is counted from the first call that sees the change, not from the change itself.
    if (!_pendingSince) _pendingSince = playSeconds;
    if (!_writer || _writer->Busy()) return;
    // TakeSnapshot resets both conditions, so after a failed flush the retry waits the full time
    // again unless a save is requested.
    if (!_saveRequested && playSeconds - *_pendingSince < kLongestUnsavedSeconds) return;
    TakeSnapshot();
    _writer->Start(_batch);
}

bool PreferenceStore::IsSaving() const { return _writer && _writer->Busy(); }

bool PreferenceStore::Save() {
    // Afterwards a failed background batch is pending again, so the check below includes its
    // changes.
    PickUpBackgroundResult(true);
    if (!HasPendingChanges()) return true;
    if (!_database) return false;   // opening said why, once
    // The writer is idle, so this thread may use the connection.
    TakeSnapshot();
    const PreferenceDatabase::WriteResult result = _database->Write(_batch);
    Finish(result.ok, result.cannotWrite, result.failure, false);
    return result.ok;
}

// A failed write that the file or disk refused turns this false, and the next successful one turns
// it true again.
bool PreferenceStore::CanSave() const { return _database != nullptr && !_refusingWrites; }

PreferenceStore* PreferenceStore::Current() { return g_current; }

void PreferenceStore::SetCurrent(PreferenceStore* store) { g_current = store; }

} // namespace Engine
