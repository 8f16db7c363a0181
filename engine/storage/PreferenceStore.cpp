/*
 * Keeps preferences in an in-memory map and flushes the changed ones to a SQLite table. Open
 * checks the file, loads its rows into _entries and prepares the two write statements, after which
 * reads and writes touch only the map. Setters and DeleteKey mark entries pending, DeleteAll
 * raises a flag, and Save writes both out in one transaction before clearing those marks. A null
 * _database means memory only: gets and sets still work, but pending changes cannot be saved.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

namespace Engine {

namespace {

// Not owned: whoever installs a store keeps it alive, and the destructor clears this pointer if it
// still refers to that store.
PreferenceStore* g_current = nullptr;

// These names are written into the type column. Changing one would make existing rows load as an
// unknown type and be skipped.
constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";

// Codes that say the file itself is bad, as opposed to locked, unreadable or on a full disk.
bool IsDamage(int code) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

std::string DatabaseMessage(sqlite3* database, int code) {
    // The connection's message describes its latest error only, so it is used just when that error
    // is the code in hand. Otherwise the generic text for the code is returned.
    if (database != nullptr && sqlite3_errcode(database) == code) return sqlite3_errmsg(database);
    return sqlite3_errstr(code);
}

// Runs a statement without parameters, stepping through any rows it returns.
int Execute(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        do {
            code = sqlite3_step(statement);
        } while (code == SQLITE_ROW);
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code;
}

// The first problem an integrity check reports, on one line and short enough for a log.
std::string Summary(std::string_view verdict) {
    constexpr size_t kLength = 160;
    std::string line;
    for (char character : verdict.substr(0, kLength)) {
        if (character == '\n') {
            line += "; ";
        } else {
            line += character;
        }
    }
    if (verdict.size() > kLength) line += "...";
    return line;
}

// UTC with no colons or spaces, so it fits in a file name and sorts by time. It is only precise to
// the second, which is why MoveAside also checks for a name already taken.
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Moves the file and its journals aside together, so the damaged copy can still be opened for inspection;
// a journal left behind would otherwise be replayed into the fresh store.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    const std::string stamp = ".damaged-" + Timestamp();
    std::filesystem::path aside = WithSuffix(file, stamp);
    std::error_code error;
    // A second file damaged within the same second gets "-2" after the stamp, the next "-3", so an
    // earlier copy is not overwritten.
    for (int attempt = 2; std::filesystem::exists(aside, error); ++attempt) {
        aside = WithSuffix(file, Format("{0}-{1}", stamp, attempt));
    }
    // The database goes first: if this rename fails, the journals have not been touched and still
    // match it.
    std::filesystem::rename(file, aside, error);
    if (error) return std::nullopt;
    // SQLite finds a journal by adding a suffix to the database's full name, so the suffix must
    // follow the new name for the pair to stay together.
    for (std::string_view journal : {"-wal", "-journal"}) {
        if (std::filesystem::exists(WithSuffix(file, journal), error)) {
            std::filesystem::rename(WithSuffix(file, journal), WithSuffix(aside, journal), error);
        }
    }
    // The -shm file is only a shared index of the write-ahead log, which SQLite rebuilds from the
    // log when needed.
    std::filesystem::remove(WithSuffix(file, "-shm"), error);
    return aside;
}

} // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    store->_file = file;
    std::error_code error;
    // A failure here is not checked, because opening the database then fails and reports the
    // reason.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);

    std::string failure;
    bool damaged = false;
    if (store->OpenDatabase(failure, damaged)) return store;
    // The connection must be closed before the file is renamed. Passing damaged keeps the
    // write-ahead log on disk for MoveAside to collect.
    store->CloseDatabase(damaged);

    if (damaged) {
        const std::optional<std::filesystem::path> aside = MoveAside(file);
        if (!aside) {
            Log::Error(Format("[PreferenceStore] {0} is damaged ({1}) and cannot be moved aside; "
                              "values are kept in memory only",
                              file.string(), failure));
            return store;
        }
        Log::Warning(Format("[PreferenceStore] {0} is damaged ({1}); moved it to {2} and started a fresh store",
                            file.string(), failure, aside->filename().string()));
        // The path is free now, so this creates an empty database. It is tried once; a second
        // failure falls through to memory only.
        if (store->OpenDatabase(failure, damaged)) return store;
        store->CloseDatabase();
    }
    Log::Error(Format("[PreferenceStore] Cannot open {0} ({1}); values are kept in memory only", file.string(),
                      failure));
    return store;
}

// Closing does not save, so changes still pending at this point are lost unless Save() ran first.
PreferenceStore::~PreferenceStore() {
    if (g_current == this) g_current = nullptr;
    CloseDatabase();
}

// Success leaves the rows loaded and both statements ready. On failure the caller must call
// CloseDatabase, since a handle or statement may already exist. A failure after LoadRows leaves
// the loaded rows in _entries, so a store that ends up memory only can still read them.
bool PreferenceStore::OpenDatabase(std::string& failure, bool& damaged) {
    _entries.clear();
    damaged = false;
    const auto fail = [&](int code) {
        failure = DatabaseMessage(_database, code);
        damaged = IsDamage(code);
        return false;
    };

    int code = sqlite3_open_v2(_file.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return fail(code);
    sqlite3_extended_result_codes(_database, 1);
    // Another connection's lock is waited on for up to 250 ms before a call gives up with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(_database, 250);

    // sqlite3_open_v2 does not read the file's contents, so a file that is no database is first
    // noticed here. A sound file gives a single row saying "ok".
    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(_database, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(check);
    if (code == SQLITE_ROW) {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (verdict == nullptr || std::string_view(verdict) != "ok") {
            // The verdict points into memory owned by the statement, so it is copied before the
            // finalize.
            failure = "integrity check: " + Summary(verdict == nullptr ? "no answer" : verdict);
            damaged = true;
            sqlite3_finalize(check);
            return false;
        }
        code = SQLITE_OK;
    }
    sqlite3_finalize(check);
    if (code != SQLITE_OK) return fail(code);

    // Rows are read before anything writes, so a file that is not ours is moved aside untouched.
    if (!LoadRows(failure)) {
        // Set directly rather than through IsDamage: a kv table with other columns fails with a
        // plain SQLITE_ERROR, which IsDamage does not count as damage.
        damaged = true;
        return false;
    }
    // WAL with synchronous=FULL syncs the log at each commit, which makes a finished Save durable.
    // The value column has no declared type, so SQLite stores numbers and text as bound, without
    // converting them. The table must exist before the statements below can be prepared.
    for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                              "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)"}) {
        code = Execute(_database, setup);
        if (code != SQLITE_OK) return fail(code);
    }

    code = sqlite3_prepare_v3(_database, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)", -1,
                              SQLITE_PREPARE_PERSISTENT, &_upsert, nullptr);
    if (code != SQLITE_OK) return fail(code);
    code = sqlite3_prepare_v3(_database, "DELETE FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &_delete,
                              nullptr);
    if (code != SQLITE_OK) return fail(code);
    return true;
}

// Any failure here means the file is not a store of ours (a foreign table, unreadable pages).
bool PreferenceStore::LoadRows(std::string& failure) {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(_database, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'kv'", -1,
                                  &select, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(select);
    sqlite3_finalize(select);
    select = nullptr;
    if (code == SQLITE_DONE) return true;   // a new file
    if (code != SQLITE_ROW) {
        failure = DatabaseMessage(_database, code);
        return false;
    }

    code = sqlite3_prepare_v2(_database, "SELECT key, type, value FROM kv", -1, &select, nullptr);
    // The code variable drives the loop: a handled row sets it back to SQLITE_OK to allow another
    // step, while SQLITE_DONE or an error ends it.
    while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // Taking the length from sqlite3_column_bytes keeps text with embedded zero bytes whole. A
        // NULL gives length 0 and so an empty key.
        std::string key(keyText == nullptr ? "" : keyText, static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        const std::string_view type = typeText == nullptr ? "" : typeText;
        Entry entry;
        if (type == kIntType) {
            entry.value = sqlite3_column_int(select, 2);
        } else if (type == kFloatType) {
            // SQLite stores a NaN as NULL.
            const bool isNull = sqlite3_column_type(select, 2) == SQLITE_NULL;
            entry.value = isNull ? std::numeric_limits<float>::quiet_NaN()
                                 : static_cast<float>(sqlite3_column_double(select, 2));
        } else if (type == kStringType) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            entry.value = std::string(text == nullptr ? "" : text, static_cast<size_t>(sqlite3_column_bytes(select, 2)));
        } else {
            // The row stays in the table while its key reads as absent. Setting the key replaces
            // it and DeleteAll removes it, but DeleteKey finds no entry and does nothing.
            Log::Warning(Format("[PreferenceStore] Ignoring key \"{0}\" of unknown type \"{1}\"", key, type));
            code = SQLITE_OK;
            continue;
        }
        _entries.emplace(std::move(key), std::move(entry));
        code = SQLITE_OK;
    }
    if (code == SQLITE_DONE) code = SQLITE_OK;
    if (code != SQLITE_OK) failure = DatabaseMessage(_database, code);
    sqlite3_finalize(select);
    // A partly read table is dropped, so a failed load does not pass for a complete one.
    if (code != SQLITE_OK) _entries.clear();
    return code == SQLITE_OK;
}

void PreferenceStore::CloseDatabase(bool keepJournal) {
    // Closing the last connection deletes the write-ahead log, which belongs with a damaged file.
    if (keepJournal && _database != nullptr) {
        int persist = 1;
        sqlite3_file_control(_database, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }
    // sqlite3_close refuses to close while prepared statements remain, so they are finalized
    // first. Each call accepts null, and the pointers are reset, so closing twice is harmless.
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    _upsert = nullptr;
    _delete = nullptr;
    sqlite3_close(_database);
    _database = nullptr;
}

// Returns null both for an unknown key and for one deleted but not yet flushed, so readers see a
// deletion at once. The pointer goes into _entries and lasts only until that entry changes.
const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    if (found == _entries.end() || !found->second.value) return nullptr;
    return &*found->second.value;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    // There is no conversion between types: after SetInt(key, 3), GetFloat(key) gives its default,
    // not 3.0.
    const int* stored = value != nullptr ? std::get_if<int>(value) : nullptr;
    return stored != nullptr ? *stored : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const float* stored = value != nullptr ? std::get_if<float>(value) : nullptr;
    return stored != nullptr ? *stored : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const std::string* stored = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return stored != nullptr ? *stored : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::Set(std::string_view key, Value value) {
    auto found = _entries.find(key);
    if (found == _entries.end()) found = _entries.emplace(std::string(key), Entry{}).first;
    Entry& entry = found->second;
    entry.value = std::move(value);
    // _pendingCount counts entries, not calls: setting one key three times adds 1. A key deleted
    // and then set again before a flush reuses its entry and is not counted twice.
    if (!entry.pending) {
        entry.pending = true;
        ++_pendingCount;
    }
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = _entries.find(key);
    // Deleting an absent key leaves nothing pending, so it does not cause a write.
    if (found == _entries.end() || !found->second.value) return;
    Entry& entry = found->second;
    entry.value.reset();
    if (!entry.pending) {
        entry.pending = true;
        ++_pendingCount;
    }
}

void PreferenceStore::DeleteAll() {
    // Earlier pending changes are dropped because clearing the table covers them. Sets made
    // afterwards are counted afresh, and Save writes them after the clear.
    _entries.clear();
    _pendingCount = 0;
    _clearAll = true;
}

bool PreferenceStore::WriteEntry(const std::string& key, const Entry& entry) {
    // An entry without a value stands for a deletion. If its key never reached the table, the
    // DELETE matches no row and still succeeds.
    sqlite3_stmt* statement = entry.value ? _upsert : _delete;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the key and value must stay
    // unchanged until the step below has run.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (entry.value) {
        std::visit(
            [statement](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>) {
                    sqlite3_bind_text(statement, 2, kIntType.data(), static_cast<int>(kIntType.size()), SQLITE_STATIC);
                    sqlite3_bind_int(statement, 3, value);
                } else if constexpr (std::is_same_v<T, float>) {
                    sqlite3_bind_text(statement, 2, kFloatType.data(), static_cast<int>(kFloatType.size()),
                                      SQLITE_STATIC);
                    // Widening a float to double is exact, so it loads back unchanged. A NaN is
                    // stored as NULL, which LoadRows turns back into NaN.
                    sqlite3_bind_double(statement, 3, static_cast<double>(value));
                } else {
                    sqlite3_bind_text(statement, 2, kStringType.data(), static_cast<int>(kStringType.size()),
                                      SQLITE_STATIC);
                    sqlite3_bind_text(statement, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
                }
            },
            *entry.value);
    }
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE;
}

bool PreferenceStore::Save() {
    if (!HasPendingChanges()) return true;
    if (_database == nullptr) {
        Log::Error(Format("[PreferenceStore] Not saved: {0} could not be opened", _file.string()));
        return false;
    }

    // IMMEDIATE takes the write lock up front, so waiting for another writer happens here and not
    // halfway through the changes.
    bool written = Execute(_database, "BEGIN IMMEDIATE") == SQLITE_OK;
    // The clear must come before the entries, or it would delete values set after DeleteAll.
    if (written && _clearAll) written = Execute(_database, "DELETE FROM kv") == SQLITE_OK;
    for (auto entry = _entries.begin(); written && entry != _entries.end(); ++entry) {
        if (entry->second.pending) written = WriteEntry(entry->first, entry->second);
    }
    if (written) written = Execute(_database, "COMMIT") == SQLITE_OK;
    if (!written) {
        // The message is read before the rollback, which would replace the connection's last
        // error.
        Log::Error(Format("[PreferenceStore] Save to {0} failed ({1}); the changes stay pending", _file.string(),
                          sqlite3_errmsg(_database)));
        // Autocommit is on when no transaction is open, as after a failed BEGIN or an error that
        // made SQLite roll back by itself. A ROLLBACK would then be an error.
        if (!sqlite3_get_autocommit(_database)) Execute(_database, "ROLLBACK");
        return false;
    }

    // Marks are cleared only after the commit, so a failed Save can be repeated in full. Deleted
    // entries have now lost their rows and leave the map; erase returns the next entry, which
    // keeps the iteration valid.
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        entry->second.pending = false;
        entry = entry->second.value ? std::next(entry) : _entries.erase(entry);
    }
    _pendingCount = 0;
    _clearAll = false;
    ++_saveCount;
    return true;
}

PreferenceStore* PreferenceStore::Current() { return g_current; }

void PreferenceStore::SetCurrent(PreferenceStore* store) { g_current = store; }

} // namespace Engine
