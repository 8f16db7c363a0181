#pragma once
// The preference store's SQLite file: one table kv(key TEXT PRIMARY KEY, type, value), in WAL mode with full
// syncs, marked as ours by its application id and schema version. PreferenceStore opens it and hands it to
// its writer thread; nothing else touches the file.
#include "engine/storage/PreferenceValue.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class PreferenceDatabase {
public:
    static constexpr int kApplicationId = 0x4C534244;   // "LSBD" in the file's header
    static constexpr int kSchemaVersion = 1;             // the file's user_version

    struct Row {
        std::string key;
        PreferenceValue value;
    };

    // What opening the file found. Every outcome is logged in one line by Open.
    struct Opened {
        std::unique_ptr<PreferenceDatabase> database;   // none: nothing can be written this session
        std::vector<Row> rows;                          // the saved values, or what was salvaged
        bool rowsWritten = true;                        // false: the rows are not in the file (yet)
        bool readOnly = false;                          // the saved game is readable, but cannot be written
    };

    // Opens or creates the file (and its folder):
    // - a store of ours (or an unmarked one of the same shape, from before the mark) loads and is marked;
    // - a damaged file is moved aside as "<name>.damaged-<timestamp>" (with its journals, byte for byte),
    //   after the rows that still read are salvaged into a fresh file;
    // - another program's SQLite file is moved aside the same way, untouched and unsalvaged;
    // - a file that can be read but not written (read-only file or folder, full disk, a newer schema)
    //   loads its rows and is left alone: no database, readOnly set.
    // A stored row of the wrong shape (an int row holding text, a float that is not finite) is skipped with
    // one line naming its key. Never throws.
    static Opened Open(const std::filesystem::path& file);

    ~PreferenceDatabase();
    PreferenceDatabase(const PreferenceDatabase&) = delete;
    PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

    struct WriteResult {
        bool ok = false;
        bool cannotWrite = false;   // the file or the disk refuses writes (read-only, full, I/O error)
        std::string failure;        // the database's message when not ok
    };

    // Writes the batch in one transaction with a full sync: all of it or, after a failure or a kill, none.
    // From any one thread at a time; it logs nothing.
    WriteResult Write(const PreferenceBatch& batch);

private:
    PreferenceDatabase() = default;
    // Takes over a connection whose file is ready for writing; none when its statements cannot be prepared.
    static std::unique_ptr<PreferenceDatabase> Adopt(sqlite3* connection);
    int WriteChange(const PreferenceChange& change);

    sqlite3* _connection = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
};

} // namespace Engine
