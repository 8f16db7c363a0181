/*
 * Opens, checks, salvages and writes the SQLite file that holds the preferences. Open inspects the
 * file, and the verdict decides between using it, playing from rows in memory without a database,
 * or moving it aside for a fresh file. A Connection guard owns the handle until Adopt has prepared
 * both write statements and a PreferenceDatabase takes over. From then on Write turns a batch into
 * one transaction. SQLite result codes travel up through the helpers, and Failed, IsDamage and
 * RefusesWrites sort them into outcomes.
 */
#include "engine/storage/PreferenceDatabase.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <sqlite3.h>

#ifdef __EMSCRIPTEN__
#include "engine/storage/BrowserStorage.h"
#endif

#include <cctype>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <system_error>

namespace Engine {

namespace {

namespace fs = std::filesystem;
using Row = PreferenceDatabase::Row;

// These words are stored in the type column and compared when reading, so changing one makes the
// rows already saved under it unknown and skipped.
constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";
constexpr size_t kNamedRowsLimit = 10;   // skipped rows named one by one before the rest are only counted
constexpr size_t kLineLength = 160;

// Extended result codes keep the primary code in their low byte: SQLITE_IOERR_WRITE is 778, and
// 778 & 0xff gives 10, SQLITE_IOERR.
int Primary(int code) { return code & 0xff; }

// Codes that say the file itself is bad, as opposed to locked, unreadable or on a full disk.
bool IsDamage(int code) {
    const int primary = Primary(code);
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Codes that say the file, its folder or the disk refuses writes.
bool RefusesWrites(int code) {
    switch (Primary(code)) {
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return true;
        // SQLITE_BUSY lands here: a lock held by another connection fails one write without
        // marking the file as refusing writes.
        default: return false;
    }
}

// The connection's own text is more precise, but it describes the latest call. It is used only
// while that call's code is still the one asked about; otherwise the generic text for the code
// stands in.
std::string Message(sqlite3* connection, int code) {
    if (connection != nullptr && sqlite3_errcode(connection) == code) return sqlite3_errmsg(connection);
    return sqlite3_errstr(code);
}

// On one line and short enough for a log.
std::string Shortened(std::string_view text) {
    std::string line;
    // The limit counts the input: 200 characters give the first 160 and "...". Each newline among
    // them grows to two characters, so the line can come out slightly longer.
    for (char character : text.substr(0, kLineLength)) {
        if (character == '\n') {
            line += "; ";
        } else {
            line += character;
        }
    }
    if (text.size() > kLineLength) line += "...";
    return line;
}

// Runs a statement without parameters, stepping through any rows it returns.
int Execute(sqlite3* connection, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        do {
            code = sqlite3_step(statement);
        } while (code == SQLITE_ROW);
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    // Finalizing a null statement does nothing, so a failed prepare needs no path of its own.
    sqlite3_finalize(statement);
    return code;
}

// The first column of the first row, as text; empty when there is no row.
int QueryText(sqlite3* connection, const char* sql, std::string& value) {
    sqlite3_stmt* statement = nullptr;
    value.clear();
    int code = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Copied now, because the column's memory goes away with the statement.
        if (text != nullptr) value = text;
        code = SQLITE_OK;
    } else if (code == SQLITE_DONE) {
        // No row is a success as well, so callers look at the text: Inspect takes an empty answer
        // to mean that nothing matched.
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code;
}

// Goes through text, and strtoll turns empty text into 0, so a failed query also leaves 0 in
// value. The code has to be checked before the number is used.
int QueryInt(sqlite3* connection, const char* sql, long long& value) {
    std::string text;
    const int code = QueryText(connection, sql, text);
    value = std::strtoll(text.c_str(), nullptr, 10);
    return code;
}

// One connection, closed with the object. Until the file is known to be ours, closing never folds its
// write-ahead log back into it, so a file moved aside keeps its bytes.
struct Connection {
    sqlite3* handle = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Close(); }

    int Open(const std::string& name, int flags) {
        Close();
        const int code = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
        // SQLite usually hands out a handle even when opening fails. It is kept, since it carries
        // the error message and still has to be closed.
        if (handle != nullptr) {
            sqlite3_extended_result_codes(handle, 1);
            // A call that meets another connection's lock retries for up to 250 ms before it
            // returns SQLITE_BUSY.
            sqlite3_busy_timeout(handle, 250);
            sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        return code;
    }

    // keepJournal: the write-ahead log stays beside the file (closing the last connection would delete it).
    void Close(bool keepJournal = false) {
        if (handle == nullptr) return;
        if (keepJournal) {
            int persist = 1;
            sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
        }
        sqlite3_close(handle);
        handle = nullptr;
    }

    // Gives up ownership without closing. It is called once a PreferenceDatabase holds the
    // pointer; without it both objects would close the same connection.
    sqlite3* Release() {
        sqlite3* released = handle;
        handle = nullptr;
        return released;
    }
};

// UTC with a resolution of one second. Two calls within the same second give the same text, which
// is why MoveAside checks for a taken name.
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    // += extends the file name itself, where /= would add a folder level: "prefs.db" and "-wal"
    // give "prefs.db-wal", the name SQLite uses for the log.
    result += suffix;
    return result;
}

// Moves the file and its journals aside together, so the copy can still be opened for inspection; a journal
// left behind would otherwise be replayed into the fresh store.
std::optional<fs::path> MoveAside(const fs::path& file, std::string_view why) {
    const std::string stamp = Format(".{0}-{1}", why, Timestamp());
    fs::path aside = WithSuffix(file, stamp);
    std::error_code error;
    // When the stamped name is taken, the tries go on with "-2", "-3" and so on, so an earlier
    // copy is not overwritten.
    for (int attempt = 2; fs::exists(aside, error); ++attempt) aside = WithSuffix(file, Format("{0}-{1}", stamp, attempt));
    // The main file goes first. If it cannot be renamed, nothing has moved yet and the caller
    // still finds the file with its journals.
    fs::rename(file, aside, error);
    if (error) return std::nullopt;
    for (std::string_view journal : {"-wal", "-journal"}) {
        if (fs::exists(WithSuffix(file, journal), error)) {
            // The journal takes the new name plus its own suffix, because SQLite looks for it by
            // the name of the database beside it.
            fs::rename(WithSuffix(file, journal), WithSuffix(aside, journal), error);
        }
    }
    // The -shm file is only an index over the write-ahead log, and SQLite rebuilds it when needed.
    fs::remove(WithSuffix(file, "-shm"), error);
    return aside;
}

// "file:" URI of a path, for the options only a URI can carry.
std::string FileUri(const fs::path& file, std::string_view query) {
    std::string uri = "file:";
    // The bytes are read as unsigned: a negative char, as in a UTF-8 name, would index outside the
    // hex digits below.
    for (unsigned char character : fs::absolute(file).string()) {
        if (std::isalnum(character) || std::string_view("/-._~").find(static_cast<char>(character)) != std::string_view::npos) {
            uri += static_cast<char>(character);
        } else {
            // Percent-encoding keeps characters such as '?', '#' and '%' from being parsed as URI
            // syntax. A space is 0x20: 0x20 >> 4 picks "2" and 0x20 & 15 picks "0", giving "%20".
            uri += Format("%{0}{1}", "0123456789ABCDEF"[character >> 4], "0123456789ABCDEF"[character & 15]);
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

// ---------------------------------------------------------------- what the file is

enum class Verdict { Ours, Newer, Damaged, Foreign, Unreadable };

// What Inspect concluded. The reason is worded to stand in brackets in a log line. hasTable is
// filled in for Ours and Newer alone, so for a damaged file false does not mean that the table is
// missing.
struct Inspection {
    Verdict verdict = Verdict::Ours;
    std::string reason;
    bool hasTable = false;   // the kv table is there to be read
    bool marked = false;     // the application id and schema version are ours already
};

Inspection Failed(sqlite3* connection, int code) {
    // Only damage codes lead to the file being moved aside. Anything else, such as a lock or a
    // missing permission, becomes Unreadable, which leaves the file in place.
    return {IsDamage(code) ? Verdict::Damaged : Verdict::Unreadable, Message(connection, code)};
}

// Reads the file without writing to it: its integrity, its mark and what it holds.
Inspection Inspect(sqlite3* connection) {
    std::string verdict;
    // A sound database answers with the single row "ok"; otherwise the first row describes a
    // problem. A newly created empty file passes too and ends as Ours with no table and no mark.
    int code = QueryText(connection, "PRAGMA quick_check", verdict);
    if (code != SQLITE_OK) return Failed(connection, code);
    if (verdict != "ok") return {Verdict::Damaged, "integrity check: " + Shortened(verdict.empty() ? "no answer" : verdict)};

    long long applicationId = 0;
    long long schemaVersion = 0;
    // The name of one schema object besides the kv table. Names starting with "sqlite_" are left
    // out because SQLite makes such objects itself, for example the automatic index behind kv's
    // text primary key.
    std::string stranger;
    std::string hasTable;
    // The chain stops at the first query that fails, so code still holds that query's error for
    // Failed.
    if ((code = QueryInt(connection, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (code = QueryInt(connection, "PRAGMA user_version", schemaVersion)) != SQLITE_OK ||
        (code = QueryText(connection,
                          "SELECT name FROM sqlite_schema WHERE NOT (type = 'table' AND name = 'kv') "
                          "AND substr(name, 1, 7) <> 'sqlite_' LIMIT 1",
                          stranger)) != SQLITE_OK ||
        (code = QueryText(connection, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'kv'", hasTable)) !=
            SQLITE_OK) {
        return Failed(connection, code);
    }
    // An unmarked file of the same shape is ours from before the mark.
    if (applicationId != 0 && applicationId != PreferenceDatabase::kApplicationId) {
        return {Verdict::Foreign, Format("application id {0}", applicationId)};
    }
    if (!stranger.empty()) return {Verdict::Foreign, Format("it holds \"{0}\"", Shortened(stranger))};
    if (!hasTable.empty()) {
        sqlite3_stmt* select = nullptr;
        // Preparing is enough to test the columns, since naming a missing one fails there. No row
        // is read.
        code = sqlite3_prepare_v2(connection, "SELECT key, type, value FROM kv LIMIT 0", -1, &select, nullptr);
        sqlite3_finalize(select);
        // Damage is tested first: a foreign file gets no salvage, so calling a damaged store
        // foreign would lose its readable rows.
        if (IsDamage(code)) return Failed(connection, code);
        if (code != SQLITE_OK) return {Verdict::Foreign, "its kv table has other columns"};
    }
    // The version counts only together with our application id. With the id and version 2, 2 > 1
    // gives Newer; an unmarked file with version 2 goes on and is Ours, not marked.
    if (applicationId == PreferenceDatabase::kApplicationId && schemaVersion > PreferenceDatabase::kSchemaVersion) {
        return {Verdict::Newer, Format("schema version {0}", schemaVersion), !hasTable.empty()};
    }
    // An older version or a missing id leaves this false, and MakeReady then writes the mark.
    const bool marked = applicationId == PreferenceDatabase::kApplicationId &&
                        schemaVersion == PreferenceDatabase::kSchemaVersion;
    return {Verdict::Ours, "", !hasTable.empty(), marked};
}

// ---------------------------------------------------------------- rows

std::string Describe(sqlite3_stmt* select, int column) {
    switch (sqlite3_column_type(select, column)) {
        case SQLITE_INTEGER: return Format("the integer {0}", sqlite3_column_int64(select, column));
        case SQLITE_FLOAT: return Format("the number {0}", sqlite3_column_double(select, column));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
            // Cut to 24 bytes, since this is one part of a longer log line.
            return Format("the text \"{0}\"", Shortened(std::string_view(text).substr(0, 24)));
        }
        case SQLITE_BLOB: return Format("{0} bytes of binary data", sqlite3_column_bytes(select, column));
        default: return "no value";
    }
}

// The value of the current row, or none with `why` filled when the row has a shape no run of the game writes.
std::optional<PreferenceValue> ReadValue(sqlite3_stmt* select, std::string_view type, std::string& why) {
    // The storage type is taken before any value is read, because a converting read can leave
    // sqlite3_column_type without a defined answer.
    const int storage = sqlite3_column_type(select, 2);
    if (type == kIntType) {
        const sqlite3_int64 value = sqlite3_column_int64(select, 2);
        // SQLite integers have 64 bits. A stored 3000000000 is above INT_MAX (2147483647) and is
        // refused here instead of being narrowed to another number.
        if (storage == SQLITE_INTEGER && value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
        why = "an int holding " + Describe(select, 2);
    } else if (type == kFloatType) {
        const double value = sqlite3_column_double(select, 2);
        // SQLite keeps a NaN as no value.
        if ((storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) && std::isfinite(value) && std::abs(value) <= FLT_MAX) {
            // The range test before this cast matters: 1e39 is a finite double but exceeds
            // FLT_MAX, about 3.4e38, and converting it would be undefined. An integer such as 5 is
            // accepted and reads as 5.0f.
            return static_cast<float>(value);
        }
        why = "a float holding " + (storage == SQLITE_FLOAT  ? Format("the number {0}", value)
                                    : storage == SQLITE_NULL ? std::string("no value (what a NaN leaves)")
                                                             : Describe(select, 2));
    } else if (type == kStringType) {
        if (storage == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            // Built from the byte count, so a string with a zero byte inside comes back whole.
            return std::string(text, static_cast<size_t>(sqlite3_column_bytes(select, 2)));
        }
        why = "a string holding " + Describe(select, 2);
    } else {
        why = Format("of unknown type \"{0}\"", Shortened(type));
    }
    return std::nullopt;
}

// Reads the kv rows into `rows` (a key seen twice keeps its first row) and stops at the first error, keeping
// what it read before; returns that error's code. A row of a shape no run writes is skipped with one line
// naming its key.
int ReadRows(sqlite3* connection, std::vector<Row>& rows) {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(connection, "SELECT key, type, value FROM kv", -1, &select, nullptr);
    std::set<std::string, std::less<>> seen;
    size_t skipped = 0;
    while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
        // Set back to OK so that the loop condition takes another step; left at SQLITE_ROW it
        // would end the loop after one row.
        code = SQLITE_OK;
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // SQLite allows NULL in a text primary key. Such a key reads as the empty string, with a
        // byte count of 0.
        std::string key(keyText == nullptr ? "" : keyText, static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        std::string why;
        std::optional<PreferenceValue> value = ReadValue(select, typeText == nullptr ? "" : typeText, why);
        if (!value) {
            // With 13 unreadable rows, ten get their own line and the summary after the loop
            // reports 3 more.
            if (++skipped <= kNamedRowsLimit) {
                Log::Warning(Format("[PreferenceStore] Ignoring the stored \"{0}\": {1}", Shortened(key), why));
            }
            continue;
        }
        // Only rows with a usable value get here, so a skipped row does not block a later good one
        // with the same key. The set takes a copy, which leaves key free to be moved below.
        if (!seen.insert(key).second) continue;
        rows.push_back({std::move(key), std::move(*value)});
    }
    if (code == SQLITE_DONE) code = SQLITE_OK;
    sqlite3_finalize(select);
    if (skipped > kNamedRowsLimit) {
        Log::Warning(Format("[PreferenceStore] Ignored {0} more stored values of shapes the game never writes",
                            skipped - kNamedRowsLimit));
    }
    return code;
}

// For the log line about salvaged values. The loop stops once the list is past the limit, not at
// it, so Shortened sees the excess and ends the text with "...".
std::string KeyList(const std::vector<Row>& rows) {
    std::string list;
    for (const Row& row : rows) {
        if (!list.empty()) list += ", ";
        list += row.key;
        if (list.size() > kLineLength) break;
    }
    return Shortened(list);
}

// Makes the file ready for the store's writes: WAL mode, full syncs, the table and the mark. A file that has
// them already is not written to, so opening a saved game costs no sync.
int MakeReady(sqlite3* connection, bool ready) {
    // Asked first because SQLite may open a write-protected file read-only even when read-write
    // was requested, so a successful open does not prove that writing is possible.
    if (sqlite3_db_readonly(connection, "main") == 1) return SQLITE_READONLY;
    std::string mode;
    int code = QueryText(connection, "PRAGMA journal_mode", mode);
    // Switching to WAL is recorded in the file's header, so it is done only when the mode differs.
    if (code == SQLITE_OK && mode != "wal") code = Execute(connection, "PRAGMA journal_mode=WAL");
    // This setting belongs to the connection and is not kept in the file, so each writing
    // connection has to set it.
    if (code == SQLITE_OK) code = Execute(connection, "PRAGMA synchronous=FULL");
    if (code != SQLITE_OK || ready) return code;
    // The table and both marks go into one transaction, so a kill halfway cannot leave a marked
    // file without its table. If this statement fails, the loop below breaks before running
    // anything.
    code = Execute(connection, "BEGIN IMMEDIATE");
    for (const std::string& sql : {std::string("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)"),
                                   Format("PRAGMA application_id = {0}", PreferenceDatabase::kApplicationId),
                                   Format("PRAGMA user_version = {0}", PreferenceDatabase::kSchemaVersion),
                                   std::string("COMMIT")}) {
        if (code != SQLITE_OK) break;
        code = Execute(connection, sql);
    }
    // Autocommit is off while a transaction is open. Some errors make SQLite roll back by itself,
    // and then there is nothing left to undo.
    if (code != SQLITE_OK && !sqlite3_get_autocommit(connection)) Execute(connection, "ROLLBACK");
    return code;
}

// For a file the writing connection cannot even read (a read-only folder leaves no room for the WAL index):
// read-only first, then as an unchanging file, which sees what the last clean quit left but no write-ahead log.
bool ReadWithoutWriting(const fs::path& file, std::vector<Row>& rows) {
    const std::pair<std::string, int> attempts[] = {
        {file.string(), SQLITE_OPEN_READONLY},
        {FileUri(file, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
    };
    for (const auto& [name, flags] : attempts) {
        Connection connection;
        // SQLite reads little on opening, so a file that cannot be read often shows it first in
        // Inspect. An Unreadable verdict therefore moves on to the next attempt just as a failed
        // open does.
        if (connection.Open(name, flags) != SQLITE_OK) continue;
        const Inspection inspection = Inspect(connection.handle);
        if (inspection.verdict == Verdict::Unreadable) continue;
        if (inspection.verdict == Verdict::Foreign) return true;   // nothing of ours in it
        // The caller may have collected some rows before its own read failed; keeping them would
        // mix two reads.
        rows.clear();
        if (inspection.hasTable || inspection.verdict == Verdict::Damaged) {
            ReadRows(connection.handle, rows);   // a damaged file gives what still reads
        }
        return true;
    }
    return false;
}

} // namespace

// Takes ownership only on success. On failure both statements are finalized and the connection
// stays with the caller, who can still ask it for the error. The kv table must exist by now, as
// the statements are compiled against it, so MakeReady runs first.
std::unique_ptr<PreferenceDatabase> PreferenceDatabase::Adopt(sqlite3* connection) {
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    if (sqlite3_prepare_v3(connection, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)", -1,
                           SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(connection, "DELETE FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<PreferenceDatabase> database(new PreferenceDatabase());
    database->_connection = connection;
    database->_upsert = upsert;
    database->_delete = remove;
    return database;
}

// The statements go first: sqlite3_close refuses to close a connection that still has prepared
// statements.
PreferenceDatabase::~PreferenceDatabase() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_close(_connection);
}

PreferenceDatabase::Opened PreferenceDatabase::Open(const fs::path& file) {
    std::error_code error;
    // A failure here is not reported separately: without the folder, opening the file fails below
    // and gives the reason.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);

    Opened opened;
    Connection connection;
    int code = connection.Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Inspection inspection = code == SQLITE_OK ? Inspect(connection.handle) : Failed(connection.handle, code);
    if ((inspection.verdict == Verdict::Ours || inspection.verdict == Verdict::Newer) && inspection.hasTable) {
        // Rows read before an error stay in opened.rows. The error then replaces the verdict with
        // Damaged or Unreadable, and the branches below decide what becomes of them.
        code = ReadRows(connection.handle, opened.rows);
        if (code != SQLITE_OK) inspection = Failed(connection.handle, code);
    }

    // Moves opened out, so it may be called only as the function's return value. The database
    // stays null, which keeps the file from being written this session.
    const auto playInMemory = [&](const std::string& why) {
        Log::Error(Format("[PreferenceStore] {0} {1}; playing on with the saved game, but progress cannot be saved",
                          file.string(), why));
        opened.readOnly = true;
        return std::move(opened);
    };

    if (inspection.verdict == Verdict::Ours) {
        // A file that already has its table and mark skips the schema transaction.
        code = MakeReady(connection.handle, inspection.hasTable && inspection.marked);
        if (code == SQLITE_OK) {
            // Ours from here on: closing folds the write-ahead log back into the file.
            sqlite3_db_config(connection.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            // The guard lets go only after Adopt succeeded, so the connection has exactly one
            // owner on either path.
            if ((opened.database = Adopt(connection.handle))) connection.Release();
            if (opened.database) return opened;
            code = sqlite3_errcode(connection.handle);
        }
        // Damage that shows up only while preparing for writes goes on to the salvage below. After
        // any other failure the file stays where it is and the loaded rows are played from memory.
        if (!IsDamage(code)) return playInMemory(Format("cannot be written ({0})", Message(connection.handle, code)));
        inspection = Failed(connection.handle, code);
    }
    if (inspection.verdict == Verdict::Newer) {
        return playInMemory(Format("was written by a newer version of the game ({0}) and is left as it is",
                                   inspection.reason));
    }
    if (inspection.verdict == Verdict::Unreadable) {
        connection.Close();
        if (fs::exists(file, error) && ReadWithoutWriting(file, opened.rows)) {
            return playInMemory(Format("cannot be written ({0})", inspection.reason));
        }
        Log::Error(Format("[PreferenceStore] Cannot open {0} ({1}); values are kept in memory only", file.string(),
                          inspection.reason));
        // Nothing could be read reliably, so a partial result is dropped and the session starts
        // with no saved values.
        opened.rows.clear();
        return opened;
    }

    // Damaged or foreign: what still reads of a damaged store of ours is salvaged before it goes aside.
    const bool damaged = inspection.verdict == Verdict::Damaged;
    const std::string what = damaged ? Format("is damaged ({0})", inspection.reason)
                                     : Format("is not a store of this game ({0})", inspection.reason);
    // Rows may be here already from the read that ran into the damage. ReadRows appends and knows
    // only the keys of its own run, so a second read would add them twice.
    if (damaged && opened.rows.empty() && connection.handle != nullptr) ReadRows(connection.handle, opened.rows);
    if (!damaged) opened.rows.clear();
    // Closed before the move, with the log kept, so that MoveAside finds the -wal file and can
    // rename it along with the database.
    connection.Close(true);

    const std::optional<fs::path> aside = MoveAside(file, damaged ? "damaged" : "foreign");
    if (!aside) {
        Log::Error(Format("[PreferenceStore] {0} {1} and cannot be moved aside; values are kept in memory only",
                          file.string(), what));
        // False exactly when there are salvaged rows that no usable file holds; the store then
        // marks them as pending.
        opened.rowsWritten = opened.rows.empty();
        return opened;
    }
    const std::string kept = opened.rows.empty() ? std::string()
                                                 : Format(" with the {0} values that still read ({1})",
                                                          opened.rows.size(), KeyList(opened.rows));
    Log::Warning(Format("[PreferenceStore] {0} {1}; moved it to {2} and started a fresh store{3}", file.string(), what,
                        aside->filename().string(), kept));

    Connection fresh;
    code = fresh.Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The path is free after the move, so this file is new and needs its table and mark.
    if (code == SQLITE_OK) code = MakeReady(fresh.handle, false);
    if (code == SQLITE_OK) sqlite3_db_config(fresh.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (code == SQLITE_OK && (opened.database = Adopt(fresh.handle))) fresh.Release();
    if (!opened.database) {
        // An OK code with no database means that Adopt failed, so the connection is asked for its
        // error instead.
        Log::Error(Format("[PreferenceStore] Cannot open a fresh {0} ({1}); values are kept in memory only",
                          file.string(), Message(fresh.handle, code == SQLITE_OK ? sqlite3_errcode(fresh.handle) : code)));
        opened.rowsWritten = opened.rows.empty();
        return opened;
    }
    if (!opened.rows.empty()) {
        PreferenceBatch salvaged;
        // Copied, not moved, because the caller still fills its entries from opened.rows.
        for (Row& row : opened.rows) salvaged.changes.push_back({row.key, row.value});
        salvaged.count = salvaged.changes.size();
        // A failed write is not fatal: rowsWritten turns false and the store sends the rows again
        // with a later flush.
        opened.rowsWritten = opened.database->Write(salvaged).ok;
    }
    return opened;
}

int PreferenceDatabase::WriteChange(const PreferenceChange& change) {
    // A change without a value is a deletion, which uses the key alone.
    sqlite3_stmt* statement = change.value ? _upsert : _delete;
    // The prepared statement is reused for each change. Its bindings are cleared so that nothing
    // from the previous row carries over.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLITE_STATIC makes no copy, so the key and value in change must stay unaltered until the
    // step below is done.
    sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
    if (change.value) {
        const auto bindType = [statement](std::string_view type) {
            sqlite3_bind_text(statement, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
        };
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>) {
                    bindType(kIntType);
                    sqlite3_bind_int(statement, 3, value);
                } else if constexpr (std::is_same_v<T, float>) {
                    bindType(kFloatType);
                    // Each finite float is exactly representable as a double, so ReadValue's cast
                    // back returns the same float.
                    sqlite3_bind_double(statement, 3, static_cast<double>(value));
                } else {
                    bindType(kStringType);
                    sqlite3_bind_text(statement, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
                }
            },
            *change.value);
    }
    const int code = sqlite3_step(statement);
    // Leaves the statement inactive before Write commits or rolls back. The step's result is
    // already in code.
    sqlite3_reset(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

PreferenceDatabase::WriteResult PreferenceDatabase::Write(const PreferenceBatch& batch) {
    WriteResult result;
    int code = Execute(_connection, "BEGIN IMMEDIATE");
    // The clearing comes before the changes, so keys set after a DeleteAll survive in the same
    // transaction.
    if (code == SQLITE_OK && batch.clearAll) code = Execute(_connection, "DELETE FROM kv");
    // Bounded by count, not by the vector's size: the store reuses the vector, and slots past
    // count may hold changes from an earlier, larger batch.
    for (size_t index = 0; code == SQLITE_OK && index < batch.count; ++index) code = WriteChange(batch.changes[index]);
    if (code == SQLITE_OK) code = Execute(_connection, "COMMIT");
    if (code == SQLITE_OK) {
#ifdef __EMSCRIPTEN__
        BrowserStorage::Persist();   // the committed file goes on to the browser's persistent storage
#endif
        result.ok = true;
        return result;
    }
    // Taken before the rollback, which would replace the connection's last error.
    result.failure = Message(_connection, code);
    result.cannotWrite = RefusesWrites(code);
    if (!sqlite3_get_autocommit(_connection)) Execute(_connection, "ROLLBACK");
    return result;
}

} // namespace Engine
